/*
 * Pins down how FirstFreeName makes a name unique. A free name comes back unchanged; otherwise a
 * counter starting at 1 is written at the end until the used-name test finds a free one. The
 * helpers supply that test from a set, along with a length check that counts bytes rather than
 * characters.
 */
#include "model/maint/names/unique_name.h"

#include <gtest/gtest.h>

#include <set>

namespace vesparin {
namespace {

// One byte a character except CJK ideographs, two bytes each (as a double-byte code page).
bool tooLongDbcs(std::u16string_view text, int limit) {
    int bytes = 0;
    for (char16_t c : text) bytes += c >= 0x4E00 && c <= 0x9FFF ? 2 : 1;
    return bytes > limit;
}

std::u16string freeName(std::u16string_view name, const std::set<std::u16string>& used, int limit = 16) {
    return FirstFreeName(name, limit, tooLongDbcs, [&](std::u16string_view n) { return used.count(std::u16string(n)) > 0; });
}

std::set<std::u16string> channelNames(int from, int to) {
    std::set<std::u16string> used;
    for (int i = from; i <= to; ++i) {
        // Longer numbers eat into the word to keep nine characters, which is how the rule itself
        // shapes them: "Channel 9", "Channel10", "Channe100".
        std::string n = i < 10 ? "Channel " + std::to_string(i) : "Channel" + std::to_string(i);
        if (i >= 100) n = "Channe" + std::to_string(i);
        used.insert(std::u16string(n.begin(), n.end()));
    }
    return used;
}

TEST(UniqueNameRule, CounterOverwritesTheTail) {
    struct Case {
        std::u16string_view name;
        std::set<std::u16string> used;
        std::u16string_view expected;
    };
    // In the last case A1 to A9 are taken, so the two digits of 10 cover both characters and the
    // letter is lost.
    const Case cases[] = {
        {u"Channel 1", {}, u"Channel 1"},
        {u"Channel 1", channelNames(1, 8), u"Channel 9"},
        {u"Channel 1", channelNames(1, 9), u"Channel10"},
        {u"Channel 1", channelNames(1, 99), u"Channe100"},
        {u"Channel 5", {u"Channel 5"}, u"Channel 1"},  // the counter starts at 1 whatever the name ends in
        {u"Test", {u"Test"}, u"Test1"},
        {u"Test  \0xyz", {u"Test"}, u"Test1"},  // trailing blanks and anything from the NUL are ignored
        {u"ABCDEFGHIJKLMNOP", {u"ABCDEFGHIJKLMNOP"}, u"BCDEFGHIJKLMNOP1"},
        {u"ABCDEFGHIJKLMNOPQ", {}, u"ABCDEFGHIJKLMNOPQ"},  // unique names are never cut here
        {u"", {u""}, u"1"},
        {u"A", {u"A", u"A1", u"A2", u"A3", u"A4", u"A5", u"A6", u"A7", u"A8", u"A9"}, u"10"},
    };
    for (const Case& c : cases) EXPECT_EQ(freeName(c.name, c.used), c.expected) << std::string(c.expected.begin(), c.expected.end());
}

TEST(UniqueNameRule, DoubleByteNameLosesItsFirstCharacter) {
    const std::u16string eight = u"\u4E00\u4E01\u4E02\u4E03\u4E04\u4E05\u4E06\u4E07";
    // Eight ideographs fill the 16 bytes exactly. Adding a digit would make 17, so the first one
    // goes: 7 * 2 + 1 = 15.
    EXPECT_EQ(freeName(eight, {eight}), eight.substr(1) + u"1");
}

TEST(UniqueNameRule, TinyLimitStillEndsWithAFreeName) {
    std::set<std::u16string> used = {u"X"};
    for (int i = 1; i <= 30; ++i) {
        const std::string s = std::to_string(i);
        used.insert(std::u16string(s.begin(), s.end()));
    }
    const std::u16string name = freeName(u"X", used, 1);
    // Only termination and a free result are required here; the exact text is left open.
    EXPECT_EQ(used.count(name), 0u);
}

}  // namespace
}  // namespace vesparin
