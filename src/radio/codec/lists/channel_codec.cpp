// Channels: 64-byte records, 128 to a 0x40000-byte bank, and one valid bit each.
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "model/list_resets.h"
#include "model/utf16.h"
#include "model/maint/names/default_names.h"
#include "radio/codec/block_marks.h"
#include "radio/codec/codec_guard.h"
#include "radio/codec/encodings.h"
#include "radio/codec/hex_dump.h"
#include "radio/codec/lists/list_codecs.h"
#include "radio/codec/lists/memory_map.h"
#include "radio/codec/record_layout.h"

namespace vesparin {

namespace {

using namespace codec;

// Null until SetChannelTestRowHook installs a hook; the encoder tests it before each call.
ChannelTestRowHook g_testRowHook = nullptr;

// Value rules of the single-byte fields whose stored form differs from the model's.
int64_t r2ToneGroupToStored(int64_t v) { return v > 0 ? v - 1 : 0; }
// Groups 1..16 are stored as 0..15, so group 5 is stored as 4 and reads back as 5. A stored byte
// above 15, such as an erased 0xFF, reads as 0.
int64_t r2ToneGroupFromStored(int64_t b) { return b > 15 ? 0 : b + 1; }
int64_t groupIdToStored(int64_t v) { return numToByte(v, 255); }
int64_t groupIdFromStored(int64_t b) { return byteToNum(static_cast<uint8_t>(b), 249); }
int64_t lowTwoBits(int64_t b) { return b & 3; }
int64_t lowThreeBits(int64_t v) { return v & 7; }
int64_t flagToStored(int64_t v) { return v > 1 ? 1 : v & 1; }
// Looks at the two low bits only, and 2 or 3 count as set: 0xFF gives 1, 0xFC gives 0.
int64_t flagFromStored(int64_t b) { return (b & 3) > 1 ? 1 : b & 3; }
int64_t signedToStored(int64_t v) { return lowByteOf(v); }
int64_t signedFromStored(int64_t b) { return byteToSigned(static_cast<uint8_t>(b)); }
// Passes the contact position on unchanged when writing; the value the model ends up with on
// reading comes from readContact.
int64_t writtenAsIs(int64_t v) { return v; }

// Keep the rows in ascending byte order: readChannel walks them once and cuts them into groups by
// offset. A row out of order would be read in a later group, after its trace line, and a contact
// row moved down would overwrite what readContact decided. Bit fields give byte, lowest bit and
// width: in byte 8, Type 1, Power 2, WN 0 and Dup 1 make 0x49.
const Field<CHData> kChannelFields[] = {
    freqField<&CHData::RX_Fre>(0),
    freqField<&CHData::Offset_Fre>(4),
    bitsField<&CHData::Type>(8, 0, 2),
    bitsField<&CHData::Power>(8, 2, 2),
    bitsField<&CHData::WN>(8, 4, 2),
    bitsField<&CHData::Dup>(8, 6, 2),
    bitsField<&CHData::Dec_Type>(9, 0, 2),
    bitsField<&CHData::Enc_Type>(9, 2, 2),
    bitsField<&CHData::Invert>(9, 4, 1),
    bitsField<&CHData::OVIE>(9, 5, 1),
    bitsField<&CHData::OacsuSet>(9, 6, 1),
    bitsField<&CHData::TalkAround>(9, 7, 1),
    intField<&CHData::Enc_CTCSS>(10, Storage::U8),
    intField<&CHData::Dec_CTCSS>(11, Storage::U8),
    intField<&CHData::Enc_DCS>(12, Storage::U16),
    intField<&CHData::Dec_DCS>(14, Storage::U16),
    intField<&CHData::Define_CTCSS>(16, Storage::U16),
    intField<&CHData::R2ToneDecGroup>(18, Storage::U8, r2ToneGroupToStored, r2ToneGroupFromStored),
    // Bytes 20..23, the contact: read by hand (it sets two model fields).
    intField<&CHData::Call_ID>(20, Storage::U32, writtenAsIs),
    intField<&CHData::Own_ID>(24, Storage::U8),
    bitsField<&CHData::Ptt_ID>(25, 0, 4),
    bitsField<&CHData::SQLCON>(25, 4, 4),
    bitsField<&CHData::RepLock>(26, 0, 4),
    bitsField<&CHData::RPGA>(26, 4, 4),
    intField<&CHData::ScanList>(27, Storage::U8),
    intField<&CHData::GroupID>(28, Storage::U8, groupIdToStored, groupIdFromStored),
    intField<&CHData::RPGRCODE_2T>(29, Storage::U8),
    intField<&CHData::RPGRCODE_5T>(30, Storage::U8),
    intField<&CHData::DTMFCode>(31, Storage::U8),
    intField<&CHData::CC>(32, Storage::U8),
    bitsField<&CHData::Slot>(33, 0, 1),
    bitsField<&CHData::Response>(33, 1, 1),
    bitsField<&CHData::TDMA>(33, 2, 2),
    bitsField<&CHData::TRUNK>(33, 4, 1),
    bitsField<&CHData::BS_Mode>(33, 5, 1),
    bitsField<&CHData::EMG_Kind>(33, 6, 1),
    bitsField<&CHData::Alone>(33, 7, 1),
    intField<&CHData::EMG_Key>(34, Storage::U8),
    textField<&CHData::Name>(35, 16),
    zeroField<CHData>(51),
    bitsField<&CHData::link_measure>(52, 0, 1),
    bitsField<&CHData::simplex>(52, 1, 1),
    bitsField<&CHData::roam_forbid>(52, 2, 1),
    bitsField<&CHData::rec_only>(52, 3, 1),
    intField<&CHData::AprsUpKind>(53, Storage::U8, nullptr, lowTwoBits),
    intField<&CHData::AprsUpDate>(54, Storage::U8, nullptr, lowTwoBits),
    intField<&CHData::DigiAprsUpDate>(55, Storage::U8, flagToStored, flagFromStored),
    intField<&CHData::DigiAprsUpNum>(56, Storage::U8, lowThreeBits, lowThreeBits),
    intField<&CHData::Offset_Fre_Ex>(57, Storage::U8, signedToStored, signedFromStored),
    intField<&CHData::NormalEmgCode>(58, Storage::U8),
};

// The entries after the ordinary channels are the VFO rows. They share the record layout, but the
// decoder treats them as used whatever their valid bit says.
bool isVfo(int i) { return i >= kChannelCount; }

// The trace line logged once the fields of a record up to (not including) byte `end` are
// read; bytes 52..63 log nothing.
struct TraceGroup {
    uint16_t end;
    const char* line;
};
constexpr uint16_t kContactEnd = 24;  // the hand-read contact closes the group of bytes 19..23
// The ends must ascend, and the last one must cover the whole record, or the fields behind it
// would not be read. The first two ends, 4 and 8, also locate the two frequencies that readChannel
// checks.
const TraceGroup kTraceGroups[] = {
    {4, "tempCHData.RX_Fre OK"},         {8, "tempCHData.Offset_Fre OK"},
    {9, "tempCHData Byte8 OK"},          {10, "tempCHData Byte9 OK"},
    {11, "tempCHData.Enc_CTCSS OK"},     {12, "tempCHData.Dec_CTCSS OK"},
    {14, "tempCHData.Enc_DCS OK"},       {16, "tempCHData.Dec_DCS OK"},
    {18, "tempCHData.Define_CTCSS OK"},  {19, "tempCHData.R2ToneDecGroup OK"},
    {kContactEnd, "tempCHData.Call_ID_Index OK"}, {25, "tempCHData.Own_ID OK"},
    {26, "tempCHData.Ptt_ID,SQLCON OK"}, {27, "tempCHData.RepLock,RPGA OK"},
    {28, "tempCHData.ScanList OK"},      {29, "tempCHData.GroupID OK"},
    {30, "tempCHData.RPGRCODE_2T OK"},   {31, "tempCHData.RPGRCODE_5T OK"},
    {32, "tempCHData.DTMFCode OK"},      {33, "tempCHData.CC OK"},
    {34, "tempCHData Byte33 OK"},        {35, "tempCHData.EMG_Key OK"},
    {51, "tempCHData.Name OK"},          {64, nullptr},
};

// A contact position with its top byte 0x7F or more means none.
void readContact(const CommImage& image, uint32_t address, CHData& channel) {
    // Byte 23 is the top byte of the little-endian position, so every accepted value fits a
    // positive int32_t. Bytes 05 00 00 00 give 5 in both fields; an erased FF FF FF FF gives
    // Call_ID 0 and Call_ID_Raw -1, which keeps "none" apart from position 0.
    if (image.get(address + 23) < 0x7F) {
        channel.Call_ID = static_cast<int32_t>(image.getU32(address + 20));
        channel.Call_ID_Raw = channel.Call_ID;
    } else {
        channel.Call_ID = 0;
        channel.Call_ID_Raw = -1;
    }
}

// The trace lines of the channel decoder, in order. The lines that show a channel's name after
// the default-name rule wait until that rule has run over the whole list, so the lines are
// held and sent once the list is read.
class ChannelTrace {
public:
    // The sink is fetched once, so one decoding run reports to the same sink throughout. Without a
    // sink nothing is collected.
    ChannelTrace() : sink_(CodecTrace()) {}
    // Sends what is still held when no explicit flush took place, as in CommDataToChannel. Without
    // a data set, a line waiting for a channel name goes out without it.
    ~ChannelTrace() { flush(nullptr); }
    ChannelTrace(const ChannelTrace&) = delete;
    ChannelTrace& operator=(const ChannelTrace&) = delete;

