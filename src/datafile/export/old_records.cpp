/*
 * Turns current records into the older fixed-size byte records by writing them through a
 * PayloadWriter and rearranging the result. The channel and general settings conversions splice
 * ranges out of the whole current form, the radio ID and APRS ones run a field table of their own,
 * and the last one copies single members. Each result starts as zeros, so bytes that no step sets
 * stay zero.
 */
#include "datafile/export/old_records.h"

#include <algorithm>

#include "datafile/legacy/record_forms.h"

namespace vesparin::datafile::exporter {

using legacy::Bin;

namespace {

template <class T> std::vector<uint8_t> formOf(const T& record) {
    PayloadWriter w;
    legacy::WriteForm(w, record);
    return w.take();
}

// A form longer than N is cut and a shorter one keeps zeros at its end: 45 APRS bytes in a
// 145-byte record leave bytes 45..144 zero.
template <std::size_t N> std::array<uint8_t, N> toRecord(const std::vector<uint8_t>& bytes) {
    std::array<uint8_t, N> out{};
    std::copy_n(bytes.begin(), std::min(N, bytes.size()), out.begin());
    return out;
}

// Older radio ID: the name field is 16 characters wide.
struct OldPersonData {
    int16_t ID;
    int16_t Valid;
    int32_t Code;
    int16_t CC;
    FixedText<16> Name;
    FixedText<1> Extra;
};
constexpr Field<OldPersonData> kOldPerson[] = {Bin<&OldPersonData::ID>(), Bin<&OldPersonData::Valid>(),
                                               Bin<&OldPersonData::Code>(), Bin<&OldPersonData::CC>(),
                                               Bin<&OldPersonData::Name>().inColumn(3), Bin<&OldPersonData::Extra>()};

// Bytes 0..43 of the older APRS record.
constexpr Field<APRSData> kOldAprs[] = {
    Bin<&APRSData::AprsTxSpace>(), Bin<&APRSData::AprsFixTime>(),   Bin<&APRSData::FixPoinsion>(),
    Bin<&APRSData::LatiDegree>(),  Bin<&APRSData::LatiMinInt>(),    Bin<&APRSData::LatiMinMark>(),
    Bin<&APRSData::LatiKind>(),    Bin<&APRSData::LongtiDegree>(),  Bin<&APRSData::LongtiMinInt>(),
    Bin<&APRSData::LongtiMinMark>(), Bin<&APRSData::LongtiKind>(),  Bin<&APRSData::AprsTxPower>(),
    Bin<&APRSData::DigiUpChan>(),  Bin<&APRSData::DigiUpId>(),      Bin<&APRSData::DigiUpAttr>()};
constexpr uint8_t kOldAprsMark = 17;  // byte 44 of every older APRS record

constexpr std::size_t kOptionKeptBytes = 220;  // Beep .. CallModeDisKind
constexpr std::size_t kVhfAutoRepAt = 206;
constexpr std::size_t kCurrentFormatFlagsAt = 234;

}  // namespace

OldChannelRecord ConvertChannelToOld(const CHData& channel) {
    const auto bytes = formOf(channel);
    OldChannelRecord out{};
    // copy_n does not check its source, so the current form must hold at least 118 bytes.
    std::copy_n(bytes.begin(), 118, out.begin());  // ID .. simplex
    out[118] = channel.DigiAprsUpDate;
    out[119] = channel.DigiAprsUpNum;
    return out;
}

OldRadioIdRecord ConvertRadioIDToOld(const PersonData& id) {
    OldPersonData old{id.ID, id.Valid, id.Code, id.CC, {}, id.Reserved6};
    old.Name.assign(id.Name.raw().substr(0, 16));
    PayloadWriter w;
    WriteFields<OldPersonData>(w, old, kOldPerson);
    return toRecord<kOldRadioIdBytes>(w.bytes());
}

OldOptionRecord ConvertSettings2ToOld(const OptionData& option) {
    const auto bytes = formOf(option);
    OldOptionRecord out{};
    std::copy_n(bytes.begin(), kOptionKeptBytes, out.begin());
    // Has to follow the copy, which brings in the current VhfAutoRep at this byte.
    out[kVhfAutoRepAt] = 0;
    out[221] = option.MeasurePeriod;
    out[222] = option.MenuDisWorkContact;
    // The five flags move up one byte, from 234..238 to 235..239, and so end exactly at the
    // record's last byte.
    std::copy_n(bytes.begin() + kCurrentFormatFlagsAt, 5, out.begin() + kOldFormatFlagsAt);
    return out;
}

OldAprsRecord ConvertRecord148ToOld(const APRSData& aprs) {
    PayloadWriter w;
    WriteFields<APRSData>(w, aprs, kOldAprs);
    // Appended right after the table's fields, so it lands on byte 44 only while those fields add
    // up to 44 bytes.
    w.File_Set_Byte(kOldAprsMark);
    return toRecord<kOldAprsBytes>(w.bytes());
}

Old106Record ConvertRecord106ToOld(const Option2Data& o) {
    Old106Record out{};
    const uint8_t first[] = {o.StartChUse, o.StartZone1, o.StartZone2, o.StartCurChan1, o.StartCurChan2,
                             o.LastHeardChanSet};
    std::copy(std::begin(first), std::end(first), out.begin());
    return out;
}

}  // namespace vesparin::datafile::exporter
