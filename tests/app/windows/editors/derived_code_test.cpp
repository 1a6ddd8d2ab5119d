/*
 * Checks the walk over a bit matrix, the transform that reads text out along that walk, and the
 * code text and seed built around it. walk() collects the cells Matrix_Step visits, and
 * untransform() uses the same steps to put output bits back where they came from, so the transform
 * tests rely on the walk tests holding. The seed is read from settings and kept until
 * ReloadDerivedCodeSeed() is called, so a written setting needs a reload before it counts.
 */
#include "model/maint/values/derived_code.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "../../../platform/env_scope.h"
#include "platform/config_files.h"
#include "temp_dir.h"

namespace vesparin {
namespace {

using Cell = std::pair<int16_t, int16_t>;

// Starts in the corner (rowMax, colMax) and records a cell before each step, so the last cell is
// in the list although the step from it returns false. The cap of 10000 ends the loop if a step
// never reports the end.
std::vector<Cell> walk(int16_t rowMax, int16_t colMax) {
    std::vector<Cell> cells;
    int16_t row = rowMax, column = colMax;
    do cells.emplace_back(row, column);
    while (Matrix_Step(row, column, rowMax, colMax) && cells.size() < 10000);
    return cells;
}

// Cells with the same row + column form a diagonal. The walk goes from the highest sum down to 0,
// and inside a diagonal the row rises while the column falls: in the 3 by 8 grid, sum 9 is (2,7),
// sum 8 is (1,7), (2,6), and sum 7 starts at (0,7).
TEST(DerivedCodeWalkTest, VisitsEveryCellOnceDiagonalByDiagonal) {
    EXPECT_EQ(walk(1, 1), (std::vector<Cell>{{1, 1}, {0, 1}, {1, 0}, {0, 0}}));
    const auto cells = walk(2, 7);
    ASSERT_EQ(cells.size(), 24u);
    EXPECT_EQ(std::vector<Cell>(cells.begin(), cells.begin() + 6),
              (std::vector<Cell>{{2, 7}, {1, 7}, {2, 6}, {0, 7}, {1, 6}, {2, 5}}));
    EXPECT_EQ(std::set<Cell>(cells.begin(), cells.end()).size(), 24u);
    EXPECT_EQ(cells.back(), Cell(0, 0));
}

TEST(DerivedCodeWalkTest, StepBackStartsEachLowerDiagonalWhereStepEntersIt) {
    // Over a whole grid: wherever the walk changes diagonal, StepBack from the diagonal it
    // left gives exactly the cell it arrived at; below diagonal 0 there is none.
    const int16_t rowMax = 14, colMax = 7;
    const auto cells = walk(rowMax, colMax);
    ASSERT_EQ(cells.size(), 15u * 8u);
    int changes = 0;
    for (size_t i = 1; i < cells.size(); ++i) {
        const int16_t left = static_cast<int16_t>(cells[i - 1].first + cells[i - 1].second);
        if (cells[i].first + cells[i].second == left) continue;
        // StepBack lowers d by one and sets the cell with the smallest row on that diagonal, which
        // is why it needs colMax but not rowMax. From d = 10 it gives (2,7), and from d = 4 it
        // gives (0,3).
        int16_t d = left, row = -1, column = -1;
        ASSERT_TRUE(Matrix_StepBack(d, row, column, colMax));
        EXPECT_EQ(d, left - 1);
        EXPECT_EQ(Cell(row, column), cells[i]) << i;
        ++changes;
    }
    // Sums run from 21 down to 0, which makes 22 diagonals and 21 changes between them.
    EXPECT_EQ(changes, rowMax + colMax);
    int16_t d = 0, row = 3, column = 4;
    EXPECT_FALSE(Matrix_StepBack(d, row, column, colMax));
    EXPECT_EQ(Cell(row, column), Cell(3, 4));
}

// Undoes the transform: reads the output bits back into the cells the walk visited.
std::vector<uint8_t> untransform(const std::u16string& hex, int16_t n) {
    // One byte per matrix row: the n characters and two more for their sum. The hex text must hold
    // exactly n + 2 bytes, since each of its bits is matched with one cell.
    std::vector<uint8_t> b, a(static_cast<size_t>(n) + 2, 0);
    for (size_t i = 0; i < hex.size(); i += 2) b.push_back(static_cast<uint8_t>(std::stoi(std::string(hex.begin() + i, hex.begin() + i + 2), nullptr, 16)));
    int16_t row = static_cast<int16_t>(n + 1), column = 7;
    for (size_t bit = 0; bit < b.size() * 8; ++bit) {
        // Output bits are taken lowest first within each byte, and the column number is the bit's
        // position in the row's byte.
        if ((b[bit / 8] >> (bit % 8)) & 1) a[static_cast<size_t>(row)] |= static_cast<uint8_t>(1 << column);
        Matrix_Step(row, column, static_cast<int16_t>(n + 1), 7);
    }
    return a;
}

TEST(DerivedCodeTransformTest, InterleavesAddsTheSumAndTransposesTheBits) {
    const std::u16string out = Matrix_Transform(u"ABCDE", 5);
    ASSERT_EQ(out.size(), 14u);
    const unsigned sum = 'A' + 'B' + 'C' + 'D' + 'E';
    // The characters sum to 335, stored low byte first as 79 and 1. The text rows alternate
    // between AB and CD, with the odd E after them.
    EXPECT_EQ(untransform(out, 5), (std::vector<uint8_t>{'A', 'C', 'B', 'D', 'E', uint8_t(sum % 256), uint8_t(sum / 256)}));
    EXPECT_EQ(Matrix_Transform(u"AB", 2).size(), 8u);
    // A text whose trimmed length differs from the given one yields an empty result, whether it is
    // too short or too long.
    EXPECT_EQ(Matrix_Transform(u"ABCD", 5), u"");
    EXPECT_EQ(Matrix_Transform(u"ABCDEF", 5), u"");
    EXPECT_EQ(Matrix_Transform(u"ABCDE  ", 5), out);  // trailing blanks are trimmed first
}

TEST(DerivedCodeTransformTest, TheCodeTextDependsOnTheLow16BitsAndTheSeed) {
    const DerivedCodeSeed seed = kDefaultDerivedCodeSeed;
    const std::u16string text = MakeDefaultCode(18, seed);
    EXPECT_EQ(text.size(), 30u);
    // 65554 and 18 share their low 16 bits, as do -1 and 65535.
    EXPECT_EQ(MakeDefaultCode(18 + 65536, seed), text);
    EXPECT_EQ(MakeDefaultCode(-1, seed), MakeDefaultCode(65535, seed));
    EXPECT_NE(MakeDefaultCode(19, seed), text);
    EXPECT_NE(MakeDefaultCode(18, {"09:26:54", seed.word1, seed.word2}), text);
    EXPECT_NE(MakeDefaultCode(18, {seed.time, "WXYZ", seed.word2}), text);
}

TEST(DerivedCodeTransformTest, TheSeedIsASettingAndAMalformedValueTakesTheDefault) {
    test::TempDir home;
    test::EnvScope env("VESPARIN_HOME", home.path().c_str());
    ASSERT_TRUE(platform::WriteMySetupString("DerivedCodeTime", "23:59:07"));
    ASSERT_TRUE(platform::WriteMySetupString("DerivedCodeWord1", "ABCD"));
    // Eight characters do not fit a four-character word. The fallback is per field, so the valid
    // time and first word still count.
    ASSERT_TRUE(platform::WriteMySetupString("DerivedCodeWord2", "TOO LONG"));
    ReloadDerivedCodeSeed();
    EXPECT_EQ(CurrentDerivedCodeSeed().time, "23:59:07");
    EXPECT_EQ(CurrentDerivedCodeSeed().word1, "ABCD");
    EXPECT_EQ(CurrentDerivedCodeSeed().word2, kDefaultDerivedCodeSeed.word2);
    // Hour 24 is out of range. The default comes back, not the 23:59:07 loaded before.
    ASSERT_TRUE(platform::WriteMySetupString("DerivedCodeTime", "24:00:00"));
    ReloadDerivedCodeSeed();
    EXPECT_EQ(CurrentDerivedCodeSeed().time, kDefaultDerivedCodeSeed.time);
}

}  // namespace
}  // namespace vesparin
