/*
 * Checks that the CTCSS table holds 51 tone texts in ascending order, that the chooser adds a
 * "Define" item for a custom tone, and that an index without a tone, such as 51 or -1, gives an
 * empty text.
 */
#include <gtest/gtest.h>

#include "model/maint/values/ctcss_table.h"

namespace vesparin {
namespace {

TEST(CtcssTable, TonesAndTheCustomItem) {
    EXPECT_EQ(CTCSSToneText()[0], u"62.5");
    EXPECT_EQ(CTCSSToneText()[13], u"100.0");
    EXPECT_EQ(CTCSSToneText()[50], u"254.1");
    EXPECT_EQ(CTCSSToneText().size(), 51u);
    EXPECT_EQ(CtcssComboItems().size(), 52u);
    EXPECT_EQ(CtcssComboItems()[kCustomCtcssIndex], u"Define");
    EXPECT_EQ(CtcssToneTextAt(51), u"");
    EXPECT_EQ(CtcssToneTextAt(-1), u"");
    // Ascending order, as the chooser lists them.
    for (int i = 1; i < kCtcssToneCount; ++i)
        EXPECT_LT(std::stod(std::string(CTCSSToneText()[i - 1].begin(), CTCSSToneText()[i - 1].end())),
                  std::stod(std::string(CTCSSToneText()[i].begin(), CTCSSToneText()[i].end())));
}

}  // namespace
}  // namespace vesparin
