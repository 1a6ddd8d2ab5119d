/*
 * Starts the roaming-zone cleanup only when a channel went from in use to unused, so the new state
 * must already be stored when this is called.
 */
#include "model/maint/repair/roam_channel_refs.h"

#include "model/dataset.h"
#include "model/maint/repair/grid_redraw.h"
#include "model/maint/repair/update_refs.h"

namespace vesparin {

void Update_RoamChannelRefs(DataSet& data, int32_t roamChannelIndex, int16_t oldValid) {
    if (roamChannelIndex < 0 || roamChannelIndex >= kRoamChannelCount) return;
    if (oldValid <= 0 || data.RoamChannels[static_cast<size_t>(roamChannelIndex)].Valid > 0) return;
    Update_RoamZoneRemove(data, roamChannelIndex);
    ReShow_GridData(kListRoamZones);
}

}  // namespace vesparin
