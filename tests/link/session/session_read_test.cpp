// Reading the radio end to end: the reference set comes back whole, a blank radio reads
// without harm, the selection decides what moves, and the information block fills its record.
#include <gtest/gtest.h>

#include <chrono>

#include "radio/link/session/transfer_plan.h"
#include "session_fixture.h"

namespace vesparin::test {
namespace {

class SessionRead : public SessionTest {};

TEST_F(SessionRead, ReferenceSetReadsBackIntoTheWorkingCopy) {
    startRadio();
    auto reference = makeDataSet();
    FillReferenceSet(*reference);
    loadRadioWith(*reference);
    working->Channels[kVfoAEntry].Name = reference->Channels[kVfoAEntry].Name;  // not kept by the radio
    working->Channels[kVfoBEntry].Name = reference->Channels[kVfoBEntry].Name;

    ASSERT_EQ(run(op::Read), SessionEnd::Completed) << firstNote();
    EXPECT_EQ(view.runs, 1);
    EXPECT_EQ(view.endedCalls, 1);
    EXPECT_EQ(events.reads, 1);
    EXPECT_EQ(CommPortHandle(), 0);
    EXPECT_EQ(Link().CommOperation, 0);
    EXPECT_EQ(Link().CommStep, 0);
    EXPECT_TRUE(notifier.saw(GetLangText(2004, "OTHER")));
    EXPECT_EQ(notifier.messages().size(), 1u) << firstNote();

    // What was read encodes to the very image the radio holds, unit for unit.
    ExpectHoldsEncoding(radio->memory(), *working);
    CommImage again;
    ASSERT_TRUE(SetAllCommData(std::as_const(*working), again));
    EXPECT_EQ(again.marks(), radio->memory().marks());
    for (int i = 0; i < kChannelCount; i += 7) {
        ASSERT_EQ(working->Channels[i].Valid, reference->Channels[i].Valid) << i;
        if (!reference->Channels[i].Valid) continue;
        EXPECT_EQ(working->Channels[i].RX_Fre, reference->Channels[i].RX_Fre) << i;
        EXPECT_EQ(working->Channels[i].Name.value(), reference->Channels[i].Name.value()) << i;
    }
    for (int j = 0; j < 600; j += 11) EXPECT_EQ(working->Contacts[j].Code, reference->Contacts[j].Code) << j;
    for (size_t k = 0; k < 300; k += 13) EXPECT_EQ(working->ContactDb[k].Code, reference->ContactDb[k].Code) << k;
    EXPECT_EQ(working->Header.DTMF.Stun.Code.value(), reference->Header.DTMF.Stun.Code.value());

    // The file image is the working copy: nothing counts as changed.
    EXPECT_EQ(file->Channels[5].RX_Fre, working->Channels[5].RX_Fre);
    EXPECT_EQ(file->Header.Info.Model.value(), working->Header.Info.Model.value());
    // Every unit was read once, none written.
    EXPECT_TRUE(commandsLed('W').empty());
    EXPECT_FALSE(view.percents.empty());
    EXPECT_EQ(view.percents.back(), 100);
}

TEST_F(SessionRead, BlankRadioEndsInTheDecodersMessageAndKeepsTheData) {
    startRadio();
    working->Channels[3].Valid = 1;
    working->Channels[3].RX_Fre = 145.5;
    // Erased from the first channel to the end of the information block, and the database header.
    radio->memory().fill(0x800000, 0x2FA0100 - 0x800000, 0xFF);
    radio->memory().fill(0x4840000, 8, 0xFF);
    // Erased frequencies do not decode: the user is told and keeps the data shown.
    EXPECT_EQ(run(op::Read), SessionEnd::DecodeFailed);
    EXPECT_EQ(CommPortHandle(), 0);
    EXPECT_EQ(view.endedCalls, 1);
    EXPECT_EQ(events.reads, 0);
    EXPECT_TRUE(notifier.saw("GetFreFromCommData_Error"));
    EXPECT_TRUE(notifier.saw(GetLangText(2006, "OTHER")));
    EXPECT_EQ(working->Channels[3].RX_Fre, 145.5);
    EXPECT_EQ(identity.BandSet, 0);
}

TEST_F(SessionRead, RadioInformationFillsItsRecord) {
    sim::RadioSimOptions o;
    o.password = "77";
    startRadio(o);
    radio->memory().write(0x02FA0030, std::vector<uint8_t>{'S', 'N', '0', '1'});
    radio->memory().write(0x02FA00B0, std::vector<uint8_t>{'f', 'i', 'x', 'e', 'd'});
    prompt.answers.push_back(u"77");
    EXPECT_EQ(ReadRMGDataFromRadio(context()), SessionEnd::Completed) << firstNote();
    EXPECT_EQ(info.SerialNumber.value(), u"SN01");
    EXPECT_EQ(info.MaintainReason.value(), u"fixed");
    EXPECT_EQ(info.RadioModel, u"VESPARN");
    EXPECT_EQ(events.infos, 1);
    EXPECT_EQ(prompt.asked, 1);  // the block's second read of the password unit passes by itself
    EXPECT_TRUE(notifier.messages().empty());
    // Link, identify, the password unit, the 16 units of the block, end.
    EXPECT_EQ(radio->commandCount(), 20u);
    EXPECT_EQ(CommPortHandle(), 0);
}

}  // namespace
}  // namespace vesparin::test
