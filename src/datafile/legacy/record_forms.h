#pragma once
// The record types that have a file form, and the byte counts the legacy layout gives them.
#include "datafile/legacy/file_form.h"
#include "model/conv/old_group_list.h"
#include "model/dataset.h"

namespace vesparin::datafile::legacy {

// Variable part of a legacy list B entry: its used flag and its byte array.
struct LegacyBytesEntry {
    int16_t Valid = 0;
    std::vector<uint8_t> Bytes;
};

#define VESPARIN_FILE_FORM(T) template <> std::span<const Field<T>> FormOf<T>();
VESPARIN_FILE_FORM(InfoData)
VESPARIN_FILE_FORM(FiveToneInfoData)
VESPARIN_FILE_FORM(FiveToneCodeData)
VESPARIN_FILE_FORM(FiveToneData)
VESPARIN_FILE_FORM(DTMFCodeData)
VESPARIN_FILE_FORM(DTMFData)
VESPARIN_FILE_FORM(TwoToneCodeData)
VESPARIN_FILE_FORM(TwoToneData)
VESPARIN_FILE_FORM(OptionData)
VESPARIN_FILE_FORM(ContactData)
VESPARIN_FILE_FORM(AlertData)
VESPARIN_FILE_FORM(QuickCallData)
VESPARIN_FILE_FORM(StatusTextData)
VESPARIN_FILE_FORM(OneKeyEntry)
VESPARIN_FILE_FORM(OneKeyData)
VESPARIN_FILE_FORM(CHData)
VESPARIN_FILE_FORM(PersonData)
VESPARIN_FILE_FORM(ZoneData)
VESPARIN_FILE_FORM(ScanSetData)
VESPARIN_FILE_FORM(ScanData)
VESPARIN_FILE_FORM(CBData)
VESPARIN_FILE_FORM(CallRecordData)
VESPARIN_FILE_FORM(PreSMSData)
VESPARIN_FILE_FORM(FMData)
VESPARIN_FILE_FORM(LegacyEntryData)
VESPARIN_FILE_FORM(OldGCallData)
VESPARIN_FILE_FORM(GCallData)
VESPARIN_FILE_FORM(EMGCode1Data)
VESPARIN_FILE_FORM(TwoToneDecodeData)
VESPARIN_FILE_FORM(ToneStep)
VESPARIN_FILE_FORM(ToneTipData)
VESPARIN_FILE_FORM(Option2Data)
#undef VESPARIN_FILE_FORM

// The list B entry: used flag, then a 10-byte array descriptor (16-bit number of
// dimensions, 32-bit element count, 32-bit lower bound) and the elements. An array never
// sized is written as one dimension of 0 elements. A reader refuses (PayloadError) more
// than one dimension and an element count beyond the bytes present.
void WriteLegacyBytesEntry(PayloadWriter& w, const LegacyBytesEntry& entry);
LegacyBytesEntry ReadLegacyBytesEntry(PayloadReader& r);
inline constexpr std::size_t kLegacyBytesDescriptor = 10;

// File-form byte counts of the layout.
inline constexpr std::size_t kInfoFormBytes = 14;
inline constexpr std::size_t kOptionFormBytes = 239;
inline constexpr std::size_t kOption2FormBytes = 148;

}  // namespace vesparin::datafile::legacy
