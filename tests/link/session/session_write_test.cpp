// Writing the radio end to end: exactly the units the encoders marked reach the radio, with
// the bytes the encoders wrote; a failing encoder writes nothing and leaves the data alone.
#include <gtest/gtest.h>

#include "session_fixture.h"

namespace vesparin::test {
namespace {

class SessionWrite : public SessionTest {};

TEST_F(SessionWrite, MarkedUnitsReachTheRadioAndNothingElse) {
    startRadio();
    // Old contents the write must overwrite where it writes and leave everywhere else.
    radio->memory().fill(0x800000, 0x40000, 0x5A);
    radio->memory().fill(0x2AC0000, 0x1000, 0xA5);  // boot image: not part of the data
    const CommImage before = radio->memory();
    FillReferenceSet(*working);
    auto original = makeDataSet();
    *original = *working;

    ASSERT_EQ(run(op::Write), SessionEnd::Completed) << firstNote();
    EXPECT_EQ(view.endedCalls, 1);
    EXPECT_EQ(events.writes, 1);
    EXPECT_EQ(CommPortHandle(), 0);
    EXPECT_TRUE(notifier.saw(GetLangText(2005, "OTHER")));

    CommImage encoded;
    ASSERT_TRUE(SetAllCommData(std::as_const(*original), encoded));
    ExpectHoldsEncoding(radio->memory(), *original);
    // Each marked unit written once, in ascending order; nothing else written.
    const auto writes = commandsLed('W');
    std::vector<uint32_t> written;
    for (const auto& w : writes) written.push_back(GetBE32(w, 1));
    std::vector<uint32_t> marked;
    for (uint32_t u = 0; u < CommImage::kUnits; ++u)
        if (encoded.mark(u)) marked.push_back(u * 16);
    EXPECT_EQ(written, marked);
    std::array<uint8_t, 16> a{}, b{};
    for (uint32_t address : {0x800000u + 0x3FFF0u, 0x2AC0000u, 0x2AC0FF0u, 0x2FA0020u}) {
        radio->memory().read(address, a);
        before.read(address, b);
        EXPECT_EQ(a, b) << std::hex << address;
    }
    // The password unit was read before anything was written.
    const auto& cmds = radio->commands();
    ASSERT_GE(cmds.size(), 4u);
    EXPECT_EQ(cmds[2], MakeReadUnitFrame(0x2FA0020));
    EXPECT_EQ(cmds.back(), MakeEndFrame());
    EXPECT_EQ(view.percents.back(), 100);
}

// After the write the working copy is what the radio holds: contacts compacted, group lists
// tidied, and encoding it again gives exactly the units that were written.
TEST_F(SessionWrite, WorkingCopyAfterTheWriteEncodesToTheRadiosBytes) {
    startRadio();
    FillReferenceSet(*working, 1);
    working->Contacts[0].Valid = 0;  // every list contact moves down by one
    GCallData& cut = working->GroupLists[1];
    cut.Valid = 1, cut.G_Count = 3;
    cut.ContactID[0] = 2, cut.ContactID[1] = -1, cut.ContactID[2] = 4;
    working->GroupLists[0].Valid = 1, working->GroupLists[0].G_Count = 0;
    const int32_t secondCode = working->Contacts[1].Code;

    ASSERT_EQ(run(op::Write), SessionEnd::Completed) << firstNote();
    EXPECT_EQ(working->Contacts[0].Code, secondCode);
    EXPECT_EQ(working->GroupLists[1].G_Count, 1);
    EXPECT_EQ(working->GroupLists[1].ContactID[0], 1);  // contact 2 moved to 1
    EXPECT_EQ(working->GroupLists[0].Valid, 0);
    ExpectHoldsEncoding(radio->memory(), *working);
    CommImage again;
    ASSERT_TRUE(SetAllCommData(std::as_const(*working), again));
    std::vector<uint32_t> written, marked;
    for (const auto& w : commandsLed('W')) written.push_back(GetBE32(w, 1));
    for (uint32_t u = 0; u < CommImage::kUnits; ++u)
        if (again.mark(u)) marked.push_back(u * 16);
    EXPECT_EQ(written, marked);
}

TEST_F(SessionWrite, FailingEncoderWritesNothingAndKeepsTheData) {
    startSmallRadio();
    FillReferenceSet(*working, 1);
    working->Header.Option.TOT = 256;  // does not fit its byte
    auto original = makeDataSet();
    *original = *working;

    EXPECT_EQ(run(op::Write), SessionEnd::EncodeFailed);
    EXPECT_TRUE(commandsLed('W').empty());
    EXPECT_EQ(radio->commands().back(), MakeEndFrame());
    EXPECT_EQ(notifier.texts(), (std::vector<std::string>{"SetCommDataByOptionError", GetLangText(2007, "OTHER"),
                                                          GetLangText(99005, "OTHER")}));
    EXPECT_EQ(view.endedCalls, 1);
    EXPECT_EQ(CommPortHandle(), 0);
    EXPECT_EQ(working->Header.Option.TOT, 256);
    EXPECT_EQ(working->Contacts[0].Code, original->Contacts[0].Code);
    EXPECT_EQ(events.writes, 0);
}

TEST_F(SessionWrite, NothingSelectedEndsRightAfterThePasswordUnit) {
    startRadio();
    AppOptions().CommObjSel = {0, 0};
    EXPECT_EQ(run(op::Write), SessionEnd::Completed) << firstNote();
    const auto& cmds = radio->commands();
    ASSERT_EQ(cmds.size(), 4u);
    EXPECT_EQ(cmds[2], MakeReadUnitFrame(0x2FA0020));
    EXPECT_EQ(cmds[3], MakeEndFrame());
    EXPECT_TRUE(notifier.saw(GetLangText(2005, "OTHER")));
}

}  // namespace
}  // namespace vesparin::test
