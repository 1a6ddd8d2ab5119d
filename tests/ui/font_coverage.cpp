/*
 * Tests each printable, non-space character of a text against the installed font families and
 * collects those that none supports.
 */
#include "font_coverage.h"

#include <QFont>
#include <QFontDatabase>
#include <QRawFont>
#include <vector>

namespace vesparin::test {

QString CharactersNoFontDraws(const QString& text) {
    // Loaded once, on the first call, since going through all families is slow.
    static const std::vector<QRawFont> fonts = [] {
        std::vector<QRawFont> all;
        for (const QString& family : QFontDatabase::families()) all.push_back(QRawFont::fromFont(QFont(family)));
        return all;
    }();
    QString missing;
    for (const char32_t c : text.toUcs4()) {
        // Built from UCS-4 so a character outside the BMP stays whole.
        const QString one = QString::fromUcs4(&c, 1);
        if (QChar::isSpace(c) || !QChar::isPrint(c) || missing.contains(one)) continue;
        bool drawn = false;
        for (const QRawFont& font : fonts) drawn = drawn || (font.isValid() && font.supportsCharacter(c));
        if (!drawn) missing += one;
    }
    return missing;
}

}  // namespace vesparin::test
