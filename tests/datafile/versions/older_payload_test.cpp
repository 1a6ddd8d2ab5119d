// Data files of the older payload versions V1231..V1273: their layouts, and the defaults the
// reader gives every field an older file lacks.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>

#include "../populated_data.h"
#include "../support/older_payload_writer.h"
#include "datafile/data_copies.h"
#include "datafile/data_file.h"
#include "datafile/file_refusal.h"
#include "datafile/payload.h"
#include "datafile/rdt_container.h"
#include "datafile/reader_defaults.h"
#include "model/band_rx_limits.h"
#include "model/dataset.h"
#include "platform/atomic_file.h"
#include "scripted_notifier.h"
#include "temp_dir.h"

namespace vesparin::datafile {
namespace {

using Bytes = std::vector<uint8_t>;

constexpr std::u16string_view kRadioIdName = u"ABCDEFGHIJKLMNOP";  // the 16 characters older files hold
constexpr std::u16string_view kKeyText = u"0123456789ABCDEF0123456789ABCDEF";  // 32 digits

// A small data set holding a value other than the older files' default in every kind of
// gated field: two channels, one radio ID, one zone, one friend mark, one roaming channel
// and one roaming zone.
std::unique_ptr<DataSet> GatedSource() {
    auto d = MakeReaderDefaults();
    d->Header.Info.Model.assign(u"VESPARIN");
    d->Header.Info.Version.assign(u"V100");
    d->Header.Info.Band = 3;
    d->Header.FiveTone.UncodeTones2.assignWithNul(u"123");
    OptionData& o = d->Header.Option;
    o.BlueToothOn = 1;
    o.MeasurePeriod = 9;
    o.WanderPerod = 3;
    o.OptFlags1 = 1;
    o.OptFlags2 = 1;
    for (int i : {0, 1}) {
        CHData& c = d->Channels[i];
        c.Valid = 1;
        c.RX_Fre = 438.5;
        c.Name.assignWithNul(u"Ch");
        c.link_measure = c.simplex = c.AprsUpDate = c.DigiAprsUpDate = 1;
        c.AprsUpKind = 2;
        c.DigiAprsUpNum = 3;
        c.Offset_Fre_Ex = -5;
        c.CurRoamZone = 4;
        c.Response = c.roam_forbid = c.set_tdma_item_en = c.NormalEmgCode = c.rec_only = 1;
    }
    d->RadioIds[0].Valid = 1;
    d->RadioIds[0].Code = 123456;
    d->RadioIds[0].Name.assignWithNul(kRadioIdName);
    d->Zones[0].Valid = 1;
    d->Zones[0].ZoneName.assignWithNul(u"Z");
    test::fillContact(d->Contacts[0], 0, false);
    test::fillContact(d->ContactDb[1], 1, true);  // private, with a friend mark
    APRSData& a = d->APRS;
    a.AprsTxPower = 1;
    a.AprsPrewave = 2;
    a.AprsUpKind = 1;
    a.DigiUpNum = 4;
    a.DigiUpId = 99;
    a.DigiUpChan[0] = 7;
    a.AprsRoamSet = 1;
    a.DigiAprsSlot = {2, 1, 1, 1, 1, 1, 1, 1};
    a.AprsBsEnWait = a.AnaAprsBusy = 1;
    WanderCHData& rc = d->RoamChannels[0];
    rc.Valid = 1;
    rc.RX_Freq = 438.1;
    rc.TX_Freq = 430.1;
    rc.CC = 3;
    rc.Slot = 1;
    rc.WCName.assignWithNul(u"RC");
    d->RoamZones[0].Valid = 1;
    d->RoamZones[0].Name.assignWithNul(u"RZ");
    d->RoamZones[0].RomaCH_Count = 0;
    Option2Data& o2 = d->Option2;
    o2.AutoRepeaterB = 1;
    o2.AutoRepFreq = {140.0, 150.0, 410.0, 420.0};
    o2.AprsDistanceDis = o2.StartChUse = 1;
    o2.StartCurChan1 = 7;
    o2.StartCurChan2 = 8;
    o2.TimeRoamOn = o2.StartResetEn = o2.ExtraSet1 = o2.ExtraSet12 = o2.ExtraSet19 = o2.SmsFormatSet = 1;
    o2.ExtraFreq = {144.0, 146.0, 430.0, 440.0};
    d->TxAlias.SctTxTalkAliasEn = d->TxAlias.SctTalkAliasForm = 1;
    d->TxAlias.ExTxTalkAliasName.assignWithNul(u"TA");
    d->EncryptKeys[0].Key_ID = 5;
    d->EncryptKeys[0].Key_Len = 32;
    d->EncryptKeys[0].Key_Text.assignWithNul(kKeyText);
    ZoneBarsData& zb = d->ZoneBars[6];
    zb.ZB_On = 1;
    zb.ZB_Zone = 3;
    zb.ZB_LatiDegree = 45;
    zb.ZB_Number = 12;
    return d;
}

void writeFile(const std::filesystem::path& p, const Bytes& b) {
    std::ofstream(p, std::ios::binary)
        .write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

class OlderVersions : public ::testing::Test {
protected:
    static void SetUpTestSuite() { source_ = GatedSource().release(); }
    static void TearDownTestSuite() { delete source_; }

    void SetUp() override {
        savedIdentity_ = ModelIdentity();
        ModelIdentity().RxLow = {400.0, 136.0, kNoBandLimit};
        ModelIdentity().RxHigh = {480.0, 174.0, kNoBandLimit};
        // The data open before: whatever an older file lacks must not come from it.
        *working_ = *test::PopulatedDataSet(10);
        working_->Header.Option.MeasurePeriod = 9;
        *image_ = *working_;
    }
    void TearDown() override { ModelIdentity() = savedIdentity_; }

    // Opens the file bytes; the opened data is the working copy.
    bool open(const Bytes& file) {
        writeFile(dir_ / "f.rdt", file);
        return OpenDataFile(dir_ / "f.rdt", true, *working_, *image_);
    }
    const DataSet& opened() const { return *working_; }

    static DataSet* source_;
    test::TempDir dir_;
    ModelIdentityData savedIdentity_;
    std::unique_ptr<DataSet> working_ = makeDataSet(), image_ = makeDataSet();
};
DataSet* OlderVersions::source_ = nullptr;

// What each version adds to the payload of GatedSource, in bytes, as the format's history
// gives it: 2 channels, 1 roaming channel named "RC", 1 roaming zone named "RZ", 1 friend
// mark, a talker alias name "TA", a 16-character radio-ID name, 255 keys, 16 zone bars.
TEST_F(OlderVersions, EachVersionAddsExactlyTheBytesOfItsGates) {
    const std::map<int, std::size_t> added = {
        {1232, 4},           // four Bluetooth settings
        {1233, 2 + 2 + 10},  // APRS power and prewave; section 31: count, one index and two frequencies
        {1234, 2},           // roaming channel CC and slot
        {1235, 1},           // MeasurePeriod
        {1236, 5 + 5 + 3},   // five settings; friend marks (count, one 3-byte index); "RC" and its 0
        {1237, 2 + 2},       // two settings; link_measure per channel
        {1238, 1 + 2},       // OptFlags2; simplex per channel
        {1240, 23},          // the digital APRS settings
        {1241, 1 + 16},      // AutoRepeaterB and four ranges
        {1242, 8 + 1},       // four APRS bytes per channel; BookOwnId
        {1243, 1},
        {1244, 1},
        {1245, 4 + 1 + 6},  // Offset_Fre_Ex per channel; one slot byte; start channel settings
        {1246, 7},          // seven more slot bytes
        {1247, 2},
        {1248, 2 + 2 + 3 + 1 + 2},  // section 34; section 32: count, index, "RZ" and its 0, member count
        {1249, 1},
        {1250, 2},
        {1251, 1 + 2},
        {1252, 2},
        {1253, 1},      // the edition byte
        {1254, 4 + 3},  // talker alias and "TA" with its 0
        {1255, 5 + 1},  // five settings; the 16-character name now has its 0
        {1256, 1 + 2},
        {1257, 1},
        {1258, 2 + 1},
        {1259, 1},
        {1260, 1},
        {1262, 1},
        {1263, 1},
        {1264, 1},
        {1265, 5},
        {1266, 4},
        {1267, 16},
        {1268, 2 + 16 * 11},  // two settings; each zone bar grows from 1 to 12 bytes
        {1269, 255 * 32},     // each key text grows from 32 to 64 bytes
        {1270, 2},
        {1271, 2 + 2},
        {1272, 4},
        {1273, 2},
        {1274, 1},
    };
    std::size_t previous = test::WriteOlderPayload(*source_, 1231).size();
    for (int v = 1232; v <= 1274; ++v) {
        const std::size_t size = test::WriteOlderPayload(*source_, v).size();
        const auto it = added.find(v);
        EXPECT_EQ(size - previous, it == added.end() ? 0u : it->second) << "V" << v;
        previous = size;
    }
    EXPECT_EQ(test::WriteOlderPayload(*source_, 1260), test::WriteOlderPayload(*source_, 1261));
    EXPECT_EQ(test::WriteOlderPayload(*source_, 1274, 0), *MakeFileData(*source_, 0));
}

TEST_F(OlderVersions, EveryVersionReadsToItsLastByte) {
    auto scratch = MakeReaderDefaults();
    for (int v = 1231; v <= 1274; ++v) {
        test::ScriptedNotifier notes;
        EXPECT_TRUE(Get_FileData_Ver(test::WriteOlderPayload(*source_, v), v, BandRxLimits{}, *scratch))
            << "V" << v;
    }
}

// Below every gate: what the reader sets for everything a V1231 file lacks.
TEST_F(OlderVersions, V1231GetsEveryGateDefault) {
    test::ScriptedNotifier notes;
    ASSERT_TRUE(open(test::WriteOlderFile(*source_, 1231))) << ::testing::PrintToString(notes.texts());
    const DataSet& d = opened();

    EXPECT_EQ(d.Header.FiveTone.UncodeTones2.value(), u"123");
    EXPECT_EQ(d.Header.FiveTone.UncodeTones2.raw()[3], u'\0');
    const OptionData& o = d.Header.Option;
    EXPECT_EQ(o.BlueToothOn, 0);
    EXPECT_EQ(o.MeasurePeriod, 5);
    EXPECT_EQ(o.WanderPerod, 0);
    EXPECT_EQ(o.OptFlags1 + o.OptFlags2, 0);

    const CHData& c = d.Channels[1];
    EXPECT_EQ(c.Valid, 1);
    EXPECT_DOUBLE_EQ(c.RX_Fre, 438.5);
    EXPECT_EQ(c.link_measure + c.simplex + c.AprsUpDate + c.DigiAprsUpDate + c.AprsUpKind + c.DigiAprsUpNum,
              0);
    EXPECT_EQ(c.Offset_Fre_Ex, 0);
    EXPECT_EQ(c.CurRoamZone + c.Response + c.roam_forbid + c.set_tdma_item_en + c.NormalEmgCode + c.rec_only,
              0);
    EXPECT_EQ(d.RadioIds[0].Name.value(), kRadioIdName);

    // No edition byte: section 20 was the packed block.
    EXPECT_EQ(d.Contacts[0].Valid, 1);
    EXPECT_EQ(d.Contacts[0].Name.value(), u"Contact 0");
    EXPECT_EQ(d.ContactDb[1].Valid, 1);
    EXPECT_EQ(d.ContactDb[1].MyFriend, 0);

    const APRSData& a = d.APRS;
    EXPECT_EQ(a.AprsTxPower + a.AprsPrewave + a.AprsUpKind + a.AprsRoamSet + a.AprsBsEnWait + a.AnaAprsBusy,
              0);
    EXPECT_EQ(a.DigiUpNum, 1);
    EXPECT_EQ(a.DigiUpId, 1);
    EXPECT_EQ(a.DigiUpChan[0], 0);
    EXPECT_EQ(a.DigiAprsSlot, (std::array<uint8_t, 8>{}));

    for (const WanderCHData& w : d.RoamChannels) EXPECT_EQ(w.Valid, 0);
    for (const RomaZoneData& z : d.RoamZones) {
        EXPECT_EQ(z.Valid, 0);
        EXPECT_EQ(z.RomaCH_Count, 0);
    }

    const Option2Data& o2 = d.Option2;
    EXPECT_EQ(o2.AutoRepeaterB, 0);
    EXPECT_EQ(o2.AutoRepFreq,
              (std::array<double, 4>{136.0, 174.0, 400.0, 480.0}));  // the current band limits
    EXPECT_EQ(o2.StartCurChan1, 250);
    EXPECT_EQ(o2.StartCurChan2, 250);
    EXPECT_EQ(o2.StartChUse + o2.AprsDistanceDis + o2.TimeRoamOn + o2.StartResetEn, 0);
    EXPECT_EQ(o2.ExtraSet1 + o2.ExtraSet12 + o2.ExtraSet19 + o2.SmsFormatSet, 0);
    EXPECT_EQ(o2.ExtraFreq, (std::array<double, 4>{}));

    EXPECT_EQ(d.TxAlias.SctTxTalkAliasEn + d.TxAlias.SctTalkAliasForm, 0);
    EXPECT_EQ(d.TxAlias.ExTxTalkAliasName.raw()[0], u'\0');

    EXPECT_EQ(d.EncryptKeys[0].Key_Text.value(), kKeyText);
    EXPECT_EQ(d.EncryptKeys[0].Key_ID, 5);
    EXPECT_EQ(d.EncryptKeys[0].Key_Len, 32);
    const ZoneBarsData& zb = d.ZoneBars[6];
    EXPECT_EQ(zb.ZB_On, 1);
    EXPECT_EQ(zb.ZB_Zone, 255);
    EXPECT_EQ(zb.ZB_LatiDegree, 0);
    EXPECT_EQ(zb.ZB_Number, 0);
}

// At a version's gate the field is read; just below it, it takes its default.
TEST_F(OlderVersions, GatesOpenAtTheirThresholds) {
    struct Case {
        int version;
        void (*check)(const DataSet&);
    };
    const Case cases[] = {
        {1233,
         [](const DataSet& d) {
             const WanderCHData& w = d.RoamChannels[0];
             EXPECT_EQ(w.Valid, 1);
             EXPECT_DOUBLE_EQ(w.TX_Freq, 430.1);
             EXPECT_EQ(w.CC, 16);
             EXPECT_EQ(w.Slot, 2);
             EXPECT_EQ(w.WCName.raw()[0], u'\0');
             EXPECT_EQ(d.APRS.AprsTxPower, 1);
             EXPECT_EQ(d.RoamZones[0].Valid, 0);
         }},
        {1236,
         [](const DataSet& d) {
             EXPECT_EQ(d.RoamChannels[0].CC, 3);
             EXPECT_EQ(d.RoamChannels[0].WCName.value(), u"RC");
             EXPECT_EQ(d.ContactDb[1].MyFriend, 1);
             EXPECT_EQ(d.Header.Option.WanderPerod, 3);
             EXPECT_EQ(d.Header.Option.OptFlags1, 0);
         }},
        {1244,
         [](const DataSet& d) {
             const CHData& c = d.Channels[0];
             EXPECT_EQ(c.AprsUpKind, 2);
             EXPECT_EQ(c.DigiAprsUpNum, 3);
             EXPECT_EQ(c.Offset_Fre_Ex, 0);
             EXPECT_EQ(c.CurRoamZone, 0);
             EXPECT_EQ(d.APRS.AprsRoamSet, 1);
             EXPECT_EQ(d.APRS.DigiUpNum, 4);
             EXPECT_EQ(d.APRS.DigiAprsSlot, (std::array<uint8_t, 8>{}));
             EXPECT_EQ(d.Option2.AutoRepFreq, (std::array<double, 4>{140.0, 150.0, 410.0, 420.0}));
             EXPECT_EQ(d.Option2.StartCurChan1, 250);
         }},
        {1245,
         [](const DataSet& d) {
             EXPECT_EQ(d.APRS.DigiAprsSlot, (std::array<uint8_t, 8>{2, 0, 0, 0, 0, 0, 0, 0}));
             EXPECT_EQ(d.Channels[0].Offset_Fre_Ex, -5);
             EXPECT_EQ(d.Option2.StartCurChan1, 7);
             EXPECT_EQ(d.Option2.StartChUse, 1);
             EXPECT_EQ(d.RoamZones[0].Valid, 0);
         }},
        {1254,
         [](const DataSet& d) {
             EXPECT_EQ(d.RadioIds[0].Name.value(), kRadioIdName);
             EXPECT_EQ(d.RoamZones[0].Name.value(), u"RZ");
             EXPECT_EQ(d.TxAlias.ExTxTalkAliasName.value(), u"TA");
             EXPECT_EQ(d.Option2.TimeRoamOn, 0);
         }},
        {1261,
         [](const DataSet& d) {
             EXPECT_EQ(d.Option2.StartResetEn, 1);
             EXPECT_EQ(d.Option2.ExtraSet1, 0);  // BtHoldTime is V1262
         }},
        {1267,
         [](const DataSet& d) {
             EXPECT_EQ(d.Option2.ExtraFreq, (std::array<double, 4>{144.0, 146.0, 430.0, 440.0}));
             EXPECT_EQ(d.Option2.ExtraSet12, 0);
             EXPECT_EQ(d.ZoneBars[6].ZB_Zone, 255);
         }},
        {1268,
         [](const DataSet& d) {
             EXPECT_EQ(d.Option2.ExtraSet12, 1);
             EXPECT_EQ(d.ZoneBars[6].ZB_Zone, 3);
             EXPECT_EQ(d.ZoneBars[6].ZB_LatiDegree, 45);
             EXPECT_EQ(d.ZoneBars[6].ZB_Number, 12);
             EXPECT_EQ(d.EncryptKeys[0].Key_Text.value(), kKeyText);
             EXPECT_EQ(d.Channels[0].set_tdma_item_en, 0);
         }},
        {1273,
         [](const DataSet& d) {
             EXPECT_EQ(d.Channels[0].rec_only, 1);
             EXPECT_EQ(d.Option2.ExtraSet19, 1);
             EXPECT_EQ(d.Option2.SmsFormatSet, 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE('V' + std::to_string(c.version));
        test::ScriptedNotifier notes;
        ASSERT_TRUE(open(test::WriteOlderFile(*source_, c.version)))
            << ::testing::PrintToString(notes.texts());
        c.check(opened());
    }
}

// Layouts checked on the bytes themselves, not through the writer.
TEST_F(OlderVersions, OlderFormsOnTheBytes) {
    // V1238: header (14 bytes), no edition byte, four five-tone bytes, then the own-ID text of
    // at most 6 bytes; six bytes without a 0 are taken as the reader takes every text.
    Bytes v1238 = test::WriteOlderPayload(*source_, 1238);
    ASSERT_EQ(Bytes(v1238.begin() + 18, v1238.begin() + 22), (Bytes{'1', '2', '3', 0}));
    v1238.erase(v1238.begin() + 18, v1238.begin() + 22);
    const Bytes sixBytes = {'1', '2', '3', '4', '5', ' '};
    v1238.insert(v1238.begin() + 18, sixBytes.begin(), sixBytes.end());
    {
        test::ScriptedNotifier notes;
        ASSERT_TRUE(open(WrapPayload(v1238, "V1238")));
    }
    EXPECT_EQ(opened().Header.FiveTone.UncodeTones2.value(), u"12345");
    EXPECT_EQ(opened().Header.FiveTone.UncodeTones2.raw()[5], u'\0');

    // V1254: the 16-character radio-ID name runs straight into the zone count; V1255 has its 0.
    const Bytes name(kRadioIdName.begin(), kRadioIdName.end());
    for (auto [version, after] : {std::pair{1254, Bytes{1, 0}}, std::pair{1255, Bytes{0, 1, 0}}}) {
        const Bytes p = test::WriteOlderPayload(*source_, version);
        const auto at = std::search(p.begin(), p.end(), name.begin(), name.end());
        ASSERT_NE(at, p.end());
        EXPECT_EQ(Bytes(at + 16, at + 16 + static_cast<std::ptrdiff_t>(after.size())), after) << version;
    }

    // V1231: the payload ends with 255 keys of 34 bytes and 16 zone-bar bytes.
    const Bytes v1231 = test::WriteOlderPayload(*source_, 1231);
    const std::size_t keys = v1231.size() - 255 * 34 - 16;
    EXPECT_EQ(Bytes(v1231.begin() + keys, v1231.begin() + keys + 32),
              Bytes(kKeyText.begin(), kKeyText.end()));
    EXPECT_EQ(v1231[keys + 32], 5);   // Key_ID
    EXPECT_EQ(v1231[keys + 33], 32);  // Key_Len
    EXPECT_EQ(v1231[v1231.size() - 16 + 6], 1);

    // V1267: a 1 in the seventh of the last 16 bytes switches zone bar 6 on.
    auto off = GatedSource();
    off->ZoneBars[6].ZB_On = 0;
    Bytes v1267 = test::WriteOlderPayload(*off, 1267);
    ASSERT_EQ(v1267[v1267.size() - 16 + 6], 0);
    v1267[v1267.size() - 16 + 6] = 1;
    {
        test::ScriptedNotifier notes;
        ASSERT_TRUE(open(WrapPayload(v1267, "V1267")));
    }
    EXPECT_EQ(opened().ZoneBars[6].ZB_On, 1);
    EXPECT_EQ(opened().ZoneBars[6].ZB_Zone, 255);
    EXPECT_EQ(opened().ZoneBars[6].ZB_LongtiDegree, 0);
    EXPECT_EQ(opened().ZoneBars[5].ZB_On, 0);
}

// Refused: the data open before is left exactly as it was.
TEST_F(OlderVersions, BadOlderFilesChangeNothing) {
    const Bytes v1245 = test::WriteOlderPayload(*source_, 1245);
    const Bytes v1274 = test::WriteOlderPayload(*source_, 1274);
    struct Case {
        const char* what;
        Bytes file;
        std::string message;
    };
    const Case cases[] = {
        {"cut one byte short", WrapPayload(Bytes(v1245.begin(), v1245.end() - 1), "V1245"),
         FileRefusalText(FileRefusal::CutShort)},
        {"cut inside the keys", WrapPayload(Bytes(v1245.begin(), v1245.end() - 100), "V1245"),
         FileRefusalText(FileRefusal::CutShort)},
        {"one byte too many",
         [&] {
             Bytes p = v1245;
             p.push_back(0);
             return WrapPayload(p, "V1245");
         }(),
         FileRefusalText(FileRefusal::CutShort)},
        {"claims a layout its bytes lack", WrapPayload(v1274, "V1268"), FileRefusalText(FileRefusal::CutShort)},
        {"older than the oldest", WrapPayload(v1245, "V1230"), "Open FileVersion:V1230"},
        {"newer than the newest", WrapPayload(v1274, "V1275"), "Open FileVersion:V1275"},
    };
    working_->Channels[0].Name.assignWithNul(u"unsaved edit");
    auto before = makeDataSet();
    *before = *working_;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::ScriptedNotifier notes;
        EXPECT_FALSE(open(c.file));
        EXPECT_TRUE(notes.saw(c.message)) << ::testing::PrintToString(notes.texts());
        EXPECT_FALSE(IsDataChanged(*before, *working_));
        EXPECT_TRUE(IsDataChanged(*working_, *image_));
    }
}

// The older-version seeds of the data-file fuzz target are files of this writer; set
// VESPARIN_WRITE_FUZZ_SEEDS to rewrite them.
TEST_F(OlderVersions, FuzzSeedsAreReadableOlderFiles) {
    const std::filesystem::path corpus = std::filesystem::path(VESPARIN_SOURCE_DIR) / "fuzz/corpus/rdt";
    for (int version : {1231, 1245}) {
        const std::string name = "gated_v" + std::to_string(version) + ".rdt";
        if (std::getenv("VESPARIN_WRITE_FUZZ_SEEDS")) {
            ASSERT_TRUE(platform::WriteFileAtomically(corpus / name, test::WriteOlderFile(*source_, version)));
        }
        test::ScriptedNotifier notes;
        EXPECT_TRUE(OpenDataFile(corpus / name, true, *working_, *image_)) << name;
    }
}

}  // namespace
}  // namespace vesparin::datafile
