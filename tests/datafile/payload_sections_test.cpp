// Golden bytes of payload sections, each written from an otherwise default data set.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "datafile/packed_blocks.h"
#include "datafile/payload_sections.h"
#include "datafile/reader_defaults.h"
#include "model/dataset.h"

namespace vesparin::datafile {
namespace {

using Bytes = std::vector<uint8_t>;

// Searches the three groups in turn and returns the first section with that number. An unknown
// number throws, so a mistyped case fails its test instead of being compared with another
// section's bytes.
const PayloadSection& section(int number) {
    for (auto group : {SettingsSections(), ListSections(), ClosingSections()})
        for (const auto& s : group)
            if (s.number == number) return s;
    throw std::out_of_range("no such section");
}

// Runs a single section into a fresh writer, so the result holds that section's bytes alone, with
// nothing of its neighbours. The context names the current file version; only the edition varies
// between cases.
Bytes write(int number, const DataSet& d, int edition = 0) {
    PayloadWriter w;
    PayloadContext c{kCurrentFileVersion, edition};
    section(number).write(w, d, c);
    return w.bytes();
}

// expected grows by one with each section visited, so a gap, a duplicate or a swap shows up at the
// first section out of place.
TEST(PayloadSections, SectionOrderIsTheFormatsOrder) {
    int expected = 1;
    for (auto group : {SettingsSections(), ListSections(), ClosingSections()})
        for (const auto& s : group) EXPECT_EQ(s.number, expected++) << s.name;
    // The loop alone would not notice sections missing from the end. Numbers 1 to 37 leave the
    // counter at 38.
    EXPECT_EQ(expected, 38);
}

// A golden shows only what its setup changed plus the reader defaults. Values wider than a byte
// are stored low byte first: 300 is 0x012C and appears as 0x2C, 0x01.
TEST(PayloadSections, GoldenBytes) {
    struct Case {
        const char* what;
        int section;
        int edition;
        std::function<void(DataSet&)> setup;
        Bytes expected;
    };
    const Case cases[] = {
        {"no status code", 4, 0, nullptr, {0x00}},
        {"start and end codes without tones", 5, 0,
         [](DataSet& d) { d.Header.FiveTone.InfoStart.ToneCount = d.Header.FiveTone.InfoEnd.ToneCount = 0; }, {0, 0}},
        {"no call code", 6, 0, nullptr, {0x00}},
        {"one-touch key 13 with only CallList 3", 14, 0, [](DataSet& d) { d.Header.OneKey.OneKeys[13].CallList = 3; },
         {0x01, 13, 1, 1, 1, 0x03, 0x00, 0, 0}},
        {"quick calls of kind 0 and 2", 12, 0,
         [](DataSet& d) {
             // Only the call of kind 2 stores its value: 02, then 0x102 as 02 01. The kinds 0 and
             // -1 each give a single 0 byte, and their values 5 and 7 are dropped, which makes 1 +
             // 3 + 1 + 1 = 6 bytes.
             d.Header.OneKey.Q_Call = {{{0, 5}, {2, 0x102}, {0, 0}, {-1, 7}}};
         },
         {0x00, 0x02, 0x02, 0x01, 0x00, 0x00}},
        {"channel 0 alone", 15, 0,
         [](DataSet& d) {
             // Every channel is cleared first so that the count of 1 does not depend on which
             // channels the defaults have in use.
             for (auto& c : d.Channels) c.Valid = 0;
             d.Channels[0].Valid = 1;
             // Stored as 438.5 * 100000 = 43850000 = 0x029D1910 in four bytes, after a two-byte
             // count and a two-byte slot number.
             d.Channels[0].RX_Fre = 438.5;
         },
         {0x01, 0x00, 0x00, 0x00, 0x10, 0x19, 0x9D, 0x02}},
        {"zone of 3 members", 17, 0,
         [](DataSet& d) {
             ZoneData& z = d.Zones[2];
             z.Valid = 1;
             // Only CHs members are written. The bytes run count 1, slot 2, member count 3 and
             // three words; the words 0 and 1 after them come from fields left at their defaults,
             // and the name closes the record.
             z.CHs = 3;
             z.CH_Index = {};
             z.CH_Index[0] = 5;
             z.CH_Index[1] = 9;
             z.CH_Index[2] = 300;
             z.ZoneName.assign(u"Z");
         },
         {0x01, 2, 3, 5, 0, 9, 0, 0x2C, 0x01, 0, 0, 1, 0, 'Z', 0}},
        {"scan list members interleave zone byte and channel word", 18, 0,
         [](DataSet& d) {
             ScanData& s = d.ScanLists[0];
             s.Valid = 1;
             s.Name.assign(u"S");
             s.CHs = 2;
             // Each member takes three bytes: zone 7 and then channel 0x105 as 05 01, followed by
             // 8 and 02 00.
             s.Zone_Index[0] = 7;
             s.CH_Index[0] = 0x105;
             s.Zone_Index[1] = 8;
             s.CH_Index[1] = 2;
         },
         {0x01, 0, 'S', 0, 0, 0, 0, 0, 0, 0, 0, 20, 30, 31, 31, 2, 7, 0x05, 0x01, 8, 0x02, 0x00}},
        {"call book entries with Num 7 and Num 0", 19, 0,
         [](DataSet& d) {
             d.CallBook[0].Valid = 1;
             d.CallBook[0].CallID.assign(u"01234567");
             // Num decides how many characters of CallID are stored, so the eighth digit of
             // 01234567 is cut off.
             d.CallBook[0].Num = 7;
             d.CallBook[0].CBName.assign(u"A");
             d.CallBook[1].Valid = 1;
             d.CallBook[1].CallID.assign(u"999");  // does not count: Num is 0
             // With Num 0 a single 0 byte stands where the digits would be, and the name follows
             // it directly.
             d.CallBook[1].Num = 0;
             d.CallBook[1].CBName.assign(u"B");
         },
         {0x02, 0, 7, '0', '1', '2', '3', '4', '5', '6', 'A', 0, 1, 0, 0, 'B', 0}},
        {"empty contacts, English edition", 20, 1, [](DataSet& d) { d.Contacts[0].Valid = 0; }, {0x01, 0, 0, 0}},
        {"empty contacts, other editions", 20, 0, [](DataSet& d) { d.Contacts[0].Valid = 0; }, {0x00, 0x00}},
        {"empty contact database", 21, 0, nullptr, {0x01, 0, 0, 0, 0}},
        {"group list cut before its negative member", 25, 0,
         [](DataSet& d) {
             GCallData& g = d.GroupLists[1];
             g.Valid = 1;
             g.G_Name.assign(u"G");
             g.G_Count = 4;
             g.ContactID[0] = 5;
             g.ContactID[1] = 7;
             // The first negative member ends the list: the stored count is 2 rather than 4, and
             // the 9 behind the -1 is lost with it.
             g.ContactID[2] = -1;
             g.ContactID[3] = 9;
         },
         {0x01, 1, 'G', 0, 2, 5, 0, 7, 0}},
        {"encryption code with one code set", 26, 0, [](DataSet& d) { d.EncryptCodes[4] = {0x1234, 0xFFFF}; },
         {0x01, 4, 0x34, 0x12, 0xFF, 0xFF}},
        {"auto-repeater offsets 0.0005 and 0.6", 27, 0,
         [](DataSet& d) {
             // 0.0005 is left out altogether, so the count is 1 and the only record is slot 2,
             // with 0.6 * 100000 = 60000 = 0x00EA60 in three bytes.
             d.AutoRepFreqs[1] = 0.0005;
             d.AutoRepFreqs[2] = 0.6;
         },
         {0x01, 2, 0x60, 0xEA, 0x00}},
        {"no roaming channel", 31, 0, [](DataSet& d) { for (auto& w : d.RoamChannels) w.Valid = 0; }, {0x00, 0x00}},
        {"roaming zone with members 4 and 9", 32, 0,
         [](DataSet& d) {
             // Count and slot take two bytes each here, where the zone case above has one byte for
             // each; the members 4 and 9 take one byte each.
             for (auto& other : d.RoamZones) other.Valid = 0;
             RomaZoneData& z = d.RoamZones[3];
             z.Valid = 1;
             z.Name.assign(u"R");
             z.RomaCH_Count = 2;
             z.RomaCH_Index[0] = 4;
             z.RomaCH_Index[1] = 9;
         },
         {0x01, 0x00, 0x03, 0x00, 'R', 0, 2, 4, 9}},
    };
    for (const auto& c : cases) {
        // New defaults for each case keep one setup from leaking into the next golden.
        auto d = MakeReaderDefaults();
        // Calling an empty std::function throws, so cases with a null setup must skip the call.
        if (c.setup) c.setup(*d);
        Bytes got = write(c.section, *d, c.edition);
        // resize would also pad a result that is too short with zeros, but the last expected byte
        // is 0x02, so such a result still fails.
        if (c.section == 15) got.resize(c.expected.size());  // the channel's fields follow
        EXPECT_EQ(got, c.expected) << c.what;
    }
}

TEST(PayloadSections, FixedSizesAndPrefixes) {
    auto d = MakeReaderDefaults();
    d->APRS.AprsTxFreq = 145.0;
    d->APRS.GpsTable.assign(u"/");
    d->APRS.GpsIcon.setBlank();
    d->ZoneBars[15].ZB_Number = 100000;  // more than the 2-byte field holds
    const Bytes aprs = write(30, *d);
    // Skips the section's first byte. 145.0 * 100000 = 14500000 = 0x00DD40A0, low byte first.
    EXPECT_EQ(Bytes(aprs.begin() + 1, aprs.begin() + 5), (Bytes{0xA0, 0x40, 0xDD, 0x00}));
    EXPECT_EQ(write(29, *d).size(), 60u + 1u);
    EXPECT_EQ(write(36, *d).size(), 16830u);
    const Bytes bars = write(37, *d);
    ASSERT_EQ(bars.size(), 192u);
    // 100000 is held at 65535. Wrapping it to 16 bits would leave 34464, the bytes A0 86.
    EXPECT_EQ(Bytes(bars.end() - 2, bars.end()), (Bytes{0xFF, 0xFF}));  // the nearest it holds
}

TEST(PayloadSections, FriendMarksBeyondTheCountAreNotWrittenAsStrayIndexes) {
    auto d = MakeReaderDefaults();
    // 70000 marks are more than a two-byte count can express, so the writer has to stop at 65535
    // indexes of three bytes each.
    for (int i = 0; i < 70000; ++i) {
        d->ContactDb[i].Valid = 1;
        d->ContactDb[i].MyFriend = 1;
    }
    const Bytes marks = write(22, *d);
    ASSERT_EQ(marks.size(), 2u + 65535u * 3u);
    EXPECT_EQ(Bytes(marks.begin(), marks.begin() + 2), (Bytes{0xFF, 0xFF}));

    PayloadReader r(marks);
    PayloadContext c;
    section(22).read(r, *d, c);
    // Reaching the end shows that the count and the indexes written agree; a count that had
    // wrapped would leave bytes unread.
    EXPECT_TRUE(r.atEnd());
    EXPECT_EQ(d->ContactDb[65534].MyFriend, 1);
    // This mark was set before the read, so a 0 here also shows that reading clears the marks the
    // section does not list.
    EXPECT_EQ(d->ContactDb[65535].MyFriend, 0);
}

// The sibling bodies' resets leave these texts one 0 and then blanks; the data file's, blank.
TEST(PayloadSections, EntriesNotInTheFileHoldBlankTexts) {
    auto d = MakeReaderDefaults();
    const Bytes emptyList{0};  // a count of 0
    // Each of these sections takes the single 0 byte as its whole content, so what the entries
    // hold afterwards comes from the section's reset.
    for (int number : {6, 9, 13, 17, 18, 25, 28}) {
        PayloadReader r(emptyList);
        PayloadContext c{kCurrentFileVersion, 0};
        section(number).read(r, *d, c);
    }
    // Compares the full width, so a text that starts with a 0 character fails even though it would
    // read as empty.
    const auto blanks = [](const auto& text) { return text.raw() == std::u16string(text.width, u' '); };
    EXPECT_TRUE(blanks(d->Header.FiveTone.Info[100].Tones));
    EXPECT_TRUE(blanks(d->Header.TwoTone.Inf[24].ToneShow));
    EXPECT_TRUE(blanks(d->Header.OneKey.S_Content.back().Content));
    EXPECT_TRUE(blanks(d->Zones.back().ZoneName));
    EXPECT_TRUE(blanks(d->ScanLists.back().Name));
    EXPECT_TRUE(blanks(d->GroupLists.back().G_Name));
    EXPECT_TRUE(blanks(d->TwoToneDecodes.back().ToneShow));
}

// Reading into fresh reader defaults skips clearing the contact database; that is only
// sound while those defaults are the cleared state.
TEST(PayloadSections, ReaderDefaultsHoldTheClearedContactDatabase) {
    auto fresh = MakeReaderDefaults();
    auto cleared = MakeReaderDefaults();
    for (std::size_t i = 0; i < cleared->ContactDb.size(); ++i) {
        ClearContact(cleared->ContactDb[i], static_cast<int>(i));
        // Set apart from ClearContact, so the comparison does not depend on that function touching
        // the mark.
        cleared->ContactDb[i].MyFriend = 0;
    }
    // memcmp compares padding bytes as well, and sizeof covers all entries only while ContactDb is
    // an array held inside the data set.
    EXPECT_EQ(std::memcmp(fresh->ContactDb.data(), cleared->ContactDb.data(), sizeof(fresh->ContactDb)), 0);
}

}  // namespace
}  // namespace vesparin::datafile
