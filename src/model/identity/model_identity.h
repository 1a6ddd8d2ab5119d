#pragma once
// The model identity the windows, the radio link and the data file share: model text,
// band set, data version and the receive and transmit limits of up to three bands.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace vesparin {

inline constexpr double kNoBandLimit = -299.0;  // no frequency lies between -299.0 and -299.0
inline constexpr int kBandUhf = 0;
inline constexpr int kBandVhf = 1;
inline constexpr int kBandMhf = 2;
inline constexpr std::string_view kDefaultModelText = "VESPARIN";
inline constexpr std::string_view kDefaultVersionText = "V100";

struct ModelIdentityData {
    std::string ModelText{kDefaultModelText};
    std::string ModelName{kDefaultModelText};
    int16_t BandSet = 0;
    std::string BandText;
    std::string VersionText{kDefaultVersionText};
    int16_t RadioBandSet = 0;
    std::string RadioBandText;
    std::array<double, 3> RxLow{kNoBandLimit, kNoBandLimit, kNoBandLimit};
    std::array<double, 3> RxHigh{kNoBandLimit, kNoBandLimit, kNoBandLimit};
    std::array<double, 3> TxLow{kNoBandLimit, kNoBandLimit, kNoBandLimit};
    std::array<double, 3> TxHigh{kNoBandLimit, kNoBandLimit, kNoBandLimit};
    double FmLow = 76.0;
    double FmHigh = 108.0;
};

// The program's one instance.
ModelIdentityData& ModelIdentity();

// Every band limit to -299.0.
void ClearBandLimits(ModelIdentityData& identity);

// Parses identity.BandText into the band limits. Every band is reset first, so a band the
// new string does not name (the MHF band after leaving set 13) has no limits. A section
// that does not parse leaves its band without limits.
void InitBandFreRange(ModelIdentityData& identity);
void InitBandFreRange();

// Parses the inside of one band section ("400 - 480 MHz", "Rx(...) Tx(...)", "Tx(Off)")
// into the limits of band 0..2; false (limits unchanged) when it does not parse.
bool ParseBandFreRange(ModelIdentityData& identity, std::string_view section, int band);

// Sets the band set and its band string and parses it.
void SetBandSet(ModelIdentityData& identity, int code);

// The model identity of a fresh start: model "VESPARIN", band set 0, version "V100",
// FM 76.0 to 108.0 MHz, band limits parsed.
void InitModelIdentity(ModelIdentityData& identity);

// Model text cut at its first NUL, trailing blanks removed.
std::string GetModelName(std::string_view modelText);

// A version for display: a point before its last two characters ("V100" -> "V1.00").
// Texts shorter than two characters are returned as cut and trimmed, without a point.
std::string FormatVersionText(std::string_view version);

}  // namespace vesparin
