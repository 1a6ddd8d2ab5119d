/*
 * Checks the link's frames byte by byte, from the 8-bit sums through the short commands to the
 * 24-byte unit frame. A unit frame is built, parsed back and then damaged in one place at a time,
 * so each refusal can be traced to a single cause.
 */
#include "radio/link/link_frames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

namespace vesparin {
namespace {

TEST(LinkFrames, Sum8AndCheckSum8) {
    const std::vector<uint8_t> three{0xFF, 0x02, 0x03};
    // The end position is included and the sum wraps at 8 bits: FF + 02 + 03 = 104, which leaves
    // 04.
    EXPECT_EQ(Sum8(three, 0, 2), 0x04);
    // to = 0 stops two before the end: the sum and the closing byte are left out.
    const std::vector<uint8_t> frame{0x10, 0x20, 0x30, 0x60, 0x06};
    EXPECT_EQ(Sum8(frame, 0), 0x60);
    EXPECT_TRUE(CheckSum8(frame, 0));
    EXPECT_FALSE(CheckSum8(std::vector<uint8_t>{0x01}, 0));
    EXPECT_FALSE(CheckSum8(frame, 0, 2, 9));  // a check position past the bytes is no match
}

TEST(LinkFrames, CommandFramesAreByteExact) {
    // The sum counts the lead byte: 5A + 1 + 1 = 5C. Addresses and positions go out highest byte
    // first.
    EXPECT_EQ(MakePlayFrame(1, true), (std::vector<uint8_t>{'Z', 0, 0, 0, 1, 1, 0x5C, 0x06}));
    EXPECT_EQ(MakeReadUnitFrame(0x02FA0020), (std::vector<uint8_t>{'R', 0x02, 0xFA, 0x00, 0x20, 0x10}));
    EXPECT_EQ(MakeRecordInfoFrame(0x01020304), (std::vector<uint8_t>{'V', 1, 2, 3, 4, 0x06}));
    EXPECT_EQ(MakeProgramFrame().size(), 7u);
}

TEST(LinkFrames, UnitFrameRoundTripAndRejections) {
    std::array<uint8_t, 16> data{};
    for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(0xF0 + i);
    const std::vector<uint8_t> good = MakeWriteUnitFrame(0x00800010, data);
    ASSERT_EQ(good.size(), kUnitFrameLength);
    auto unit = ParseUnitFrame(good, 0);
    ASSERT_TRUE(unit);
    EXPECT_EQ(unit->address, 0x00800010u);
    EXPECT_TRUE(std::equal(data.begin(), data.end(), unit->data.begin()));

    struct Case {
        const char* name;
        size_t at;
        int delta;
    };
    // Offsets in the frame: lead 0, address 1 to 4, length 5, data 6 to 21, sum 22, closing byte
    // 23.
    for (const Case& c : {Case{"lead", 0, 1}, Case{"length", 5, 1}, Case{"data", 9, 1}, Case{"sum", 22, 1},
                          Case{"closing", 23, 1}}) {
        std::vector<uint8_t> bad = good;
        bad[c.at] = static_cast<uint8_t>(bad[c.at] + c.delta);
        EXPECT_FALSE(ParseUnitFrame(bad, 0)) << c.name;
    }
    // The frame must fill the bytes from the offset exactly: one more, one fewer or an offset past
    // the end is refused.
    std::vector<uint8_t> longer = good;
    longer.push_back(0);
    EXPECT_FALSE(ParseUnitFrame(longer, 0));
    EXPECT_FALSE(ParseUnitFrame(std::vector<uint8_t>(good.begin(), good.end() - 1), 0));
    EXPECT_FALSE(ParseUnitFrame(good, 30));
    // Six bytes is the length of a read command; its content does not matter, as parsing starts
    // behind it.
    std::vector<uint8_t> echoed(6 + good.size(), 'R');  // the echo, then the frame
    std::copy(good.begin(), good.end(), echoed.begin() + 6);
    EXPECT_TRUE(ParseUnitFrame(echoed, 6));
}

}  // namespace
}  // namespace vesparin
