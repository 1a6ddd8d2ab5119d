#pragma once
// Frequencies checked against the band limits of the current band set and the FM limits.
// A value outside every band is replaced and the user is told which limits it broke and what
// is used instead (language text 2001).
#include <string>
#include <string_view>

#include "model/identity/model_identity.h"

namespace vesparin {

// The limits of the bands the set has (receive or transmit), in band order:
// "400.00000–480.00000, 136.00000–174.00000".
std::string BandLimitsText(const ModelIdentityData& identity, bool isRx);
// The warning of a frequency outside the limits, naming them: the text with the value used
// instead, or, with no value, the one for a box that keeps the value to be corrected.
inline constexpr int kTextOutOfBandReplaced = 2001;
inline constexpr int kTextOutOfBandKept = 70400;
std::string OutOfBandMessage(std::string_view limits, std::string_view used = {});

// True when one of the three bands (receive or transmit limits) holds f; no message.
bool IsFreInBand(const ModelIdentityData& identity, double mhz, bool isRx);

// f snapped to 50 Hz when a band (UHF, VHF, MHF in turn) holds it; otherwise the default
// when it is not 0, else the band limit nearest to f (neither snapped), with the warning.
double CheckFreInBand(const ModelIdentityData& identity, double mhz, double defaultMhz, bool isRx);
double CheckFreInBand(double mhz, double defaultMhz, bool isRx);

// A typed frequency as "#0.00000": checked when numeric; otherwise the default (receive)
// or the UHF transmit lower limit (transmit), without a message.
std::string FormatFreText(const ModelIdentityData& identity, std::string_view text, double defaultMhz, bool isRx);
std::string FormatFreText(std::string_view text, double defaultMhz, bool isRx);

// f limited to the FM limits, with the warning when it is outside them.
double CheckFMFre(const ModelIdentityData& identity, double mhz);
double CheckFMFre(double mhz);

// A typed FM frequency as "#0.00", checked; empty when the text is not numeric.
std::string FormatFMFreText(const ModelIdentityData& identity, std::string_view text);
std::string FormatFMFreText(std::string_view text);

}  // namespace vesparin
