// The sibling body reader against bodies written from the layout, at every file version.
#include "import/sibling/body_reader.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "datafile/file_refusal.h"
#include "scripted_notifier.h"
#include "support/sibling_body_writer.h"

namespace vesparin::import {
namespace {

using testing::Damage;
using testing::Sibling;

// Auto-repeater frequencies missing from a file default to these limits: K240RB's AutoRepFreq 0
// and 3 to 136 and 480, VE_SPR's 1 and 2 to 174 and 400. Change one of those limits and its row in
// the tables below must change too.
const BandRxLimits kLimits{{400, 136, 220}, {480, 174, 225}};  // UHF, VHF, third band

// Anything but K240RB gets the VE_SPR profile, so a test for a further sibling needs a branch of
// its own here.
const BodyProfile& profileOf(Sibling m) { return m == Sibling::K240RB ? K240RBProfile() : VE_SPRProfile(); }

// Reads into data sized by the model's own contact capacity and checks the result against
// expectOk. The EXPECT is not fatal, so the data comes back after a failed load too, and a caller
// that goes on to inspect it may report further mismatches.
std::unique_ptr<SiblingData> readBody(Sibling m, const std::vector<uint8_t>& body, int version, bool expectOk = true) {
    auto out = MakeSiblingData(profileOf(m).rxCapacity);
    EXPECT_EQ(LoadSiblingBody(body, version, profileOf(m), kLimits, *out), expectOk) << version;
    return out;
}

// A field that files hold from a version on, with its value in older files.
struct Gate {
    const char* field;
    int from;
    // Double, like the getter's result, so that one table can hold flags, counts and frequencies;
    // the whole numbers used in the tables convert exactly.
    double absent;
    std::function<double(const SiblingData&)> get;
    // 0 means the row is checked at every version. The roaming rows use 1233, where the record
    // first appears: a V1233 file lacks CC, which must come out as 16, while a V1232 file has no
    // roaming record at all, so the row is skipped.
    int checkedFrom = 0;  // files before it lack the whole record
};

// A row proves something only if the sample's value differs from the absent one; otherwise both
// sides of the version step look the same. Absent values are not all 0: the MeasurePeriod missing
// from a V1232 file is expected as 5.
const Gate kK240Gates[] = {
    {"link_measure", 1235, 0, [](auto& d) { return d.Channels[0].link_measure; }},
    {"simplex", 1237, 0, [](auto& d) { return d.Channels[0].simplex; }},
    {"DigiAprsUpNum", 1241, 0, [](auto& d) { return d.Channels[0].DigiAprsUpNum; }},
    {"rec_only", 1244, 0, [](auto& d) { return d.Channels[0].rec_only; }},
    {"AutoRepeaterB", 1239, 0, [](auto& d) { return d.Extra.AutoRepeaterB; }},
    {"BookOwnId", 1240, 0, [](auto& d) { return d.Extra.BookOwnId; }},
    {"AutoRepFreq0", 1238, 136, [](auto& d) { return d.AutoRepFreq[0]; }},
    {"AutoRepFreq3", 1238, 480, [](auto& d) { return d.AutoRepFreq[3]; }},
    {"CallSignRedDis", 1232, 0, [](auto& d) { return d.Extra.CallSignRedDis; }},
    {"MeasurePeriod", 1233, 5, [](auto& d) { return d.Option.MeasurePeriod; }},
    {"MenuDisWorkContact", 1234, 0, [](auto& d) { return d.Option.MenuDisWorkContact; }},
    {"KeyVoiceSet", 1235, 0, [](auto& d) { return d.Extra.KeyVoiceSet; }},
    {"ForcedLock", 1236, 0, [](auto& d) { return d.Extra.ForcedLock; }},
    {"LatiDegree", 1241, 23, [](auto& d) { return d.Aprs2.LatiDegree; }},
    {"LongtiDegree", 1241, 113, [](auto& d) { return d.Aprs2.LongtiDegree; }},
    {"DigiUpId", 1241, 1, [](auto& d) { return d.Aprs2.DigiUpId; }},
    {"DigiUpChan0", 1241, 4002, [](auto& d) { return d.Aprs2.DigiUpChan[0]; }},
    {"StartZone1", 1241, 0, [](auto& d) { return d.Extra.StartZone1; }},
    {"LastHeardChanSet", 1243, 0, [](auto& d) { return d.Extra.LastHeardChanSet; }},
    {"friend mark", 1234, 0, [](auto& d) { return d.RxContacts[0].MyFriend; }},
};

// The same field can start at another version in this model, so the tables cannot share rows:
// MeasurePeriod starts at 1235 here and at 1233 for K240RB, the friend mark at 1236 instead of
// 1234.
const Gate kVeGates[] = {
    {"BlueToothOn", 1232, 0, [](auto& d) { return d.Option.BlueToothOn; }},
    {"MeasurePeriod", 1235, 5, [](auto& d) { return d.Option.MeasurePeriod; }},
    {"WanderPerod", 1236, 0, [](auto& d) { return d.Option.WanderPerod; }},
    {"flag byte 1", 1237, 0, [](auto& d) { return d.Option.OptFlags1; }},
    {"flag byte 2", 1237, 0, [](auto& d) { return d.Option.OptFlags2; }},
    {"link_measure", 1237, 0, [](auto& d) { return d.Channels[0].link_measure; }},
    {"DigiAprsUpDate", 1241, 0, [](auto& d) { return d.Channels[0].DigiAprsUpDate; }},
    {"DeCdtSet", 1239, 0, [](auto& d) { return d.AutoRepFreqs[1].DeCdtSet; }},
    {"EnDcsCode", 1239, 0, [](auto& d) { return d.AutoRepFreqs[1].EnDcsCode; }},
    {"friend mark", 1236, 0, [](auto& d) { return d.RxContacts[0].MyFriend; }},
    {"AprsTxPower", 1233, 0, [](auto& d) { return d.Aprs.AprsTxPower; }},
    {"roaming channel", 1233, 0, [](auto& d) { return d.RoamChannels[3].Valid; }},
    {"roaming CC", 1234, 16, [](auto& d) { return d.RoamChannels[3].CC; }, 1233},
    {"roaming slot", 1234, 2, [](auto& d) { return d.RoamChannels[3].Slot; }, 1233},
    {"roaming name", 1236, 0, [](auto& d) { return d.RoamChannels[3].WCName.value().size(); }, 1233},
    {"AutoRepFreq1", 1237, 174, [](auto& d) { return d.AutoRepFreq[1]; }},
    {"AutoRepFreq2", 1237, 400, [](auto& d) { return d.AutoRepFreq[2]; }},
    {"ResetEn", 1238, 0, [](auto& d) { return d.Extra.ResetEn; }},
    {"TimeTotForbid", 1239, 0, [](auto& d) { return d.Extra.TimeTotForbid; }},
    {"further byte 1", 1240, 0, [](auto& d) { return d.Extra.FurtherBytes[0]; }},
    {"further byte 2", 1242, 0, [](auto& d) { return d.Extra.FurtherBytes[1]; }},
    {"further byte 4", 1243, 0, [](auto& d) { return d.Extra.FurtherBytes[3]; }},
    {"second APRS latitude", 1241, 23, [](auto& d) { return d.Aprs2.LatiDegree; }},
};

// Fields every version holds, compared with what was written.
void expectSharedSections(const SiblingData& in, const SiblingData& out) {
    // Apart from the model text, the expected values are literals that repeat the sample data or
    // the reader's resets, so a change to the sample may have to be made here too.
    EXPECT_EQ(out.Header.Model.value(), in.Header.Model.value());
    EXPECT_EQ(out.Header.Band, 3);
    EXPECT_EQ(out.FiveTone.DecodeTime, 9);
    EXPECT_EQ(out.FiveTone.InfoCode[2].Tones.value(), u"123");
    EXPECT_EQ(out.FiveTone.InfoStart.ToneLong, 50);
    EXPECT_EQ(out.FiveTone.Info[7].Valid, 1);
    EXPECT_EQ(out.FiveTone.Info[7].ToneShow.value(), u"S7");
    EXPECT_EQ(out.FiveTone.Info[8].ToneLong, 70);  // reset of the entries not in the file
    EXPECT_EQ(out.DTMF.EncStart.Code.value(), u"E1");
    EXPECT_EQ(out.DTMF.ID.value(), u"101");
    EXPECT_EQ(out.TwoTone.Inf[5].SecondTone, 1200.3);
    EXPECT_EQ(out.Option.KeyFunction[9], 7);
    EXPECT_EQ(out.Option.Start_Char2.value(), u"WORLD");
    EXPECT_EQ(out.Option.VfoScanFreq[2], 136.125f);
    EXPECT_EQ(out.Option.CallModeDisKind, 1);
    EXPECT_EQ(out.Alert.DigiChan, 301);
    EXPECT_EQ(out.Alert.AlertContact.Code, 123456);
    EXPECT_EQ(out.OneKey.Q_Call[1].Call_ID, 5);
    // 40000 does not fit a signed 16-bit number; read as one it would come out as -25536.
    EXPECT_EQ(out.OneKey.OneKeys[3].CallList, 40000);
    EXPECT_EQ(out.OneKey.OneKeys[17].MenuType, 5);
    EXPECT_EQ(out.Channels[0].RX_Fre, 438.5);
    EXPECT_EQ(out.Channels[0].Call_ID, 40000);
    EXPECT_EQ(out.Channels[0].Dec_DCS, 0x213);
    EXPECT_EQ(out.Channels[kVfoBEntry].Name.value(), u"VFO B");
    EXPECT_EQ(out.Channels[1].Valid, 0);
    EXPECT_EQ(out.Channels[1].ID, 2);
    EXPECT_EQ(out.RadioIds[1].Code, 1234567);
    EXPECT_EQ(out.Zones[0].CH_Index[1], 5);
    EXPECT_EQ(out.Zones[0].CH_Index[2], -1);
    EXPECT_EQ(out.Zones[1].CurWorkCH_Sub, 1);
    EXPECT_EQ(out.ScanLists[2].Zone_Index[1], 1);
    EXPECT_EQ(out.ScanLists[2].ScanSet.Scn_PriorityCH2, 7);
    EXPECT_EQ(out.ScanLists[3].ScanSet.Scn_LookBackTimeB, 30);
    EXPECT_EQ(out.CallBook[0].CallID.value(), u"12345");
    EXPECT_EQ(out.Contacts[4].Name.value(), u"Ann");
    EXPECT_EQ(out.Contacts[4].Ring, 1);
    EXPECT_EQ(out.Contacts[5].Code, 6);  // reset: Code = entry number
    EXPECT_EQ(out.RxContacts.back().Name.value(), u"Last");
    EXPECT_EQ(out.Messages[3].Context.value(), u"Hello there");
    EXPECT_EQ(out.FM[kFmVfoEntry].RxFre, 100.1);
    EXPECT_EQ(out.GroupLists[1].ContactID[1], 4);
    EXPECT_EQ(out.EncryptCodes[31].Code_E, 231);
    EXPECT_EQ(out.AutoRepFreqs[0].Offset, 0.6);
    EXPECT_EQ(out.TwoToneDecodes[2].ToneShow.value(), u"Dec");
    // This list numbers its entries from 0, so entry 3 has the number 3, while channel entry 1
    // above has 2.
    EXPECT_EQ(out.TwoToneDecodes[3].ID, 3);
    EXPECT_EQ(out.ToneTip.Tone[2][4].Time, 50);
    EXPECT_EQ(out.GpsExampleText.value(), u"GPS TEXT");
}

// Writes one sample at each version from 1231 to the model's newest, 14 for K240RB and 13 for
// VE_SPR, and reads it back. The shared fields must come out alike at all of them; the gated ones
// switch from their default to the sample's value at their own version.
TEST(SiblingBody, EveryFileVersionReadsItsFieldsAndDefaultsTheRest) {
    struct Model {
        Sibling model;
        int newest;
        std::span<const Gate> gates;
    };
    for (const Model& m : {Model{Sibling::K240RB, 1244, kK240Gates}, Model{Sibling::VE_SPR, 1243, kVeGates}}) {
        const auto in = testing::SampleSiblingData(m.model);
        for (int v = 1231; v <= m.newest; ++v) {
            SCOPED_TRACE(std::to_string(v));
            const auto out = readBody(m.model, testing::WriteSiblingBody(m.model, v, *in), v);
            expectSharedSections(*in, *out);
            for (const Gate& g : m.gates)
                if (v >= g.checkedFrom) {
                    // For VE_SPR's ResetEn, held from 1238, the V1237 file has to give 0 and the
                    // V1238 file the sample's value, so a gate off by one version fails at one of
                    // the two.
                    EXPECT_EQ(g.get(*out), v >= g.from ? g.get(*in) : g.absent) << g.field;
                }
        }
    }
}

TEST(SiblingBody, OwnIdTextAndContactLayoutFollowTheVersion) {
    const auto in = testing::SampleSiblingData(Sibling::K240RB);
    // K240RB files before V1235 hold the 6-character own ID, which stands for the 7-character one.
    EXPECT_EQ(readBody(Sibling::K240RB, testing::WriteSiblingBody(Sibling::K240RB, 1234, *in), 1234)->FiveTone.UncodeTones2.value(), u"12345");
    // From V1235 the file holds the 7-character text itself, so all seven digits come back instead
    // of the five of the shorter one.
    EXPECT_EQ(readBody(Sibling::K240RB, testing::WriteSiblingBody(Sibling::K240RB, 1235, *in), 1235)->FiveTone.UncodeTones2.value(), u"1234567");
    // From V1242 the contacts are a counted list when the packing flag is 0.
    for (bool packed : {true, false}) {
        const auto out = readBody(Sibling::K240RB, testing::WriteSiblingBody(Sibling::K240RB, 1242, *in, packed), 1242);
        EXPECT_EQ(out->Extra.ContactsPacked, packed ? 1 : 0);
        EXPECT_EQ(out->Contacts[0].Name.value(), u"Group 9");
        EXPECT_EQ(out->Contacts[4].CallSign.value(), u"LA1A");
    }
    const auto ve = testing::SampleSiblingData(Sibling::VE_SPR);
    EXPECT_EQ(readBody(Sibling::VE_SPR, testing::WriteSiblingBody(Sibling::VE_SPR, 1243, *ve), 1243)->FiveTone.UncodeTones.value(), u"12345");
}

TEST(SiblingBody, CallBookNumbersOfNoDigitsOrTooManyKeepTheBodyInStep) {
    auto in = testing::SampleSiblingData(Sibling::VE_SPR);
    in->CallBook[1] = in->CallBook[0];
    // CallID still holds the digits copied from entry 0. The count decides how many are stored, so
    // none are, and the reader must leave the text empty.
    in->CallBook[1].Num = 0;
    in->CallBook[2] = in->CallBook[0];
    in->CallBook[2].Num = 16;  // 16 bytes in the file, 14 of them kept
    in->CallBook[2].CallID.assignUtf8("12345678901234");
    auto body = testing::WriteSiblingBody(Sibling::VE_SPR, 1243, *in);
    test::ScriptedNotifier notes;
    const auto out = readBody(Sibling::VE_SPR, body, 1243);
    EXPECT_TRUE(notes.messages().empty());
    EXPECT_EQ(out->CallBook[1].Num, 0);
    EXPECT_TRUE(out->CallBook[1].CallID.empty());
    // This name and the entry after it come out right only if the reader steps over exactly the
    // stored digits: none for entry 1 and 16 for entry 2, though 14 of those are kept.
    EXPECT_EQ(out->CallBook[1].CBName.value(), u"Home");
    EXPECT_EQ(out->CallBook[2].CallID.value(), u"12345678901234");
    EXPECT_EQ(out->CallBook[2].Num, 14);
    EXPECT_EQ(out->GpsExampleText.value(), u"GPS TEXT");  // still in step at the end
}

// The data file's resets leave these texts blank; a sibling body's leave one 0, then blanks.
TEST(SiblingBody, EntriesNotInTheFileHoldOneZeroThenBlanksInTheirTexts) {
    auto in = testing::SampleSiblingData(Sibling::VE_SPR);
    // Entries out of use are left out of the file, so what the checks below see is the reader's
    // reset and not stored text.
    in->FiveTone.Info[100].Valid = 0;
    in->TwoTone.Inf[24].Valid = 0;
    in->OneKey.S_Content.back().Valid = 0;
    in->Zones.back().Valid = 0;
    in->ScanLists.back().Valid = 0;
    in->GroupLists.back().Valid = 0;
    in->TwoToneDecodes.back().Valid = 0;
    const auto out = readBody(Sibling::VE_SPR, testing::WriteSiblingBody(Sibling::VE_SPR, 1243, *in), 1243);
    const auto nulThenBlanks = [](const auto& text) {
        // For a width of 7 this is one 0 and six blanks. The zero is added as a character, since a
        // u"\0" literal would count as an empty string and vanish.
        return text.raw() == u'\0' + std::u16string(text.width - 1, u' ');
    };
    EXPECT_TRUE(nulThenBlanks(out->FiveTone.Info[100].Tones));
    EXPECT_TRUE(nulThenBlanks(out->TwoTone.Inf[24].ToneShow));
    EXPECT_TRUE(nulThenBlanks(out->OneKey.S_Content.back().Content));
    EXPECT_TRUE(nulThenBlanks(out->Zones.back().ZoneName));
    EXPECT_TRUE(nulThenBlanks(out->ScanLists.back().Name));
    EXPECT_TRUE(nulThenBlanks(out->GroupLists.back().G_Name));
    EXPECT_TRUE(nulThenBlanks(out->TwoToneDecodes.back().ToneShow));
}

TEST(SiblingBody, DamagedBodiesFailCleanly) {
    for (Sibling m : {Sibling::K240RB, Sibling::VE_SPR}) {
        const int v = m == Sibling::K240RB ? 1244 : 1243;
        auto in = testing::SampleSiblingData(m);
        const auto good = testing::WriteSiblingBody(m, v, *in);
        for (Damage damage : {Damage::ChannelIndexPastList, Damage::ZoneMembersPastList, Damage::ScanMembersPastList,
                              Damage::GroupMembersPastList, Damage::FriendMarkPastList, Damage::WordOverflow}) {
            // Each kind of damage has to end in the cut-short text and not merely in a failed
            // load. The notifier is new each time, so an earlier message cannot stand in.
            test::ScriptedNotifier notes;
            readBody(m, testing::WriteSiblingBody(m, v, *in, true, damage), v, false);
            EXPECT_TRUE(notes.saw(datafile::FileRefusalText(datafile::FileRefusal::CutShort))) << static_cast<int>(damage);
        }
        // One byte more than the sections, and bodies cut anywhere.
        auto longer = good;
        longer.push_back(0);
        readBody(m, longer, v, false);
        std::vector<std::size_t> cuts{0, 13, 14, good.size() - 2, good.size() - 1};
        // The step spreads about 40 cuts over the body, starting past the 13 and 14 listed above.
        // The body has to be at least 40 bytes long, or the step would be 0 and the loop endless.
        for (std::size_t cut = 15; cut < good.size(); cut += good.size() / 40) cuts.push_back(cut);
        for (std::size_t cut : cuts)
            readBody(m, std::vector<uint8_t>(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(cut)), v, false);
        // A packed record numbered past the contact database, and one numbered 0.
        for (int32_t id : {static_cast<int32_t>(in->RxContacts.size()) + 1, 0}) {
            // Records number their entries from 1, so size + 1 and 0 are the nearest numbers
            // outside the list on either side; as indexes they would be one past the end and -1.
            auto bad = testing::SampleSiblingData(m);
            bad->RxContacts.back().ID = id;
            readBody(m, testing::WriteSiblingBody(m, v, *bad), v, false);
        }
    }
}

TEST(SiblingBody, AnEmptyPackedBlockStoresNoRecord) {
    auto in = testing::SampleSiblingData(Sibling::VE_SPR);
    for (ContactData& c : in->RxContacts) c.Valid = 0;
    const auto out = readBody(Sibling::VE_SPR, testing::WriteSiblingBody(Sibling::VE_SPR, 1243, *in), 1243);
    // ASSERT ends the test at the first wrong entry; with EXPECT a bad read could print a failure
    // for each entry of a very long list.
    for (const ContactData& c : out->RxContacts) ASSERT_EQ(c.Valid, 0);
    EXPECT_EQ(out->Messages[3].Context.value(), u"Hello there");
}

}  // namespace
}  // namespace vesparin::import
