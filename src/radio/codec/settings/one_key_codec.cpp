// The one-touch block: four analog quick calls, 32 status texts with their bitmap and 18
// one-touch keys.
#include "radio/codec/block_marks.h"
#include "radio/codec/codec_state.h"
#include "radio/codec/encodings.h"
#include "radio/codec/image_text.h"
#include "radio/codec/settings/decode_message.h"
#include "radio/codec/settings/settings_codecs.h"
#include "radio/codec/settings/settings_fields.h"

namespace vesparin {

namespace {

using namespace settings;
using K = OneKeyEntry;
using codec::intField;

constexpr uint32_t kQuickCalls = 0x25C0000;  // 4 x 2 bytes
constexpr uint32_t kStatusTexts = 0x25C0100; // 32 x 32 bytes
constexpr uint32_t kKeys = 0x25C0500;        // 18 x 48 bytes
constexpr uint32_t kStatusBitmap = 0x25C0B00;
constexpr int kMessageKind = 4;  // CallKind: Content_ID names a prefabricated message
constexpr int kStatusKind = 6;   // CallKind: Content_ID names a status text

// Model contact numbers count from 1, stored ones from 0: contact 5 goes out as 4. Zero, a
// negative number or one above kContactCount goes out as 0xFFFFFFFF, which callListIn turns back
// into 0.
int64_t callListOut(int64_t v) { return v <= 0 || v > kContactCount ? 0xFFFFFFFF : (v - 1) & 0x7FFFFFFF; }
int64_t callListIn(int64_t v) {
    if (v >= 0x80000000) return 0;  // top bit: no contact
    // The highest stored index, kContactCount - 1, reads as contact kContactCount. Anything above
    // it becomes 0, so a stray number cannot point past the contact list.
    return v > kContactCount - 1 ? 0 : v + 1;
}

// Content_ID (offset 8) depends on CallKind and on the lists it names: written by hand.
const Field<OneKeyEntry> kKeyFields[] = {
    intField<&K::Kind>(0, Storage::U8),
    intField<&K::MenuType>(1, Storage::U8),
    intField<&K::CallAttr>(2, Storage::U8, numToByte<255>, byteToNum<1>),
    intField<&K::CallKind>(3, Storage::U8, numToByte<255>, byteToNum<5>),
    intField<&K::CallList>(4, Storage::U32, callListOut, callListIn),
};

// The 0-based entry a key's Content_ID names, or -1 when that entry is not in use.
int contentIndex(const DataSet& data, const OneKeyEntry& key) {
    // Content_ID counts from 1, so 0 gives -1 here, the same result as an entry that is not in
    // use.
    int c = key.Content_ID - 1;
    if (c < 0) return c;
    // The bound is tested before the array is indexed, and short-circuit evaluation keeps it that
    // way; swapping the two halves would read past Messages.
    if (key.CallKind == kMessageKind && !(c < kMessageCount && data.Messages[c].Valid >= 1)) return -1;
    if (key.CallKind == kStatusKind && !(c <= 31 && data.Header.OneKey.S_Content[c].Valid >= 1)) return -1;
    // Call kinds other than message and status text pass through with no check against a list.
    return c;
}

// Gives the highest stored Call_ID byte that counts as a code for this kind. The result -1 says
// the kind has no code list, and the decoder then sets Call_ID to 0 without reading the byte.
int quickCallLimit(int kind) {
    switch (kind) {
    case 1: return 15;  // DTMF codes
    case 2: return 23;  // 2-tone codes
    case 3: return 99;  // 5-tone codes
    default: return -1;
    }
}

}  // namespace

bool SetCommDataByOneKey(const DataSet& data, CommImage& image) {
    return codec::guardEncoder("SetCommDataByOneKeyError", [&] {
        const OneKeyData& k = data.Header.OneKey;
        for (uint32_t q = 0; q < 4; ++q) {
            image.set(kQuickCalls + 2 * q, codec::checkedByte(k.Q_Call[q].Kind));
            image.set(kQuickCalls + 2 * q + 1, codec::numToByte(k.Q_Call[q].Call_ID, 255));
        }
        for (uint32_t s = 0; s < 32; ++s) {
            const StatusTextData& st = k.S_Content[s];
            // Entry s uses bit s, so 32 entries fill the 4 bytes marked below. The decoder tests
            // the same bit before it looks at the text.
            codec::bitmapOr(image, kStatusBitmap, s, st.Valid >= 1);
            SetStrToBuf(image, kStatusTexts + 32 * s, st.Valid >= 1 ? st.Content.value() : u"", 31);
            // The text is limited to 31 so that the last byte of the 32-byte slot stays free for
            // this terminator.
            image.set(kStatusTexts + 32 * s + 31, 0x00);
        }
        for (uint32_t n = 0; n < k.OneKeys.size(); ++n) {
            const OneKeyEntry& key = k.OneKeys[n];
            codec::writeRecord<OneKeyEntry>(image, kKeys + 48 * n, kKeyFields, key);
            // kKeyFields leaves offset 8 out, so this byte is set apart from the record.
            // Content_ID 5 gives index 4, is passed as 5 and is stored as 4; an unused entry gives
            // -1, is passed as 0 and is stored as 0xFF.
            image.set(kKeys + 48 * n + 8, codec::numToByte(contentIndex(data, key) + 1, 255));
        }
        if (NeedMarkSection(section::OneKey)) {
            // 2144 is 0x860, the end of the key table: 0x500 + 18 * 48. The bitmap lies beyond
            // that at 0xB00 and needs its own call.
            MarkChangedBlocks(image, kQuickCalls, 2144);
            MarkChangedBlocks(image, kStatusBitmap, 4);
        }
    });
}

bool GetOneKeyFromCommData(const CommImage& image, DataSet& data) {
    // Declared outside both lambdas so that the failure text can name the entry reached when
    // decoding stopped. The three loops share it, which is why the text is given the slot at that
    // index in each table.
    uint32_t index = 0;
    return codec::guardDecoder(
        [&] {
            // Decoding fills a copy that is assigned back at the end, so an exception halfway
            // leaves the data set as it was.
            OneKeyData k = data.Header.OneKey;
            for (index = 0; index < 4; ++index) {
                QuickCallData& qc = k.Q_Call[index];
                qc.Kind = image.get(kQuickCalls + 2 * index);
                const int limit = quickCallLimit(qc.Kind);
                // For kind 2 the limit is 23: byte 23 reads as code 24, while byte 24 or 0xFF
                // reads as 0.
                qc.Call_ID = static_cast<int16_t>(limit < 0 ? 0 : codec::byteToNum(image.get(kQuickCalls + 2 * index + 1), limit));
            }
            for (index = 0; index < 32; ++index) {
                StatusTextData& st = k.S_Content[index];
                st.Valid = codec::bitmapTest(image, kStatusBitmap, index) ? 1 : 0;
                if (!st.Valid) {
                    st.Content.assign(u"");
                    continue;
                }
                const std::u16string text = GetStrFromBuf(image, kStatusTexts + 32 * index, 32);
                if (rtrimNul(text).empty()) st.Valid = 0;  // a used entry without text is none
                else st.Content.assign(text);
            }
            for (index = 0; index < k.OneKeys.size(); ++index) {
                OneKeyEntry& key = k.OneKeys[index];
                const uint32_t at = kKeys + 48 * index;
                codec::readRecord<OneKeyEntry>(image, at, kKeyFields, key);
                // CallKind has to be decoded first, because it decides how this byte is read. A
                // stored kind of 3 reads as 4, a message, and a stored 5 as 6, a status text. For
                // other kinds Content_ID keeps the value it had.
                if (key.CallKind == kMessageKind) key.Content_ID = static_cast<int16_t>(codec::byteToNum(image.get(at + 8), 99));
                if (key.CallKind == kStatusKind) key.Content_ID = static_cast<int16_t>(codec::byteToNum(image.get(at + 8), 31));
            }
            data.Header.OneKey = k;
        },
        [&] {
            return DecodeFailureText(image, "GetOneKeyFromCommData_Error:", std::to_string(index),
                                     {{kQuickCalls + 2 * index, 2}, {kStatusTexts + 32 * index, 32}, {kKeys + 48 * index, 48}});
        });
}

bool SetCommDataByOneKey() { return SetCommDataByOneKey(workingCopy(), CommData()); }
bool GetOneKeyFromCommData() { return GetOneKeyFromCommData(CommData(), workingCopy()); }

}  // namespace vesparin
