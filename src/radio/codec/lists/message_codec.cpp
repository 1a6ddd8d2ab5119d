// Prefabricated messages: 16-byte headers chaining the used messages in order, a flag table,
// the first index, and a 256-byte text slot per message.
#include <algorithm>
#include <array>
#include <string>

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

constexpr uint8_t kNone = 0xFF;

// One message as the radio keeps it: its header and text, before the chain is followed.
struct PreSMSStageEntry {
    int16_t Valid = 0;
    int16_t NextIdx = kNone;
    int16_t OwnIdx = 0;
    int16_t HeadByte = 0;    // the data model's SMS_Choice2
    int32_t HeadNumber = 0;  // the data model's SMS_Number
    FixedText<200> Context{};
};

const Field<PreSMSStageEntry> kHeaderFields[] = {
    zeroField<PreSMSStageEntry>(0, 2),
    intField<&PreSMSStageEntry::NextIdx>(2, Storage::U8),
    intField<&PreSMSStageEntry::OwnIdx>(3, Storage::U8),
    zeroField<PreSMSStageEntry>(4, 3),
    intField<&PreSMSStageEntry::HeadByte>(7, Storage::U8),
    zeroField<PreSMSStageEntry>(8, 4),
    intField<&PreSMSStageEntry::HeadNumber>(12, Storage::Bcd8),
};

const Field<PreSMSStageEntry> kTextFields[] = {
    textField<&PreSMSStageEntry::Context>(0, 200),
    zeroField<PreSMSStageEntry>(200),
};

constexpr uint32_t kTextBytesSent = 201;

PreSMSStageEntry stageOf(const DataSet& data, int n) {
    const PreSMSData& message = data.Messages[n];
    PreSMSStageEntry entry;
    entry.Valid = message.Valid;
    entry.NextIdx = NextValidPreSMS(data, n);
    entry.OwnIdx = static_cast<int16_t>(n);
    entry.HeadByte = message.SMS_Choice2;
    entry.HeadNumber = message.SMS_Number;
    entry.Context = message.Context;
    return entry;
}

}  // namespace

uint8_t NextValidPreSMS(const DataSet& data, int n) {
    for (int i = std::max(n + 1, 0); i < kMessageCount; ++i)
        if (data.Messages[i].Valid > 0) return static_cast<uint8_t>(i);
    return kNone;
}

bool SetCommDataByPreSMS(const DataSet& data, CommImage& image) {
    return guardEncoder("SetCommDataByPreSMSError", [&] {
        const bool mark = NeedMarkSection(section::PreSms);
        image.set(map::kMessageFirst, NextValidPreSMS(data, -1));
        for (int n = 0; n < kMessageCount; ++n) {
            const bool used = data.Messages[n].Valid > 0;
            image.set(map::kMessageFlags + n, used ? 0x00 : kNone);
            if (!used) continue;
            const PreSMSStageEntry entry = stageOf(data, n);
            writeRecord<PreSMSStageEntry>(image, map::messageHeader(n), kHeaderFields, entry);
            writeRecord<PreSMSStageEntry>(image, map::messageText(n), kTextFields, entry);
            if (mark) {
                MarkChangedBlocks(image, map::messageHeader(n), 16);
                MarkChangedBlocks(image, map::messageText(n), kTextBytesSent);
            }
        }
        if (mark) {
            MarkChangedBlocks(image, map::kMessageFlags, 128);
            MarkChangedBlocks(image, map::kMessageFirst, 1);
        }
    });
}

bool GetPreSMSFromCommData(const CommImage& image, DataSet& data) {
    int i = 0;
    auto describe = [&] {
        const uint32_t address = map::messageHeader(i);
        return "GetPreSMSFromCommData_Error:" + std::to_string(i) + "---\r\n" + hexAddress(address) + "\r\n" +
               DumpCommDataHex(image, address, 16);
    };
    return guardDecoder(
        [&] {
            std::array<PreSMSStageEntry, kMessageCount> stage{};
            for (i = 0; i < kMessageCount; ++i) {
                PreSMSStageEntry& entry = stage[i];
                entry.Valid = image.get(map::kMessageFlags + i) == 0x00 ? 1 : 0;
                if (entry.Valid <= 0) continue;
                readRecord<PreSMSStageEntry>(image, map::messageHeader(i), kHeaderFields, entry);
                // The text slot is the one the header names; a slot beyond the list is refused.
                const int own = map::checkedIndex(entry.OwnIdx, kMessageCount);
                readRecord<PreSMSStageEntry>(image, map::messageText(own), kTextFields, entry);
            }
            for (PreSMSData& message : data.Messages) message.Valid = 0;
            // Follow the chain from the first index; the messages land at 0, 1, 2 ... in chain
            // order. It ends at an unused slot, an index of 100 or more, or a slot already taken
            // (a damaged chain must not copy a message twice).
            std::array<bool, kMessageCount> copied{};
            int destination = 0;
            int source = image.get(map::kMessageFirst);
            while (destination < kMessageCount && source < kMessageCount && stage[source].Valid > 0 && !copied[source]) {
                copied[source] = true;
                PreSMSData& message = data.Messages[destination++];
                message.Valid = 1;
                message.SMS_Choice2 = stage[source].HeadByte;
                message.SMS_Number = stage[source].HeadNumber;
                message.Context = stage[source].Context;
                source = stage[source].NextIdx;
            }
        },
        describe);
}

bool SetCommDataByPreSMS() { return SetCommDataByPreSMS(workingCopy(), CommData()); }
bool GetPreSMSFromCommData() { return GetPreSMSFromCommData(CommData(), workingCopy()); }

}  // namespace vesparin
