/*
 * Checks which revert positions each priority mode offers, that the filled combo carries those
 * positions with their texts, and what a revert value becomes when the mode changes.
 */
#include "app/windows/editors/scan_list_revert.h"

#include <gtest/gtest.h>

#include <vector>

namespace vesparin::windows {
namespace {

TEST(ScanListRevert, EachPriorityModeOffersItsRevertPositions) {
    const std::vector<std::vector<uint8_t>> offered = {
        {0, 1, 4, 5}, {0, 1, 2, 4, 5, 6}, {0, 1, 3, 4, 5, 7}, {0, 1, 2, 3, 4, 5, 6, 7}};
    ComboModel full;
    FillFullRevertCombo(full);
    ASSERT_EQ(full.count(), 8);
    for (int mode = 0; mode < kPriorityModeCount; ++mode) {
        const auto positions = RevertPositionsOffered(mode);
        EXPECT_EQ(std::vector<uint8_t>(positions.begin(), positions.end()), offered[static_cast<size_t>(mode)]);
        ComboModel revert;
        FillRevertCombo(revert, full, mode);
        ASSERT_EQ(revert.count(), static_cast<int32_t>(positions.size()));
        for (int32_t i = 0; i < revert.count(); ++i) {
            EXPECT_EQ(revert.entries[static_cast<size_t>(i)].data, positions[static_cast<size_t>(i)]);
            // The full list is indexed by the position itself, so a mode that skips positions must
            // still carry the text of the original one: entry 2 of mode 2 is full entry 3.
            EXPECT_EQ(revert.entries[static_cast<size_t>(i)].text, full.entries[positions[static_cast<size_t>(i)]].text);
        }
    }
    // Modes on either side of 0 to 3 give an empty range.
    EXPECT_TRUE(RevertPositionsOffered(4).empty());
    EXPECT_TRUE(RevertPositionsOffered(-1).empty());
}

TEST(ScanListRevert, AModeChangeKeepsAnOfferedRevertAndOtherwiseFallsBackToTheFirst) {
    struct Case {
        int mode;
        uint8_t revert, after;
    };
    const Case cases[] = {
        {0, 7, 0}, {0, 5, 5}, {1, 6, 6}, {1, 3, 0}, {2, 3, 3}, {2, 2, 0}, {3, 7, 7}, {0, 200, 0},
    };
    // The unary plus turns the uint8_t into an int, so a failure prints a number instead of a
    // character.
    for (const Case& c : cases) EXPECT_EQ(RevertAfterModeChange(c.mode, c.revert), c.after) << c.mode << " " << +c.revert;
}

}  // namespace
}  // namespace vesparin::windows
