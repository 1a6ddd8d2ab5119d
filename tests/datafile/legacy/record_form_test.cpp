// The record file form: byte counts as the layout gives them, and fields at their places.
#include <gtest/gtest.h>

#include <bit>
#include <cstring>

#include "datafile/legacy/legacy_layout.h"
#include "datafile/legacy/record_forms.h"

namespace vesparin::datafile::legacy {
namespace {

// Writes the record alone, so an index into the result is an offset within the record.
template <class T> std::vector<uint8_t> formOf(const T& record) {
    PayloadWriter w;
    WriteForm(w, record);
    return w.take();
}

struct SizeCase {
    const char* record;
    // A plain function pointer lets one table hold the size functions of different record types.
    std::size_t (*size)();
    std::size_t expected;
};

TEST(RecordForm, ByteCountsAreTheLayouts) {
    const SizeCase cases[] = {
        {"InfoData", FileFormSize<InfoData>, 14},
        {"FiveToneData", FileFormSize<FiveToneData>, 8189},
        {"DTMFData", FileFormSize<DTMFData>, 399},
        {"TwoToneData", FileFormSize<TwoToneData>, 1096},
        {"OptionData", FileFormSize<OptionData>, 239},
        {"AlertData", FileFormSize<AlertData>, 1212},
        {"OneKeyData", FileFormSize<OneKeyData>, 1492},
        {"CHData", FileFormSize<CHData>, 216},
        {"PersonData", FileFormSize<PersonData>, 37},
        {"ZoneData", FileFormSize<ZoneData>, 611},
        {"ScanData", FileFormSize<ScanData>, 298},
        {"CBData", FileFormSize<CBData>, 52},
        {"ContactData", FileFormSize<ContactData>, 172},
        {"CallRecordData", FileFormSize<CallRecordData>, 44},
        {"PreSMSData", FileFormSize<PreSMSData>, 306},
        {"FMData", FileFormSize<FMData>, 30},
        {"LegacyEntryData", FileFormSize<LegacyEntryData>, 46},
        {"OldGCallData", FileFormSize<OldGCallData>, 82},
        {"GCallData", FileFormSize<GCallData>, 297},
        {"EMGCode1Data", FileFormSize<EMGCode1Data>, 8},
        {"TwoToneDecodeData", FileFormSize<TwoToneDecodeData>, 53},
        {"ToneTipData", FileFormSize<ToneTipData>, 120},
        {"Option2Data", FileFormSize<Option2Data>, 148},
    };
    for (const auto& c : cases) EXPECT_EQ(c.size(), c.expected) << c.record;
    // The header is these seven records one after another, 12641 bytes in all. A changed size in
    // one of them moves the count table and the records that follow it.
    const std::size_t header = 14 + 8189 + 399 + 1096 + 239 + 1212 + 1492;
    EXPECT_EQ(header, kHeaderRecordBytes);
}

TEST(RecordForm, ChannelFieldsSitAtTheirOffsets) {
    CHData c{};
    // Two different bytes, so a swapped byte order would show: 02 comes first, then 01.
    c.ID = 0x0102;
    c.RX_Fre = 438.5;
    // -2 is stored as FE FF FF FF; the first and last of the four bytes are checked below.
    c.Call_ID = -2;
    c.Name.assign(u"Name16");
    c.simplex = 0x55;
    c.DigiAprsUpDate = 0x66;
    c.rec_only = 0x77;
    const auto b = formOf(c);
    ASSERT_EQ(b.size(), 216u);
    EXPECT_EQ(b[0], 0x02);
    EXPECT_EQ(b[1], 0x01);
    uint64_t bits = 0;
    // Copied with memcpy because offset 4 in a byte buffer gives no alignment for a 64-bit read.
    std::memcpy(&bits, &b[4], 8);
    EXPECT_EQ(std::bit_cast<double>(bits), 438.5);
    EXPECT_EQ(b[50], 0xFE);  // Call_ID, 32-bit little-endian
    EXPECT_EQ(b[53], 0xFF);
    // assign() adds no 0, so the 16-character name is filled up with blanks: six characters and
    // ten spaces.
    EXPECT_EQ(std::string(b.begin() + 92, b.begin() + 108), "Name16          ");
    EXPECT_EQ(b[117], 0x55);
    EXPECT_EQ(b[120], 0x66);
    EXPECT_EQ(b[129], 0x77);
}

TEST(RecordForm, FormatFlagsEndTheGeneralSettings) {
    OptionData o{};
    o.VhfAutoRep = 9;
    o.OptFlags2 = 0x31;
    // Five different values, so a flag stored out of order would be seen. They take bytes 234 to
    // 238, the last of the 239.
    SetFormatFlags(o, {1, 2, 3, 4, 5});
    const auto b = formOf(o);
    ASSERT_EQ(b.size(), 239u);
    EXPECT_EQ(b[206], 9);
    EXPECT_EQ(b[232], 0x31);
    EXPECT_EQ(std::vector<uint8_t>(b.begin() + 234, b.end()), (std::vector<uint8_t>{1, 2, 3, 4, 5}));
}

TEST(RecordForm, RecordsReadBackAsWritten) {
    ZoneData z{};
    z.ID = 7;
    z.Valid = 1;
    z.CHs = 2;
    z.CH_Index.fill(-1);
    // 3999 does not fit in one byte, and the -1 around it checks that negative entries survive as
    // well.
    z.CH_Index[1] = 3999;
    z.ZoneName.assignWithNul(u"Zone");
    // The reserved bytes are stored too, so a value there must come through the byte comparison
    // below.
    z.Reserved9[63] = 0xAB;
    const auto bytes = formOf(z);
    ZoneData back{};
    PayloadReader r(bytes);
    ReadForm(r, back);
    // Reading must use up exactly the bytes that writing produced, or the records after this one
    // in a file would be read from the wrong place.
    EXPECT_TRUE(r.atEnd());
    // Writing the record again compares the stored fields at once, including those not checked by
    // name.
    EXPECT_EQ(formOf(back), bytes);
    EXPECT_EQ(back.ZoneName.value(), u"Zone");
    EXPECT_EQ(back.CH_Index[1], 3999);
}

TEST(RecordForm, ByteArrayEntriesKeepTheirBytesAndRefuseBadDescriptors) {
    PayloadWriter w;
    WriteLegacyBytesEntry(w, {1, {9, 8, 7}});
    auto bytes = w.take();
    // The entry is 2 bytes of Valid, the descriptor, then the three data bytes.
    ASSERT_EQ(bytes.size(), 2 + kLegacyBytesDescriptor + 3);
    {
        PayloadReader r(bytes);
        const LegacyBytesEntry e = ReadLegacyBytesEntry(r);
        EXPECT_EQ(e.Valid, 1);
        EXPECT_EQ(e.Bytes, (std::vector<uint8_t>{9, 8, 7}));
    }
    auto twoDims = bytes;
    // Byte 2 is the low byte of the number of dimensions; only 1 is accepted.
    twoDims[2] = 2;
    auto tooLong = bytes;
    // Byte 4 is the low byte of the length, which now claims 4 bytes where 3 follow.
    tooLong[4] = 4;
    auto negative = bytes;
    // Byte 7 is the top byte of the 32-bit length. 0x80 sets its sign bit, so the 3 turns into a
    // negative number.
    negative[7] = 0x80;
    for (const auto* bad : {&twoDims, &tooLong, &negative}) {
        PayloadReader r(*bad);
        EXPECT_THROW(ReadLegacyBytesEntry(r), PayloadError);
    }
}

}  // namespace
}  // namespace vesparin::datafile::legacy
