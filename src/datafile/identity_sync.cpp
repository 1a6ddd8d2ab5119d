/*
 * Copies an opened header's model text and folded band code into the shared model identity, then
 * has the band limits rebuilt.
 */
#include "datafile/identity_sync.h"

#include "model/identity/model_identity.h"
#include "model/signalling_records.h"
#include "model/utf16.h"

namespace vesparin::datafile {

int16_t CurrentBandSet() { return ModelIdentity().BandSet; }

int16_t BandSetFromHeader(int16_t band) {
    switch (band) {
        case 2: case 4: case 5: case 6: case 9: case 15: return 0;
        // Codes outside the list pass unchanged: 3 stays 3, while 15 gives 0.
        default: return band;
    }
}

void ApplyHeaderIdentity(const InfoData& header) {
    ModelIdentityData& id = ModelIdentity();
    id.ModelText = utf16ToUtf8(header.Model.value());
    id.BandSet = BandSetFromHeader(header.Band);
    InitBandFreRange(id);
}

}  // namespace vesparin::datafile
