// The emitter writes a fixed-width text as the value every reader takes (RTrimNul), whatever
// stored form the field holds.
#include <gtest/gtest.h>

#include <string>

#include "import/sibling/standard_converter.h"

namespace vesparin::import {
namespace {

TEST(TreeEmitter, TextsAreTheirValue) {
    struct Case {
        const char* what;
        std::u16string stored;  // the field's code units, blanks up to the width
    };
    const Case cases[] = {
        {"assigned", u"AB"},
        {"with its 0", std::u16string(u"AB\0", 3)},
        {"empty with its 0", std::u16string(u"\0", 1)},
        {"blank", u""},
        {"blanks before the 0 stay", std::u16string(u"AB  \0", 5)},
        {"cut at the first 0", std::u16string(u"AB\0CD", 5)},
        {"inner blanks", u"A B  C"},
        {"not ASCII", u"Åse Ødegård"},
        {"not ASCII after the 0", std::u16string(u"Ab\0Å", 4)},
        {"the whole width", u"ABCDEFGHIJKLMNOP"},
        {"the whole width, not ASCII", u"ABCDEFGHIJKLMNOÅ"},
    };
    StandardTree tree;
    TreeEmitter e(tree);
    const int32_t s = e.section("S");
    for (const Case& c : cases) {
        FixedText<16> text;
        text.assign(c.stored);
        const int32_t n = e.addText(s, "Name", text);
        EXPECT_EQ(tree.Value(n), text.utf8()) << c.what;
    }
}

}  // namespace
}  // namespace vesparin::import
