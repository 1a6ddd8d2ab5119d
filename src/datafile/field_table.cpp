/*
 * Maps an Encoding to the matching PayloadWriter or PayloadReader call, so the table templates
 * need not know the calls themselves. The encode and decode functions have to stay in step for
 * each kind and width, because a field read with another size than it was written shifts
 * everything after it.
 */
#include "datafile/field_table.h"

#include <algorithm>
#include <limits>

namespace vesparin::datafile::detail {

namespace {
// Unsigned fields of 1..3 bytes hold 0..2^(8n)-1; four bytes are read back signed.
int64_t clampToLong(int64_t v, int n) {
    if (n >= 4) return std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
    // With n = 3 the range is 0..16777215, so -5 is stored as 0.
    return std::clamp<int64_t>(v, 0, (int64_t{1} << (8 * n)) - 1);
}
}  // namespace

// WriteList stops at this many entries: with a Byte count, 300 stored entries are written as 255.
// SWord and Dec give 0 and so an empty list.
int64_t maxCount(Encoding e) {
    switch (e.kind) {
        case Enc::Byte: return 255;
        case Enc::Word: return 32767;
        case Enc::Long: return e.width >= 4 ? std::numeric_limits<int32_t>::max() : (int64_t{1} << (8 * e.width)) - 1;
        default: return 0;
    }
}

void encodeNumber(PayloadWriter& w, Encoding e, int64_t value) {
    switch (e.kind) {
        case Enc::Byte: w.File_Set_Byte(PayloadWriter::GetByteValue(value)); break;
        case Enc::Word: w.File_Set_Int(value); break;
        case Enc::SWord: w.File_Set_SInt(value); break;
        case Enc::Long: w.File_Set_Long(clampToLong(value, e.width), e.width); break;
        case Enc::Dec: w.File_Set_Real(static_cast<double>(value), e.decimals, e.width); break;
        case Enc::Fixed:
        case Enc::Text: throw PayloadError("number field with a text encoding");
    }
}

void encodeReal(PayloadWriter& w, Encoding e, double value) { w.File_Set_Real(value, e.decimals, e.width); }

int64_t decodeNumber(PayloadReader& r, Encoding e) {
    switch (e.kind) {
        case Enc::Byte: return r.File_Get_Byte();
        case Enc::Word: return r.File_Get_Int(2);
        case Enc::SWord: return r.File_Get_SInt(2);
        case Enc::Long: return r.File_Get_Long(e.width);
        // The cast drops the fraction, 12.7 becoming 12; getValue reads Dec through decodeReal
        // instead and keeps it for floating-point members.
        case Enc::Dec: return static_cast<int64_t>(r.File_Get_Real(e.width, e.decimals));
        case Enc::Fixed:
        case Enc::Text: break;
    }
    throw PayloadError("number field with a text encoding");
}

double decodeReal(PayloadReader& r, Encoding e) { return r.File_Get_Real(e.width, e.decimals); }

void encodeText(PayloadWriter& w, Encoding e, std::u16string_view text) {
    // The width goes in the first size argument for Fixed and in the second for Text, with 0 in
    // the other.
    if (e.kind == Enc::Fixed) w.File_Set_Byte_Data_Str(text, e.width, 0);
    else w.File_Set_Byte_Data_Str(text, 0, e.width);
}

std::u16string decodeText(PayloadReader& r, Encoding e) {
    return e.kind == Enc::Fixed ? r.File_Get_Byte_Data_Str(e.width, 0) : r.File_Get_Byte_Data_Str(0, e.width);
}

std::span<const uint8_t> textBytes(PayloadReader& r, Encoding e) {
    return e.kind == Enc::Fixed ? r.File_Get_Byte_Data_Bytes(e.width, 0) : r.File_Get_Byte_Data_Bytes(0, e.width);
}

}  // namespace vesparin::datafile::detail
