// K410RB, K410RBII and VESPAR data files: the bodies of every file version, the tree they
// give, the band set they bring, and the files that are refused.
#include <gtest/gtest.h>

#include <string>

#include "datafile/data_copies.h"
#include "datafile/data_file.h"
#include "datafile/file_refusal.h"
#include "datafile/identity_sync.h"
#include "import/sibling/body_reader.h"
#include "import/sibling/k410rb_files.h"
#include "import/sibling/sibling_registry.h"
#include "model/band_rx_limits.h"
#include "model/identity/model_identity.h"
#include "platform/atomic_file.h"
#include "platform/lang_text.h"
#include "scripted_notifier.h"
#include "support/sibling_body_writer.h"
#include "temp_dir.h"

namespace vesparin::import {
namespace {

using testing::Sibling;

// Walks the top-level nodes from node 0 along Next until it turns negative, and gives the first
// one with this name, or -1 when none has it. Sections are found by name alone, so their order
// matters only to the check that walks on from GpsExampleText.
int32_t section(const StandardTree& t, std::string_view name) {
    for (int32_t s = 0; s >= 0; s = t.Next(s))
        if (t.Name(s) == name) return s;
    return -1;
}
// An empty value means any value, so the first child of that name is taken. A given value picks
// one out of repeated tags: "CH" with "0" finds the channel whose node value is 0. The result is
// -1 when nothing matches.
int32_t child(const StandardTree& t, int32_t parent, std::string_view name, std::string_view value = {}) {
    for (int32_t c = t.FirstChild(parent); c >= 0; c = t.Next(c))
        if (t.Name(c) == name && (value.empty() || t.Value(c) == value)) return c;
    return -1;
}
std::string valueOf(const StandardTree& t, int32_t parent, std::string_view name) {
    const int32_t c = child(t, parent, name);
    return c >= 0 ? std::string(t.Value(c)) : "<none>";
}

// One sample is written and read back at each version from 1231 to the model's newest. A field
// must show the sample's value from its gate on and its default before it: MeasurePeriod is 5 at
// V1234 and 6 at V1235.
TEST(K410RBImport, EveryFileVersionReadsWithItsGatedFields) {
    // The second list holds the upper bounds. Its middle value, 174, is what AutoRepFreq[1] must
    // fall back to in files before V1241.
    const BandRxLimits limits{{400, 136, 220}, {480, 174, 225}};
    struct Model {
        Sibling model;
        const SiblingFileModel& files;
        int newest;
    };
    for (const Model& m : {Model{Sibling::K410RB, K410RBFiles(), 1296}, Model{Sibling::K410RBII, K410RBIIFiles(), 1297}}) {
        const auto in = testing::SampleSiblingData(m.model);
        // Sized by the model's own profile, and then reused for every version of that model, in
        // rising order.
        auto d = MakeSiblingData(m.files.body.rxCapacity);
        for (int v = 1231; v <= m.newest; ++v) {
            SCOPED_TRACE(std::string(m.files.model) + " V" + std::to_string(v));
            // A fatal check, since after a failed load the field checks below would only report
            // follow-on errors.
            ASSERT_TRUE(LoadSiblingBody(testing::WriteSiblingBody(m.model, v, *in), v, m.files.body, limits, *d));
            EXPECT_EQ(d->Header.Band, 3);
            // The sample's seven tones come back as the first five until V1239.
            EXPECT_EQ(d->FiveTone.UncodeTones2.value(), v >= 1239 ? u"1234567" : u"12345");
            EXPECT_EQ(d->Option.MeasurePeriod, v >= 1235 ? 6 : 5);
            EXPECT_EQ(d->Option.OptFlags1, v >= 1237 ? 0xA5 : 0);
            EXPECT_EQ(d->Option.WanderEffectWait, v >= 1237 ? 4 : 0);
            EXPECT_EQ(d->Option.OptFlags2, v >= 1238 ? 0xF3 : 0);
            const CHData& c = d->Channels[0];
            EXPECT_EQ(c.Name.value(), u"Rpt A");
            // Above 32767, so a read through a signed 2-byte number would show here.
            EXPECT_EQ(c.Call_ID, 40000);
            EXPECT_EQ(c.simplex, v >= 1238 ? 1 : 0);
            EXPECT_EQ(c.AprsUpKind, v >= 1242 ? 2 : 0);
            EXPECT_EQ(c.Offset_Fre_Ex, v >= 1245 ? -125 : 0);
            EXPECT_EQ(c.CurRoamZone, v >= 1250 ? 4 : 0);
            EXPECT_EQ(c.roam_forbid, v >= 1258 ? 1 : 0);
            EXPECT_EQ(c.NormalEmgCode, v >= 1273 ? 32 : 0);
            EXPECT_EQ(d->Contacts[4].Name.value(), u"Ann");
            EXPECT_EQ(d->RxContacts[0].MyFriend, v >= 1236 ? 1 : 0);
            // The roaming channel list comes in at V1233 and its CC field one version later, so
            // V1233 alone has entries in use with CC at its default of 16. Before that there is no
            // entry whose CC could be checked.
            EXPECT_EQ(d->RoamChannels[3].Valid, v >= 1233 ? 1 : 0);
            if (v >= 1233) {
                EXPECT_EQ(d->RoamChannels[3].CC, v >= 1234 ? 1 : 16);
            }
            EXPECT_EQ(d->RoamZones[2].Valid, v >= 1248 ? 1 : 0);
            EXPECT_EQ(d->Aprs.DigiUpId, v >= 1240 ? 4321 : 1);
            // The first slot is gated one version before the second: a V1245 file gives 1 and 0, a
            // V1246 file 1 and 2.
            EXPECT_EQ(d->Aprs.DigiAprsSlot[0], v >= 1245 ? 1 : 0);
            EXPECT_EQ(d->Aprs.DigiAprsSlot[1], v >= 1246 ? 2 : 0);
            EXPECT_EQ(d->Aprs.AnaAprsBusy, v >= 1256 ? 1 : 0);
            EXPECT_EQ(d->AutoRepFreq[1], v >= 1241 ? 146.0 : 174.0);
            // The default here is 250, not 0, so a field that was merely zeroed would fail below
            // V1245.
            EXPECT_EQ(d->Option2.StartCurChan1, v >= 1245 ? 7 : 250);
            EXPECT_EQ(d->Option2.ComVersion, v >= 1257 ? 5 : 0);
            EXPECT_EQ(d->Extra.Bkpic, v >= 1276 ? 3 : 0);
            EXPECT_EQ(d->TxAlias.SctTalkAliasForm, v >= 1254 ? 2 : 0);
            EXPECT_EQ(d->TxAlias.ExTxTalkAliasName.value(), v >= 1254 ? u"ABC" : u"");
            EXPECT_EQ(d->GpsExampleText.value(), u"GPS TEXT");
        }
    }
}

TEST(K410RBImport, RadioIdNamesTakeUpTo26BytesFromV1255) {
    const BandRxLimits limits{{400, 136, 220}, {480, 174, 225}};
    auto in = testing::SampleSiblingData(Sibling::K410RB);
    // Exactly 26 bytes, so the newer field is filled to its last byte with no room for a closing
    // zero. The older field keeps the first 16, which end after "twenty".
    in->RadioIds[1].Name.assignUtf8("A name of twenty-six chars");
    // The last version with the short name and the first with the long one.
    for (int v : {1254, 1255}) {
        SCOPED_TRACE(v);
        auto d = MakeSiblingData(K410RBProfile().rxCapacity);
        const auto body = testing::WriteSiblingBody(Sibling::K410RB, v, *in);
        ASSERT_TRUE(LoadSiblingBody(body, v, K410RBProfile(), limits, *d));
        EXPECT_EQ(d->RadioIds[1].Name.value(),
                  v >= 1255 ? u"A name of twenty-six chars" : u"A name of twenty");  // older: 16 bytes
        EXPECT_EQ(d->GpsExampleText.value(), u"GPS TEXT");  // still in step after the list
    }
}

// Goes one step further than the body tests: ImportSiblingBody both reads the body and fills a
// DataSet, so a field must survive the gate and the conversion. Some fields change place on the
// way, such as AutoRepFreq, which ends up in Option2.
TEST(K410RBImport, FilesOnBothSidesOfTheGatesBecomeTheDataSet) {
    // The import is given no band limits, and the expected V1240 default is worked out from the
    // model identity. Resetting it first keeps values set by an earlier test out of both.
    InitModelIdentity(ModelIdentity());
    const BandRxLimits limits = bandRxLimitsOf(ModelIdentity());
    const auto in = testing::SampleSiblingData(Sibling::K410RB);
    auto d = makeDataSet();
    // The oldest version, the two sides of the AutoRepFreq gate at 1241, the last version before
    // the alias gate at 1254, and the newest.
    for (int v : {1231, 1240, 1241, 1253, 1296}) {
        SCOPED_TRACE(v);
        ASSERT_TRUE(ImportSiblingBody(K410RBFiles(), testing::WriteSiblingBody(Sibling::K410RB, v, *in), v, *d));
        EXPECT_EQ(d->Channels[0].Call_ID, 40000);
        EXPECT_EQ(d->Channels[0].simplex, v >= 1238 ? 1 : 0);
        EXPECT_EQ(d->Header.OneKey.OneKeys[3].CallList, 40000);
        EXPECT_EQ(d->ContactDb[0].Name.value(), u"Bob");
        EXPECT_EQ(d->Header.Option.OptFlags1, v >= 1237 ? 0xA5 : 0);
        EXPECT_EQ(d->Option2.AutoRepFreq[1], v >= 1241 ? 146.0 : limits.RxHigh[kBandVhf]);
        EXPECT_EQ(d->Option2.StartCurChan2, v >= 1245 ? 8 : 250);
        EXPECT_EQ(d->TxAlias.ExTxTalkAliasName.value(), v >= 1254 ? u"ABC" : u"");
        EXPECT_EQ(d->RoamZones[2].Valid, v >= 1248 ? 1 : 0);
        EXPECT_EQ(d->APRS.AprsTxFreq, 144.39);
    }
}

// The sample is written and read back before it is converted, so the tree shows what the reader
// made of the data, including the switch value 5 that became 1.
TEST(K410RBImport, TheTreeCarriesTheK410RBFieldsAndBandText) {
    auto in = testing::SampleSiblingData(Sibling::K410RB);
    const BandRxLimits limits{{400, 136, 220}, {480, 174, 225}};
    auto d = MakeSiblingData(200000);
    in->Channels[0].DigiAprsUpDate = 5;  // a switch: read as 1
    // Band 8 must come out as text: the full VHF range, but UHF only up to 470 MHz, where band 0
    // goes to 480.
    in->Header.Band = 8;
    ASSERT_TRUE(LoadSiblingBody(testing::WriteSiblingBody(Sibling::K410RB, 1296, *in), 1296, K410RBProfile(), limits, *d));
    StandardTree t;
    ConvertSiblingToStandard(*d, K410RBConversion(), t);
    EXPECT_EQ(t.Value(section(t, "Band")), "UHF{400 - 470 MHz} VHF{136 - 174 MHz}");

    const int32_t option = section(t, "Option");
    struct Leaf {
        std::string_view tag, value;
    };
    // The last entry expects no UncodeTones2 here: that leaf belongs to the 5Tone section, checked
    // further down.
    for (const Leaf& l : {Leaf{"ForcedLock", "1"}, {"CallSignRedDis", "0"}, {"DisUnitSet", "1"}, {"SideKey_Lock", "1"},
                          {"WorkCharDisColour", "0"}, {"WorkBackPic", "1"}, {"WanderEffectWait", "4"},
                          {"TxLastCallDis", "1"}, {"SmsFormat", "1"}, {"KeyVoiceSet", "15"}, {"AutoRepeaterB", "1"},
                          {"AutoRepFreq3", "440"}, {"StartCurChan2", "8"}, {"ComVersion", "5"}, {"bkpic", "3"},
                          {"SctTxTalkAliasEn", "1"}, {"UncodeTones2", "<none>"}})
        EXPECT_EQ(valueOf(t, option, l.tag), l.value) << l.tag;
    // The talker alias is the whole field: the alias, one 0 character and blanks.
    EXPECT_EQ(valueOf(t, option, "ExTxTalkAliasName"), std::string("ABC\0", 4) + std::string(23, ' '));
    EXPECT_EQ(valueOf(t, section(t, "5Tone"), "UncodeTones2"), "1234567");

    // Channel nodes all share the tag CH, so the node value is needed to get the first one.
    const int32_t ch = child(t, section(t, "Channel"), "CH", "0");
    for (const Leaf& l : {Leaf{"DigiAprsUpDate", "1"}, {"AprsUpKind", "2"}, {"AprsUpDate", "3"}, {"Offset_Fre_Ex", "-125"},
                          {"Response", "1"}, {"set_tdma_item_en", "2"}, {"NormalEmgCode", "32"}, {"Call_ID", "40000"}})
        EXPECT_EQ(valueOf(t, ch, l.tag), l.value) << l.tag;

    const int32_t zone = child(t, section(t, "RomaZones"), "RomaZone", "2");
    // Stops here if the zone is missing, as the lookups below start from its index.
    ASSERT_GE(zone, 0);
    EXPECT_EQ(valueOf(t, zone, "Name"), "Roam zone");
    // The member indexes hang below the count node, not beside it, so two lookups are needed. The
    // value is the zone's first member.
    EXPECT_EQ(valueOf(t, child(t, zone, "RomaCH_Count"), "RomaCH_Index"), "3");
    const int32_t aprs = section(t, "APRS");
    for (const Leaf& l : {Leaf{"DigiUpNum", "3"}, {"DigiUpChan7", "8"}, {"DigiUpId", "4321"}, {"AprsRoamSet", "1"},
                          {"DigiAprsSlot7", "2"}, {"AprsTxFreq", "144.39"}})
        EXPECT_EQ(valueOf(t, aprs, l.tag), l.value) << l.tag;

    // Sections in the order the apply expects them, the APRS last.
    std::vector<std::string> tail;
    // Runs on to the end of the tree, so a section added after APRS fails the comparison just as a
    // wrong order does.
    for (int32_t s = section(t, "GpsExampleText"); s >= 0; s = t.Next(s)) tail.emplace_back(t.Name(s));
    EXPECT_EQ(tail, (std::vector<std::string>{"GpsExampleText", "Wander_CHs", "RomaZones", "APRS"}));
}

// Where receive and transmit ranges are equal the text gives one range, as for 0 and 15; where
// they differ it gives both, as for 10. Both sides of the table, -1 and 16, give an empty text
// instead of reading outside it.
TEST(K410RBImport, BandTextTable) {
    EXPECT_EQ(K410RBBandText(0), "UHF{400 - 480 MHz} VHF{136 - 174 MHz}");
    EXPECT_EQ(K410RBBandText(10), "UHF{Rx(400 - 480 MHz) Tx(420 - 450 MHz)} VHF{Rx(136 - 174 MHz) Tx(144 - 148 MHz)}");
    EXPECT_EQ(K410RBBandText(15), "UHF{420 - 450 MHz} VHF{144 - 148 MHz}");
    EXPECT_EQ(K410RBBandText(16), "");
    EXPECT_EQ(K410RBBandText(-1), "");
}

// Each case breaks a V1296 body in one way, and the refusal must come before the data set is
// touched.
TEST(K410RBImport, DamagedBodiesAreRefusedAndChangeNothing) {
    const auto in = testing::SampleSiblingData(Sibling::K410RB);
    const auto sound = testing::WriteSiblingBody(Sibling::K410RB, 1296, *in);
    auto shortBody = sound;
    shortBody.resize(shortBody.size() - 1);
    // A surplus byte is refused too: the blocks must use up the body exactly, which also catches a
    // body read with the wrong layout.
    auto longBody = sound;
    longBody.push_back(0);
    using testing::Damage;
    struct Case {
        const char* what;
        std::vector<uint8_t> body;
    };
    const Case cases[] = {
        {"one byte short", shortBody},
        {"one byte over", longBody},
        {"channel index past the list", testing::WriteSiblingBody(Sibling::K410RB, 1296, *in, true, Damage::ChannelIndexPastList)},
        {"roaming zone past the list", testing::WriteSiblingBody(Sibling::K410RB, 1296, *in, true, Damage::RoamZoneIndexPastList)},
        {"zone members past the list", testing::WriteSiblingBody(Sibling::K410RB, 1296, *in, true, Damage::ZoneMembersPastList)},
        {"2-byte overflow", testing::WriteSiblingBody(Sibling::K410RB, 1296, *in, true, Damage::WordOverflow)},
        {"packed length past the body", testing::WriteSiblingBody(Sibling::K410RB, 1296, *in, true, Damage::PackedLengthPastBody)},
        {"empty body", {}},
    };
    auto d = makeDataSet();
    // A mark in the data that is not there by default. Without it, an import that cleared the data
    // set before refusing could go unnoticed.
    d->Channels[100].Valid = 1;
    const auto before = makeDataSet();
    *before = *d;
    for (const Case& c : cases) {
        // Made anew for each case, so that a message from the case before cannot satisfy the
        // check.
        test::ScriptedNotifier notes;
        EXPECT_FALSE(ImportSiblingBody(K410RBFiles(), c.body, 1296, *d)) << c.what;
        // The same refusal text is expected for bad indexes and overflows as for a body that is
        // really too short.
        EXPECT_TRUE(notes.saw(datafile::FileRefusalText(datafile::FileRefusal::CutShort))) << c.what;
        EXPECT_FALSE(datafile::IsDataChanged(*d, *before)) << c.what;
    }
}

TEST(K410RBImport, K410RBIIDiffersInItsFiveToneByteAndContactDatabase) {
    // The second further 5-tone byte arrives a version later in K410RBII files, so each
    // model's V1294 body is the other's damaged one.
    const BandRxLimits limits{{400, 136, 220}, {480, 174, 225}};
    // Not const, because a contact is added to it for the second half of the test.
    auto ii = testing::SampleSiblingData(Sibling::K410RBII);
    const auto iiBody = testing::WriteSiblingBody(Sibling::K410RBII, 1294, *ii);
    const auto k410Body = testing::WriteSiblingBody(Sibling::K410RB, 1294, *testing::SampleSiblingData(Sibling::K410RB));
    test::ScriptedNotifier notes;
    auto out = MakeSiblingData(500000);
    EXPECT_TRUE(LoadSiblingBody(iiBody, 1294, K410RBIIProfile(), limits, *out));
    EXPECT_FALSE(LoadSiblingBody(iiBody, 1294, K410RBProfile(), limits, *out));
    EXPECT_FALSE(LoadSiblingBody(k410Body, 1294, K410RBIIProfile(), limits, *out));

    // Entries of the contact database from 200000 on are not taken, and the user is told how many.
    ii->RxContacts[250000] = ii->RxContacts[0];
    // The copy gets its own ID, so it is a separate contact and not a second entry for the first
    // one.
    ii->RxContacts[250000].ID = 250001;
    auto d = makeDataSet();
    ASSERT_TRUE(ImportSiblingBody(K410RBIIFiles(), testing::WriteSiblingBody(Sibling::K410RBII, 1297, *ii), 1297, *d));
    EXPECT_EQ(d->ContactDb[0].Name.value(), u"Bob");
    EXPECT_EQ(d->ContactDb[250000].Valid, 0);
    EXPECT_EQ(d->ContactDb[499999].Valid, 0);
    // The count covers the entry added above and one that the sample already holds beyond the
    // limit.
    EXPECT_TRUE(notes.saw(GetLangText(99141, "OTHER") + " 2"));
}

TEST(K410RBImport, ModelAndVersionChecks) {
    using namespace std::string_view_literals;
    // The expected result of each model's check: 0 takes the file, 1 means another model, 2 the
    // right model with a version that is not taken.
    struct Case {
        std::string_view model, version;
        int k410, k410ii, vespar;
    };
    // Zero bytes and blanks after the name are ignored, and the sv suffix is what keeps the zeros
    // in the literal. The rest of the name must match whole: K410RBII is not taken as K410RB, nor
    // VESPARIN as VESPAR.
    const Case models[] = {
        {"K410RB\0\0"sv, "V100"sv, 0, 1, 1}, {"K410RBII"sv, "V102"sv, 1, 0, 1}, {"K410RB"sv, "V103"sv, 2, 1, 1},
        {"VESPAR  "sv, "V101"sv, 1, 1, 0},   {"VESPARIN"sv, "V100"sv, 1, 1, 1}, {"VESPAR"sv, "V110"sv, 1, 1, 2},
    };
    for (const Case& c : models) {
        EXPECT_EQ(CheckSiblingModel(K410RBFiles(), c.model, c.version), c.k410) << c.model;
        EXPECT_EQ(CheckSiblingModel(K410RBIIFiles(), c.model, c.version), c.k410ii) << c.model;
        EXPECT_EQ(CheckVESPARModel(c.model, c.version), c.vespar) << c.model;
    }
    test::ScriptedNotifier notes;
    EXPECT_EQ(CheckSiblingFileVersion(K410RBFiles(), "V1296"), 0);
    EXPECT_EQ(CheckSiblingFileVersion(K410RBIIFiles(), "V1297"), 0);
    // An accepted version is silent; only the refusals that follow may leave a message.
    EXPECT_TRUE(notes.messages().empty());
    EXPECT_EQ(CheckSiblingFileVersion(K410RBFiles(), "V1297"), 3);
    EXPECT_TRUE(notes.saw("IsFileData_Ver_Error!\r\nSoft FileVersion:V1296\r\nOpen FileVersion:V1297"));
    // Just below the oldest version, 1231. The message still names the newest version as the
    // software's own, so it reads the same way for files that are too old and too new.
    EXPECT_EQ(CheckSiblingFileVersion(K410RBIIFiles(), "V1230"), 3);
    EXPECT_TRUE(notes.saw("Soft FileVersion:V1297\r\nOpen FileVersion:V1230"));
}

// Opens whole files from disk through OpenDataFile, over data that is already in use, to check
// what reaches the working data, its image and the model identity.
class K410RBOpen : public ::testing::Test {
protected:
    void SetUp() override {
        // Done before any open, so that OpenDataFile has the sibling importers to pass these files
        // to.
        RegisterSiblingImporters();
        InitModelIdentity(ModelIdentity());
        // Differs from the 8 that the test files carry, so it shows whether a file's band set was
        // taken over.
        ModelIdentity().BandSet = 3;
        // The mark goes in before the copy, so working data and image start out equal and count as
        // unchanged.
        working->Channels[100].Valid = 1;
        *image = *working;
    }
    // The identity is shared by the whole process, so the band set must not leak into the next
    // test.
    void TearDown() override { InitModelIdentity(ModelIdentity()); }
    // Every call overwrites the same file, so a file has to be opened before the next one is
    // written.
    std::filesystem::path write(const std::vector<uint8_t>& bytes) {
        const auto path = dir / "k410.rdt";
        EXPECT_TRUE(platform::WriteFileAtomically(path, bytes));
        return path;
    }
    test::TempDir dir;
    std::unique_ptr<DataSet> working = makeDataSet(), image = makeDataSet();
};

TEST_F(K410RBOpen, TheFileBringsItsBandSet) {
    auto in = testing::SampleSiblingData(Sibling::K410RB);
    in->Header.Band = 8;
    test::ScriptedNotifier notes;
    ASSERT_TRUE(datafile::OpenDataFile(write(testing::WrapSiblingFile(1296, testing::WriteSiblingBody(Sibling::K410RB, 1296, *in))),
                                       true, *working, *image));
    EXPECT_TRUE(notes.saw("Load File OK"));
    // The file's band set replaces the 3 from SetUp.
    EXPECT_EQ(ModelIdentity().BandSet, 8);
    EXPECT_EQ(working->Channels[0].Name.value(), u"Rpt A");
    // The data set ends up under the program's own model name, not that of the file.
    EXPECT_EQ(working->Header.Info.Model.value(), u"VESPARIN");
    // The image was brought up to date together with the working data, so a freshly opened file
    // does not count as edited.
    EXPECT_FALSE(datafile::IsDataChanged(*working, *image));
}

// The refusals come from different stages, a body that does not end where it should, a model and a
// version, and each must leave data and band set as they were.
TEST_F(K410RBOpen, RefusedFilesKeepTheDataAndTheBandSet) {
    auto in = testing::SampleSiblingData(Sibling::K410RB);
    // The damaged file carries band 8, so finding 3 afterwards shows that its band set was not
    // applied ahead of the refusal.
    in->Header.Band = 8;
    auto body = testing::WriteSiblingBody(Sibling::K410RB, 1296, *in);
    body.push_back(0);
    auto vespar = testing::SampleSiblingData(Sibling::K410RB);
    // Only the model name makes this a VESPAR file; the body keeps the K410RB layout.
    vespar->Header.Model.assignUtf8WithNul("VESPAR");
    struct Case {
        const char* what;
        std::vector<uint8_t> file;
        std::string message;
    };
    // V1274 is the newest VESPAR version, so that file passes the version check and gets the
    // message meant for VESPAR files. At V1275 the version message comes instead.
    const Case cases[] = {
        {"body past its last block", testing::WrapSiblingFile(1296, body), datafile::FileRefusalText(datafile::FileRefusal::CutShort)},
        {"VESPAR file", testing::WrapSiblingFile(1274, testing::WriteSiblingBody(Sibling::K410RB, 1274, *vespar)),
         GetLangText(99142, "OTHER")},
        {"VESPAR file of a newer version", testing::WrapSiblingFile(1275, testing::WriteSiblingBody(Sibling::K410RB, 1275, *vespar)),
         "Soft FileVersion:V1274\r\nOpen FileVersion:V1275"},
    };
    const auto before = makeDataSet();
    *before = *working;
    for (const Case& c : cases) {
        test::ScriptedNotifier notes;
        EXPECT_FALSE(datafile::OpenDataFile(write(c.file), true, *working, *image)) << c.what;
        EXPECT_TRUE(notes.saw(c.message)) << c.what;
        // The success message must be absent as well, since a refusal message alone would not rule
        // out that the load went on.
        EXPECT_FALSE(notes.saw("Load File OK")) << c.what;
        EXPECT_FALSE(datafile::IsDataChanged(*working, *before)) << c.what;
        EXPECT_EQ(ModelIdentity().BandSet, 3) << c.what;
    }
}

}  // namespace
}  // namespace vesparin::import
