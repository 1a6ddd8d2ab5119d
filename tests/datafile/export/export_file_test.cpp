// The K240RBE export: header, count table and records where the older layout puts them,
// and a failed export that says so and leaves nothing behind.
#include <gtest/gtest.h>

#include <bit>
#include <cstring>

#include "datafile/data_copies.h"
#include "datafile/export/export_file.h"
#include "datafile/export/old_records.h"
#include "datafile/legacy/record_forms.h"
#include "datafile/reader_defaults.h"
#include "model/dataset.h"
#include "platform/file_read.h"
#include "platform/lang_text.h"
#include "scripted_notifier.h"
#include "temp_dir.h"

namespace vesparin::datafile {
namespace {

// Builds one small data set, exports it in memory or to disk, and checks the bytes at fixed
// offsets of the older layout. The front of the file is a header, a count table and then the
// records, so these are found by counting forward. The contact area changes size with the edition,
// so the settings behind it are found by counting back from the end. exportData and settings
// supply the input, and the expected numbers in the tests follow from the values set there.
constexpr std::size_t kExportHeaderBytes = 12642;
// The start of the option block within the header: 14 header bytes, then blocks of 8189, 399 and
// 1096 bytes, which gives 9698. The option checks add their own byte offset to this.
constexpr std::size_t kOldOptionAt = 14 + 8189 + 399 + 1096;
constexpr std::size_t kCountsAt = kExportHeaderBytes;
// The count table takes 400 bytes and is read as 4-byte integers, so records begin at 12642 + 400
// = 13042.
constexpr std::size_t kRecordsAt = kCountsAt + 400;

// Copies the bytes instead of casting the pointer, because fields can sit at unaligned offsets
// such as 39 within the APRS block. The value is taken in the byte order of the host, and the
// caller must make sure that four bytes exist at the offset.
int32_t i32(const std::vector<uint8_t>& f, std::size_t at) {
    int32_t v;
    std::memcpy(&v, &f[at], 4);
    return v;
}
int16_t i16(const std::vector<uint8_t>& f, std::size_t at) {
    int16_t v;
    std::memcpy(&v, &f[at], 2);
    return v;
}
double f64(const std::vector<uint8_t>& f, std::size_t at) {
    double v;
    std::memcpy(&v, &f[at], 8);
    return v;
}

// Gives nearly every field under test a nonzero value, so a field that is dropped or misplaced
// shows up in the bytes. Used slots have gaps between them, which lets the tests tell a slot
// number from a position in the output. Changing a value here means changing the expected numbers
// in the tests.
std::unique_ptr<DataSet> exportData() {
    auto d = MakeReaderDefaults();
    for (int slot : {0, 1, 7, 8}) {
        d->Channels[slot].Valid = 1;
        d->Channels[slot].simplex = 3;
        d->Channels[slot].AprsUpKind = 0x11;
        d->Channels[slot].AprsUpDate = 0x22;
        d->Channels[slot].DigiAprsUpDate = 1;
        d->Channels[slot].DigiAprsUpNum = 4;
        d->Channels[slot].rec_only = 1;
    }
    d->RadioIds[2].Valid = 1;
    d->RadioIds[2].Code = 1234567;
    // Twenty letters, four more than the sixteen the older record keeps, so the export has to cut
    // the name after P.
    d->RadioIds[2].Name.assign(u"ABCDEFGHIJKLMNOPQRST");
    d->RadioIds[2].Reserved6.assign(u"x");
    // The three database entries begin as copies of the first default contact, and the loop then
    // sets their own ID, marks and call type. Entry 4 alone gets call type 1, which keeps it out
    // of the friend list although it is marked as a friend.
    d->ContactDb[3] = d->ContactDb[4] = d->ContactDb[9] = d->Contacts[0];
    for (int i : {3, 4, 9}) {
        d->ContactDb[i].ID = i + 1;
        d->ContactDb[i].Valid = 1;
        d->ContactDb[i].MyFriend = 1;
        d->ContactDb[i].Call_Type = i == 4 ? 1 : 0;
    }
    d->Header.Option.VhfAutoRep = 7;
    d->Header.Option.UhfAutoRep = 5;
    d->Header.Option.MeasurePeriod = 9;
    d->AutoRepFreqs[0] = 0.6;
    d->AutoRepFreqs[2] = 5.0;
    d->APRS.AprsTxFreq = 144.39;
    d->APRS.DigiUpId = 0x010203;
    d->Option2.StartZone1 = 12;
    d->Option2.LastHeardChanSet = 2;
    return d;
}

ExportSettings settings(bool english) {
    ExportSettings s;
    s.bandSet = 3;
    s.englishEdition = english;
    s.rxLimits = {136.0, 174.0, 400.0, 480.0};
    return s;
}

TEST(Export, HeaderAndCountTableHaveTheOlderLayout) {
    auto d = exportData();
    for (bool english : {false, true}) {
        const auto f = *MakeExportFile(*d, settings(english));
        EXPECT_EQ(std::string(f.begin(), f.begin() + 8), std::string("K240RBE ", 8));
        EXPECT_EQ(i16(f, 8), 3);
        EXPECT_EQ(std::string(f.begin() + 10, f.begin() + 14), "V102");
        const uint8_t packed = english ? 1 : 0;
        // The third and fourth of these five option bytes follow the edition and the others stay
        // 1, which is why both editions are run through the same check.
        EXPECT_EQ(std::vector<uint8_t>(f.begin() + kOldOptionAt + 235, f.begin() + kOldOptionAt + 240),
                  (std::vector<uint8_t>{1, 1, packed, packed, 1}));
        EXPECT_EQ(f[kOldOptionAt + 206], 0) << "VhfAutoRep is not carried";
        EXPECT_EQ(f[kOldOptionAt + 205], 5) << "UhfAutoRep is";
        EXPECT_EQ(f[kOldOptionAt + 221], 9);
        // Entry 0 counts the four used channels and entry 1 the single radio ID.
        EXPECT_EQ(i32(f, kCountsAt + 0), 4);
        EXPECT_EQ(i32(f, kCountsAt + 4), 1);
        EXPECT_EQ(i32(f, kCountsAt + 6 * 4), 3);
    }
}

TEST(Export, UsedChannelsAndRadioIdsAreWrittenAsOlderRecordsInSlotOrder) {
    const auto f = *MakeExportFile(*exportData(), settings(false));
    const int slots[] = {0, 1, 7, 8};
    for (int k = 0; k < 4; ++k) {
        const std::size_t at = kRecordsAt + static_cast<std::size_t>(k) * exporter::kOldChannelBytes;
        // Records are packed without gaps but carry the slot number counted from 1: slots 0, 1, 7
        // and 8 appear as 1, 2, 8 and 9.
        EXPECT_EQ(i16(f, at), slots[k] + 1);
        EXPECT_EQ(f[at + 117], 3) << "simplex";
        EXPECT_EQ(f[at + 118], 1) << "DigiAprsUpDate";
        EXPECT_EQ(f[at + 119], 4) << "DigiAprsUpNum";
        // The source channels also have AprsUpKind, AprsUpDate and rec_only set to nonzero values,
        // and none of them may show up in the rest of the record.
        for (std::size_t b = 120; b < exporter::kOldChannelBytes; ++b) ASSERT_EQ(f[at + b], 0) << b;
    }
    // Radio IDs follow directly after the four channel records. The one in slot 2 is numbered 3,
    // and its name fills bytes 10 to 25.
    const std::size_t id = kRecordsAt + 4 * exporter::kOldChannelBytes;
    EXPECT_EQ(i16(f, id), 3);
    EXPECT_EQ(i32(f, id + 4), 1234567);
    EXPECT_EQ(std::string(f.begin() + id + 10, f.begin() + id + 26), "ABCDEFGHIJKLMNOP");
    EXPECT_EQ(f[id + 26], 'x');  // the one-character text after the name
}

TEST(Export, TailHoldsFriendMarksLimitsOffsetsAprsAndStartSettings) {
    const auto f = *MakeExportFile(*exportData(), settings(true));
    // Each subtraction below steps back over one block, so the order of these steps is the reverse
    // of the order in the file.
    std::size_t at = f.size() - exporter::kOld106Bytes;
    EXPECT_EQ(f[at + 1], 12);
    EXPECT_EQ(f[at + 5], 2);
    at -= exporter::kOldAprsBytes;
    EXPECT_EQ(f[at + 44], 17);
    EXPECT_EQ(i32(f, at + 39), 0x010203);
    for (std::size_t b = 45; b < exporter::kOldAprsBytes; ++b) ASSERT_EQ(f[at + b], 0) << "APRS byte " << b;
    // Three offsets of 8 bytes each. The unused middle one still takes its place, so the value of
    // index 2 is found 16 bytes in.
    at -= 3 * 8;
    EXPECT_EQ(f64(f, at), 0.6);
    EXPECT_EQ(f64(f, at + 16), 5.0);
    at -= 4 * 8;
    EXPECT_EQ(f64(f, at), 136.0);
    EXPECT_EQ(f64(f, at + 24), 480.0);
    at -= 3 * 4;  // a count of two, then the slots of the private calls only
    // Friends are listed by slot counted from 0, unlike the numbers in the records, so entries 3
    // and 9 appear as 3 and 9.
    EXPECT_EQ(i32(f, at), 2);
    EXPECT_EQ(i32(f, at + 4), 3);
    EXPECT_EQ(i32(f, at + 8), 9);
}

TEST(Export, ContactsArePackedOnlyForTheEnglishEdition) {
    auto d = exportData();
    const auto records = *MakeExportFile(*d, settings(false));
    const auto packed = *MakeExportFile(*d, settings(true));
    const std::size_t contactsAt = kRecordsAt + 4 * exporter::kOldChannelBytes + exporter::kOldRadioIdBytes;
    // Contact 1 of the defaults is the one contact in use, then database entries 3, 4 and 9.
    EXPECT_EQ(i32(records, contactsAt), 1);
    // Unpacked records are 172 bytes each and numbered from 1: database entry 3 is the second
    // record with number 4, and entry 9 the fourth with number 10.
    EXPECT_EQ(i32(records, contactsAt + 172), 4);
    EXPECT_EQ(i32(records, contactsAt + 3 * 172), 10);
    // The packed form is two blocks, each led by a 4-byte length that does not count itself, so
    // the second length is found by skipping 4 bytes and the first block.
    const int32_t contacts = i32(packed, contactsAt);
    const int32_t database = i32(packed, contactsAt + 4 + static_cast<std::size_t>(contacts));
    EXPECT_GT(contacts, 6);
    EXPECT_GT(database, 3 * 6);
    // Taking the four 172-byte records from one file, and both blocks with their 8 length bytes
    // from the other, must leave equal sizes: the edition changes the size of nothing else.
    EXPECT_EQ(records.size() + 8 + static_cast<std::size_t>(contacts + database), packed.size() + 4 * 172);
}

TEST(Export, SuccessAndFailureAreReportedAndTheDataStaysUnsaved) {
    test::ScriptedNotifier notes;
    test::TempDir dir;
    auto working = exportData();
    auto image = MakeReaderDefaults();
    ASSERT_TRUE(IsDataChanged(*working, *image));

    EXPECT_TRUE(ExportFile(dir / "out.dat", *working, settings(false)));
    EXPECT_TRUE(notes.saw("Export File OK"));
    const auto written = platform::ReadWholeFile(dir / "out.dat");
    ASSERT_TRUE(written);
    EXPECT_EQ(std::vector<uint8_t>(written->begin(), written->end()), *MakeExportFile(*working, settings(false)));
    EXPECT_TRUE(IsDataChanged(*working, *image)) << "an export is not a save";

    notes.clear();
    // The parent folder does not exist, so the file cannot be created, and the last check makes
    // sure the export did not create the folder either.
    EXPECT_FALSE(ExportFile(dir / "no such folder" / "out.dat", *working, settings(false)));
    EXPECT_TRUE(notes.saw(GetLangText(99113, "OTHER")));
    EXPECT_FALSE(notes.saw("Export File OK"));
    EXPECT_FALSE(std::filesystem::exists(dir / "no such folder"));
}

}  // namespace
}  // namespace vesparin::datafile
