/*
 * Checks what InitNewData leaves in a working data set and in the second set it fills as the file
 * image. The fixture tests only read one shared pair, while the NewDataReset tests make their own,
 * because they dirty records first or vary the inputs. Two promises are tested: a field with a
 * default gets it whatever it held before, and a field without one keeps its content even when its
 * entry goes out of use. The last test calls InitNewData without arguments, which works on the
 * program-wide workingCopy and fileImage. Option bits and radio info defaults have small tests of
 * their own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <functional>
#include <string>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "model/dataset.h"
#include "model/new_data.h"
#include "model/list_resets.h"
#include "model/program_records.h"
#include "model/identity/model_identity.h"
#include "model/radio_info.h"
#include "model/settings_resets.h"
#include "new_data_support.h"

namespace vesparin {
namespace {

// One default data set shared by the value checks: building it walks half a million contacts.
class NewDataSet : public ::testing::Test {
protected:
    // Runs once, before the first test of the suite. release() hands ownership to the raw static
    // pointers, so nothing frees the two sets until TearDownTestSuite deletes them.
    static void SetUpTestSuite() {
        working_ = makeDataSet().release();
        image_ = makeDataSet().release();
        InitNewData(*working_, *image_, test::standardNewDataInputs());
    }
    static void TearDownTestSuite() {
        delete working_;
        delete image_;
    }
    // Hands out a const reference, so a value check cannot alter the set that the other fixture
    // tests read afterwards.
    static const DataSet& data() { return *working_; }
    static DataSet* working_;
    static DataSet* image_;
};
// The static members need these definitions outside the class. They stay null until SetUpTestSuite
// has run, so data() must not be called before that.
DataSet* NewDataSet::working_ = nullptr;
DataSet* NewDataSet::image_ = nullptr;

// One row of the value table. Getters return different numeric types and std::function converts
// them all to double, which holds the integers used here, such as 500000 or -1, without loss.
struct ValueCase {
    const char* what;
    std::function<double(const DataSet&)> value;
    double expected;
};

// Array indexes count from 0 but IDs from 1, so VFO B at index 4001 has ID 4002. With the standard
// limits, 440.0 is the middle of 400 and 480 and 155.0 the middle of 136 and 174. The 5-tone and
// 2-tone code IDs are the exception: they equal their index, as in Info[100] with ID 100.
TEST_F(NewDataSet, HoldsTheDefaultValues) {
    const ValueCase cases[] = {
        {"channel 1 RX", [](const DataSet& d) { return d.Channels[0].RX_Fre; }, 440.0},
        {"channel 2 RX", [](const DataSet& d) { return d.Channels[1].RX_Fre; }, 155.0},
        {"VFO A RX", [](const DataSet& d) { return d.Channels[4000].RX_Fre; }, 440.0},
        {"VFO B RX", [](const DataSet& d) { return d.Channels[4001].RX_Fre; }, 155.0},
        {"VFO B ID", [](const DataSet& d) { return d.Channels[4001].ID; }, 4002},
        {"channel 1 type from template", [](const DataSet& d) { return d.Channels[0].Type; }, 1},
        {"channel 3 not in use", [](const DataSet& d) { return d.Channels[2].Valid; }, 0},
        {"channel link field", [](const DataSet& d) { return d.Channels[17].Call_ID_Raw; }, -1},
        {"channel spare link", [](const DataSet& d) { return d.Channels[17].Spare_Link; }, -1},
        {"contact 1 in use", [](const DataSet& d) { return d.Contacts[0].Valid; }, 1},
        {"contact 1 group call", [](const DataSet& d) { return d.Contacts[0].Call_Type; }, 1},
        {"contact 1 ID", [](const DataSet& d) { return d.Contacts[0].Code; }, 1},
        {"contact 2 not in use", [](const DataSet& d) { return d.Contacts[1].Valid; }, 0},
        {"database code = number", [](const DataSet& d) { return d.ContactDb[499999].Code; }, 500000},
        {"zone B channel", [](const DataSet& d) { return d.Zones[3].CurWorkCH_Sub; }, 1},
        {"zone member slot", [](const DataSet& d) { return d.Zones[3].CH_Index[249]; }, -1},
        {"scan look back A", [](const DataSet& d) { return d.ScanLists[249].ScanSet.Scn_LookBackTimeA; }, 20},
        {"scan look back B", [](const DataSet& d) { return d.ScanLists[249].ScanSet.Scn_LookBackTimeB; }, 30},
        {"scan dropout", [](const DataSet& d) { return d.ScanLists[0].ScanSet.Scn_DropoutDelay; }, 31},
        {"scan dwell", [](const DataSet& d) { return d.ScanLists[0].ScanSet.Scn_DwellTime; }, 31},
        {"FM 1 in use", [](const DataSet& d) { return d.FM[0].Valid; }, 1},
        {"FM 1 scanned", [](const DataSet& d) { return d.FM[0].Scan; }, 1},
        {"FM 1 frequency", [](const DataSet& d) { return d.FM[0].RxFre; }, 88.0},
        {"FM VFO in use", [](const DataSet& d) { return d.FM[100].Valid; }, 1},
        {"FM VFO not scanned", [](const DataSet& d) { return d.FM[100].Scan; }, 0},
        {"FM VFO ID", [](const DataSet& d) { return d.FM[100].ID; }, 101},
        {"FM 2 not in use", [](const DataSet& d) { return d.FM[1].Valid; }, 0},
        {"group list slot", [](const DataSet& d) { return d.GroupLists[9].ContactID[63]; }, -1},
        {"encryption code", [](const DataSet& d) { return d.EncryptCodes[31].Code_N; }, 65535},
        {"encryption code second", [](const DataSet& d) { return d.EncryptCodes[0].Code_E; }, 65535},
        {"key off", [](const DataSet& d) { return d.EncryptKeys[254].Key_ID; }, 0},
        {"5-tone code ID", [](const DataSet& d) { return d.Header.FiveTone.Info[100].ID; }, 100},
        {"5-tone tone length", [](const DataSet& d) { return d.Header.FiveTone.Info[1].ToneLong; }, 70},
        {"DefineTS digit E", [](const DataSet& d) { return d.Header.FiveTone.DefineTS[14]; }, 26000},
        {"ANI inter char", [](const DataSet& d) { return d.Header.FiveTone.ANI_InterChar; }, 13},
        {"DTMF PTTID", [](const DataSet& d) { return d.Header.DTMF.PTTID; }, 10},
        {"DTMF pause time", [](const DataSet& d) { return d.Header.DTMF.LOCKOUTTM; }, 10},
        {"DTMF speed", [](const DataSet& d) { return d.Header.DTMF.Speed; }, 1},
        {"2-tone first decode", [](const DataSet& d) { return d.Header.TwoTone.Decode_FirstTone; }, 321.7},
        {"2-tone code ID", [](const DataSet& d) { return d.Header.TwoTone.Inf[24].ID; }, 24},
        {"2-tone decode ID", [](const DataSet& d) { return d.TwoToneDecodes[15].ID; }, 15},
        {"VFO scan 0", [](const DataSet& d) { return d.Header.Option.VfoScanFreq[0]; }, 400},
        {"VFO scan 1", [](const DataSet& d) { return d.Header.Option.VfoScanFreq[1]; }, 480},
        {"VFO scan 2", [](const DataSet& d) { return d.Header.Option.VfoScanFreq[2]; }, 136},
        {"VFO scan 3", [](const DataSet& d) { return d.Header.Option.VfoScanFreq[3]; }, 174},
        {"auto-rep range 0", [](const DataSet& d) { return d.Option2.AutoRepFreq[0]; }, 136},
        {"auto-rep range 3", [](const DataSet& d) { return d.Option2.AutoRepFreq[3]; }, 480},
        {"key P1_L", [](const DataSet& d) { return d.Header.Option.KeyFunction[P1_L]; }, 8},
        {"key P2_L", [](const DataSet& d) { return d.Header.Option.KeyFunction[P2_L]; }, 9},
        {"tail elimination time left as it is", [](const DataSet& d) { return d.Option2.ExtraSet11; }, 0},
        {"step", [](const DataSet& d) { return d.Header.Option.Step; }, 1},
        {"APRS freq in option", [](const DataSet& d) { return d.Header.Option.AprsTxFreq; }, 445.0},
        {"roam channel RX", [](const DataSet& d) { return d.RoamChannels[0].RX_Freq; }, 440.0},
        {"roam channel TX", [](const DataSet& d) { return d.RoamChannels[0].TX_Freq; }, 439.9},
        {"roam zone 1 count", [](const DataSet& d) { return d.RoamZones[0].RomaCH_Count; }, 1},
        {"roam zone 64 ID", [](const DataSet& d) { return d.RoamZones[63].ID; }, 64},
        {"prompt tone 3 step 5", [](const DataSet& d) { return d.ToneTip.Tone[2][4].Freq; }, 3000},
        {"prompt tone pause", [](const DataSet& d) { return d.ToneTip.Tone[0][1].Freq; }, 0},
        {"prompt tone time", [](const DataSet& d) { return d.ToneTip.Tone[1][3].Time; }, 100},
        {"zone bar off", [](const DataSet& d) { return d.ZoneBars[15].ZB_Zone; }, 255},
        {"APRS freq", [](const DataSet& d) { return d.APRS.AprsTxFreq; }, 145.0},
        {"APRS DCS", [](const DataSet& d) { return d.APRS.AprsDcs; }, 17},
        {"APRS latitude", [](const DataSet& d) { return d.APRS.LatiDegree; }, 23},
        {"APRS longitude", [](const DataSet& d) { return d.APRS.LongtiDegree; }, 113},
        {"APRS digital ID", [](const DataSet& d) { return d.APRS.DigiUpId; }, 1},
        {"alarm digital channel", [](const DataSet& d) { return d.Header.Alert.DigiChan; }, 1},
        {"alarm TX time", [](const DataSet& d) { return d.Header.Alert.Tx_Time; }, 31},
        {"hot key 13 menu", [](const DataSet& d) { return d.Header.OneKey.OneKeys[13].MenuType; }, 1},
        {"hot key 17 menu", [](const DataSet& d) { return d.Header.OneKey.OneKeys[17].MenuType; }, 5},
        {"hot key reserved", [](const DataSet& d) { return d.Header.OneKey.OneKeys[0].Reserved8; }, -1},
        {"status text 31 ID", [](const DataSet& d) { return d.Header.OneKey.S_Content[31].ID; }, 32},
        {"header band", [](const DataSet& d) { return d.Header.Info.Band; }, 0},
    };
    // EXPECT_DOUBLE_EQ accepts a difference in the last few bits, which a calculated decimal such
    // as 439.9 may show. As EXPECT does not stop the test, one run reports all the wrong rows,
    // each by its name.
    for (const ValueCase& c : cases) EXPECT_DOUBLE_EQ(c.value(data()), c.expected) << c.what;
}

// Texts whose stored characters matter as they stand, such as the power-on line made of spaces,
// are compared through raw(); the others go through value().
TEST_F(NewDataSet, HoldsTheDefaultTexts) {
    // Both members are views that own no characters. The expected texts are literals and the data
    // set lives until TearDownTestSuite, so they outlast the table.
    struct TextCase {
        const char* what;
        std::u16string_view actual;
        std::u16string_view expected;
    };
    const DataSet& d = data();
    const TextCase cases[] = {
        {"channel 1", d.Channels[0].Name.value(), u"Channel 1"},
        {"channel 2", d.Channels[1].Name.value(), u"Channel 2"},
        {"VFO A", d.Channels[4000].Name.value(), u"Channel VFO A"},
        {"VFO B", d.Channels[4001].Name.value(), u"Channel VFO B"},
        {"contact 1", d.Contacts[0].Name.value(), u"Contact 1"},
        {"contact 1 city", d.Contacts[0].City.value(), u"Unknown"},
        {"roam channel", d.RoamChannels[0].WCName.value(), u"Roam Channel 1"},
        {"roam zone", d.RoamZones[0].Name.value(), u"Roam Zone 1"},
        {"DTMF own ID", d.Header.DTMF.ID.value(), u"000"},
        {"APRS destination", d.APRS.DestAdd.value(), u"APDR10"},
        {"APRS path", d.APRS.GateAdd.value(), u"WIDE1-1,WIDE2-1"},
        {"APRS symbol table", d.APRS.GpsTable.raw(), u"/"},
        {"APRS symbol", d.APRS.GpsIcon.raw(), u"["},
        {"APRS comment", d.APRS.AprsTxText.value(), u"APRSCN"},
        {"key text", d.EncryptKeys[3].Key_Text.value(), u"0"},
        {"power-on line", d.Header.Option.Start_Char.raw(), u"              "},
        {"model", d.Header.Info.Model.value(), u"VESPARIN"},
        {"version", d.Header.Info.Version.value(), u"V100"},
        {"call book number", d.CallBook[5].CallID.value(), u""},
    };
    for (const TextCase& c : cases) EXPECT_EQ(c.actual, c.expected) << c.what;
}

// Guards against extra entries that a check of single values would miss. The two FM entries are
// station 1 and the FM VFO at index 100; the four channels fit channels 1 and 2 plus the two VFO
// entries.
TEST_F(NewDataSet, OnlyTheDefaultEntriesAreInUse) {
    // Generic because the lists hold different record types; it only needs a Valid member. Zero
    // and negative values both count as not in use.
    const auto countUsed = [](const auto& list) {
        return std::count_if(list.begin(), list.end(), [](const auto& e) { return e.Valid > 0; });
    };
    const DataSet& d = data();
    EXPECT_EQ(countUsed(d.Channels), 4);
    EXPECT_EQ(countUsed(d.Contacts), 1);
    EXPECT_EQ(countUsed(d.ContactDb), 0);
    EXPECT_EQ(countUsed(d.FM), 2);
    // A count cannot be negative, so a sum of 0 means that each of these lists is empty. A failure
    // does not tell which list had the entry.
    EXPECT_EQ(countUsed(d.RadioIds) + countUsed(d.Zones) + countUsed(d.ScanLists) + countUsed(d.CallBook) +
                  countUsed(d.GroupLists) + countUsed(d.Messages) + countUsed(d.LegacyListA),
              0);
}

// Samples a name, a large list and the header instead of comparing everything.
// ContactDb[1234].Code must be 1235, its index plus one, which shows that the numbering of the
// contact database reached the image too.
TEST_F(NewDataSet, FileImageIsTheSnapshotOfTheWorkingCopy) {
    EXPECT_EQ(image_->Channels[0].Name, working_->Channels[0].Name);
    EXPECT_EQ(image_->ContactDb[1234].Code, 1235);
    EXPECT_EQ(image_->Header.Info.Model.value(), u"VESPARIN");
}

// Resetting an entry means clearing Valid, not wiping the record. The test marks entries as used,
// fills fields that have no default, and expects those fields to survive. The references id and ch
// are taken before InitNewData and read after it, so the reset has to work in place and must not
// reallocate the lists.
TEST(NewDataReset, KeepsFieldsWithoutDefaultsOfEntriesThatWereInUse) {
    auto d = makeDataSet();
    auto image = makeDataSet();
    PersonData& id = d->RadioIds[7];
    id.Valid = 1;
    id.Code = 123456;
    id.Name.assign(u"Base");
    CHData& ch = d->Channels[10];
    ch.Valid = 1;
    ch.RX_Fre = 438.5;
    ch.Name.assign(u"Repeater");
    d->Header.FiveTone.Info[5].ToneShow.assign(u"Kept");
    d->Header.Option.Reserved116 = {1, 2, 3, 4, 5, 6};
    d->Option2.ExtraSet1 = 9;
    d->TxAlias.SctRxTalkAliasDis = 2;
    d->ZoneBars[3].ZB_Number = 777;
    d->ScanLists[4].Zone_Index[0] = 42;

    InitNewData(*d, *image, test::standardNewDataInputs());

    EXPECT_EQ(id.Valid, 0);
    EXPECT_EQ(id.Code, 123456);
    EXPECT_EQ(id.Name.value(), u"Base");
    EXPECT_EQ(ch.Valid, 0);
    EXPECT_EQ(ch.RX_Fre, 438.5);
    EXPECT_EQ(ch.Name.value(), u"Repeater");
    // The ID follows the position, index 10 giving 11, although the frequency and the name of the
    // same channel are kept.
    EXPECT_EQ(ch.ID, 11);
    EXPECT_EQ(d->Header.FiveTone.Info[5].ToneShow.value(), u"Kept");
    EXPECT_EQ(d->Header.Option.Reserved116[5], 6);
    EXPECT_EQ(d->Option2.ExtraSet1, 9);
    EXPECT_EQ(d->TxAlias.SctRxTalkAliasDis, 2);
    // Only part of a zone bar has a default: ZB_Zone becomes 255, as the value table checks, while
    // ZB_Number keeps the 777 set above.
    EXPECT_EQ(d->ZoneBars[3].ZB_Number, 777);
    EXPECT_EQ(d->ScanLists[4].Zone_Index[0], 42);
}

// The DTMF and general-settings default tables value by value, over records that held other
// bytes: every field with a default gets it, every field the tables keep keeps its bytes.
TEST(NewDataReset, SetsTheDtmfAndGeneralSettingsDefaultTables) {
    auto d = makeDataSet();
    auto image = makeDataSet();
    // The filler must differ from every default, or a field that was never written would pass as
    // set. Zero would hide most of them; two bytes of 0x5A read as 23130, which appears in none of
    // the tables below.
    constexpr unsigned char kOther = 0x5A;
    // Overwrites the whole record, padding included. The parameter is a reference to the real
    // type, so sizeof gives the full record size, and the cast to void* avoids compiler warnings
    // about raw writes to class objects.
    const auto fill = [](auto& record) { std::memset(static_cast<void*>(&record), kOther, sizeof record); };
    // Has to come before InitNewData, so that the defaults land on top of the filler and the
    // untouched fields still show it.
    fill(d->Header.Option), fill(d->Option2), fill(d->ToneTip), fill(d->GpsExampleText), fill(d->TxAlias);
    fill(d->Header.DTMF);
    InitNewData(*d, *image, test::standardNewDataInputs());
    // True only if each byte of the field is still the filler, so a partial write is noticed as
    // well. Taking the field by reference keeps the full size of an array, which would otherwise
    // decay to a pointer.
    const auto kept = [](const auto& field) {
        const auto* b = reinterpret_cast<const unsigned char*>(&field);
        return std::all_of(b, b + sizeof field, [](unsigned char c) { return c == kOther; });
    };

    using O = OptionData;
    const O& o = d->Header.Option;
// Builds one row from a member expression, whose text becomes the row's name, so an element such
// as KeyFunction[PF1_S] is reported as written. The explicit cast is needed because converting a
// non-constant integer to double inside braces is a narrowing error.
#define FIELD(m, v) {#m, static_cast<double>(o.m), v}
    const struct {
        const char* name;
        double value;
        double expected;
    } options[] = {
        FIELD(Beep, 0), FIELD(DSP, 0), FIELD(KeyLock, 0), FIELD(AutoPowerOff, 0), FIELD(TOT, 0), FIELD(Language, 0),
        FIELD(StartDspSet, 0), FIELD(Password, 0), FIELD(Step, 1), FIELD(SQL1, 0), FIELD(SQL2, 0),
        FIELD(PowerSave, 0), FIELD(VOX, 0), FIELD(VOX_Delay, 10), FIELD(ScanType, 0), FIELD(MicLevel, 0),
        FIELD(KeyFunction[PF1_S], 0), FIELD(KeyFunction[PF2_S], 1), FIELD(KeyFunction[PF3_S], 2),
        FIELD(KeyFunction[P1_S], 3), FIELD(KeyFunction[P2_S], 4), FIELD(KeyFunction[PF1_L], 5),
        FIELD(KeyFunction[PF2_L], 6), FIELD(KeyFunction[PF3_L], 7), FIELD(KeyFunction[P1_L], 8),
        FIELD(KeyFunction[P2_L], 9), FIELD(RMV1, 0), FIELD(RMV2, 0), FIELD(STE_Type, 0), FIELD(STE_Freq, 0),
        FIELD(GroupTalkHold, 1), FIELD(PersonTalkHold, 1), FIELD(PreWave, 0), FIELD(Preamble, 0),
        FIELD(Work_FMCH, 0), FIELD(FM_VFO, 0), FIELD(Work_Zone1, 0), FIELD(Work_Zone2, 0), FIELD(FM_En, 0),
        FIELD(Record_En, 0), FIELD(FailAlarm, 0), FIELD(MonType, 0), FIELD(Lightness, 0), FIELD(AutoBKLightTime, 0),
        FIELD(Gps, 0), FIELD(MsgRing, 0), FIELD(FreqDis, 0), FIELD(FmMon, 0), FIELD(MainState, 0), FIELD(SubMode, 0),
        FIELD(TBST, 0), FIELD(CallRing, 0), FIELD(TmZone, 0), FIELD(TalkTips, 0), FIELD(OverVoice, 0),
        FIELD(VoxHeadset, 0), FIELD(Voice_Note, 0), FIELD(SqOnVoice, 0), FIELD(IdleWait, 5),
        FIELD(MissCallFilter, 0), FIELD(Boot_Sound, 0), FIELD(TalkOverPoint, 0), FIELD(MaxVol, 0),
        FIELD(DigiStunKillEn, 0), FIELD(RemoteMoniEn, 0), FIELD(GpsReplyEn, 0), FIELD(ContactOutSetEn, 1),
        FIELD(PfLongTime, 0), FIELD(VolNoteEn, 0), FIELD(AutoRepeater, 0), FIELD(DigiMoni, 0), FIELD(AprsUpDate, 0),
        FIELD(AprsTxFreq, 445.0), FIELD(ManDownWait, 0), FIELD(AnaHoldTime, 0), FIELD(DateDisKind, 0),
        FIELD(VfoScanFreq[0], 400), FIELD(VfoScanFreq[1], 480), FIELD(VfoScanFreq[2], 136),
        FIELD(VfoScanFreq[3], 174), FIELD(UhfAutoRep, 0), FIELD(VhfAutoRep, 0), FIELD(CurTalkPathHold, 0),
        FIELD(PriZoneA, 0), FIELD(PriZoneB, 0), FIELD(EnSoundEffect, 0), FIELD(MsgOacsuSet, 0), FIELD(DigiMoniCc, 0),
        FIELD(DigiMoniId, 0), FIELD(DigiMoniSlot, 0), FIELD(LastCallDis, 0), FIELD(EarMaxVol, 0),
        FIELD(GpsTextUsed, 0), FIELD(RecordDelay, 0), FIELD(CallModeDisKind, 0), FIELD(BlueToothOn, 0),
        FIELD(MicInBlueTooth, 0), FIELD(SpkInBlueTooth, 0), FIELD(WtRecordNote, 0), FIELD(MeasurePeriod, 5),
        FIELD(BhtMicGain, 0), FIELD(BhtSpkGain, 0), FIELD(ChanNumDisKind, 0), FIELD(MenuDisWorkContact, 0),
        FIELD(WanderPerod, 0), FIELD(OptFlags1, 0), FIELD(WanderEffectWait, 0), FIELD(OptFlags2, 0),
    };
#undef FIELD
    for (const auto& f : options) EXPECT_EQ(f.value, f.expected) << "OptionData " << f.name;
    EXPECT_EQ(o.Start_Char.raw(), u"              ");
    EXPECT_EQ(o.Start_Char2.raw(), u"              ");
    EXPECT_EQ(o.Password_Char.value(), u"");
    // The reserved fields have no default and must still hold the filler. They share one
    // expectation, so a failure does not say which of them was written.
    EXPECT_TRUE(kept(o.Reserved58) && kept(o.Reserved60) && kept(o.Reserved69) && kept(o.Reserved74) &&
                kept(o.Reserved116));

    const Option2Data& o2 = d->Option2;
    // The order is VHF first here, 136 to 174 and then 400 to 480, whereas VfoScanFreq in the
    // option record holds the UHF pair first.
    EXPECT_EQ(o2.AutoRepFreq, (std::array<double, 4>{136, 174, 400, 480}));
    // The bytes of the members first .. last.
    const auto bytes = [&o2](std::size_t first, std::size_t last) {
        // Both arguments are offsets and the byte at last is included: offsets 10 and 20 give 11
        // bytes. For the last member this covers its first byte, which is all of it when it is one
        // byte wide. The result depends on the declaration order of Option2Data.
        return std::span(reinterpret_cast<const unsigned char*>(&o2) + first, last + 1 - first);
    };
    // This run must be zeroed completely. A padding byte inside it would also have to be 0, since
    // it held the filler before the reset.
    for (unsigned char b : bytes(offsetof(Option2Data, AutoRepeaterB), offsetof(Option2Data, StartResetEn)))
        EXPECT_EQ(b, 0) << "Option2Data AutoRepeaterB .. StartResetEn";
    // These members have no default, so the run must come through the reset with the filler
    // intact.
    for (unsigned char b : bytes(offsetof(Option2Data, ExtraSet1), offsetof(Option2Data, Reserved44)))
        EXPECT_EQ(b, kOther) << "Option2Data ExtraSet1 .. Reserved44";
    EXPECT_TRUE(kept(o2.ExtraFreq));
    for (unsigned char b : bytes(offsetof(Option2Data, ExtraSet12), offsetof(Option2Data, SmsFormatSet)))
        EXPECT_EQ(b, kOther) << "Option2Data ExtraSet12 .. SmsFormatSet";
    EXPECT_TRUE(kept(o2.Reserved58));

    for (size_t tone = 0; tone < 3; ++tone)
        for (size_t step = 0; step < 5; ++step) {
            const ToneStep& s = d->ToneTip.Tone[tone][step];
            // Even steps sound and odd steps are pauses of frequency 0. Tone index 2 at step 4
            // gives 1000 * 3 = 3000, and tone index 0 at step 1 gives 0. The cast keeps the
            // comparison signed.
            EXPECT_EQ(s.Freq, step % 2 ? 0 : 1000 * static_cast<int32_t>(tone + 1)) << tone << " " << step;
            EXPECT_EQ(s.Time, 100) << tone << " " << step;
        }
    EXPECT_EQ(d->GpsExampleText.value(), u"");
    const TxAliasData& alias = d->TxAlias;
    EXPECT_EQ(alias.SctTxTalkAliasEn, 0);
    EXPECT_EQ(alias.SctTxTalkAliasKind, 0);
    EXPECT_EQ(alias.ExTxTalkAliasName.value(), u"");
    // Within the alias record only the two transmit settings and the name have defaults; the
    // receive setting, the form and the reserved bytes stay.
    EXPECT_TRUE(kept(alias.SctRxTalkAliasDis) && kept(alias.SctTalkAliasForm) && kept(alias.Reserved));

    const DTMFData& m = d->Header.DTMF;
    // Iterates over pointers, so the four separate code records are examined in place without
    // copying them.
    for (const DTMFCodeData* code : {&m.EncStart, &m.EncEnd, &m.Kill, &m.Stun}) {
        // An empty DTMF code is 16 spaces with Length 0, not a text of NULs, which is why the
        // whole raw field is compared.
        EXPECT_EQ(code->Code.raw(), std::u16string(16, u' '));
        EXPECT_EQ(code->Length, 0);
    }
    for (const DTMFCodeData& code : m.EncInfo) {
        EXPECT_EQ(code.Code.raw(), std::u16string(16, u' '));
        EXPECT_EQ(code.Length, 0);
    }
    const struct {
        const char* name;
        int16_t value;
        int16_t expected;
    } dtmf[] = {
        {"InterCode", m.InterCode, 14}, {"GroupCode", m.GroupCode, 10}, {"UncodeAck", m.UncodeAck, 0},
        {"TM", m.TM, 20},               {"EncodeDelay", m.EncodeDelay, 20}, {"DECTM", m.DECTM, 0},
        {"Beep", m.Beep, 0},            {"ENDTM", m.ENDTM, 20},             {"LOCKOUTTM", m.LOCKOUTTM, 10},
        {"Speed", m.Speed, 1},          {"PTTID", m.PTTID, 10},             {"D_Code", m.D_Code, 10},
    };
    for (const auto& f : dtmf) EXPECT_EQ(f.value, f.expected) << "DTMFData " << f.name;
    EXPECT_EQ(m.ID.raw(), u"000");
    EXPECT_TRUE(kept(m.Reserved19));
}

// Every frequency a new data set builds from the band limits, and the value it must have.
std::vector<std::pair<const char*, double>> builtFrequencies(const DataSet& d) {
    // The number in each pair is the one read from d, and the label serves the failure message.
    // The caller tests these numbers only for not being negative, so the list works for known and
    // unknown limits alike.
    return {
        {"channel 2", d.Channels[1].RX_Fre},
        {"VFO A", d.Channels[kVfoAEntry].RX_Fre},
        {"VFO B", d.Channels[kVfoBEntry].RX_Fre},
        {"roaming RX", d.RoamChannels[0].RX_Freq},
        {"roaming TX", d.RoamChannels[0].TX_Freq},
        {"VFO scan UHF low", d.Header.Option.VfoScanFreq[0]},
        {"VFO scan VHF high", d.Header.Option.VfoScanFreq[3]},
        {"repeater VHF low", d.Option2.AutoRepFreq[0]},
        {"repeater UHF high", d.Option2.AutoRepFreq[3]},
    };
}

// Limits not known yet (or a band the set lacks) build 0 MHz, never a negative frequency.
// A new data set holds what the settings dialogs store for it, so a look at them changes
// nothing: the language the Chinese edition fixes and the fixed beacon the GPS switch forces
// on. The tail-elimination time is left as it was, 0 (which no list entry offers) or not.
TEST(NewDataReset, HoldsWhatTheEditionAndTheSwitchesMakeTheDialogsStore) {
    // The same pair of sets goes through all three cases, so each run must also undo the one
    // before: Language is 1 after the second case and has to be 0 again after the third.
    auto d = makeDataSet();
    auto image = makeDataSet();
    struct Case {
        bool chinese, gps;
        int16_t language, fixedBeacon;
    };
    // Language becomes 1 only with ChineseEdition set, and FixPoinsion becomes 1 only with
    // GpsSwitchOn false. Each switch is changed on its own against the first row, so a mix-up
    // between the two would show.
    for (const Case& c : {Case{false, true, 0, 0}, Case{true, true, 1, 0}, Case{false, false, 0, 1}}) {
        NewDataInputs in = test::standardNewDataInputs();
        in.ChineseEdition = c.chinese;
        in.GpsSwitchOn = c.gps;
        InitNewData(*d, *image, in);
        EXPECT_EQ(d->Header.Option.Language, c.language) << c.chinese;
        EXPECT_EQ(d->APRS.FixPoinsion, c.fixedBeacon) << c.gps;
    }
    EXPECT_EQ(d->Option2.ExtraSet11, 0);
    // The value 0 seen so far could also be a default being written. Repeating the reset with 4 in
    // the field shows that it is really left alone.
    d->Option2.ExtraSet11 = 4;
    InitNewData(*d, *image, test::standardNewDataInputs());
    EXPECT_EQ(d->Option2.ExtraSet11, 4);
}

// In the inputs -299.0 stands in the place of a band without limits. Taking the middle of -299 and
// -299 unchecked would give a channel at -299 MHz, which is the kind of result this test rules
// out.
TEST(NewDataReset, LimitsNotKnownBuildNoNegativeFrequency) {
    struct Case {
        const char* name;
        std::array<double, 3> low, high;
        bool vhfKnown;
    };
    const Case cases[] = {
        {"no limits", {-299.0, -299.0, -299.0}, {-299.0, -299.0, -299.0}, false},
        {"zero limits", {0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}, false},
        {"no band one", {400.0, -299.0, -299.0}, {480.0, -299.0, -299.0}, false},
        {"standard", {400.0, 136.0, -299.0}, {480.0, 174.0, -299.0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // New sets for each case, so a frequency built from good limits in one case cannot be
        // mistaken for the result of another.
        auto d = makeDataSet();
        auto image = makeDataSet();
        NewDataInputs in = test::standardNewDataInputs();
        in.Limits.RxLow = c.low;
        in.Limits.RxHigh = c.high;
        InitNewData(*d, *image, in);
        for (auto [what, mhz] : builtFrequencies(*d)) EXPECT_GE(mhz, 0.0) << what;
        EXPECT_EQ(d->Channels[1].RX_Fre, c.vhfKnown ? 155.0 : 0.0);
        EXPECT_EQ(d->Channels[kVfoBEntry].RX_Fre, c.vhfKnown ? 155.0 : 0.0);
        // The roaming channel depends on the first band alone, so it is also checked when the
        // second band is missing. With limits unknown, a transmit frequency 0.1 below a receive
        // frequency of 0 would be negative, and the loop above would catch it.
        if (c.low[0] > 0) {
            EXPECT_DOUBLE_EQ(d->RoamChannels[0].TX_Freq, 439.9);
        }
    }
}

// Traces the packed flags by value. TxLastCallDis gives 1 and KeyVoiceSet, a two-bit field, gives
// 3 * 16 = 48, together 49; SmsFormat then adds 2 to make 51.
TEST(OptionBits, ReplaceOnlyTheirOwnBits) {
    OptionData o{};
    SetOptionBits(o, OptionBit::TxLastCallDis, 1);
    SetOptionBits(o, OptionBit::KeyVoiceSet, 3);
    EXPECT_EQ(o.OptFlags2, 49);
    SetOptionBits(o, OptionBit::SmsFormat, 1);
    EXPECT_EQ(o.OptFlags2, 51);
    EXPECT_EQ(GetOptionBits(o, OptionBit::KeyVoiceSet), 3);
    SetOptionBits(o, OptionBit::WorkBackPic, 1);
    // Set and then cleared, this bit must leave its neighbour WorkBackPic (0x80) in place and must
    // not touch OptFlags2.
    SetOptionBits(o, OptionBit::ForcedLock, 1);
    SetOptionBits(o, OptionBit::ForcedLock, 0);
    EXPECT_EQ(o.OptFlags1, 0x80);
    EXPECT_EQ(o.OptFlags2, 51);
}

// std::tm counts years from 1900 and months from 0, so tm_mon 2 is March. The serial number is the
// date 20240307 followed by 00000001.
TEST(RadioInfoDefaults, AreDatedByTheDay) {
    RadioInfoData info{};
    std::tm day{};
    day.tm_year = 2024 - 1900;
    day.tm_mon = 2;
    day.tm_mday = 7;
    InitRadioInfoDefaults(info, day);
    EXPECT_EQ(info.SerialNumber.value(), u"2024030700000001");
    EXPECT_EQ(info.ManufactureCode.raw(), u"03-1-E-1");
    EXPECT_EQ(info.ProductDate.value(), u"2024-03-07");
    EXPECT_EQ(info.BandIndex, 0);
    // A second record of the same day gets the same serial number, so no running counter is
    // involved.
    RadioInfoData again{};
    InitRadioInfoDefaults(again, day);
    EXPECT_EQ(again.SerialNumber, info.SerialNumber);
}

}  // namespace
}  // namespace vesparin

namespace vesparin {
namespace {

// The identity is installed first because the build takes its model and bands from it. The test
// changes program-wide state, and the new data set remains in workingCopy and fileImage
// afterwards.
TEST(ProgramNewData, RunsThePreparerThenBuildsFromTheModelIdentity) {
    InitModelIdentity(ModelIdentity());
    int prepared = 0;
    SetNewDataPreparer([&] {
        ++prepared;
        DefaultChannel().Power = 2;
    });
    InitNewData();
    // The preparer captures the local variable prepared by reference, so it must be removed before
    // this test returns; a later call would write to a dead variable.
    SetNewDataPreparer(nullptr);
    EXPECT_EQ(prepared, 1);
    EXPECT_EQ(workingCopy().Channels[0].RX_Fre, 440.0);
    // The power comes from the channel template that the preparer changed, so its change has to be
    // in place before the channels are built.
    EXPECT_EQ(workingCopy().Channels[0].Power, 2);
    EXPECT_EQ(fileImage().Channels[4001].RX_Fre, 155.0);
    EXPECT_EQ(fileImage().Header.Info.Model.value(), u"VESPARIN");
}

}  // namespace
}  // namespace vesparin
