#pragma once
// The older record layouts of the K240RBE export, each built from the current record as the
// bytes of its file form.
#include <array>
#include <cstdint>

#include "model/dataset.h"

namespace vesparin::datafile::exporter {

inline constexpr std::size_t kOldChannelBytes = 214;
inline constexpr std::size_t kOldRadioIdBytes = 37;
inline constexpr std::size_t kOldOptionBytes = 240;
inline constexpr std::size_t kOldAprsBytes = 145;
inline constexpr std::size_t kOld106Bytes = 106;

using OldChannelRecord = std::array<uint8_t, kOldChannelBytes>;
using OldRadioIdRecord = std::array<uint8_t, kOldRadioIdBytes>;
using OldOptionRecord = std::array<uint8_t, kOldOptionBytes>;
using OldAprsRecord = std::array<uint8_t, kOldAprsBytes>;
using Old106Record = std::array<uint8_t, kOld106Bytes>;

// The channel up to simplex unchanged, then DigiAprsUpDate and DigiAprsUpNum, then zeros.
OldChannelRecord ConvertChannelToOld(const CHData& channel);
// ID, used flag, radio ID, colour code, the first 16 characters of the name, the
// one-character text after it, 10 zero bytes.
OldRadioIdRecord ConvertRadioIDToOld(const PersonData& id);
// OptionData's bytes 0..219 (VhfAutoRep, byte 206, as 0), MeasurePeriod at 221,
// MenuDisWorkContact at 222, the format flags at 235..239, zeros elsewhere.
OldOptionRecord ConvertSettings2ToOld(const OptionData& option);
// The APRS fields the older record has, the value 17 at byte 44, zeros after it.
OldAprsRecord ConvertRecord148ToOld(const APRSData& aprs);
// StartChUse, StartZone1, StartZone2, StartCurChan1, StartCurChan2, LastHeardChanSet, zeros.
Old106Record ConvertRecord106ToOld(const Option2Data& option2);

// The older format flag bytes: bytes 235..239 of the older general settings record.
inline constexpr std::size_t kOldFormatFlagsAt = 235;

}  // namespace vesparin::datafile::exporter
