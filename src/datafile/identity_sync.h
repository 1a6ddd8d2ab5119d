#pragma once
// Where the data header meets the model identity (kept apart from the data-model headers,
// which declare band constants of their own).
#include <cstdint>

namespace vesparin {
struct InfoData;
}

namespace vesparin::datafile {

// The band-set code the model identity holds now.
int16_t CurrentBandSet();
// A stored band code as the identity takes it: 2, 4, 5, 6, 9 and 15 become 0.
int16_t BandSetFromHeader(int16_t band);
// Model text (trimmed) and band-set code of an opened header into the model identity, then
// the band limits parsed again from the band text, which stays as it is.
void ApplyHeaderIdentity(const InfoData& header);

}  // namespace vesparin::datafile
