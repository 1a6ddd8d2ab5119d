#pragma once
// Reference repair between lists: after an entry is stored, cut, deleted, pasted, moved,
// swapped or decoded, every reference that could now name an entry not in use is brought
// back to an entry in use (or to none where the reference has a "none").
//
// Besides the references each routine's name says, the repairs keep these valid too: the
// report channels of the digital APRS settings, the power-on zones and their member
// positions, the zone of the position-based zones, the priority zones on a zone swap, the
// scan lists' revert choice when its priority channel goes, and the current roaming zone
// of channels and settings when a roaming zone goes. A member list emptied by a repair is
// taken out of use and the references to it are repaired as well.
#include <cstdint>

#include "model/list_types.h"

namespace vesparin {

class DataSet;

void Update_ChannelRefs(DataSet& data, int32_t channelNumber, int16_t oldValid);
void Update_RadioIDRefs(DataSet& data, int32_t radioIdNumber, int16_t oldValid);
void Update_ContactRefs(DataSet& data, int32_t contactNumber, int16_t oldValid, int16_t oldCallType);
void Update_ZoneRefs(DataSet& data);
void Update_ChannelScanRef(DataSet& data);
void Update_ChannelGroupListRef(DataSet& data, int16_t redraw);
void Update_FMRef(DataSet& data);
// The four offset choices of the two settings records that name an empty offset become 0.
void Update_AutoRepOffsetRef(DataSet& data);
// Key entry keyNumber (1-based) holds no key any more: channels naming it lose their key.
void Update_EncryptKeyRef(DataSet& data, int32_t keyNumber);
// After a signalling edit: a channel's or the alarm's 0-based code index naming a code out of
// use moves to the first code in use of its list (0 when none is), a decode entry number to
// the first entry in use; a quick call naming a code out of use loses it (0).
void Update_SignalRefs(DataSet& data);
void Update_ScanPriorityRefs(DataSet& data);
// A roaming channel was cut or deleted.
void Update_RoamZoneRemove(DataSet& data, int32_t roamChannelIndex);
// A roaming zone may have gone out of use.
void Update_RoamZoneRefs(DataSet& data);
// Entries a and b (0-based) of list 0, 2 or 19 were swapped.
void Update_SwapRefs(DataSet& data, int32_t a, int32_t b, ListType type);
// The radio decoder placed the contact found at a radio position at a list index.
void Update_ContactReplace(DataSet& data, int32_t position, int32_t index);
// Channel k - 1 moved to k (a channel was inserted before it).
void ShiftChannelRefs(DataSet& data, int16_t channelIndex);

// Working-copy forms.
void Update_ChannelRefs(int32_t channelNumber, int16_t oldValid);
void Update_RadioIDRefs(int32_t radioIdNumber, int16_t oldValid);
void Update_ContactRefs(int32_t contactNumber, int16_t oldValid, int16_t oldCallType);
void Update_ZoneRefs();
void Update_ChannelScanRef();
void Update_ChannelGroupListRef(int16_t redraw);
void Update_FMRef();
void Update_AutoRepOffsetRef();
void Update_EncryptKeyRef(int32_t keyNumber);
void Update_SignalRefs();
void Update_RoamZoneRemove(int32_t roamChannelIndex);
void Update_RoamZoneRefs();
void Update_SwapRefs(int32_t a, int32_t b, ListType type);
void Update_ContactReplace(int32_t position, int32_t index);

}  // namespace vesparin
