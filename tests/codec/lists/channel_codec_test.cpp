/*
 * Checks how the channel list is written into the radio image and read back. The fixture prepares
 * a list in which each row has a readable frequency; a test then changes a few rows, encodes them
 * with SetCommDataByChannel, and looks at raw bytes, marks or the result of GetFreFromCommData.
 * Some tests alter the image between the two steps to imitate what a radio may hold. The codec
 * flags and the trace sink are shared state, so tests that loop over failures or install a sink
 * have to reset them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "codec_fixture.h"
#include "radio/codec/lists/list_codecs.h"

namespace vesparin {
namespace {

class ChannelCodec : public test::CodecFixture {
protected:
    // The frequencies are set after InitChannelData so that it cannot overwrite them. A row whose
    // frequency does not read is marked unused, even a VFO row.
    ChannelCodec() {
        InitChannelData(data());
        for (CHData& ch : data().Channels) ch.RX_Fre = 145.0;  // VFO rows read back too
    }
    // Sets only these three fields and returns the row for further changes. Other fields keep what
    // an earlier call on the same row gave them.
    CHData& used(int i) {
        CHData& ch = data().Channels[i];
        ch.Valid = 1;
        ch.RX_Fre = 145.0;
        ch.Name.assign(u"Ch");
        return ch;
    }
    // Encodes, then decodes into a second data set that starts from this one.
    const CHData& roundTrip(int i) {
        // ASSERT macros return without a value, so they cannot be used in a function that returns
        // a reference.
        EXPECT_TRUE(SetCommDataByChannel(data(), image));
        back_ = makeDataSet();
        *back_ = data();
        EXPECT_TRUE(GetFreFromCommData(image, *back_));
        return back_->Channels[i];
    }
    // Owns the decoded set, so the reference from roundTrip stays good only until the next call.
    std::unique_ptr<DataSet> back_;
};

TEST_F(ChannelCodec, RecordBytesFollowTheLayout) {
    CHData& ch = used(3);
    ch.Offset_Fre = 5.0;
    // Byte 8 packs the four fields with the weights 1, 4, 16 and 64, which gives 153 or 0x99.
    ch.Type = 1, ch.Power = 2, ch.WN = 1, ch.Dup = 2;  // 1 + 8 + 16 + 128
    ch.Dec_DCS = 0x123;
    // The two zeros are stored differently: GroupID 0 becomes 0xFF, while R2ToneDecGroup 0 stays
    // 0.
    ch.GroupID = 0;
    ch.R2ToneDecGroup = 0;
    ch.Call_ID = 16;
    ch.Offset_Fre_Ex = -125;
    ch.DigiAprsUpDate = 3;
    ASSERT_TRUE(SetCommDataByChannel(data(), image));
    const uint32_t a = ChannelRecordAddress(3);
    EXPECT_EQ(a, 0x8000C0u);
    EXPECT_EQ(bytes(a, 9), (std::vector<uint8_t>{0x14, 0x50, 0x00, 0x00, 0x00, 0x50, 0x00, 0x00, 0x99}));
    EXPECT_EQ(bytes(a + 14, 2), (std::vector<uint8_t>{0x23, 0x01}));
    EXPECT_EQ(image.get(a + 18), 0);     // R2ToneDecGroup 0
    EXPECT_EQ(bytes(a + 20, 4), (std::vector<uint8_t>{0x10, 0, 0, 0}));
    EXPECT_EQ(image.get(a + 28), 0xFF);  // GroupID none
    EXPECT_EQ(bytes(a + 35, 3), (std::vector<uint8_t>{'C', 'h', 0}));
    // DigiAprsUpDate was 3 but is stored as 1.
    EXPECT_EQ(image.get(a + 55), 1);
    EXPECT_EQ(image.get(a + 57), 0x83);
    EXPECT_EQ(image.get(0x24C1500), 0x08);
    // A record takes 64 bytes, and each group of 128 starts 0x40000 after the last. Row 4000 is
    // row 32 of group 31: 0x800000 + 31 x 0x40000 + 32 x 64 = 0xFC0800.
    EXPECT_EQ(ChannelRecordAddress(4000), 0xFC0800u);
    EXPECT_EQ(ChannelRecordAddress(4001), 0xFC0840u);
    EXPECT_EQ(ChannelRecordAddress(128), 0x840000u);
}

TEST_F(ChannelCodec, StoredFormsReadBackAsTheModelExpects) {
    struct Case {
        int16_t groupId, r2Tone, offsetEx;
        uint8_t digiAprs;
        int16_t wantGroupId, wantR2Tone, wantOffsetEx;
        uint8_t wantDigiAprs;
    };
    // Some values change on the way: an R2ToneDecGroup of 0 reads back as 1, and a DigiAprsUpDate
    // of 2 or 3 reads back as 1. The offset keeps its sign.
    const Case cases[] = {
        {0, 0, -125, 3, 0, 1, -125, 1},
        {1, 16, 125, 1, 1, 16, 125, 1},
        {250, 1, 0, 0, 250, 1, 0, 0},
        {251, 5, -1, 2, 0, 5, -1, 1},  // 251 is stored as 250 and reads as none
    };
    for (const Case& c : cases) {
        CHData& ch = used(0);
        ch.GroupID = c.groupId, ch.R2ToneDecGroup = c.r2Tone, ch.Offset_Fre_Ex = c.offsetEx, ch.DigiAprsUpDate = c.digiAprs;
        const CHData& got = roundTrip(0);
        EXPECT_EQ(got.GroupID, c.wantGroupId) << c.groupId;
        EXPECT_EQ(got.R2ToneDecGroup, c.wantR2Tone) << c.r2Tone;
        EXPECT_EQ(got.Offset_Fre_Ex, c.wantOffsetEx);
        EXPECT_EQ(got.DigiAprsUpDate, c.wantDigiAprs);
    }
}

TEST_F(ChannelCodec, ContactReferenceIsKeptRawForTheContactDecoder) {
    used(0);
    ASSERT_TRUE(SetCommDataByChannel(data(), image));
    const uint32_t a = ChannelRecordAddress(0);
    // Four 0xFF bytes read as no contact in Call_ID, while Call_ID_Raw keeps them as -1. For an
    // ordinary reference such as 16 both fields agree.
    image.fill(a + 20, 4, 0xFF);
    ASSERT_TRUE(GetFreFromCommData(image, data()));
    EXPECT_EQ(data().Channels[0].Call_ID, 0);
    EXPECT_EQ(data().Channels[0].Call_ID_Raw, -1);
    image.setU32(a + 20, 16);
    ASSERT_TRUE(GetFreFromCommData(image, data()));
    EXPECT_EQ(data().Channels[0].Call_ID, 16);
    EXPECT_EQ(data().Channels[0].Call_ID_Raw, 16);
}

TEST_F(ChannelCodec, VfoRowsAreAlwaysUsedAndKeepTheirNames) {
    data().Channels[4000].Name.assign(u"VFO A");
    data().Channels[4000].Valid = 1;
    data().Channels[4001].Name.assign(u"VFO B");
    ASSERT_TRUE(SetCommDataByChannel(data(), image));
    // The number is stored low byte first, which puts the digit bytes 14 50 00 00 into the record.
    image.setU32(ChannelRecordAddress(4001), 0x00005014);  // 145 MHz written by the radio
    // Bit 4000 is bit 0 of byte 500. Row 4001 was not marked valid, so its bit is clear, yet it
    // must read back as used.
    EXPECT_EQ(image.get(0x24C1500 + 500), 0x01);  // bit 4000 only
    ASSERT_TRUE(GetFreFromCommData(image, data()));
    EXPECT_EQ(data().Channels[4000].Valid, 1);
    EXPECT_EQ(data().Channels[4001].Valid, 1);
    EXPECT_EQ(data().Channels[4000].Name.value(), u"VFO A");
    EXPECT_EQ(data().Channels[4001].Name.value(), u"VFO B");
}

TEST_F(ChannelCodec, UnusedChannelsAreNeitherWrittenNorMarked) {
    used(5);
    ASSERT_TRUE(SetCommDataByChannel(data(), image));
    // Marks count units of 16 bytes, so an address is divided by 16 and a 64-byte record covers
    // four units.
    EXPECT_EQ(image.mark(ChannelRecordAddress(4) / 16), 0);
    EXPECT_FALSE(image.unitWritten(ChannelRecordAddress(4) / 16));
    for (uint32_t u = 0; u < 4; ++u) EXPECT_EQ(image.mark(ChannelRecordAddress(5) / 16 + u), 1);
    // Unit 31 is bytes 496 to 511 of the bitmap, far from the bit of row 5, which lies in the
    // first byte.
    EXPECT_EQ(image.mark(0x24C1500 / 16 + 31), 1);  // the whole bitmap goes
}

TEST_F(ChannelCodec, EmptyDecodedNamesGetADefault) {
    used(7).Name.assign(u"");
    const CHData& got = roundTrip(7);
    EXPECT_FALSE(got.Name.empty());
}

TEST_F(ChannelCodec, PackedByteSumsAreUnmaskedAndOverflowFails) {
    CHData& ch = used(0);
    // Type has room for 0 to 3. A 4 lands on the lowest bit of Power, so the byte looks like Power
    // 1 with Type 0.
    ch.Type = 4;  // overlaps Power instead of failing
    ASSERT_TRUE(SetCommDataByChannel(data(), image));
    EXPECT_EQ(image.get(ChannelRecordAddress(0) + 8), 0x04);

    ch.Dup = 4;  // 4 x 64 does not fit the byte
    // The failure has to show in three places: the return value, the CommEncodeOk flag and the
    // note.
    EXPECT_FALSE(SetCommDataByChannel(data(), image));
    EXPECT_FALSE(CodecState().CommEncodeOk);
    EXPECT_TRUE(notes.saw("SetCommDataByChannelError"));
}

TEST_F(ChannelCodec, ValuesOutsideTheirBytesOrTheListFailTheEncoder) {
    struct Case {
        const char* what;
        void (*spoil)(CHData&);
    };
    // Numbers run from 1, and the last row, 4001, has number 4002. That makes 4003 the first one
    // too high and 0 the first one too low.
    const Case cases[] = {
        {"CC", [](CHData& c) { c.CC = 256; }},
        {"frequency of nine digits", [](CHData& c) { c.RX_Fre = 1000.0; }},
        {"number beyond the list", [](CHData& c) { c.ID = 4003; }},
        {"negative number", [](CHData& c) { c.ID = 0; }},
    };
    for (const Case& c : cases) {
        // A failed case leaves the flag false. Without this line the later cases would pass their
        // flag check even if the encoder never touched it. InitChannelData then removes the value
        // spoiled by the previous case.
        CodecState().CommEncodeOk = true;
        InitChannelData(data());
        c.spoil(used(1));
        EXPECT_FALSE(SetCommDataByChannel(data(), image)) << c.what;
        EXPECT_FALSE(CodecState().CommEncodeOk) << c.what;
    }
}

TEST_F(ChannelCodec, ARecordWhoseFrequencyDoesNotReadIsUnusedAndReadingGoesOn) {
    struct Case {
        const char* what;
        uint32_t offset;  // 0 receive, 4 offset frequency
        std::vector<uint8_t> bytes;
    };
    const Case cases[] = {
        {"erased receive frequency", 0, {0xFF, 0xFF, 0xFF, 0xFF}},
        {"digit A in the receive frequency", 0, {0x14, 0x5A, 0x00, 0x00}},
        {"digit F in the offset", 4, {0x00, 0x00, 0x0F, 0x00}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CodecState().CommDecodeOk = true;
        image.clear();
        InitChannelData(data());
        used(5);
        // Row 6 gets a frequency of its own, so a correct value there shows that the decoder went
        // on after the bad row 5.
        used(6).RX_Fre = 433.5;
        ASSERT_TRUE(SetCommDataByChannel(data(), image));
        // The damage is done after encoding, so the bitmap still marks row 5 as used. Valid can
        // become 0 only because of the unreadable digits. The row keeps its number, 6.
        image.write(ChannelRecordAddress(5) + c.offset, c.bytes);
        image.write(ChannelRecordAddress(kVfoBEntry) + c.offset, c.bytes);
        ASSERT_TRUE(GetFreFromCommData(image, data()));
        EXPECT_EQ(data().Channels[5].Valid, 0);
        EXPECT_EQ(data().Channels[5].ID, 6);
        EXPECT_EQ(data().Channels[kVfoBEntry].Valid, 0);  // a VFO row too
        EXPECT_EQ(data().Channels[6].Valid, 1);
        EXPECT_DOUBLE_EQ(data().Channels[6].RX_Fre, 433.5);
        EXPECT_EQ(data().Channels[kVfoAEntry].Valid, 1);
        // A bad record is an expected case and must not raise a message.
        EXPECT_TRUE(notes.messages().empty());
    }
}

// The trace sink is a plain function without state of its own, so the lines live in this static
// list. It outlasts a single test and must be cleared before use.
std::vector<std::string>& tracedLines() {
    static std::vector<std::string> lines;
    return lines;
}
// Makes a copy of the text, since a string_view does not own the characters it points to.
void keepTraceLine(std::string_view line) { tracedLines().emplace_back(line); }

// Lines from the first one equal to `from`, n of them (fewer when the trace ends first).
std::vector<std::string> linesFrom(const std::string& from, size_t n) {
    // If the line is not found, the result is empty, and the comparison then fails with a readable
    // difference instead of reading past the end.
    const auto& all = tracedLines();
    auto at = std::find(all.begin(), all.end(), from);
    return {at, at + static_cast<std::ptrdiff_t>(std::min<size_t>(n, static_cast<size_t>(all.end() - at)))};
}

TEST_F(ChannelCodec, TraceLinesFollowEachChannelThroughTheDecoder) {
    used(1);
    used(2).Name.assign(u"");
    ASSERT_TRUE(SetCommDataByChannel(data(), image));
    tracedLines().clear();
    SetCodecTrace(keepTraceLine);
    const bool read = GetFreFromCommData(image, data());
    // The sink is removed before the result is asserted. A failed ASSERT leaves the test at once
    // and would otherwise keep the sink in place for later tests.
    SetCodecTrace(nullptr);
    ASSERT_TRUE(read);

    ASSERT_FALSE(tracedLines().empty());
    EXPECT_EQ(tracedLines()[0], "ClearCH OK");
    // An unused row gives four lines and none of the detail steps. The fifth line shows that the
    // next row follows directly.
    EXPECT_EQ(linesFrom("Get ChannelDadas0,0,0,0,0", 5),
              (std::vector<std::string>{"Get ChannelDadas0,0,0,0,0", "tempCHData.ID 1", "tempCHData.Valid0",
                                        "ChannelDadas:0 OK", "Get ChannelDadas1,0,0,0,1"}));
    // A used row has to report its steps in exactly this order, so a decoder step that is added,
    // moved or renamed needs the same change here.
    const std::vector<std::string> used1 = {
        "Get ChannelDadas1,0,0,0,1", "tempCHData.ID 2", "tempCHData.Valid1", "Start GetFreFromCommData Detail",
        "Init tempCHData", "tempCHData.RX_Fre OK", "tempCHData.Offset_Fre OK", "tempCHData Byte8 OK",
        "tempCHData Byte9 OK", "tempCHData.Enc_CTCSS OK", "tempCHData.Dec_CTCSS OK", "tempCHData.Enc_DCS OK",
        "tempCHData.Dec_DCS OK", "tempCHData.Define_CTCSS OK", "tempCHData.R2ToneDecGroup OK",
        "tempCHData.Call_ID_Index OK", "tempCHData.Own_ID OK", "tempCHData.Ptt_ID,SQLCON OK",
        "tempCHData.RepLock,RPGA OK", "tempCHData.ScanList OK", "tempCHData.GroupID OK", "tempCHData.RPGRCODE_2T OK",
        "tempCHData.RPGRCODE_5T OK", "tempCHData.DTMFCode OK", "tempCHData.CC OK", "tempCHData Byte33 OK",
        "tempCHData.EMG_Key OK", "tempCHData.Name OK", "Return tempCHData", "GetFreFromCommData Detail OK",
        "Valid tempCHData.Name,Ch", "Valid tempCHData.Name OK,Ch", "ChannelDadas:1 OK"};
    EXPECT_EQ(linesFrom(used1[0], used1.size()), used1);
    // The name after the default-name rule, which runs once the whole list is read.
    EXPECT_EQ(linesFrom("Valid tempCHData.Name,", 3),
              (std::vector<std::string>{"Valid tempCHData.Name,", "Valid tempCHData.Name OK,Channel 1",
                                        "ChannelDadas:2 OK"}));
    // Asks for one line at most, so this shows that the line occurs, not how often.
    EXPECT_EQ(linesFrom("GetFreFromCommData Detail OK", 1).size(), 1u);
    // One line for each of the two VFO rows, 4000 and 4001.
    EXPECT_EQ(std::count(tracedLines().begin(), tracedLines().end(), "VFO Name"), 2);
    EXPECT_EQ(tracedLines().back(), "ChannelDadas:4001 OK");

    // Without a sink nothing is traced.
    tracedLines().clear();
    CodecState().CommDecodeOk = true;
    ASSERT_TRUE(GetFreFromCommData(image, data()));
    EXPECT_TRUE(tracedLines().empty());
}

}  // namespace
}  // namespace vesparin