    // Callers ask this first where building the text costs something, since the argument of line()
    // is built before the call.
    bool on() const { return sink_ != nullptr; }
    void line(std::string text) {
        if (on()) lines_.push_back({std::move(text), -1});
    }
    // Keeps the channel index instead of the name, which flush looks up later; plain lines carry
    // -1 in its place.
    void nameAfterDefaults(int channel) {
        if (on()) lines_.push_back({"Valid tempCHData.Name OK,", channel});
    }
    void flush(const DataSet* data) {
        for (auto& [text, channel] : lines_)
            sink_(channel < 0 || !data ? text : text + utf16ToUtf8(data->Channels[channel].Name.value()));
        // Emptying the list keeps the destructor from sending the same lines again after an
        // explicit flush.
        lines_.clear();
    }

private:
    CodecTraceSink sink_;
    std::vector<std::pair<std::string, int>> lines_;
};

// Decodes into a copy and assigns it only after the last group, so a false return leaves channel
// as it was. Starting the copy from channel also preserves members the field table does not hold,
// such as ID and Valid.
bool readChannel(const CommImage& image, CHData& channel, uint32_t address, ChannelTrace& log) {
    log.line("Init tempCHData");
    CHData decoded = channel;
    const std::span<const Field<CHData>> fields(kChannelFields);
    size_t next = 0;
    for (const TraceGroup& group : kTraceGroups) {
        // Frequencies that do not read (an erased record) fail the record, not the read.
        if (group.end <= 8 && !getFreq8(image, address + group.end - 4)) return false;
        // The group takes the rows from the cursor up to its end byte: with end 9 these are the
        // four bit fields of byte 8. The cursor then stands at the first row of byte 9.
        const size_t first = next;
        while (next < fields.size() && fields[next].offset < group.end) ++next;
        readRecord<CHData>(image, address, fields.subspan(first, next - first), decoded);
        // Must follow readRecord, so that the contact rule has the last word on Call_ID.
        if (group.end == kContactEnd) readContact(image, address, decoded);
        if (group.line) log.line(group.line);
    }
    log.line("Return tempCHData");
    channel = decoded;
    return true;
}

}  // namespace

// The index counts from 0 and may also name a VFO row; it is checked before the address is
// computed.
uint32_t ChannelRecordAddress(int index) { return map::channelRecord(map::checkedIndex(index, kChannelEntries)); }

void SetChannelTestRowHook(ChannelTestRowHook hook) { g_testRowHook = hook; }

// Writes the record only. Setting the valid bit and marking the blocks for sending are left to the
// caller.
void ChannelToCommData(CommImage& image, const CHData& channel, uint32_t address) {
    writeRecord<CHData>(image, address, kChannelFields, channel);
}

bool CommDataToChannel(const CommImage& image, CHData& channel, uint32_t address) {
    ChannelTrace log;
    return readChannel(image, channel, address, log);
}

bool SetCommDataByChannel(const DataSet& data, CommImage& image) {
    return guardEncoder("SetCommDataByChannelError", [&] {
        const bool mark = NeedMarkSection(section::Channel);
        if (mark) MarkChangedBlocks(image, map::kChannelBitmap, map::kChannelBitmapSize);
        // The position in the list plays no part: a channel with ID 5 goes to record 4 and valid
        // bit 4 wherever it stands.
        for (const CHData& channel : data.Channels) {
            // The record goes where its number says; a number outside the list is refused.
            const int p = map::checkedIndex(int64_t{channel.ID} - 1, kChannelEntries);
            bitmapOr(image, map::kChannelBitmap, static_cast<uint32_t>(p), channel.Valid > 0);
            // The record bytes of an unused channel stay as the image held them; only its valid
            // bit tells that they do not count.
            if (channel.Valid <= 0) continue;
            const uint32_t address = map::channelRecord(p);
            ChannelToCommData(image, channel, address);
            if (mark) {
                MarkChangedBlocks(image, address, 64);
                // Reached only for used channels, and only when the section is being marked.
                if (g_testRowHook) g_testRowHook(channel, 0, -1);
            }
        }
    });
}

bool GetFreFromCommData(const CommImage& image, DataSet& data) {
    int i = 0;
    auto describe = [&] {
        const uint32_t address = map::channelRecord(i);
        return "GetFreFromCommData_Error:" + std::to_string(i) + "---" + hexAddress(address) + "\r\n" +
               DumpCommDataHex(image, address, 64);
    };
    ChannelTrace log;
    const bool ok = guardDecoder(
        [&] {
            // Resets the list before reading, because entries skipped below keep the state set
            // here.
            InitChannelData(data);
            log.line("ClearCH OK");
            for (i = 0; i < kChannelEntries; ++i) {
                // Shows the index, its bitmap byte twice, the bank and the record within the bank:
                // channel index 300 gives 300,37,37,2,44.
                if (log.on())
                    log.line("Get ChannelDadas" + std::to_string(i) + "," + std::to_string(i / 8) + "," +
                             std::to_string(i / 8) + "," + std::to_string(i / 128) + "," + std::to_string(i % 128));
                // All changes go to a copy that is stored at the end of the pass. A continue
                // before that point drops the new ID and Valid together with the fields.
                CHData channel = data.Channels[i];
                channel.ID = static_cast<int16_t>(i + 1);
                if (log.on()) log.line("tempCHData.ID " + std::to_string(i + 1));
                const bool bit = bitmapTest(image, map::kChannelBitmap, static_cast<uint32_t>(i));
                if (log.on()) log.line(std::string("tempCHData.Valid") + (bit ? "1" : "0"));
                channel.Valid = isVfo(i) || bit ? 1 : 0;
                if (channel.Valid > 0) {
                    log.line("Start GetFreFromCommData Detail");
                    const bool read = readChannel(image, channel, map::channelRecord(i), log);
                    log.line("GetFreFromCommData Detail OK");
                    // A record whose frequencies do not read (erased, or a digit A..F) leaves
                    // the entry unused, as InitChannelData left it; the read goes on.
                    if (!read) continue;
                    if (isVfo(i)) {
                        // readChannel has filled Name from the record's name bytes, so the list's
                        // own name is put back.
                        channel.Name = data.Channels[i].Name;  // the radio keeps no VFO name
                        log.line("VFO Name");
                    } else {
                        // The text passes through a separate string, so assign does not read from
                        // the storage it is overwriting.
                        channel.Name.assign(std::u16string(channel.Name.value()));
                        if (log.on()) log.line("Valid tempCHData.Name," + utf16ToUtf8(channel.Name.value()));
                        log.nameAfterDefaults(i);
                    }
                }
                data.Channels[i] = channel;
                if (log.on()) log.line("ChannelDadas:" + std::to_string(i) + " OK");
            }
            // Channels read without a name get default names, unique in the list; the VFO rows
            // keep what they had, even an empty name.
            const auto vfoA = data.Channels[kVfoAEntry].Name, vfoB = data.Channels[kVfoBEntry].Name;
            GiveDefaultNames(data, kListChannels);
            data.Channels[kVfoAEntry].Name = vfoA;
            data.Channels[kVfoBEntry].Name = vfoB;
        },
        describe);
    // Must come after the default names are given and while data is at hand, so that the held
    // lines show the final names. It also runs when decoding failed, which sends the lines up to
    // the failure.
    log.flush(&data);
    return ok;
}

// The forms without arguments work on the program's working copy and its image.
bool SetCommDataByChannel() { return SetCommDataByChannel(workingCopy(), CommData()); }
bool GetFreFromCommData() { return GetFreFromCommData(CommData(), workingCopy()); }

}  // namespace vesparin
