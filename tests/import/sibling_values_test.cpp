// Sibling files of every model and version land value for value: bytes at and beyond the
// ends of the radio's lists open and are kept, nothing of the data that was open survives in
// an imported record, and a refused file says why.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "datafile/data_copies.h"
#include "datafile/data_file.h"
#include "datafile/file_refusal.h"
#include "import/sibling/body_reader.h"
#include "import/sibling/k410rb_files.h"
#include "import/sibling/k520_tg950_importer.h"
#include "import/sibling/sibling_importer.h"
#include "import/sibling/sibling_registry.h"
#include "model/identity/model_identity.h"
#include "platform/atomic_file.h"
#include "platform/lang_text.h"
#include "scripted_notifier.h"
#include "support/k520_tg950_writer.h"
#include "support/sibling_body_writer.h"
#include "support/tree_builder.h"
#include "temp_dir.h"

namespace vesparin::import {
namespace {

using testing::Sibling;

// One model of sibling files: its sample, its body writer and its importer.
struct Model {
    const char* name;
    int oldest, newest;
    std::function<std::unique_ptr<SiblingData>()> sample;
    std::function<std::vector<uint8_t>(int version, const SiblingData&)> write;
    // The span only borrows the body, so the vector from write has to live until the import
    // returns. A temporary passed straight into the call lasts to the end of the full expression,
    // which is enough.
    std::function<bool(std::span<const uint8_t> body, int version, DataSet&)> import;
    // Cleared for K240RB alone; where it is false, EdgeBytes leaves APRS.AprsCtc unchecked.
    bool carriesAprsCtc = true;
};

// Ties the sample, the writer and the importer to one model. The import function keeps a reference
// to files, so that object must outlive the returned Model, which models() holds in a static list;
// s is captured by value.
Model versioned(const char* name, Sibling s, const SiblingFileModel& files) {
    return {name,
            files.oldestVersion,
            files.newestVersion,
            [s] { return testing::SampleSiblingData(s); },
            [s](int v, const SiblingData& d) { return testing::WriteSiblingBody(s, v, d); },
            [&files](std::span<const uint8_t> b, int v, DataSet& d) { return ImportSiblingBody(files, b, v, d); },
            s != Sibling::K240RB};
}

// Does the same for the two models with a body writer and importer of their own. Their range
// starts at 1000, which is also how EdgeBytes recognises them, and carriesAprsCtc keeps its
// default of true.
Model v10xx(const char* name, V10xxModel m, int newest) {
    return {name,
            1000,
            newest,
            [m] { return testing::SampleV10xxData(m); },
            [m](int v, const SiblingData& d) { return testing::WriteV10xxBody(m, v, d); },
            [m](std::span<const uint8_t> b, int v, DataSet& d) { return ImportV10xxBody(m, b, v, d); }};
}

// The index into this list is the test parameter of EdgeBytes, so an added model also needs the
// end of the Range below raised from 6. The list is built on the first call and then shared.
const std::vector<Model>& models() {
    static const std::vector<Model> all = {
        versioned("K240RB", Sibling::K240RB, K240RBFiles()),
        versioned("VE-SPR", Sibling::VE_SPR, VE_SPRFiles()),
        versioned("K410RB", Sibling::K410RB, K410RBFiles()),
        versioned("K410RBII", Sibling::K410RBII, K410RBIIFiles()),
        v10xx("K520RB", V10xxModel::K520RB, 1051),
        v10xx("TG950", V10xxModel::TG950, 1028),
    };
    return all;
}

// A byte of a file at the ends of a list and of the byte: 0, 1, the CTCSS table's last
// entry, 0x7F and 0xFF.
constexpr int16_t kEdgeBytes[] = {0, 1, 50, 0x7F, 0xFF};

class EdgeBytes : public ::testing::TestWithParam<std::size_t> {};

TEST_P(EdgeBytes, OpenAndAreKeptInEveryVersion) {
    InitModelIdentity(ModelIdentity());
    const Model& m = models()[GetParam()];
    const bool v10xx = m.oldest == 1000;
    auto d = makeDataSet();
    auto in = m.sample();
    // Channels 0..4 carry one edge byte each in their tone and power bytes.
    for (std::size_t k = 0; k < std::size(kEdgeBytes); ++k) {
        CHData& ch = in->Channels[k];
        // Copying entry 0 makes channels 1 to 4 complete channels as well. The ID comes along with
        // the copy and so has to be set again afterwards. For k = 0 this is a self-assignment.
        ch = in->Channels[0];
        ch.ID = static_cast<int16_t>(k + 1);
        ch.Dec_CTCSS = ch.Enc_CTCSS = ch.Power = kEdgeBytes[k];
    }
    for (int v = m.oldest; v <= m.newest; ++v) {
        if (v10xx && v == 1007) continue;  // not a version of these models
        SCOPED_TRACE(std::string(m.name) + " V" + std::to_string(v));
        // The value moves with the version, so one left in d by the version before would not
        // match: V1000 gives 1000 % 5 = 0 and byte 0, V1001 gives byte 1, V1002 byte 50.
        const int16_t aprsCtc = kEdgeBytes[static_cast<std::size_t>(v) % std::size(kEdgeBytes)];
        in->Aprs.AprsCtc = aprsCtc;
        test::ScriptedNotifier notes;
        ASSERT_TRUE(m.import(m.write(v, *in), v, *d));
        for (std::size_t k = 0; k < std::size(kEdgeBytes); ++k) {
            const CHData& ch = d->Channels[k];
            EXPECT_EQ(ch.Valid, 1) << k;
            EXPECT_EQ(ch.Dec_CTCSS, kEdgeBytes[k]);
            EXPECT_EQ(ch.Enc_CTCSS, kEdgeBytes[k]);
            EXPECT_EQ(ch.Power, kEdgeBytes[k]);
        }
        if (m.carriesAprsCtc) {
            EXPECT_EQ(d->APRS.AprsCtc, aprsCtc);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryModel, EdgeBytes, ::testing::Range<std::size_t>(0, 6),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                             // GoogleTest accepts only letters, digits and underscores in a
                             // parameter name, so VE-SPR becomes VESPR.
                             std::string name = models()[info.param].name;
                             std::erase(name, '-');
                             return name;
                         });

// The data open before the import: a value in every field the imported lists and blocks
// hold that no sibling file gives.
void fillOpenData(DataSet& d) {
    // The marks stand out from what the test expects after an import: 99 where Spare_Link should
    // be -1, 4321 where SMS_Number should be 0, 1234 where DefineTS should hold 0.
    for (PersonData& r : d.RadioIds) r.CC = 7;
    for (PreSMSData& m : d.Messages) m.SMS_Number = 4321;
    for (ContactData& c : d.ContactDb) c.MyFriend = 1;
    for (CHData& ch : d.Channels) ch.Spare_Link = 99;
    d.Header.FiveTone.DefineTS.fill(1234);
    TwoToneData& t = d.Header.TwoTone;
    t.Decode_FirstTone = t.Decode_SecondTone = 1000.0;
    t.Decode_ACK = t.DecodeType = 2;
    for (FiveToneCodeData* c : {&d.Header.FiveTone.InfoStart, &d.Header.FiveTone.InfoEnd}) {
        c->ID = 5, c->Valid = 1, c->CodeType = 3;
        c->ToneShow.assign(u"OLD");
    }
}

// One data set goes through all the models, refilled with the marks before each import, in the
// newest version only. List entries that are not in use after the import are not compared, since
// the check concerns imported records.
TEST(SiblingValues, NothingOfTheOpenDataSurvivesInWhatWasImported) {
    InitModelIdentity(ModelIdentity());
    auto d = makeDataSet();
    for (const Model& m : models()) {
        SCOPED_TRACE(m.name);
        auto in = m.sample();
        fillOpenData(*d);
        ASSERT_TRUE(m.import(m.write(m.newest, *in), m.newest, *d));
        for (std::size_t i = 0; i < d->RadioIds.size(); ++i) {
            if (d->RadioIds[i].Valid > 0) {
                EXPECT_EQ(d->RadioIds[i].CC, in->RadioIds[i].CC) << i;
            }
        }
        for (const PreSMSData& msg : d->Messages) {
            if (msg.Valid > 0) {
                EXPECT_EQ(msg.SMS_Number, 0);
            }
        }
        for (std::size_t i = 0; i < in->RxContacts.size(); ++i) {
            if (d->ContactDb[i].Valid > 0) {
                // The friend mark does come from a K520RB or TG950 file. Their sample marks entry
                // 0 but not entry 199999, so the expected values are 1 and 0, and the 1 from
                // fillOpenData must be gone from the second.
                EXPECT_EQ(d->ContactDb[i].MyFriend, in->RxContacts[i].MyFriend) << i;
            }
        }
        for (const CHData& ch : d->Channels) {
            if (ch.Valid > 0) {
                EXPECT_EQ(ch.Spare_Link, -1);
            }
        }
        if (m.name == std::string("K240RB") || m.name == std::string("VE-SPR")) continue;  // they keep the settings below
        const FiveToneData& f = d->Header.FiveTone;
        for (int16_t code : f.DefineTS) EXPECT_EQ(code, 0);
        const TwoToneData& t = d->Header.TwoTone;
        EXPECT_EQ(t.Decode_FirstTone, 0);
        EXPECT_EQ(t.Decode_SecondTone, 0);
        EXPECT_EQ(t.Decode_ACK, 0);
        EXPECT_EQ(t.DecodeType, 0);
        // A K520RB or TG950 body gives these two codes a tone count, tones, a tone set and a tone
        // length. The four fields checked here have no place in it and must end up as zero and
        // empty text.
        for (const FiveToneCodeData* c : {&f.InfoStart, &f.InfoEnd}) {
            EXPECT_EQ(c->ID, 0);
            EXPECT_EQ(c->Valid, 0);
            EXPECT_EQ(c->CodeType, 0);
            EXPECT_EQ(c->ToneShow.value(), u"");
        }
    }
}

TEST(SiblingValues, TheK240RBContactMenuSettingIsTheFilesOwn) {
    auto in = testing::SampleSiblingData(Sibling::K240RB);
    in->Option.MenuDisWorkContact = 90;
    auto d = makeDataSet();
    for (int v : {1234, 1244}) {
        ASSERT_TRUE(ImportSiblingBody(K240RBFiles(), testing::WriteSiblingBody(Sibling::K240RB, v, *in), v, *d));
        EXPECT_EQ(d->Header.Option.MenuDisWorkContact, 90) << v;
    }
}

// A packed digital contact block of 10001 records whose last repeats entry 1: K520RB takes
// up to 500000 records, so the repeat replaces entry 1; TG950 stops at 10000.
TEST(SiblingValues, APackedContactBlockRunsToItsModelsRecordCap) {
    // Both models get a body of the same shape and the import has to succeed for both; only the
    // expected name of entry 1 differs. A record past the cap is passed over, not refused.
    for (auto [model, replaced] : {std::pair{V10xxModel::K520RB, true}, {V10xxModel::TG950, false}}) {
        auto in = testing::SampleV10xxData(model);
        for (std::size_t i = 0; i < in->Contacts.size(); ++i) {
            ContactData& c = in->Contacts[i];
            // This overwrites the sample's contact in entry 5 too, so the records differ by ID
            // alone. ID and Valid are set after the copy, which would otherwise bring those of
            // entry 1.
            c = in->Contacts[0];
            c.ID = static_cast<int32_t>(i + 1);
            c.Valid = 1;
        }
        const std::u16string first(in->Contacts[0].Name.value());
        const int version = model == V10xxModel::K520RB ? 1051 : 1028;
        auto d = makeDataSet();
        const auto body = testing::WriteV10xxBody(model, version, *in, true, testing::V10xxDamage::FirstContactRepeatedLast);
        ASSERT_TRUE(ImportV10xxBody(model, body, version, *d));
        EXPECT_EQ(d->Contacts[0].Name.value(), replaced ? u"Again" : first);
        EXPECT_EQ(d->Contacts[9999].Valid, 1);
    }
}

// A band index outside the band table: the "Band" node is empty and the file opens.
TEST(SiblingValues, ABandIndexPastTheTableOpens) {
    InitModelIdentity(ModelIdentity());
    for (const Model& m : models()) {
        if (m.name == std::string("K240RB") || m.name == std::string("VE-SPR")) continue;
        SCOPED_TRACE(m.name);
        auto in = m.sample();
        in->Header.Band = 16;
        auto d = makeDataSet();
        ASSERT_TRUE(m.import(m.write(m.newest, *in), m.newest, *d));
    }
    EXPECT_EQ(K410RBBandText(16), "");
    // Empty text must still come with a non-null pointer, for a caller that hands data() on.
    EXPECT_NE(K410RBBandText(16).data(), nullptr);
    InitModelIdentity(ModelIdentity());
}

// Sends whole files through OpenDataFile instead of calling an importer directly, which is why the
// importers are registered first. GoogleTest builds a new fixture for each test, with its own
// folder and two new data sets.
class SiblingRefusal : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterSiblingImporters();
        InitModelIdentity(ModelIdentity());
    }
    void TearDown() override { InitModelIdentity(ModelIdentity()); }
    bool open(const std::vector<uint8_t>& bytes) {
        const auto path = dir.path() / "sibling.rdt";
        EXPECT_TRUE(platform::WriteFileAtomically(path, bytes));
        return datafile::OpenDataFile(path, true, *working, *image);
    }
    test::TempDir dir;
    std::unique_ptr<DataSet> working = makeDataSet(), image = makeDataSet();
};

// Every version imports in the edge-byte table; here the versions around the last gates open
// through the data file.
TEST_F(SiblingRefusal, K410RBIIFilesOpenAroundTheirLastGates) {
    auto in = testing::SampleSiblingData(Sibling::K410RBII);
    for (int v : {1231, 1293, 1294, 1295, 1297}) {
        test::ScriptedNotifier notes;
        EXPECT_TRUE(open(testing::WrapSiblingFile(v, testing::WriteSiblingBody(Sibling::K410RBII, v, *in)))) << v;
    }
}

// Friend marks reach the data set through the tree and the data file's open, private and
// group contacts alike.
TEST_F(SiblingRefusal, FriendMarksOfVESPRFilesAreKept) {
    auto in = testing::SampleSiblingData(Sibling::VE_SPR);
    // 70000 is past 65535, so an index cut to 16 bits would put that mark on entry 4464. The last
    // entry covers the end of the list.
    const std::size_t marked[] = {0, 7, 70000, in->RxContacts.size() - 1};
    for (std::size_t i : marked) {
        ContactData& c = in->RxContacts[i];
        c = in->RxContacts[0];
        c.ID = static_cast<int32_t>(i + 1);
        c.Call_Type = i == 7 ? 1 : 0;
        c.MyFriend = 1;
    }
    test::ScriptedNotifier notes;
    ASSERT_TRUE(open(testing::WrapSiblingFile(1243, testing::WriteSiblingBody(Sibling::VE_SPR, 1243, *in))));
    for (std::size_t i : marked) EXPECT_EQ(working->ContactDb[i].MyFriend, 1) << i;
    EXPECT_EQ(working->ContactDb[1].MyFriend, 0);
}

TEST_F(SiblingRefusal, TheMessageSaysWhichRefusalItWas) {
    using datafile::FileRefusal;
    auto k410 = testing::SampleSiblingData(Sibling::K410RB);
    auto unknown = testing::SampleSiblingData(Sibling::K410RB);
    unknown->Header.Model.assignUtf8WithNul("K999");
    auto otherVersion = testing::SampleSiblingData(Sibling::K410RB);
    otherVersion->Header.Version.assignUtf8WithNul("V103");
    auto file = testing::WrapSiblingFile(1296, testing::WriteSiblingBody(Sibling::K410RB, 1296, *k410));
    const auto cut = std::vector<uint8_t>(file.begin(), file.end() - 3);
    struct Case {
        const char* what;
        std::vector<uint8_t> file;
        std::string message;
    };
    // An unknown model counts as no data file at all, while a known model with another radio data
    // version gets a message that names both.
    const Case cases[] = {
        {"unknown model", testing::WrapSiblingFile(1296, testing::WriteSiblingBody(Sibling::K410RB, 1296, *unknown)),
         datafile::FileRefusalText(FileRefusal::NotADataFile)},
        {"another radio data version", testing::WrapSiblingFile(1296, testing::WriteSiblingBody(Sibling::K410RB, 1296, *otherVersion)),
         datafile::FileRefusalText(FileRefusal::UnknownVersion, "K410RB V103")},
        {"container cut short", cut, datafile::FileRefusalText(FileRefusal::CutShort)},
    };
    for (const Case& c : cases) {
        test::ScriptedNotifier notes;
        *image = *working;
        EXPECT_FALSE(open(c.file)) << c.what;
        EXPECT_TRUE(notes.saw(c.message)) << c.what;
    }
}

TEST(SiblingRefusalText, ARefusedValueIsNamedWithItsSection) {
    StandardTree tree;
    testing::TreeBuilder b(tree);
    // No file is involved: the tree holds one channel item whose Power is a word instead of a
    // number.
    b.item(b.section("Channel"), "CH", 3, "Power", "high");
    auto d = makeDataSet();
    test::ScriptedNotifier notes;
    EXPECT_FALSE(ApplyStandardTree(tree, *d));
    // Section, field and refused value appear in the expected text; the item's index, 3, does not.
    EXPECT_TRUE(notes.saw(GetLangText(99113, "OTHER") + "\r\n" + GetLangText(99163, "OTHER") + " Channel: Power \"high\""));
}

}  // namespace
}  // namespace vesparin::import
