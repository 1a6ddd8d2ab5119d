#pragma once
// Fills the editors' choosers and member pickers from a data set. Only entries in use are
// offered, names trimmed; the choice is read back with the finds of the lookups.
#include <cstdint>
#include <span>
#include <string_view>

#include "model/maint/widgets/combo_model.h"
#include "model/maint/widgets/list_view_model.h"

namespace vesparin {

class DataSet;
struct ZoneData;
struct ScanData;

void FillZoneCombo(const DataSet& data, ComboModel& combo);
void FillRadioIdCombo(const DataSet& data, ComboModel& combo);
void FillScanListCombo(const DataSet& data, ComboModel& combo);      // "none" first
void FillRxGroupListCombo(const DataSet& data, ComboModel& combo);   // "none", lists with members
void FillRoamZoneCombo(const DataSet& data, ComboModel& combo, std::u16string_view firstItem);
void FillFmChannelCombo(const DataSet& data, ComboModel& combo);     // numbers "1".."100"
// "VFO" (data 0), then the zone's members in use with their 1-based member position as data.
void FillZoneChannelCombo(const DataSet& data, ComboModel& combo, std::u16string_view zoneName);
void FillDtmfCodeCombo(const DataSet& data, ComboModel& combo);
void Fill2ToneCodeCombo(const DataSet& data, ComboModel& combo);
void Fill5ToneCodeCombo(const DataSet& data, ComboModel& combo);
void AddDtmfCodeItems(const DataSet& data, ComboModel& combo);
void Add2ToneCodeItems(const DataSet& data, ComboModel& combo);
void Add5ToneCodeItems(const DataSet& data, ComboModel& combo);

// The channel chooser of the alarm and APRS settings: the first text (data 0) when given,
// then the channels in use of the kind (kind < 0: any; VFO rows too when withVfo > 0) with
// their number as data, ordered by number.
void ShowCBL_Channel(const DataSet& data, ComboModel& combo, int16_t kind, std::u16string_view firstText,
                     int16_t withVfo);

// Member pickers: items keyed "N" + number, text the number, columns 1 the name and 2 the
// number as four digits.
void AddChannelPickerItem(const DataSet& data, ListViewModel& view, int32_t index);
void AddRoamChannelPickerItem(const DataSet& data, ListViewModel& view, int32_t index);
void ShowChannelList(const DataSet& data, ListViewModel& view);
void ShowFreeChannelList(const DataSet& data, ListViewModel& available, const ListViewModel& members);
void ShowScanMemberLists(const DataSet& data, ListViewModel& available, ListViewModel& members, const ScanData& scan);
void ShowZoneMemberLists(const DataSet& data, ListViewModel& available, ListViewModel& members, const ZoneData& zone);
void ShowRoamChannelList(const DataSet& data, ListViewModel& view);
void ShowRoamZoneMemberLists(const DataSet& data, ListViewModel& available, ListViewModel& members, int16_t count,
                             std::span<const int16_t> memberSlots);
bool IsListItemAbsent(const ListViewModel& view, std::u16string_view name, std::u16string_view numberText);

}  // namespace vesparin
