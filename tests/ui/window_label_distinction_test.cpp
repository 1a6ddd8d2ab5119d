// A translation keeps the distinctions the English labels make: within one window, two labels,
// group titles, box captions or column heads that differ in English differ in every shipped
// language too. Two controls under one caption mean the translation names one of them after
// something it does not hold (a list of intervals labelled "tone", a power list labelled
// "busy lock").
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <map>
#include <string>
#include <vector>

#include "commands/commands_fixture.h"
#include "every_window.h"
#include "model/app_options.h"
#include "shipped_language.h"

namespace vesparin::test {
namespace {

// What a window shows as captions, by a key that is the same in every language: the widget's
// object name, else its place among its parent's children of its class.
using Captions = std::map<std::string, std::string>;

std::string keyOf(const QObject* o, const QObject* top) {
    if (!o || o == top) return {};
    if (!o->objectName().isEmpty()) return o->objectName().toStdString();
    const QObject* parent = o->parent();
    int place = 0;
    if (parent)
        for (const QObject* sibling : parent->children()) {
            if (sibling == o) break;
            if (sibling->metaObject() == o->metaObject()) ++place;
        }
    return keyOf(parent, top) + "/" + o->metaObject()->className() + "#" + std::to_string(place);
}

// A caption as read: without its access key mark and the colon some languages end it with.
std::string plain(QString text) {
    text.remove('&');
    text = text.trimmed();
    while (text.endsWith(':') || text.endsWith(QChar(0xFF1A))) text.chop(1);
    return text.trimmed().toStdString();
}

void add(Captions& captions, const std::string& key, const QString& text) {
    const std::string shown = plain(text);
    if (!shown.empty()) captions[key] = shown;
}

Captions captionsOf(QDialog& dialog) {
    Captions captions;
    for (QWidget* w : dialog.findChildren<QWidget*>()) {
        if (w->window() != &dialog) continue;
        const std::string key = keyOf(w, &dialog);
        if (auto* label = qobject_cast<QLabel*>(w)) add(captions, key, label->text());
        else if (auto* group = qobject_cast<QGroupBox*>(w)) add(captions, key, group->title());
        else if (auto* box = qobject_cast<QCheckBox*>(w)) add(captions, key, box->text());
        else if (auto* radio = qobject_cast<QRadioButton*>(w)) add(captions, key, radio->text());
        else if (auto* header = qobject_cast<QHeaderView*>(w); header && header->model())
            for (int s = 0; s < header->count(); ++s)
                add(captions, key + "#" + std::to_string(s),
                    header->model()->headerData(s, header->orientation()).toString());
    }
    return captions;
}

class WindowLabels : public CommandsFixture {
protected:
    WindowLabels() {
        AppOptions().ExtFlags.fill(1);  // every optional control shown
        window->LoadShowTree();
        window->resize(1000, 650);
        window->show();
    }

    // The captions of every window in the language, by window.
    std::map<std::string, Captions> everyWindowIn(int language) {
        UseShippedLanguage(language);
        std::map<std::string, Captions> windows;
        const WindowsOpened opened = ForEveryWindow(*window, *commands, language, [&](QDialog& dialog, const std::string& name) {
            windows[name] = captionsOf(dialog);
        });
        EXPECT_GE(opened.total(), 40) << ShippedLanguageName(language);
        return windows;
    }
};

TEST_F(WindowLabels, EveryLanguageKeepsTheDistinctionsTheEnglishCaptionsOfAWindowMake) {
    const std::map<std::string, Captions> english = everyWindowIn(1);
    for (int language = 2; language <= 6; ++language) {
        const std::map<std::string, Captions> translated = everyWindowIn(language);
        for (const auto& [name, captions] : translated) {
            const auto inEnglish = english.find(name);
            if (inEnglish == english.end()) continue;
            // Captions the language gives one wording, by the English ones behind them.
            std::map<std::string, std::map<std::string, std::string>> englishBehind;  // text -> English -> key
            for (const auto& [key, text] : captions) {
                const auto e = inEnglish->second.find(key);
                if (e != inEnglish->second.end()) englishBehind[text].emplace(e->second, key);
            }
            for (const auto& [text, behind] : englishBehind) {
                if (behind.size() < 2) continue;
                std::string list;
                for (const auto& [e, key] : behind) list += "\n  \"" + e + "\" (" + key + ")";
                ADD_FAILURE() << ShippedLanguageName(language) << ", " << name << ": \"" << text
                              << "\" stands for the English captions" << list;
            }
        }
    }
    UseShippedLanguage(1);
}

}  // namespace
}  // namespace vesparin::test
