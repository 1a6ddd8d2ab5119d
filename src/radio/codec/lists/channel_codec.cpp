// Channels: 64-byte records, 128 to a 0x40000-byte bank, and one valid bit each.
#include <string>

#include "model/list_resets.h"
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

ChannelTestRowHook g_testRowHook = nullptr;

// Value rules of the single-byte fields whose stored form differs from the model's.
int64_t r2ToneGroupToStored(int64_t v) { return v > 0 ? v - 1 : 0; }
int64_t r2ToneGroupFromStored(int64_t b) { return b > 15 ? 0 : b + 1; }
int64_t groupIdToStored(int64_t v) { return numToByte(v, 255); }
int64_t groupIdFromStored(int64_t b) { return byteToNum(static_cast<uint8_t>(b), 249); }
int64_t lowTwoBits(int64_t b) { return b & 3; }
int64_t lowThreeBits(int64_t v) { return v & 7; }
int64_t flagToStored(int64_t v) { return v > 1 ? 1 : v & 1; }
int64_t flagFromStored(int64_t b) { return (b & 3) > 1 ? 1 : b & 3; }
int64_t signedToStored(int64_t v) { return lowByteOf(v); }
int64_t signedFromStored(int64_t b) { return byteToSigned(static_cast<uint8_t>(b)); }
int64_t writtenAsIs(int64_t v) { return v; }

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

bool isVfo(int i) { return i >= kChannelCount; }

}  // namespace

uint32_t ChannelRecordAddress(int index) { return map::channelRecord(map::checkedIndex(index, kChannelEntries)); }

void SetChannelTestRowHook(ChannelTestRowHook hook) { g_testRowHook = hook; }

void ChannelToCommData(CommImage& image, const CHData& channel, uint32_t address) {
    writeRecord<CHData>(image, address, kChannelFields, channel);
}

bool CommDataToChannel(const CommImage& image, CHData& channel, uint32_t address) {
    if (!getFreq8(image, address) || !getFreq8(image, address + 4)) return false;
    CHData decoded = channel;
    readRecord<CHData>(image, address, kChannelFields, decoded);
    // A contact position with its top byte 0x7F or more means none.
    if (image.get(address + 23) < 0x7F) {
        decoded.Call_ID = static_cast<int32_t>(image.getU32(address + 20));
        decoded.Call_ID_Raw = decoded.Call_ID;
    } else {
        decoded.Call_ID = 0;
        decoded.Call_ID_Raw = -1;
    }
    channel = decoded;
    return true;
}

bool SetCommDataByChannel(const DataSet& data, CommImage& image) {
    return guardEncoder("SetCommDataByChannelError", [&] {
        const bool mark = NeedMarkSection(section::Channel);
        if (mark) MarkChangedBlocks(image, map::kChannelBitmap, map::kChannelBitmapSize);
        for (const CHData& channel : data.Channels) {
            // The record goes where its number says; a number outside the list is refused.
            const int p = map::checkedIndex(int64_t{channel.ID} - 1, kChannelEntries);
            bitmapOr(image, map::kChannelBitmap, static_cast<uint32_t>(p), channel.Valid > 0);
            if (channel.Valid <= 0) continue;
            const uint32_t address = map::channelRecord(p);
            ChannelToCommData(image, channel, address);
            if (mark) {
                MarkChangedBlocks(image, address, 64);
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
    return guardDecoder(
        [&] {
            InitChannelData(data);
            for (i = 0; i < kChannelEntries; ++i) {
                CHData channel = data.Channels[i];
                channel.ID = static_cast<int16_t>(i + 1);
                channel.Valid = isVfo(i) || bitmapTest(image, map::kChannelBitmap, static_cast<uint32_t>(i)) ? 1 : 0;
                if (channel.Valid > 0) {
                    // A record whose frequencies do not read (erased, or a digit A..F) leaves
                    // the entry unused, as InitChannelData left it; the read goes on.
                    if (!CommDataToChannel(image, channel, map::channelRecord(i))) continue;
                    if (isVfo(i))
                        channel.Name = data.Channels[i].Name;  // the radio keeps no VFO name
                    else
                        channel.Name.assign(std::u16string(channel.Name.value()));
                }
                data.Channels[i] = channel;
            }
            // Channels read without a name get default names, unique in the list; the VFO rows
            // keep what they had, even an empty name.
            const auto vfoA = data.Channels[kVfoAEntry].Name, vfoB = data.Channels[kVfoBEntry].Name;
            GiveDefaultNames(data, kListChannels);
            data.Channels[kVfoAEntry].Name = vfoA;
            data.Channels[kVfoBEntry].Name = vfoB;
        },
        describe);
}

bool SetCommDataByChannel() { return SetCommDataByChannel(workingCopy(), CommData()); }
bool GetFreFromCommData() { return GetFreFromCommData(CommData(), workingCopy()); }

}  // namespace vesparin
