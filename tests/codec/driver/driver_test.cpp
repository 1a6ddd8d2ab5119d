// The whole codec through its driver: a full data set there and back, what the transfer
// selection runs, and images the radio could hand back erased or damaged.
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "../lists/codec_fixture.h"
#include "fixtures/full_data.h"
#include "model/app_options.h"
#include "model/conv/radio_text.h"
#include "platform/lang_text.h"
#include "radio/codec/block_marks.h"
#include "radio/codec/driver.h"

namespace vesparin {
namespace {

class Driver : public test::CodecFixture {
protected:
    Driver() : savedOptions_(AppOptions()) {
        AppOptions().CommObjSel = {1, 1};
        AppOptions().ExtFlags[5] = 1;
    }
    ~Driver() override { AppOptions() = savedOptions_; }

    bool decode(const CommImage& from, DataSet& into) {
        CodecState().CommDecodeOk = true;
        return GetAllCommData(from, into);
    }

    std::unique_ptr<DataSet> decoded = makeDataSet();

private:
    AppOptionsData savedOptions_;
};

TEST_F(Driver, FullDataSetRoundTrips) {
    test::FillFullDataSet(data(), 11, 4000);
    ASSERT_TRUE(SetAllCommData(std::as_const(data()), image)) << (notes.texts().empty() ? "" : notes.texts()[0]);
    // A read keeps the VFO rows' names, which the radio does not send back.
    decoded->Channels[kVfoAEntry].Name = data().Channels[kVfoAEntry].Name;
    decoded->Channels[kVfoBEntry].Name = data().Channels[kVfoBEntry].Name;
    ASSERT_TRUE(decode(image, *decoded)) << (notes.texts().empty() ? "" : notes.texts()[0]);

    // Everything the radio holds came back: encoding what was read gives the same image.
    CommImage again;
    ASSERT_TRUE(SetAllCommData(std::as_const(*decoded), again));
    EXPECT_EQ(test::FirstDifference(image, again), -1);
    EXPECT_EQ(image.marks(), again.marks());

    // And it came back as the values that went out.
    const DataSet& a = data();
    const DataSet& b = *decoded;
    for (size_t k = 0; k < a.ContactDb.size(); k += 97) {
        ASSERT_EQ(a.ContactDb[k].Valid, b.ContactDb[k].Valid) << k;
        if (!a.ContactDb[k].Valid) continue;
        EXPECT_EQ(a.ContactDb[k].Code, b.ContactDb[k].Code);
        EXPECT_EQ(a.ContactDb[k].MyFriend, b.ContactDb[k].MyFriend);
        EXPECT_EQ(a.ContactDb[k].Remarks.value(), b.ContactDb[k].Remarks.value());
    }
    for (int j = 0; j < kContactCount; j += 37) {
        EXPECT_EQ(a.Contacts[j].Code, b.Contacts[j].Code);
        EXPECT_EQ(a.Contacts[j].Name.value(), b.Contacts[j].Name.value());
    }
    for (int i = 0; i < kChannelCount; i += 13) EXPECT_EQ(a.Channels[i].Call_ID, b.Channels[i].Call_ID) << i;
    EXPECT_EQ(a.Header.Option.OptFlags1, b.Header.Option.OptFlags1);
    EXPECT_EQ(a.Header.Option.OptFlags2, b.Header.Option.OptFlags2);
    EXPECT_EQ(a.Header.Option.VfoScanFreq, b.Header.Option.VfoScanFreq);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(a.Option2.ExtraFreq[i], b.Option2.ExtraFreq[i], 1e-9);
    EXPECT_EQ(a.APRS.AprsTxText.value(), b.APRS.AprsTxText.value());
    EXPECT_EQ(a.APRS.DigiUpChan, b.APRS.DigiUpChan);
    EXPECT_EQ(a.Header.FiveTone.Info[100].Tones.value(), b.Header.FiveTone.Info[100].Tones.value());
    EXPECT_EQ(a.Header.DTMF.Stun.Code.value(), b.Header.DTMF.Stun.Code.value());
    EXPECT_EQ(a.Header.Alert.AlertContact.Code, b.Header.Alert.AlertContact.Code);
    EXPECT_EQ(a.Header.OneKey.OneKeys[17].CallList, b.Header.OneKey.OneKeys[17].CallList);
    EXPECT_EQ(a.RoamZones[63].RomaCH_Count, b.RoamZones[63].RomaCH_Count);
    EXPECT_TRUE(notes.messages().empty());
}

// Whether two arrays of plain records hold the same bytes.
template <class T, size_t N>
bool sameBytes(const std::array<T, N>& a, const std::array<T, N>& b) {
    return std::memcmp(a.data(), b.data(), sizeof a) == 0;
}

TEST_F(Driver, ConstEncodeLeavesTheDataAsItWasAndWritesWhatThePreparedDataWould) {
    struct Case {
        const char* name;
        bool compactContacts;  // whether the write must also move contacts (the copying path)
    };
    for (Case c : {Case{"group lists only", false}, Case{"contacts too", true}}) {
        SCOPED_TRACE(c.name);
        test::FillFullDataSet(data(), 3, 10);
        if (c.compactContacts) data().Contacts[0].Valid = 0;  // every list contact moves down
        data().Channels[5].Call_ID = 1;
        // Group lists that break the rules the radio stores them by.
        GCallData& cut = data().GroupLists[2];
        cut.Valid = 1, cut.G_Count = 3;
        cut.ContactID[0] = 4, cut.ContactID[1] = -1, cut.ContactID[2] = 6;
        GCallData& empty = data().GroupLists[3];
        empty.Valid = 1, empty.G_Count = 0;
        auto before = makeDataSet();
        *before = data();

        image = CommImage{};
        ASSERT_TRUE(SetAllCommData(std::as_const(data()), image));
        EXPECT_TRUE(sameBytes(data().GroupLists, before->GroupLists));
        EXPECT_TRUE(sameBytes(data().Contacts, before->Contacts));
        EXPECT_TRUE(sameBytes(data().Channels, before->Channels));

        // The program's form tidies the data itself, and the tidied data writes the same image.
        PrepareDataForWrite(data());
        EXPECT_EQ(data().GroupLists[2].G_Count, 1);
        EXPECT_EQ(data().GroupLists[3].Valid, 0);
        EXPECT_EQ(data().Channels[5].Call_ID, c.compactContacts ? 0 : 1);
        CommImage viaPrepared;
        ASSERT_TRUE(SetAllCommData(std::as_const(data()), viaPrepared));
        EXPECT_EQ(test::FirstDifference(image, viaPrepared), -1);
        EXPECT_EQ(image.marks(), viaPrepared.marks());
    }
}

struct SelectionCase {
    const char* name;
    std::array<int16_t, 2> sel;
    bool listWritten, dbWritten, settingsWritten;
};

class DriverSelection : public Driver, public ::testing::WithParamInterface<SelectionCase> {};

TEST_P(DriverSelection, RunsOnlyWhatIsSelected) {
    const SelectionCase& c = GetParam();
    test::FillFullDataSet(data(), 5, 20);
    data().CallBook[0].Valid = 0;  // the call book is compacted whatever is selected
    AppOptions().CommObjSel = c.sel;
    PrepareDataForWrite(data());
    EXPECT_EQ(data().CallBook[0].Valid, 1);
    ASSERT_TRUE(SetAllCommData(std::as_const(data()), image));
    EXPECT_EQ(image.mark(0x2680000 / 16) != 0, c.listWritten);    // first list record
    EXPECT_EQ(image.mark(0x4800000 / 16) != 0, c.listWritten);    // list ID table
    EXPECT_EQ(image.mark(0x4840000 / 16) != 0, c.dbWritten);      // database header
    EXPECT_EQ(image.mark(0x5500000 / 16) != 0, c.dbWritten);
    EXPECT_EQ(image.mark(0x2500000 / 16) != 0, c.settingsWritten);
    EXPECT_EQ(image.mark(0x800000 / 16) != 0, c.settingsWritten); // first channel

    // Decoding the selection touches only it.
    auto d = makeDataSet();
    *d = data();
    for (auto& ct : d->Contacts) ct.Name.assign(u"untouched");
    d->ContactDb[0].Name.assign(u"untouched");
    d->Header.Option.TOT = 999;
    ASSERT_TRUE(decode(image, *d));
    EXPECT_EQ(d->Contacts[0].Name.value() == u"untouched", !c.listWritten);
    EXPECT_EQ(d->ContactDb[0].Name.value() == u"untouched", !c.dbWritten);
    EXPECT_EQ(d->Header.Option.TOT == 999, !c.settingsWritten);
}

const SelectionCase kSelections[] = {
    {"both", {1, 1}, true, true, true},
    {"database_only", {1, 0}, false, true, false},
    {"other_data_only", {0, 1}, true, false, true},
    {"nothing", {0, 0}, false, false, false},
};
INSTANTIATE_TEST_SUITE_P(Selections, DriverSelection, ::testing::ValuesIn(kSelections),
                         [](const auto& info) { return std::string(info.param.name); });

// A character the radio-text code page cannot hold is written as '?', and the user is told
// once per encode however many there are; the encode still succeeds.
TEST_F(Driver, UnmappableCharactersAreWrittenAsAQuestionMarkWithOneNotice) {
    struct Case {
        const char* name;
        RadioTextRule rule;
        std::u16string text;
        std::vector<uint8_t> stored;
        bool told;
    };
    const Case cases[] = {
        {"Latin-1 edition", {platform::kCodePageWestern, true}, u"A\u0100B", {'A', '?', 'B', 0}, true},
        {"code page 1252", {platform::kCodePageWestern, false}, u"A\u4E2DB", {'A', '?', 'B', 0}, true},
        {"code page 936", {platform::kCodePageGbk, false}, u"A\u4E2DB", {'A', 0xD6, 0xD0, 'B'}, false},
    };
    const RadioTextRule saved = CurrentRadioTextRule();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetRadioTextRule(c.rule);
        test::FillFullDataSet(data(), 9, 0);
        for (int i : {0, 1, 2}) data().Channels[i].Name.assign(c.text);
        data().Zones[0].ZoneName.assign(c.text);
        image = CommImage{};
        notes.clear();
        EXPECT_TRUE(SetAllCommData(std::as_const(data()), image));
        EXPECT_EQ(bytes(0x800000 + 35, 4), c.stored);
        EXPECT_EQ(notes.messages().size(), c.told ? 1u : 0u);
        if (c.told) {
            EXPECT_EQ(notes.texts()[0], GetLangText(2010, "OTHER"));
        }
    }
    SetRadioTextRule(saved);
}

TEST_F(Driver, OneFailingEncoderFailsTheWriteAndTheOthersStillRun) {
    test::FillFullDataSet(data(), 9, 0);
    data().Header.Option.TOT = 256;
    EXPECT_FALSE(SetAllCommData(std::as_const(data()), image));
    EXPECT_FALSE(CodecState().CommEncodeOk);
    EXPECT_TRUE(notes.saw("SetCommDataByOptionError"));
    EXPECT_EQ(notes.messages().size(), 1u);
    EXPECT_NE(image.mark(0x24C1080 / 16), 0);  // DTMF, after the failing encoder
}

TEST_F(Driver, ContactIdOutsideTheTableIsRefused) {
    test::FillFullDataSet(data(), 9, 0);
    data().Contacts[3].Code = 90000000;
    EXPECT_FALSE(SetAllCommData(std::as_const(data()), image));
    EXPECT_FALSE(notes.messages().empty());
}

// Images a radio could return: erased (all 0xFF), never written (all 0x00), random bytes.
// Each reads or ends in the failing decoder's one message; a failure leaves the working copy
// as it was.
TEST_F(Driver, BlankAndGarbageImagesDecodeWithoutHarm) {
    struct Fill {
        const char* name;
        int byte;              // -1: random
        const char* failure;   // the message that begins the one text shown; nullptr: reads
    };
    const Fill fills[] = {
        {"erased", 0xFF, "GetPersonFromCommData_Error:0---2580000"},  // every ID used, none numeric
        {"zero", 0x00, nullptr},
        {"random", -1, "GetPersonFromCommData_Error:"},
    };
    // The areas the decoders read, plus the whole first database bank.
    const std::pair<uint32_t, uint32_t> areas[] = {
        {0x800000, 0x20000}, {0xFC0000, 0x1000},  {0x1000000, 0x100000}, {0x1640000, 0x1000},
        {0x2140000, 0x4000}, {0x2480000, 0x1000}, {0x24C0000, 0x5000},   {0x2500000, 0x5000},
        {0x2540000, 0x80000}, {0x25C0000, 0x1000}, {0x2600000, 0x10000},  {0x2640000, 0x1000},
        {0x2680000, 0x20000}, {0x2900000, 0x1000}, {0x2940000, 0x1000},   {0x2980000, 0x20000},
        {0x4840000, 16},      {0x5500000, 0x40000}};
    auto before = makeDataSet();
    for (const Fill& f : fills) {
        SCOPED_TRACE(f.name);
        CommData().clear();
        std::mt19937 gen(7);
        for (auto [at, n] : areas)
            for (uint32_t i = 0; i < n; ++i) CommData().set(at + i, f.byte < 0 ? static_cast<uint8_t>(gen()) : f.byte);
        test::FillFullDataSet(workingCopy(), 1, 0);
        *before = workingCopy();
        notes.clear();
        CodecState().CommDecodeOk = true;
        const bool read = GetAllCommData();
        if (!f.failure) {
            EXPECT_TRUE(read);
            EXPECT_TRUE(notes.messages().empty()) << notes.texts()[0];
            continue;
        }
        EXPECT_FALSE(read);
        ASSERT_EQ(notes.messages().size(), 1u);
        EXPECT_EQ(notes.texts()[0].rfind(f.failure, 0), 0u) << notes.texts()[0];
        EXPECT_TRUE(sameBytes(workingCopy().Channels, before->Channels));
        EXPECT_TRUE(sameBytes(workingCopy().Contacts, before->Contacts));
        EXPECT_TRUE(sameBytes(workingCopy().GroupLists, before->GroupLists));
        EXPECT_EQ(std::memcmp(&workingCopy().Header, &before->Header, sizeof before->Header), 0);
    }
    CommData().clear();
}

TEST_F(Driver, DatabaseCountBeyondTheImageEndsInAMessage) {
    // A header claiming the whole database over banks full of text bytes: every record reads
    // as the longest one, and the stream runs past the last bank.
    image.setU32(0x4840000, kContactDbCount);
    for (uint32_t bank = 0x5500000; bank < CommImage::kSize; bank += 0x40000) image.fill(bank, 100000, 0x41);
    AppOptions().CommObjSel = {1, 0};
    EXPECT_FALSE(decode(image, data()));
    EXPECT_TRUE(notes.saw("GetContactFromCommData_Error:"));
}

}  // namespace
}  // namespace vesparin
