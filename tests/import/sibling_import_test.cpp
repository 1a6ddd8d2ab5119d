// Sibling data files from the body to the data set: the Standard tree they give, what the
// apply makes of it, and the open road of the data file.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "datafile/data_copies.h"
#include "datafile/data_file.h"
#include "datafile/file_refusal.h"
#include "import/data_from_standard.h"
#include "import/sibling/body_reader.h"
#include "import/sibling/sibling_importer.h"
#include "import/sibling/sibling_registry.h"
#include "model/band_rx_limits.h"
#include "model/identity/model_identity.h"
#include "platform/lang_text.h"
#include "scripted_notifier.h"
#include "support/sibling_body_writer.h"
#include "temp_dir.h"

namespace vesparin::import {
namespace {

using testing::Sibling;

// Whatever is not K240RB is treated as VE-SPR, so pass just these two values; another sibling
// would silently get the VE-SPR tables.
const SiblingFileModel& filesOf(Sibling m) { return m == Sibling::K240RB ? K240RBFiles() : VE_SPRFiles(); }
// Must agree with the upper version limit of each model: V1244 is accepted for K240RB but refused
// for VE-SPR, as ModelAndVersionChecks shows. A newer layout needs this number raised as well.
int newestOf(Sibling m) { return m == Sibling::K240RB ? 1244 : 1243; }

// Follows the Next chain from the first child until a negative index, so it counts direct children
// and not their descendants. A node without children gives 0.
int32_t childCount(const StandardTree& t, int32_t node) {
    int32_t n = 0;
    for (int32_t c = t.FirstChild(node); c >= 0; c = t.Next(c)) ++n;
    return n;
}
// Top-level nodes form one chain that starts at node 0, so the tree must hold at least one node.
// The first match wins, and -1 means the name was not found.
int32_t section(const StandardTree& t, std::string_view name) {
    for (int32_t s = 0; s >= 0; s = t.Next(s))
        if (t.Name(s) == name) return s;
    return -1;
}
// Looks one level down and returns the first match or -1. A name that sits under another section
// is not found, which is why callers name the section first.
int32_t child(const StandardTree& t, int32_t parent, std::string_view name) {
    for (int32_t c = t.FirstChild(parent); c >= 0; c = t.Next(c))
        if (t.Name(c) == name) return c;
    return -1;
}

TEST(SiblingConversion, AConfigurationWithNoEntryInUse) {
    // The node counts of an empty configuration, less what no body holds and so is not
    // emitted: InfoStart and InfoEnd lose ID, Valid, CodeType and ToneShow (8), DefineTS
    // with its 16 codes goes (17), the 2-tone decode settings (4) and the settings' two APRS
    // fields (2): 31 nodes. The K240RB tree carries the contact database section as well.
    struct Case {
        Sibling model;
        int32_t nodes;
        int32_t sections;
    };
    // With the 31 nodes taken off, K240RB comes to 2122 - 31 + 1 = 2092 nodes and VE-SPR to 3631 -
    // 31 = 3600. Both have 26 sections, but not the same ones in the same order, so the equal
    // count does not make the models interchangeable.
    for (const Case& c : {Case{Sibling::K240RB, 2122 - 31 + 1, 26}, Case{Sibling::VE_SPR, 3631 - 31, 26}}) {
        const auto data = MakeSiblingData(filesOf(c.model).body.rxCapacity);
        StandardTree tree;
        ConvertSiblingToStandard(*data, filesOf(c.model).conversion, tree);
        EXPECT_EQ(tree.Count(), c.nodes);
        int32_t sections = 0;
        for (int32_t s = 0; s >= 0; s = tree.Next(s)) ++sections;
        EXPECT_EQ(sections, c.sections);
        // Node 1 is read by position, so this holds only while the band text is the second node
        // emitted.
        EXPECT_EQ(tree.Value(1), "UHF{400 - 480 MHz} VHF{136 - 174 MHz}");  // band code 0
        EXPECT_EQ(childCount(tree, section(tree, "EMG_Codes")), 32);
        // VE-SPR has seven nodes for every one of K240RB (7 x 250 = 1750). The extra ones stand
        // beside the offsets on the same level, as DeCdtSet does after "1" in the next test, and
        // so childCount sees them.
        EXPECT_EQ(childCount(tree, section(tree, "AutoRepFreqs")), c.model == Sibling::VE_SPR ? 1750 : 250);
        EXPECT_EQ(childCount(tree, section(tree, "Opt_ToneTip")), 15);
        EXPECT_EQ(childCount(tree, section(tree, "APRS")), c.model == Sibling::VE_SPR ? 28 : 23);
        EXPECT_EQ(childCount(tree, section(tree, "Channel")), 0);
    }
}

TEST(SiblingConversion, ModelSwitchesOfTheNodeSequence) {
    StandardTree tree;
    auto k240 = testing::SampleSiblingData(Sibling::K240RB);
    ConvertSiblingToStandard(*k240, K240RBConversion(), tree);
    const int32_t ch = tree.FirstChild(section(tree, "Channel"));
    EXPECT_EQ(childCount(tree, ch), 45);
    EXPECT_EQ(tree.Name(tree.LastChild(ch)), "rec_only");
    EXPECT_EQ(tree.Value(1), "UHF {Rx(400-480MHz) Tx(430-440MHz)} VHF {Rx(136-174MHz) Tx(144-146 MHz)}");
    // Next from a top-level node gives the following section, so this pins the order of the
    // sections and not just their presence. VE-SPR has Wander_CHs at the same place.
    EXPECT_EQ(tree.Name(tree.Next(section(tree, "GpsExampleText"))), "AutoRepFreq");
    EXPECT_EQ(tree.Value(child(tree, section(tree, "Option"), "VfoScanFreq2")), "136.125");
    EXPECT_EQ(tree.Value(child(tree, section(tree, "Option"), "KeyVoiceSet")), "5");
    const int32_t scanMembers = child(tree, tree.FirstChild(section(tree, "Scans")), "CHs");
    // The order inside a scan member matters too: the channel index comes first and the zone index
    // follows it.
    EXPECT_EQ(tree.Name(tree.FirstChild(scanMembers)), "CH_Index");
    EXPECT_EQ(tree.Name(tree.Next(tree.FirstChild(scanMembers))), "Zone_Index");

    auto ve = testing::SampleSiblingData(Sibling::VE_SPR);
    // The same tree is filled a second time, so the conversion has to replace what it held. If the
    // K240RB nodes stayed in front, section() would find the old channel with 45 children instead
    // of 42.
    ConvertSiblingToStandard(*ve, VE_SPRConversion(), tree);
    EXPECT_EQ(childCount(tree, tree.FirstChild(section(tree, "Channel"))), 42);
    EXPECT_EQ(tree.Name(tree.Next(section(tree, "GpsExampleText"))), "Wander_CHs");
    const int32_t option = section(tree, "Option");
    // Values expected under Option, as the text the tree holds. A null value sets no expectation
    // there: UncodeTones belongs to the 5Tone section and is checked after the loop.
    const std::pair<const char*, const char*> flags[] = {
        {"ForcedLock", "1"}, {"CallSignRedDis", "0"}, {"DisUnitSet", "1"}, {"Knob_Lock", "0"}, {"AutoRepeaterB", "3"},
        {"TxLastCallDis", "0"}, {"SmsFormat", "1"}, {"KeyVoiceSet", "15"}, {"UncodeTones", nullptr}};
    for (const auto& [tag, value] : flags)
        if (value) {
            EXPECT_EQ(tree.Value(child(tree, option, tag)), value) << tag;
        }
    EXPECT_EQ(tree.Value(child(tree, section(tree, "5Tone"), "UncodeTones")), "12345");
    const int32_t offsets = section(tree, "AutoRepFreqs");
    // The offset named "1" has DeCdtSet as its next sibling, not as its child. The value "5" is
    // the same one the import test finds as 5.0 in AutoRepFreqs[1].
    EXPECT_EQ(tree.Name(tree.Next(child(tree, offsets, "1"))), "DeCdtSet");
    EXPECT_EQ(tree.Value(child(tree, offsets, "1")), "5");
}

// The data that was open when the file is imported.
std::unique_ptr<DataSet> openData() {
    // Marks two kinds of fields with values that are easy to recognise: some that an import must
    // overwrite, such as channel 100 and the CC of radio ID 1, and some that it must leave alone,
    // such as DefineTS and ToneShow. The import test checks both kinds, so a changed value here
    // must be changed there too.
    auto d = makeDataSet();
    d->Channels[100].Valid = 1;
    d->RoamChannels[7].Valid = 1;
    d->RadioIds[1].CC = 9;
    d->Header.FiveTone.DefineTS[3] = 1234;
    d->Header.TwoTone.Decode_FirstTone = 999.5;
    d->Header.Option.AprsTxFreq = 144.8;
    // Two high bits that the files' own flags do not clear. After an import they are expected next
    // to the bits from the file, for example 0xC0 | 0x05 = 0xC5 for VE-SPR.
    d->Header.Option.OptFlags1 = 0xC0;
    d->Header.FiveTone.InfoStart.ToneShow.assignUtf8("keep");
    d->TxAlias.SctTxTalkAliasEn = 1;
    return d;
}

TEST(SiblingImport, TheFileBecomesTheDataSetOverWhatWasOpen) {
    for (Sibling m : {Sibling::K240RB, Sibling::VE_SPR}) {
        SCOPED_TRACE(m == Sibling::K240RB ? "K240RB" : "VE-SPR");
        const bool k240 = m == Sibling::K240RB;
        const auto in = testing::SampleSiblingData(m);
        auto d = openData();
        // The version is given twice, once to write the body and once to read it, and both must be
        // the same because the layout depends on it. ASSERT ends the test here, since the checks
        // below mean nothing after a failed import.
        ASSERT_TRUE(ImportSiblingBody(filesOf(m), testing::WriteSiblingBody(m, newestOf(m), *in), newestOf(m), *d));

        // Lists replaced by the file's.
        EXPECT_EQ(d->Channels[100].Valid, 0);
        EXPECT_EQ(d->Channels[0].Valid, 1);
        EXPECT_EQ(d->Channels[0].Call_ID, 40000);
        EXPECT_EQ(d->Channels[0].Offset_Fre, 7.6);
        EXPECT_EQ(d->Channels[0].Name.value(), u"Rpt A");
        EXPECT_EQ(d->Channels[kVfoBEntry].RX_Fre, 439.975);
        EXPECT_EQ(d->RadioIds[1].Code, 1234567);
        EXPECT_EQ(d->Zones[0].CHs, 2);
        EXPECT_EQ(d->Zones[0].CurWorkCH_Sub, 5);
        EXPECT_EQ(d->ScanLists[2].CH_Index[1], 5);
        EXPECT_EQ(d->CallBook[0].CBName.value(), u"Home");
        EXPECT_EQ(d->Contacts[4].City.value(), u"Oslo");
        // The contact database comes with the file, friend marks included.
        EXPECT_EQ(d->ContactDb[0].Name.value(), u"Bob");
        EXPECT_EQ(d->ContactDb[0].MyFriend, 1);
        // The last entry is checked by the size of the sample's list, so a database that was cut
        // off on the way would show.
        EXPECT_EQ(d->ContactDb[in->RxContacts.size() - 1].Code, 2000002);
        EXPECT_EQ(d->Messages[3].Context.value(), u"Hello there");
        EXPECT_EQ(d->FM[kFmVfoEntry].RxFre, 100.1);
        EXPECT_EQ(d->GroupLists[1].G_Count, 2);
        EXPECT_EQ(d->EncryptCodes[5].Code_N, 105);
        EXPECT_EQ(d->AutoRepFreqs[1], 5.0);
        EXPECT_EQ(d->TwoToneDecodes[2].FirstTone, 1000.0);
        // Settings.
        EXPECT_EQ(d->Header.FiveTone.Info[7].Tones.value(), u"777");
        EXPECT_EQ(d->Header.FiveTone.InfoStart.Tones.value(), u"12");
        EXPECT_EQ(d->Header.DTMF.EncStart.Code.value(), u"E1");
        EXPECT_EQ(d->Header.TwoTone.Inf[5].FirstTone, 1000.5);
        EXPECT_EQ(d->Header.Option.KeyFunction[P2_L], 7);
        EXPECT_EQ(d->Header.Option.VfoScanFreq[0], 400.5f);
        EXPECT_EQ(d->Header.Alert.AlertContact.Code, 123456);
        EXPECT_EQ(d->Header.OneKey.OneKeys[3].CallList, 40000);
        EXPECT_EQ(d->ToneTip.Tone[0][0].Freq, 1000);
        EXPECT_EQ(d->GpsExampleText.value(), u"GPS TEXT");
        EXPECT_EQ(d->Option2.AutoRepFreq[3], 440.0);
        if (k240) {
            // Whole bytes of the K240RB settings become the flag bits.
            EXPECT_EQ(d->Header.Option.OptFlags1, 0xC0 | 0x01 | 0x02 | 0x08);
            EXPECT_EQ(d->Header.Option.OptFlags2, 0x50 | 0x02);
            EXPECT_EQ(d->Option2.AutoRepeaterB, 2);
            EXPECT_EQ(d->Option2.StartZone1, 4);
            EXPECT_EQ(d->Option2.LastHeardChanSet, 1);
            EXPECT_EQ(d->APRS.LatiDegree, 52);
            EXPECT_EQ(d->RoamChannels[7].Valid, 1);  // no roaming channels in K240RB files
        } else {
            EXPECT_EQ(d->Header.Option.OptFlags1, 0xC0 | 0x05);
            EXPECT_EQ(d->Header.Option.OptFlags2, 0xF2);
            EXPECT_EQ(d->Option2.AutoRepeaterB, 3);
            EXPECT_EQ(d->APRS.AprsTxFreq, 144.39);
            EXPECT_EQ(d->APRS.GpsIcon.value(), u">");
            // A VE-SPR file brings its own roaming list, so the open entry 7 disappears. A K240RB
            // import leaves the same entry valid.
            EXPECT_EQ(d->RoamChannels[7].Valid, 0);
            EXPECT_EQ(d->RoamChannels[3].WCName.value(), u"Roam3");
        }
        // An imported radio ID starts from its defaults; the settings no body holds keep
        // what was open.
        EXPECT_EQ(d->RadioIds[1].CC, 0);
        EXPECT_EQ(d->Header.FiveTone.DefineTS[3], 1234);
        EXPECT_EQ(d->Header.TwoTone.Decode_FirstTone, 999.5);
        // Not the field of the same name in APRS: that one takes 144.39 from a VE-SPR file, while
        // this one in Option keeps the 144.8 that was open.
        EXPECT_EQ(d->Header.Option.AprsTxFreq, 144.8);
        EXPECT_EQ(d->Header.FiveTone.InfoStart.ToneShow.value(), u"keep");
        EXPECT_EQ(d->TxAlias.SctTxTalkAliasEn, 1);
    }
}

TEST(SiblingImport, FilesOnBothSidesOfTheGatesImport) {
    // The defaults older files take reach the data set through the tree as well (the body
    // test reads every version; here the versions where a checked field appears).
    InitModelIdentity(ModelIdentity());
    // Taken from the same default identity that was just set, because older files get their
    // missing repeater range from the receive limits. With a different identity the expected value
    // would not match.
    const BandRxLimits limits = bandRxLimitsOf(ModelIdentity());
    // One data set serves all the versions of both models, so a default has to be written and not
    // merely left out. K240RB 1244 leaves MeasurePeriod at 6, and VE-SPR 1231, the next import,
    // must bring it back to 5.
    auto d = makeDataSet();
    struct Model {
        Sibling model;
        std::vector<int> versions;
    };
    // The versions lie on both sides of each gate checked below. For K240RB, 1231 and 1233
    // surround MeasurePeriod, 1233 and 1237 simplex, 1237 and 1238 the ranges, and 1238 and 1241
    // the latitude. When a gate is added, add a version before it and one from it on.
    for (const Model& mv : {Model{Sibling::K240RB, {1231, 1233, 1237, 1238, 1241, 1244}},
                            Model{Sibling::VE_SPR, {1231, 1233, 1235, 1237, 1243}}}) {
        const Sibling m = mv.model;
        const auto in = testing::SampleSiblingData(m);
        for (int v : mv.versions) {
            SCOPED_TRACE((m == Sibling::K240RB ? "K240RB " : "VE-SPR ") + std::to_string(v));
            ASSERT_TRUE(ImportSiblingBody(filesOf(m), testing::WriteSiblingBody(m, v, *in), v, *d));
            EXPECT_EQ(d->Channels[0].Name.value(), u"Rpt A");
            EXPECT_EQ(d->ContactDb[0].Name.value(), u"Bob");
            const bool k240 = m == Sibling::K240RB;
            EXPECT_EQ(d->Header.Option.MeasurePeriod, v >= (k240 ? 1233 : 1235) ? 6 : 5);
            EXPECT_EQ(d->Channels[0].simplex, v >= 1237 ? 1 : 0);
            const int rangesFrom = k240 ? 1238 : 1237;
            // The gate differs by model: a K240RB file of version 1237 already has simplex but
            // still gets the VHF upper limit here, while a VE-SPR file of 1237 gives 146.0.
            EXPECT_EQ(d->Option2.AutoRepFreq[1], v >= rangesFrom ? 146.0 : limits.RxHigh[kBandVhf]);
            if (k240) {
                EXPECT_EQ(d->APRS.LatiDegree, v >= 1241 ? 52 : 23);
            } else {
                EXPECT_EQ(d->RoamChannels[3].Valid, v >= 1233 ? 1 : 0);
            }
        }
    }
}

TEST(SiblingImport, AZoneMemberPastTheMemoryChannelsIsKept) {
    // It reads as a number of the field's type, so the file opens with the member as it is.
    auto in = testing::SampleSiblingData(Sibling::VE_SPR);
    // Zone 0 of the sample has two members, so index 1 is one in use and really gets read. Compare
    // the damage test, where a member count above the capacity is refused.
    in->Zones[0].CH_Index[1] = 4001;
    auto d = openData();
    ASSERT_TRUE(ImportSiblingBody(VE_SPRFiles(), testing::WriteSiblingBody(Sibling::VE_SPR, 1243, *in), 1243, *d));
    EXPECT_EQ(d->Zones[0].CH_Index[1], 4001);
}

TEST(SiblingImport, ModelAndVersionChecks) {
    using namespace std::string_view_literals;
    struct Case {
        std::string_view model;
        std::string_view version;
        int k240, ve;
    };
    // The answers are 0 for a match, 1 for another model and 2 for the right model with an unknown
    // radio data version. The model is judged first: K240RBE with V103 gives 2 from K240RB but 1
    // from VE-SPR. Trailing spaces and NULs do not count, while case does. The sv suffix keeps the
    // embedded NULs, which a plain C string would lose.
    const Case models[] = {
        {"K240RBE"sv, "V100"sv, 0, 1}, {"K240RBE\0\0"sv, "V102"sv, 0, 1}, {"K240RBE"sv, "V103"sv, 2, 1},
        {"VE-SPR  "sv, "V101"sv, 1, 0}, {"VE-SPR"sv, "V099"sv, 1, 2},      {"k240rbe"sv, "V100"sv, 1, 1},
    };
    for (const Case& c : models) {
        EXPECT_EQ(CheckSiblingModel(K240RBFiles(), c.model, c.version), c.k240) << c.model;
        EXPECT_EQ(CheckSiblingModel(VE_SPRFiles(), c.model, c.version), c.ve) << c.model;
    }
    test::ScriptedNotifier notes;
    EXPECT_EQ(CheckSiblingFileVersion(K240RBFiles(), "V1231"), 0);
    EXPECT_EQ(CheckSiblingFileVersion(K240RBFiles(), "V1244"), 0);
    EXPECT_EQ(CheckSiblingFileVersion(VE_SPRFiles(), "V1243"), 0);
    // Has to stand before the first refusal, because the notifier gathers the messages of all the
    // calls in this test.
    EXPECT_TRUE(notes.messages().empty());
    EXPECT_EQ(CheckSiblingFileVersion(VE_SPRFiles(), "V1244"), 3);
    EXPECT_TRUE(notes.saw("IsFileData_Ver_Error!\r\nSoft FileVersion:V1243\r\nOpen FileVersion:V1244"));
    // One below the oldest version that is read, V1231. Too old and too new give the same code 3,
    // whereas text without a number after the V gives 1.
    EXPECT_EQ(CheckSiblingFileVersion(K240RBFiles(), "V1230"), 3);
    EXPECT_TRUE(notes.saw("Soft FileVersion:V1244\r\nOpen FileVersion:V1230"));
    EXPECT_EQ(CheckSiblingFileVersion(K240RBFiles(), "Vabcd"), 1);
}

class SiblingOpen : public ::testing::Test {
protected:
    // Runs before each test of the fixture, so registering has to bear being repeated in one
    // process.
    void SetUp() override { RegisterSiblingImporters(); }
    std::filesystem::path write(const std::vector<uint8_t>& bytes) {
        const auto path = dir / "sibling.rdt";
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before the path is handed on. Opening it truncates, so a shorter file leaves no
        // tail of the one written before under the same name. Binary mode keeps newline bytes
        // unchanged.
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path;
    }
    test::TempDir dir;
    // The two start out different, so they can only agree after an open if the open has set both.
    std::unique_ptr<DataSet> working = openData(), image = makeDataSet();
};

TEST_F(SiblingOpen, BothModelsOpenThroughTheDataFile) {
    for (Sibling m : {Sibling::K240RB, Sibling::VE_SPR}) {
        const auto in = testing::SampleSiblingData(m);
        const auto path = write(testing::WrapSiblingFile(newestOf(m), testing::WriteSiblingBody(m, newestOf(m), *in)));
        test::ScriptedNotifier notes;
        ASSERT_TRUE(datafile::OpenDataFile(path, true, *working, *image));
        EXPECT_TRUE(notes.saw("Load File OK"));
        EXPECT_EQ(working->Channels[0].Name.value(), u"Rpt A");
        EXPECT_EQ(working->ContactDb[0].Name.value(), u"Bob");
        // A freshly opened file must not count as edited, so the working data and its image have
        // to be equal.
        EXPECT_FALSE(datafile::IsDataChanged(*working, *image));
        // The data set keeps the program's own model name; the sibling's name from the file does
        // not replace it.
        EXPECT_EQ(working->Header.Info.Model.value(), u"VESPARIN");
    }
}

TEST_F(SiblingOpen, RefusedFilesChangeNothing) {
    const auto in = testing::SampleSiblingData(Sibling::K240RB);
    const auto body = testing::WriteSiblingBody(Sibling::K240RB, 1244, *in);
    auto truncatedBody = body;
    truncatedBody.resize(body.size() / 2);
    auto otherVersion = testing::SampleSiblingData(Sibling::K240RB);
    otherVersion->Header.Version.assignUtf8("V103");
    struct Case {
        const char* what;
        std::vector<uint8_t> file;
        std::string message;
    };
    // The cases fail at different stages: 1245 is one past the newest file version, the half body
    // breaks off while it is read, and V103 reads well but is the version that CheckSiblingModel
    // answers with 2.
    const Case cases[] = {
        {"newer file version", testing::WrapSiblingFile(1245, body), "Open FileVersion:V1245"},
        {"damaged body", testing::WrapSiblingFile(1244, truncatedBody),
         datafile::FileRefusalText(datafile::FileRefusal::CutShort)},
        {"unknown radio data version", testing::WrapSiblingFile(1244, testing::WriteSiblingBody(Sibling::K240RB, 1244, *otherVersion)),
         GetLangText(99113, "OTHER")},
    };
    // A second, equal copy of what the fixture opened with. The cases share the working data, so a
    // change left by one refusal would show at once.
    const auto before = openData();
    for (const Case& c : cases) {
        test::ScriptedNotifier notes;
        EXPECT_FALSE(datafile::OpenDataFile(write(c.file), true, *working, *image)) << c.what;
        EXPECT_TRUE(notes.saw(c.message)) << c.what;
        EXPECT_FALSE(notes.saw("Load File OK")) << c.what;
        EXPECT_FALSE(datafile::IsDataChanged(*working, *before)) << c.what;
    }
}

// A damaged sibling file is refused once, with the whole detail and no technical name: the
// container's lengths, or where the body reader failed.
TEST(SiblingDamage, MessagesSayWhatIsWrongAndWhere) {
    const std::string damaged = "The file cannot be read or written.\r\nThe file is cut short or damaged: ";
    const auto lengths = [](std::size_t have, std::size_t need) {
        return "bytes in the file: " + std::to_string(have) + ", bytes its parts need: " + std::to_string(need);
    };
    using testing::Damage;
    const auto in = testing::SampleSiblingData(Sibling::K240RB);
    const auto body = testing::WriteSiblingBody(Sibling::K240RB, 1244, *in);
    const auto file = testing::WrapSiblingFile(1244, body);
    auto longerBody = body;
    longerBody.push_back(0);
    // Writes the same sample with one chosen defect, so the place named in the message can come
    // from that defect alone.
    const auto damagedFile = [&](Damage damage) {
        return testing::WrapSiblingFile(1244, testing::WriteSiblingBody(Sibling::K240RB, 1244, *in, true, damage));
    };

    struct Case {
        const char* what;
        std::vector<uint8_t> file;
        std::string detail;
    };
    // The details carry exact numbers: a file with its last byte removed reports size - 1 bytes
    // present and size needed, and one extra byte after the body reports size + 1 against size.
    // The last two cases have sound lengths, so the body reader names the list and entry instead.
    const Case cases[] = {
        {"empty", {}, "the file is empty"},
        {"cut one byte short", std::vector<uint8_t>(file.begin(), file.end() - 1), lengths(file.size() - 1, file.size())},
        {"a byte after the body", testing::WrapSiblingFile(1244, longerBody),
         "bytes after the last section; " + lengths(file.size() + 1, file.size())},
        {"channel index outside its list", damagedFile(Damage::ChannelIndexPastList),
         "Channels, entry 4003: list index out of range"},
        {"zone with too many members", damagedFile(Damage::ZoneMembersPastList),
         "Zones, entry 1: member count above capacity"},
    };
    auto image = makeDataSet();
    // The importer is called directly with the bytes, so nothing is written to disk and the
    // messages are its own, without those of the data file's open road.
    const auto importer = MakeSiblingImporter(K240RBFiles());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::ScriptedNotifier notes;
        EXPECT_FALSE(importer->Import("f.rdt", c.file, *image));
        // Shows that the refusal is told once, and also guards the access to the first message
        // below. ASSERT leaves the test here, so the remaining cases are then not run.
        ASSERT_EQ(notes.messages().size(), 1u) << ::testing::PrintToString(notes.texts());
        EXPECT_EQ(notes.messages()[0].text, damaged + c.detail);
    }
}

}  // namespace
}  // namespace vesparin::import
