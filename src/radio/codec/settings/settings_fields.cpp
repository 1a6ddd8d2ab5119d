/*
 * Converts MHz to the 10 Hz count of the frequency words, 145.5 to 14550000, and throws when 32
 * bits cannot hold it.
 */
#include "radio/codec/settings/settings_fields.h"

#include "radio/codec/codec_guard.h"

namespace vesparin::settings {

int64_t tenHzUnits(double mhz) {
    const int64_t units = codec::roundHalfEven(mhz * 100000.0);
    if (units < 0 || units > 0xFFFFFFFF) throw CodecValueError("frequency outside the radio's range");
    return units;
}

}  // namespace vesparin::settings
