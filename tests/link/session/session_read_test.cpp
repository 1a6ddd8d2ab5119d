// Reading the radio end to end: the reference set comes back whole, a blank radio reads
// without harm, the selection decides what moves, and the information block fills its record.
#include <gtest/gtest.h>

#include <algorithm>

#include "model/band_rx_limits.h"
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
    // Erased channels read as unused, but every radio ID is then in use and none is a number:
    // the user is told and keeps the data shown.
    EXPECT_EQ(run(op::Read), SessionEnd::DecodeFailed);
    EXPECT_EQ(CommPortHandle(), 0);
    EXPECT_EQ(view.endedCalls, 1);
    EXPECT_EQ(events.reads, 0);
    ASSERT_EQ(notifier.texts().size(), 2u);
    EXPECT_EQ(notifier.texts()[0].rfind("GetPersonFromCommData_Error:0---2580000", 0), 0u) << firstNote();
    EXPECT_EQ(notifier.texts()[1], GetLangText(2006, "OTHER"));
    EXPECT_EQ(working->Channels[3].RX_Fre, 145.5);
    EXPECT_EQ(identity.BandSet, 0);
}

// Radios whose records hold erased bytes where an entry is not in use read through the real
// link: the entry reads as unused, the VFO rows as their defaults, and nothing is said.
TEST_F(SessionRead, ErasedEntriesReadAsUnusedAndVfoRowsAsTheirDefaults) {
    const uint32_t vfoRows = 0xFC0800, fmVfo = 0x2480200;  // VFO A and B: 64 bytes each
    struct Case {
        const char* name;
        bool empty;      // a radio holding no entry at all; else the small reference set
        int erasedChannel;  // -1: none
    };
    const Case cases[] = {
        {"empty radio", true, -1},
        {"erased VFO rows and FM VFO", false, -1},
        {"one channel of erased frequency", false, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startRadio();
        auto reference = makeDataSet();
        FillReferenceSet(*reference, 1);
        CommImage& m = radio->memory();
        if (c.empty) {
            // No valid bit set, the inverted contact bitmap all 1, used tables all 0xFF.
            m.fill(0x2640000, 1251, 0xFF);
            m.fill(0x2900000, 0x200, 0xFF);
            m.fill(0x1640800, 0x81, 0xFF);
        } else {
            loadRadioWith(*reference);
        }
        if (c.erasedChannel >= 0) {
            m.fill(0x800000 + 64 * uint32_t(c.erasedChannel), 4, 0xFF);
        } else {
            m.fill(vfoRows, 128, 0xFF);
            m.fill(fmVfo, 4, 0xFF);
        }
        *working = *reference;  // what the user had: it all goes
        notifier.clear();
        events = RecordingEvents{};

        ASSERT_EQ(run(op::Read), SessionEnd::Completed) << firstNote();
        EXPECT_EQ(notifier.texts(), (std::vector<std::string>{GetLangText(2004, "OTHER")}));
        EXPECT_EQ(events.reads, 1);
        const BandRxLimits limits = bandRxLimitsOf(identity);
        for (int i = 0; i < kChannelCount; ++i) {
            const bool want = !c.empty && i != c.erasedChannel && reference->Channels[i].Valid > 0;
            ASSERT_EQ(working->Channels[i].Valid, want ? 1 : 0) << i;
            if (want) {
                ASSERT_EQ(working->Channels[i].RX_Fre, reference->Channels[i].RX_Fre) << i;
            }
        }
        const bool vfoErased = c.erasedChannel < 0;
        for (auto [vfo, band] : {std::pair{kVfoAEntry, kBandUhf}, std::pair{kVfoBEntry, kBandVhf}}) {
            EXPECT_EQ(working->Channels[vfo].Valid, 1);
            EXPECT_DOUBLE_EQ(working->Channels[vfo].RX_Fre,
                             vfoErased ? limits.mid(band) : reference->Channels[vfo].RX_Fre);
        }
        EXPECT_EQ(working->FM[kFmVfoEntry].Valid, vfoErased ? 0 : 1);
        for (int f = 0; f < kFmChannelCount; ++f)
            ASSERT_EQ(working->FM[f].Valid, c.empty ? 0 : reference->FM[f].Valid) << f;
        if (c.empty) {
            auto unused = [](const auto& list) {
                return std::all_of(list.begin(), list.end(), [](const auto& e) { return e.Valid == 0; });
            };
            EXPECT_TRUE(unused(working->RadioIds));
            EXPECT_TRUE(unused(working->Zones));
            EXPECT_TRUE(unused(working->ScanLists));
            EXPECT_TRUE(unused(working->CallBook));
            EXPECT_TRUE(unused(working->Contacts));
            EXPECT_TRUE(unused(working->GroupLists));
            EXPECT_TRUE(unused(working->Messages));
        } else {
            EXPECT_EQ(working->Contacts[3].Code, reference->Contacts[3].Code);
            EXPECT_EQ(working->Header.DTMF.Stun.Code.value(), reference->Header.DTMF.Stun.Code.value());
        }
        radio->stop();
    }
}

TEST_F(SessionRead, LogHoldsThePreparationAfterThePortOpenedAndTheChannelTrace) {
    startSmallRadio();
    SetCommLogOn(true);
    ASSERT_EQ(run(op::Read), SessionEnd::Completed) << firstNote();
    SetCommLogOn(false);
    const std::vector<std::string>& lines = TheCommLog().lines();
    const std::vector<std::string> opening = {
        "数字联系人：1:T",   "其他数据：1:T",       "打开串口:T",         "打开串口完毕:T",
        "设置串口:T",        "设置串口完毕:T",      "初始化读取数据:T",   "初始化读取数据完毕:T",
        "初始化读取优化:T",  "初始化读取优化完毕:T", "发送联机指令:T",
    };
    ASSERT_GE(lines.size(), opening.size());
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + opening.size()), opening);
    // The channel decoder's trace follows the transfer.
    const auto clear = std::find(lines.begin(), lines.end(), "ClearCH OK:T");
    ASSERT_NE(clear, lines.end());
    EXPECT_LT(std::find(lines.begin(), lines.end(), "PC Tx:45 4E 44 "), clear);
    EXPECT_NE(std::find(clear, lines.end(), "ChannelDadas:4001 OK:T"), lines.end());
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
