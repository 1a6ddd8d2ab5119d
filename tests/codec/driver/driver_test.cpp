// The whole codec through its driver: a full data set there and back, what the transfer
// selection runs, and images the radio could hand back erased or damaged.
#include <gtest/gtest.h>

#include <random>

#include "../lists/codec_fixture.h"
#include "fixtures/full_data.h"
#include "model/app_options.h"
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

TEST_F(Driver, ConstEncodeTidiesACopyAndLeavesTheDataAsItWas) {
    test::FillFullDataSet(data(), 3, 10);
    data().Contacts[0].Valid = 0;  // the write moves every list contact down by one
    data().Channels[5].Call_ID = 1;
    auto before = makeDataSet();
    *before = data();
    ASSERT_TRUE(SetAllCommData(std::as_const(data()), image));
    EXPECT_EQ(data().Contacts[1].Code, before->Contacts[1].Code);
    EXPECT_EQ(data().Channels[5].Call_ID, 1);
    EXPECT_EQ(data().Contacts[0].Valid, 0);

    // The program's form tidies the data itself; both write the same image.
    CommImage viaWorkingCopy;
    PrepareDataForWrite(data());
    EXPECT_EQ(data().Channels[5].Call_ID, 0);
    EXPECT_EQ(data().Contacts[0].Code, before->Contacts[1].Code);
    ASSERT_TRUE(SetAllCommData(std::as_const(data()), viaWorkingCopy));
    EXPECT_EQ(test::FirstDifference(image, viaWorkingCopy), -1);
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
// Decoding may fail with a message but never crashes or reads outside the image.
TEST_F(Driver, BlankAndGarbageImagesDecodeWithoutHarm) {
    struct Fill {
        const char* name;
        int byte;  // -1: random
    };
    for (Fill f : {Fill{"erased", 0xFF}, Fill{"zero", 0x00}, Fill{"random", -1}}) {
        CommImage img;
        std::mt19937 gen(7);
        // The areas the decoders read, plus the whole first database bank.
        const std::pair<uint32_t, uint32_t> areas[] = {
            {0x800000, 0x20000}, {0xFC0000, 0x1000},  {0x1000000, 0x100000}, {0x1640000, 0x1000},
            {0x2140000, 0x4000}, {0x2480000, 0x1000}, {0x24C0000, 0x5000},   {0x2500000, 0x5000},
            {0x2540000, 0x80000}, {0x25C0000, 0x1000}, {0x2600000, 0x10000},  {0x2640000, 0x1000},
            {0x2680000, 0x20000}, {0x2900000, 0x1000}, {0x2940000, 0x1000},   {0x2980000, 0x20000},
            {0x4840000, 16},      {0x5500000, 0x40000}};
        for (auto [at, n] : areas)
            for (uint32_t i = 0; i < n; ++i) img.set(at + i, f.byte < 0 ? static_cast<uint8_t>(gen()) : f.byte);
        test::FillFullDataSet(data(), 1, 0);
        notes.clear();
        decode(img, data());  // the result may be a failure; it must not be a crash
        SUCCEED() << f.name;
    }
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
