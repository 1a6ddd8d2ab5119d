/*
 * Maps a language file to a Qt locale and keeps at most one matching translator installed.
 */
#include "ui/common/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <array>
#include <memory>
#include <utility>

namespace vesparin::ui {

std::string QtLocaleOfLanguageFile(std::string_view languageFile) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kLocales = {{
        {"chinese.ini", "zh_CN"},
        {"Tchinese.ini", "zh_TW"},
        {"German.ini", "de"},
        {"Russian.ini", "ru"},
        {"spanish.ini", "es"},
    }};
    // The match is exact and case-sensitive: "german.ini" finds nothing and is treated like
    // English.
    for (const auto& [file, locale] : kLocales)
        if (languageFile == file) return std::string(locale);
    return {};
}

bool UseQtTranslations(std::string_view languageFile) {
    static std::unique_ptr<QTranslator> installed;
    if (installed) {
        // Removed before the new one loads, so a failed load leaves Qt's English texts, not the
        // previous language.
        QCoreApplication::removeTranslator(installed.get());
        installed.reset();
    }
    const std::string locale = QtLocaleOfLanguageFile(languageFile);
    if (locale.empty()) return true;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QLocale(QString::fromStdString(locale)), "qtbase", "_",
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    QCoreApplication::installTranslator(translator.get());
    // The application does not take ownership, so the static pointer must keep the translator
    // alive.
    installed = std::move(translator);
    return true;
}

}  // namespace vesparin::ui
