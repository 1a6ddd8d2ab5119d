// Loading files of the legacy layout: counted and whole lists, the older header variant,
// the format flags, and the hand-over of older K240RBE files.
#include <gtest/gtest.h>

#include "../populated_data.h"
#include "../support/legacy_file_writer.h"
#include "datafile/data_file.h"
#include "datafile/legacy/legacy_loader.h"
#include "datafile/legacy/record_forms.h"
#include "datafile/reader_defaults.h"
#include "platform/atomic_file.h"
#include "platform/lang_text.h"
#include "scripted_notifier.h"
#include "temp_dir.h"

namespace vesparin::datafile {
namespace {

using legacy::FormatFlags;
using test::LegacyFileForm;

// Comparing records by their file bytes covers each field the file stores, without needing a
// comparison for each record type.
template <class T> std::vector<uint8_t> formOf(const T& record) {
    PayloadWriter w;
    legacy::WriteForm(w, record);
    return w.take();
}

// Entries in use must come back whole; every other entry must be unused.
template <class Rec> void expectSameUsedEntries(std::span<const Rec> loaded, std::span<const Rec> source,
                                                const char* list) {
    // The loop runs over source, so loaded must be at least as long.
    for (std::size_t i = 0; i < source.size(); ++i) {
        // Only a Valid above 0 means in use. An unused entry may come back with 0 or a negative
        // value, hence the LE below.
        if (source[i].Valid > 0) EXPECT_EQ(formOf(loaded[i]), formOf(source[i])) << list << " " << i;
        else EXPECT_LE(loaded[i].Valid, 0) << list << " " << i;
    }
}

// Returns the data set even when the load did not go as expected. The EXPECT only records the
// failure, so callers go on to their own checks.
std::unique_ptr<DataSet> load(const std::vector<uint8_t>& file, bool expectOk = true) {
    auto out = MakeReaderDefaults();
    EXPECT_EQ(LoadLegacyDataFile("legacy.dat", file, *out), expectOk);
    return out;
}

class CountedFile : public ::testing::TestWithParam<FormatFlags> {};

TEST_P(CountedFile, LoadsEveryListIntoTheSlotsItCameFrom) {
    test::ScriptedNotifier notes;
    auto src = test::PopulatedDataSet(300);
    // The first value is the record number, counted from 1: 201 for slot 200.
    src->CallRecords[1][200] = {201, 1, 555, {}, 2020, 1, 2, 3, 4, 5, 66, {}};
    src->LegacyListA[4000].Valid = 1;
    src->LegacyListB[4000].Valid = 1;
    // The list gets its full length before one entry is written by index.
    src->LegacyBytesB.assign(kLegacyEntryCount, {});
    src->LegacyBytesB[4000] = {1, 2, 3, 4};
    src->MessageLists[2][5].Valid = 1;
    src->MessageLists[2][5].Context.assignWithNul(u"old message");
    src->Header.FiveTone.UncodeTones2.assignWithNul(u"7654321");
    src->Option2.StartZone2 = 9;
    // The older group layout has fewer member slots, so the source counts are cut to what such a
    // file can give back. Group list 25 then returns with 14 members instead of 64.
    if (GetParam().GroupListNewLayout != 1)
        for (auto& g : src->GroupLists) g.G_Count = std::min<int16_t>(g.G_Count, kOldGroupMemberSlots);

    auto out = load(test::WriteLegacyFile(*src, {GetParam()}));
    const DataSet& d = *out;
    // The loader itself is silent on success; the "Load File OK" text belongs to OpenDataFile.
    EXPECT_TRUE(notes.messages().empty());
    expectSameUsedEntries<CHData>(d.Channels, src->Channels, "channel");
    expectSameUsedEntries<PersonData>(d.RadioIds, src->RadioIds, "radio ID");
    expectSameUsedEntries<ZoneData>(d.Zones, src->Zones, "zone");
    expectSameUsedEntries<ScanData>(d.ScanLists, src->ScanLists, "scan list");
    expectSameUsedEntries<CBData>(d.CallBook, src->CallBook, "call book");
    expectSameUsedEntries<CallRecordData>(d.CallRecords[1], src->CallRecords[1], "call record");
    expectSameUsedEntries<PreSMSData>(d.MessageLists[2], src->MessageLists[2], "message");
    expectSameUsedEntries<PreSMSData>(d.Messages, src->Messages, "prefab message");
    expectSameUsedEntries<FMData>(d.FM, src->FM, "FM");
    // Contacts are compared at four slots only, by use and name. The whole-file test below
    // compares the file form of the first 200.
    for (int i : {0, 4, 9996, 9999}) {
        const bool used = src->Contacts[i].Valid > 0;
        // Compares whether the entries are in use and not the Valid values, since unused can be 0
        // or negative.
        EXPECT_EQ(d.Contacts[i].Valid > 0, used) << i;
        if (used) { EXPECT_EQ(d.Contacts[i].Name.value(), src->Contacts[i].Name.value()); }
    }
    // The data set was populated with 300 database entries, so 299 is the last one filled and 300
    // must come back unused.
    EXPECT_EQ(d.ContactDb[299].Code, src->ContactDb[299].Code);
    EXPECT_EQ(d.ContactDb[300].Valid, 0);
    EXPECT_EQ(d.LegacyListA[4000].Valid, 1);
    EXPECT_EQ(d.LegacyBytesB[4000], (std::vector<uint8_t>{1, 2, 3, 4}));
    EXPECT_EQ(d.GroupLists[25].Valid, 1);
    EXPECT_EQ(d.GroupLists[25].G_Name.value(), u"Group list 25");
    EXPECT_EQ(d.GroupLists[25].G_Count, GetParam().GroupListNewLayout == 1 ? 64 : 14);
    EXPECT_EQ(d.EncryptCodes[3].Code_N, 0x1234);
    EXPECT_EQ(d.AutoRepFreqs[249], 12.5);
    EXPECT_EQ(d.TwoToneDecodes[7].ToneShow.value(), u"decode");
    EXPECT_EQ(d.ToneTip.Tone[2][4].Freq, 1200);
    EXPECT_EQ(d.GpsExampleText.value(), u"$GPRMC,example");
    EXPECT_EQ(d.Option2.StartZone2, 9);
    EXPECT_EQ(d.Header.FiveTone.UncodeTones2.value(), u"7654321");
    EXPECT_EQ(d.Header.Option.Start_Char.value(), u"HELLO");
}

// The last flag stays 1, which keeps the lists counted. The first stays 1 too, so the scan
// priorities are not renumbered and the scan lists can be compared byte for byte with the source.
INSTANTIATE_TEST_SUITE_P(Flags, CountedFile,
                         ::testing::Values(FormatFlags{1, 1, 0, 0, 1}, FormatFlags{1, 1, 1, 1, 1},
                                           FormatFlags{1, 0, 1, 0, 1}));

TEST(LegacyCounted, StoredRecordsGoBackToTheSlotsTheirNumbersName) {
    auto src = MakeReaderDefaults();
    // The file holds three channel records, numbered 2, 5 and 9. Each frequency is 400 plus its
    // slot, so a record put back by position instead of number would be noticed.
    for (int slot : {1, 4, 8}) {
        src->Channels[slot].Valid = 1;
        src->Channels[slot].RX_Fre = 400.0 + slot;
    }
    src->Header.Info.Model.assign(u"VESPARIN");
    src->Header.Info.Version.assign(u"V101");
    auto out = load(test::WriteLegacyFile(*src, {}));
    for (int i = 0; i < kChannelEntries; ++i) {
        const bool used = i == 1 || i == 4 || i == 8;
        EXPECT_EQ(out->Channels[i].Valid > 0, used) << i;
        // The number is expected in the unused slots too, although the file has no record for
        // them.
        EXPECT_EQ(out->Channels[i].ID, i + 1);
        if (used) { EXPECT_EQ(out->Channels[i].RX_Fre, 400.0 + i); }
    }
}

TEST(LegacyCounted, OlderPriorityNumberingAndOlderOwnIdAreConverted) {
    auto src = MakeReaderDefaults();
    src->Header.Info.Model.assign(u"VESPARIN");
    src->Header.Info.Version.assign(u"V100");
    src->ScanLists[2].Valid = 1;
    // With the first flag at 0, a priority of 5 is read as 6, while 0 stays 0: only a priority
    // that is set moves up by one.
    src->ScanLists[2].ScanSet.Scn_PriorityCH1 = 5;
    src->ScanLists[2].ScanSet.Scn_PriorityCH2 = 0;
    // The newer own-ID field is left empty, so the loader has to fill it from the older
    // UncodeTones.
    src->Header.FiveTone.UncodeTones2.setNulEmpty();
    src->Header.FiveTone.UncodeTones.assign(u"123");
    auto out = load(test::WriteLegacyFile(*src, {FormatFlags{0, 1, 0, 0, 1}}));
    EXPECT_EQ(out->ScanLists[2].ScanSet.Scn_PriorityCH1, 6);
    EXPECT_EQ(out->ScanLists[2].ScanSet.Scn_PriorityCH2, 0);
    EXPECT_EQ(out->Header.FiveTone.UncodeTones2.value(), u"123");
    // The source text was assigned without a 0, so the one at index 3, right after "123", has to
    // come from the conversion.
    EXPECT_EQ(out->Header.FiveTone.UncodeTones2.chars[3], u'\0');

    // The same data with the first flag at 1: the priority must come back as it was stored.
    auto current = load(test::WriteLegacyFile(*src, {FormatFlags{1, 1, 0, 0, 1}}));
    EXPECT_EQ(current->ScanLists[2].ScanSet.Scn_PriorityCH1, 5);
}

TEST(LegacyCounted, OlderHeaderVariantIsRecognisedByItsLength) {
    auto src = test::PopulatedDataSet(10);
    src->Header.Info.Version.assign(u"V101");
    LegacyFileForm form;
    form.olderHeader = true;
    auto file = test::WriteLegacyFile(*src, form);
    // The resize below may only add bytes. Were the file already longer, it would cut off records
    // instead.
    ASSERT_LT(file.size(), legacy::kOlderVariantFileBytes);
    file.resize(legacy::kOlderVariantFileBytes, 0);  // what follows the last record is not read
    auto out = load(file);
    EXPECT_EQ(out->Header.FiveTone.UncodeTones2.value(), u"12345");
    EXPECT_EQ(out->Header.Option.Start_Char.value(), u"HELLO");
    EXPECT_EQ(out->Channels[13].Name.value(), u"Chan 1");

    // The same header one byte shorter is read as the current header, and refused.
    file.pop_back();
    test::ScriptedNotifier notes;
    // The shorter file no longer has the length that selects the older header, so its bytes are
    // taken at the wrong places and the load must fail.
    load(file, false);
    EXPECT_TRUE(notes.saw(GetLangText(99113, "OTHER")));
}

TEST(LegacyWhole, EveryListIsReadWholeAndContactsMarkedForOutput) {
    auto src = test::PopulatedDataSet(50);
    // Cleared in the source, so the 1 expected after loading shows that the loader sets it for
    // whole files.
    src->Header.Option.ContactOutSetEn = 0;
    // The last slot of the database gets a copy of entry 7 with its own number, 499999 + 1. It
    // returns only if the list is read to its very end.
    src->ContactDb[499999] = src->ContactDb[7];
    src->ContactDb[499999].ID = 500000;
    for (auto& g : src->GroupLists) g.G_Count = std::min<int16_t>(g.G_Count, kOldGroupMemberSlots);
    // The last flag at 0 makes this a file of whole lists, with unused entries stored too. The
    // first two flags are 0 as well, which is why the group counts were cut above.
    const auto file = test::WriteLegacyFile(*src, {FormatFlags{0, 0, 1, 1, 0}});
    auto out = load(file);
    EXPECT_EQ(out->Header.Option.ContactOutSetEn, 1);
    expectSameUsedEntries<CHData>(out->Channels, src->Channels, "channel");
    // Only the first 200 contacts are compared; both spans are cut to the same length.
    expectSameUsedEntries<ContactData>(std::span<const ContactData>(out->Contacts.data(), 200),
                                       std::span<const ContactData>(src->Contacts.data(), 200), "contact");
    EXPECT_EQ(formOf(out->ContactDb[499999]), formOf(src->ContactDb[499999]));
    EXPECT_EQ(out->GroupLists[50].G_Count, 14);
    EXPECT_EQ(out->AutoRepFreqs[9], 0.6);
    // Whole files carry no encryption codes or second settings record: defaults stay.
    EXPECT_EQ(out->EncryptCodes[3].Code_N, 65535);
}

TEST(LegacyOpen, OpensThroughTheDataFileFlowAndSaysSo) {
    test::ScriptedNotifier notes;
    test::TempDir dir;
    auto src = test::PopulatedDataSet(10);
    ASSERT_TRUE(platform::WriteFileAtomically(dir / "old.dat", test::WriteLegacyFile(*src, {})));
    auto working = MakeReaderDefaults();
    auto image = MakeReaderDefaults();
    // With the second argument false the flow reports success and fills both copies; with true,
    // further down, it loads without a message.
    ASSERT_TRUE(OpenDataFile(dir / "old.dat", false, *working, *image));
    EXPECT_TRUE(notes.saw("Load File OK"));
    EXPECT_EQ(working->Channels[13].Name.value(), u"Chan 1");
    EXPECT_EQ(image->Channels[13].Name.value(), u"Chan 1");

    // Earlier messages are dropped, so the empty list below speaks for the second open alone.
    notes.clear();
    ASSERT_TRUE(OpenDataFile(dir / "old.dat", true, *working, *image));
    EXPECT_TRUE(notes.messages().empty());
}

TEST(LegacyOpen, OlderK240RBEFilesGoToTheRegisteredSiblingFormat) {
    test::ScriptedNotifier notes;
    auto src = MakeReaderDefaults();
    src->Header.Info.Model.assign(u"K240RBE");
    src->Header.Info.Version.assign(u"V102");
    const auto file = test::WriteLegacyFile(*src, {});

    auto out = MakeReaderDefaults();
    // No sibling format is registered yet, so the file is refused with the usual text.
    EXPECT_FALSE(LoadLegacyDataFile("k.dat", file, *out));
    EXPECT_TRUE(notes.saw(GetLangText(99113, "OTHER")));

    int loads = 0;
    // The first function decides by model whether the file belongs to the sibling format, the
    // second loads it. Its size check asks for more than the 14 bytes that the model and version
    // record takes.
    RegisterOldK240RBFormat({[](std::string_view model, std::string_view) { return model == "K240RBE"; },
                             [&](const std::filesystem::path&, std::span<const uint8_t> bytes, DataSet& image) {
                                 ++loads;
                                 image.Channels[0].Valid = 1;
                                 return bytes.size() > 14;
                             }});
    EXPECT_TRUE(LoadLegacyDataFile("k.dat", file, *out));
    // The sibling loader must run exactly once, and its result is what LoadLegacyDataFile returns.
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(out->Channels[0].Valid, 1);
    // The registration outlives this test while its second function refers to the local loads, so
    // it has to be emptied before the test returns.
    RegisterOldK240RBFormat({});
}

}  // namespace
}  // namespace vesparin::datafile
