// The transfer plan on its own: what each operation moves pass by pass, the rules that read
// the radio's own tables, and the progress percentages.
#include <gtest/gtest.h>

#include "radio/link/session/transfer_plan.h"

namespace vesparin {
namespace {

// Keeps the values in the order they are shown, so a test can compare the whole sequence and
// notice a missing or repeated step.
struct Bar final : PlanProgress {
    void SetProgressValue(int percent) override { shown.push_back(percent); }
    std::vector<int> shown;
};

// Matches the mark exactly, so units marked for another pass are left out. The result is in
// ascending byte addresses: unit 0x2FA002 comes out as 0x2FA0020.
std::vector<uint32_t> unitsOf(const CommImage& image, uint8_t pass) {
    std::vector<uint32_t> out;
    for (uint32_t u = 0; u < CommImage::kUnits; ++u)
        if (image.mark(u) == pass) out.push_back(u * 16);
    return out;
}

TEST(TransferPlan, PercentRoundsHalvesToEven) {
    // The eighths are the halves: 12.5 goes down to 12, 37.5 up to 38 and 62.5 down to 62. A count
    // past the total stays at 100, and a total of 0 gives 100 instead of a division by zero.
    const struct { uint32_t done, total; int percent; } cases[] = {
        {1, 3, 33}, {2, 3, 67}, {3, 3, 100}, {1, 8, 12}, {3, 8, 38}, {5, 8, 62}, {9, 8, 100}, {0, 0, 100},
    };
    for (const auto& c : cases) EXPECT_EQ(PassPercent(c.done, c.total), c.percent) << c.done << "/" << c.total;
}

TEST(TransferPlan, DatabaseOnlyReadMovesHeaderThenBanksUpToTheEnd) {
    CommImage image;
    TransferPlan plan(image, {1, 0}, nullptr, nullptr);
    plan.BeginTransferPlan(op::Read);
    EXPECT_EQ(unitsOf(image, 3), (std::vector<uint32_t>{0x2FA0020, 0x4840000}));
    // The stored end is the address of the last byte. Offset 31 takes in bytes 0 to 31 of the
    // second bank, hence 2 units on top of the 6250 units (100000 bytes) of the full first one.
    image.setU32(0x4840004, 0x5540000 + 31);  // the end lies 32 bytes into the second bank
    ASSERT_TRUE(plan.NextTransferPass(op::Read));
    // A pass with nothing to move is still a pass: the plan stops at it and returns true.
    EXPECT_EQ(plan.CountMarked(2), 0u);
    ASSERT_TRUE(plan.NextTransferPass(op::Read));
    EXPECT_EQ(plan.CountMarked(1), 6250u + 2u);
    EXPECT_EQ(plan.NextMarkedAddress(0), 0x5500000);
    EXPECT_FALSE(plan.NextTransferPass(op::Read));
    EXPECT_EQ(plan.NextMarkedAddress(0), kNoUnit);
}

TEST(TransferPlan, ContactIndexAndRecordWalksDiffer) {
    CommImage image;
    TransferPlan plan(image, {0, 1}, nullptr, nullptr);
    plan.BeginTransferPlan(op::Read);
    // In this bitmap a set bit means unused, so filling with 0xFF first leaves only the positions
    // cleared below in use.
    image.fill(0x2640000, 1250, 0xFF);
    image.set(0x2640000, 0x00);  // positions 0..7 used
    image.set(0x2640001, 0xF4);  // 8, 9 used, 10 unused, 11 used
    // Entries take 4 bytes, so four share a unit: entries 9 and 11 both lie in the unit at
    // 0x2600020, while 12 would start the next one.
    for (uint32_t j = 0; j < 12; ++j) image.setU32(0x2600000 + 4 * j, j);
    image.fill(0x1640800, 100, 0xFF);  // no messages
    image.fill(0x2900100, 128, 0xFF);  // no call book entries
    ASSERT_TRUE(plan.NextTransferPass(op::Read));
    const auto pass2 = unitsOf(image, 2);
    for (uint32_t j : {0u, 9u, 11u}) EXPECT_TRUE(std::count(pass2.begin(), pass2.end(), (0x2600000 + 4 * j) & ~15u)) << j;
    EXPECT_FALSE(std::count(pass2.begin(), pass2.end(), 0x2600030u));  // entries 12..15 unused
    ASSERT_TRUE(plan.NextTransferPass(op::Read));
    // Records of 0..9 only (100 bytes each from 0x2680000), the walk stops at position 10.
    const auto pass1 = unitsOf(image, 1);
    EXPECT_EQ(pass1.front(), 0x2680000u);
    // Ten records end at byte 999, address 0x26803E7, which lies in the unit at 0x26803E0.
    EXPECT_EQ(pass1.back(), (0x2680000u + 999) & ~15u);
}

TEST(TransferPlan, ErasedTablesCountAsEmptyOrFullAsTheRadioMeans) {
    CommImage image;
    TransferPlan plan(image, {1, 1}, nullptr, nullptr);
    plan.BeginTransferPlan(op::Read);
    // The same 0xFF bytes mean opposite things: a set bit is a channel in use but a contact not in
    // use. The database end becomes 0xFFFFFFFF, which must count as no data, not as a huge length.
    image.fill(0x800000, 0x2FA0100 - 0x800000, 0xFF);
    image.fill(0x4840000, 8, 0xFF);
    ASSERT_TRUE(plan.NextTransferPass(op::Read));
    ASSERT_TRUE(plan.NextTransferPass(op::Read));
    // Every channel of a full bitmap, no contact record, no database bank.
    EXPECT_EQ(image.mark(0x800000 / 16), 1);
    // Record 31 of bank 31, at 64 bytes a record, shows that the walk goes on into the far banks.
    EXPECT_EQ(image.mark((0x800000 + 31 * 0x40000 + 31 * 64) / 16), 1);
    EXPECT_EQ(image.mark(0x2680000 / 16), 0);
    EXPECT_EQ(image.mark(0x5500000 / 16), 0);
}

TEST(TransferPlan, IndexOutsideTheImageIsRefused) {
    CommImage image;
    TransferPlan plan(image, {0, 1}, nullptr, nullptr);
    plan.BeginTransferPlan(op::Read);
    image.fill(0x2640000, 1250, 0xFF);
    image.set(0x2640000, 0xFE);
    // Times 100 bytes this overflows 32 bits. Wrapped, it would be -100 and give 0x267FF9C, an
    // address that looks valid, so the range check must not work on a wrapped product.
    image.setU32(0x2600000, 0x7FFFFFFF);
    image.fill(0x1640800, 100, 0xFF);
    image.fill(0x2900100, 128, 0xFF);
    ASSERT_TRUE(plan.NextTransferPass(op::Read));
    // The entry itself arrives in pass 2, so its value is first used, and refused, on the step
    // into pass 1.
    EXPECT_THROW(plan.NextTransferPass(op::Read), CommRangeError);
}

TEST(TransferPlan, WriteEncodesLeavingPassTwoAndCountsPassOne) {
    CommImage image;
    Bar bar;
    int encodes = 0;
    TransferPlan plan(image, {0, 1}, &bar, [&] {
        ++encodes;
        for (uint32_t a : {0u, 0x10u, 0x20u}) image.setMark(a / 16, 1);
        return true;
    });
    plan.BeginTransferPlan(op::Write);
    EXPECT_EQ(unitsOf(image, 3), std::vector<uint32_t>{0x2FA0020});
    ASSERT_TRUE(plan.NextTransferPass(op::Write));
    EXPECT_EQ(encodes, 0);
    ASSERT_TRUE(plan.NextTransferPass(op::Write));
    EXPECT_EQ(encodes, 1);
    EXPECT_TRUE(plan.CommEncodeOk());
    EXPECT_EQ(plan.NextMarkedAddress(0), 0);  // unit 0 found from -16 + 16
    for (int i = 0; i < 3; ++i) plan.StepProgress();
    // The 0 appears when the counted pass begins, before any step; the three steps then give 1/3,
    // 2/3 and 3/3.
    EXPECT_EQ(bar.shown, (std::vector<int>{0, 33, 67, 100}));
}

TEST(TransferPlan, RadioInformationReadsTheBlockInPassOne) {
    CommImage image;
    // Both selections are on, yet the radio information ignores them and marks only its own 16
    // units.
    TransferPlan plan(image, {1, 1}, nullptr, nullptr);
    plan.BeginTransferPlan(op::RadioInfo);
    EXPECT_EQ(unitsOf(image, 3), std::vector<uint32_t>{0x2FA0020});
    ASSERT_TRUE(plan.NextTransferPass(op::RadioInfo));
    ASSERT_TRUE(plan.NextTransferPass(op::RadioInfo));
    EXPECT_EQ(plan.CountMarked(1), 16u);
    EXPECT_FALSE(plan.IsCountedPass(op::RadioInfo));
}

}  // namespace
}  // namespace vesparin
