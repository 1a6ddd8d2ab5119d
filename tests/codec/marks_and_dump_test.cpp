/*
 * Checks which 16-byte units get marked for sending, how contact units are remapped, how the image
 * is dumped as hex and how it records its writes. Marking depends on the program-wide CodecState:
 * normal mode marks the image itself, test export marks a separate shared set. Tests that switch
 * modes therefore hold a CodecStateGuard from their first line.
 */
#include <gtest/gtest.h>

#include "radio/codec/block_marks.h"
#include "radio/codec/codec_state.h"
#include "radio/codec/hex_dump.h"

namespace vesparin {
namespace {

// Restores the program-wide codec state a test changed.
struct CodecStateGuard {
    CodecStateData saved = CodecState();
    // Runs on every way out of the test, including a failed ASSERT. It does not cover the
    // test-export marks, which have to be cleared separately.
    ~CodecStateGuard() { CodecState() = saved; }
};

TEST(NeedMarkCommBlocks, NormalModeAlwaysTestModeOnlySelectedSections) {
    CodecStateGuard guard;
    struct Case {
        bool normal, test;
        int flag;
        bool want;
    };
    // The flag is ignored in normal mode; in test export 1 passes while 0 and -1 do not. With both
    // modes off nothing is marked.
    const Case cases[] = {
        {true, false, 0, true}, {true, false, -1, true}, {false, true, 0, false},
        {false, true, -1, false}, {false, true, 1, true}, {false, false, 1, false},
    };
    for (const auto& c : cases) {
        CodecState().IsNormalMode = c.normal;
        CodecState().IsTestExportMode = c.test;
        EXPECT_EQ(NeedMarkCommBlocks(c.flag), c.want) << c.normal << c.test << c.flag;
    }
    EXPECT_EQ(CodecStateData{}.TestSectionFlags[18], 0);
    EXPECT_EQ(CodecStateData{}.TestSectionFlags[17], 1);
}

TEST(MarkChangedBlocks, MarksEveryUnitTheAreaTouches) {
    CodecStateGuard guard;
    CommImage img;
    MarkChangedBlocks(img, 0x100F, 2);  // straddles two units
    EXPECT_EQ(img.mark(0x100), 1);
    EXPECT_EQ(img.mark(0x101), 1);
    EXPECT_EQ(img.mark(0x102), 0);
    MarkChangedBlocks(img, 0x2000, 0);
    EXPECT_EQ(img.mark(0x200), 0);
    // 16 bytes from kSize - 8 would run 8 bytes past the end.
    EXPECT_THROW(MarkChangedBlocks(img, CommImage::kSize - 8, 16), CommRangeError);

    // Outside normal mode the marks go to the test-export set.
    CodecState().IsNormalMode = false;
    CodecState().IsTestExportMode = true;
    TestExportMarks().clear();
    MarkChangedBlocks(img, 0x3000, 32);
    EXPECT_EQ(img.mark(0x300), 0);
    EXPECT_EQ(TestExportMarks().count, 2u);
    ClearCommData(img);
    EXPECT_EQ(TestExportMarks().count, 0u);
}

TEST(RemapContactUnit, UnitsBeyondTheUsedPartMoveToTheNextBank) {
    // Banks are 16384 units apart and 6250 are used in each: 22634 is 16384 + 6250, the first unit
    // past the second bank's used part, so it moves to 32768.
    const std::pair<uint32_t, uint32_t> cases[] = {{6249, 6249}, {6250, 16384}, {22634, 32768}, {16384, 16384}};
    for (auto [unit, want] : cases) EXPECT_EQ(RemapContactUnit(unit), want) << unit;
}

TEST(DumpCommDataHex, LinesFollowAbsoluteAddresses) {
    CommImage img;
    for (uint32_t i = 0; i < 32; ++i) img.set(0x2580000 + i, static_cast<uint8_t>(i));
    const std::string two = DumpCommDataHex(img, 0x2580000, 32);
    EXPECT_EQ(two.substr(0, 8), "00 01 02");
    // Sixteen two-digit bytes and fifteen blanks make 47 characters, and the line break takes two
    // more, so the next line starts at 49.
    EXPECT_EQ(two.find("\r\n"), 47u);  // after the 16th byte
    EXPECT_EQ(two.substr(49, 2), "10");
    EXPECT_EQ(DumpCommDataHex(img, 0x258000E, 4), "0E 0F\r\n10 11");
    EXPECT_EQ(DumpCommDataHex(img, 0x2580000, 0), "");
    EXPECT_EQ(DumpCommDataHex(img, CommImage::kSize - 1, 4), "00");  // stops at the end of the image
}

TEST(CommImageWrites, UnitsWrittenAreRecordedUntilClear) {
    CommImage img;
    img.set(0x15, 0);
    // 17 bytes from 0x40 reach 0x50, hence units 4 and 5. Writing zeros counts as a write.
    img.fill(0x40, 17, 0);
    EXPECT_EQ(img.writtenUnits(), (std::vector<uint32_t>{1, 4, 5}));
    img.clear();
    EXPECT_TRUE(img.writtenUnits().empty());
}

}  // namespace
}  // namespace vesparin
