// Encryption keys (64-byte entries, all 255 always written and sent) and encryption codes
// (a 16-bit code and a 16-bit second value per entry, high byte first).
#include <algorithm>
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

// Room for 256 entries of 64 bytes; the 255 keys fill 16320 of them.
constexpr uint32_t kKeyAreaSize = 16384;
constexpr uint8_t kKeyDigits = 64;  // 32 bytes of two digits
constexpr uint32_t kCodeNAreaSize = 64;
constexpr uint32_t kCodeEAreaSize = 1280;

// Key_ID is byte 0 and Key_Len byte 34. The key bytes from byte 1 on are handled apart, since
// their text form depends on the length.
const Field<EMGCodeData> kKeyFields[] = {
    intField<&EMGCodeData::Key_ID>(0, Storage::U8),
    intField<&EMGCodeData::Key_Len>(34, Storage::U8),
};

// Code_E travels as its 16-bit value.
const Field<EMGCode1Data> kCodeNFields[] = {intField<&EMGCode1Data::Code_N>(0, Storage::U16BE)};
// The two values of an entry lie in separate areas, so each has a table of its own, with offset 0
// counted from its own address.
const Field<EMGCode1Data> kCodeEFields[] = {intField<&EMGCode1Data::Code_E>(0, Storage::U16BE)};

// Returns a view into the caller's text, which must outlive it. A text of blanks only becomes
// empty.
std::u16string_view trimBlanks(std::u16string_view text) {
    while (!text.empty() && text.front() == u' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == u' ') text.remove_suffix(1);
    return text;
}

// Used by both decoders' error texts: two addresses, each followed by its two bytes.
std::string twoDumps(const CommImage& image, uint32_t first, uint32_t second) {
    return hexAddress(first) + "\r\n" + DumpCommDataHex(image, first, 2) + "\r\n" + hexAddress(second) + "\r\n" +
           DumpCommDataHex(image, second, 2);
}

}  // namespace

bool SetCommDataByEMG_Code(const DataSet& data, CommImage& image) {
    return guardEncoder("SetCommDataByEMG_CodeError", [&] {
        for (int i = 0; i < kEncryptKeyCount; ++i) {
            const EMGCodeData& key = data.EncryptKeys[i];
            writeRecord<EMGCodeData>(image, map::encryptKey(i), kKeyFields, key);
            // Blanks around the key are removed first so that they are not taken for digits; those
            // inside the text are passed on.
            SetHexStrToCommData(image, map::encryptKey(i) + 1, trimBlanks(key.Key_Text.value()));
        }
        // Marked without asking NeedMarkSection, unlike the codes below, so the key area is marked
        // on every successful run.
        MarkChangedBlocks(image, map::kEncryptKeys, kKeyAreaSize);
    });
}

bool GetEMG_CodeFromCommData(const CommImage& image, DataSet& data) {
    int i = 0;
    auto describe = [&] {
        return "GetEMG_CodeFromCommData_Error:" + std::to_string(i) + "---\r\n" +
               twoDumps(image, map::encryptKey(i), map::encryptKey(i) + 34);
    };
    return guardDecoder(
        [&] {
            for (i = 0; i < kEncryptKeyCount; ++i) {
                EMGCodeData& key = data.EncryptKeys[i];
                // Must come first, because the length read here decides how many digits are taken
                // below.
                readRecord<EMGCodeData>(image, map::encryptKey(i), kKeyFields, key);
                // A length beyond the 32 key bytes (an erased 0xFF) is cut to what they hold.
                key.Key_Len = std::min(key.Key_Len, kKeyDigits);
                // Key_Len counts digits, not bytes. An erased 0xFF was cut to 64 above and so
                // reads all 32 bytes; a length of 0 gives an empty text without looking at the key
                // bytes.
                key.Key_Text.assign(key.Key_Len != 0 ? GetHexStrFromCommData(image, map::encryptKey(i) + 1, key.Key_Len)
                                                     : std::u16string());
            }
        },
        describe);
}

bool SetCommDataByEMG_Code1(const DataSet& data, CommImage& image) {
    return guardEncoder("SetCommDataByEMG_CodeError", [&] {
        for (int i = 0; i < kEncryptCodeCount; ++i) {
            // Both writes use the same index but different areas. A Code_N of 0x1234 is stored as
            // the bytes 12 34.
            writeRecord<EMGCode1Data>(image, map::encryptCodeN(i), kCodeNFields, data.EncryptCodes[i]);
            writeRecord<EMGCode1Data>(image, map::encryptCodeE(i), kCodeEFields, data.EncryptCodes[i]);
        }
        // The two areas are marked separately because each has its own start and size.
        if (NeedMarkSection(section::EmgCode1)) {
            MarkChangedBlocks(image, map::kEncryptCodeN, kCodeNAreaSize);
            MarkChangedBlocks(image, map::kEncryptCodeE, kCodeEAreaSize);
        }
    });
}

bool GetEMG_Code1FromCommData(const CommImage& image, DataSet& data) {
    int i = 0;
    // Shows both stored values, since either of the two reads may be the one that failed.
    auto describe = [&] {
        return "GetEMG_CodeFromCommData_Error:" + std::to_string(i) + "---\r\n" +
               twoDumps(image, map::encryptCodeN(i), map::encryptCodeE(i));
    };
    return guardDecoder(
        [&] {
            for (i = 0; i < kEncryptCodeCount; ++i) {
                // Each read fills one member of the same entry, so their order does not matter.
                readRecord<EMGCode1Data>(image, map::encryptCodeN(i), kCodeNFields, data.EncryptCodes[i]);
                readRecord<EMGCode1Data>(image, map::encryptCodeE(i), kCodeEFields, data.EncryptCodes[i]);
            }
        },
        describe);
}

// The forms without arguments encode from the working copy into the program's image, or decode the
// other way.
bool SetCommDataByEMG_Code() { return SetCommDataByEMG_Code(workingCopy(), CommData()); }
bool GetEMG_CodeFromCommData() { return GetEMG_CodeFromCommData(CommData(), workingCopy()); }
bool SetCommDataByEMG_Code1() { return SetCommDataByEMG_Code1(workingCopy(), CommData()); }
bool GetEMG_Code1FromCommData() { return GetEMG_Code1FromCommData(CommData(), workingCopy()); }

}  // namespace vesparin
