#pragma once
// Repair after a roaming channel was stored or deleted from its editor.
#include <cstdint>

namespace vesparin {

class DataSet;

// A roaming channel that went out of use leaves every roaming zone (a zone left without
// members goes out of use, and the current roaming zones that named it are repaired); the
// roaming-zone grid is redrawn. Nothing happens while its used state is unchanged.
void Update_RoamChannelRefs(DataSet& data, int32_t roamChannelIndex, int16_t oldValid);

}  // namespace vesparin
