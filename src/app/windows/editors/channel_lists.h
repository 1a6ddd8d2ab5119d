#pragma once
// What the channel editor's choice lists, tone lists and switches offer, and their labels.
// Lists of other data (radio IDs, scan lists, group lists, codes, keys, decode entries,
// roaming zones) are read from the data set at every load.
#include <array>
#include <string>

#include "app/windows/editors/channel_controls.h"

namespace vesparin {
class DataSet;
}

namespace vesparin::windows {

// The five squelch conditions; a channel's squelch list offers a subset of them.
inline constexpr int kSquelchConditionCount = 5;
std::array<std::u16string, kSquelchConditionCount> SquelchConditionTexts();

// Label texts: the busy-lock label changes with the channel type.
inline constexpr int kTextBusyLockLabel = 20027;
inline constexpr int kTextBusyLockOddLabel = 20081;

// Labels and captions of every control, and every list filled afresh from the data set.
// The busy-lock and squelch lists are left for their own rules to build.
void FillChannelLists(const DataSet& data, ChannelControls& controls);

// The busy-lock items of a channel type: three for even types, four for odd ones.
void FillBusyLockItems(ComboModel& list, int16_t channelType);

}  // namespace vesparin::windows
