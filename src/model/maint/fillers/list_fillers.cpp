/*
 * Fills combo boxes and list views from the entries of the data set that are in use. The Fill and
 * Show functions clear their target first, while the Add functions append to what is there.
 * Channel pickers share one row format, and the text comparison between two views depends on it.
 * The member functions split the channels in use over two views: those already in a scan list,
 * zone or roam zone, and those still available.
 */
#include "model/maint/fillers/list_fillers.h"

#include <algorithm>
#include <cstdio>
#include <unordered_set>
#include <vector>

#include "model/dataset.h"
#include "model/maint/render/value_text.h"
#include "model/maint/repair/member_removal.h"
#include "model/maint/repair/ref_checks.h"

namespace vesparin {
namespace {

constexpr int kTextNone = 20089;

std::u16string numberText(int32_t n) { return utf8ToUtf16(std::to_string(n)); }

// Unused entries are skipped, so an item's position is not its entry index: with entries 0 and 2
// in use, entry 2 becomes item 1.
template <class Array, class Name>
void addNamesInUse(const Array& list, ComboModel& combo, Name nameOf) {
    for (const auto& entry : list)
        if (entry.Valid > 0) combo.add(nameOf(entry));
}

// Number 12 gives the item N12 with the text 12 in column 0, the name in column 1 and 0012 in
// column 2. IsListItemAbsent and ShowFreeChannelList compare columns 0 and 1, so a change of
// format here must be made there too.
void addPickerItem(ListViewModel& view, int32_t number, std::u16string_view name) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%04d", number);
    const std::u16string n = numberText(number);
    const int32_t row = view.add(u"N" + n, n);
    view.item(row).setColumn(1, name);
    view.item(row).setColumn(2, utf8ToUtf16(digits));
}

// The range is tested before the array is read, because the index may come from a stored member
// slot.
bool roamChannelInUse(const DataSet& d, int32_t index) {
    return index >= 0 && index < kRoamChannelCount && d.RoamChannels[static_cast<size_t>(index)].Valid > 0;
}

}  // namespace

// The index is not checked here; the caller must pass one within the channel list.
void AddChannelPickerItem(const DataSet& d, ListViewModel& view, int32_t index) {
    addPickerItem(view, index + 1, d.Channels[static_cast<size_t>(index)].Name.value());
}

void AddRoamChannelPickerItem(const DataSet& d, ListViewModel& view, int32_t index) {
    addPickerItem(view, index + 1, d.RoamChannels[static_cast<size_t>(index)].WCName.value());
}

void FillZoneCombo(const DataSet& d, ComboModel& combo) {
    combo.clear();
    addNamesInUse(d.Zones, combo, [](const ZoneData& z) { return z.ZoneName.value(); });
}

void FillRadioIdCombo(const DataSet& d, ComboModel& combo) {
    combo.clear();
    addNamesInUse(d.RadioIds, combo, [](const PersonData& p) { return p.Name.value(); });
}

void FillScanListCombo(const DataSet& d, ComboModel& combo) {
    combo.clear();
    // This fixed item comes first, so the first scan list in use is at position 1.
    combo.add(LangText16(kTextNone));
    addNamesInUse(d.ScanLists, combo, [](const ScanData& s) { return s.Name.value(); });
}

void FillRxGroupListCombo(const DataSet& d, ComboModel& combo) {
    combo.clear();
    combo.add(LangText16(kTextNone));
    // A group list without members is left out even when it is in use.
    for (const GCallData& g : d.GroupLists)
        if (g.Valid > 0 && g.G_Count > 0) combo.add(g.G_Name.value());
}

void FillRoamZoneCombo(const DataSet& d, ComboModel& combo, std::u16string_view firstItem) {
    combo.clear();
    // An empty text means no extra item, and the zones then start at position 0.
    if (!firstItem.empty()) combo.add(firstItem);
    addNamesInUse(d.RoamZones, combo, [](const RomaZoneData& z) { return z.Name.value(); });
}

void FillFmChannelCombo(const DataSet& d, ComboModel& combo) {
    combo.clear();
    // Stops at kFmChannelCount, so the FM entries behind the channels are not offered. The items
    // are numbers counted from 1, not names.
    for (int32_t i = 0; i < kFmChannelCount; ++i)
        if (d.FM[static_cast<size_t>(i)].Valid > 0) combo.add(numberText(i + 1));
}

void FillZoneChannelCombo(const DataSet& d, ComboModel& combo, std::u16string_view zoneName) {
    combo.clear();
    combo.add(u"VFO", 0);
    // Takes the first zone in use with this name; if there is none, the combo keeps just the VFO
    // item.
    const auto zone = std::find_if(d.Zones.begin(), d.Zones.end(),
                                   [&](const ZoneData& z) { return z.Valid > 0 && z.ZoneName.value() == zoneName; });
    if (zone == d.Zones.end()) return;
    for (int32_t j = 0; j < ZoneMemberCount(*zone); ++j) {
        const int16_t c = zone->CH_Index[static_cast<size_t>(j)];
        if (c < 0 || !IsChannelInUse(d, c)) continue;
        // The item's value is the place in the zone, counted from 1, with 0 left for the VFO.
        // Skipped members leave a gap: if the second of three is unused, the values are 1 and 3.
        combo.add(d.Channels[static_cast<size_t>(c)].Name.value(), j + 1);
    }
}

void AddDtmfCodeItems(const DataSet& d, ComboModel& combo) {
    const auto& codes = d.Header.DTMF.EncInfo;
    // A code counts as present when it has a length; its item is its 1-based number.
    for (size_t i = 0; i < codes.size(); ++i)
        if (codes[i].Length > 0) combo.add(numberText(static_cast<int32_t>(i) + 1));
}

void Add2ToneCodeItems(const DataSet& d, ComboModel& combo) {
    const auto& codes = d.Header.TwoTone.Inf;
    // The array has its own index bounds, so the number is taken relative to first: the first code
    // gives 1 whatever its index.
    for (int n = codes.first; n <= codes.last; ++n)
        if (codes[n].Valid > 0) combo.add(numberText(n - codes.first + 1));
}

void Add5ToneCodeItems(const DataSet& d, ComboModel& combo) {
    const auto& codes = d.Header.FiveTone.Info;
    for (int n = codes.first; n <= codes.last; ++n)
        if (codes[n].Valid > 0) combo.add(numberText(n - codes.first + 1));
}

// The comma operator runs the clear before the items are appended.
void FillDtmfCodeCombo(const DataSet& d, ComboModel& combo) { combo.clear(), AddDtmfCodeItems(d, combo); }
void Fill2ToneCodeCombo(const DataSet& d, ComboModel& combo) { combo.clear(), Add2ToneCodeItems(d, combo); }
void Fill5ToneCodeCombo(const DataSet& d, ComboModel& combo) { combo.clear(), Add5ToneCodeItems(d, combo); }

// A negative kind accepts every channel kind, and withVfo above 0 adds the entries behind the
// normal channels. An item's value is the channel's ID, not its index.
void ShowCBL_Channel(const DataSet& d, ComboModel& combo, int16_t kind, std::u16string_view firstText, int16_t withVfo) {
    combo.clear();
    if (!firstText.empty()) combo.add(firstText, 0);
    const int32_t last = withVfo > 0 ? kChannelEntries : kChannelCount;
    // Collected apart from the combo, so the sort cannot move the first text from the top.
    std::vector<ComboEntry> channels;
    for (int32_t i = 0; i < last; ++i) {
        const CHData& ch = d.Channels[static_cast<size_t>(i)];
        if (ch.Valid >= 1 && (kind < 0 || ChannelKind(ch.Type) == kind)) channels.push_back({std::u16string(ch.Name.value()), ch.ID});
    }
    // Ordered by the channel number as a 16-bit value, once; equal numbers (damaged data
    // only) keep channel order.
    std::stable_sort(channels.begin(), channels.end(), [](const ComboEntry& a, const ComboEntry& b) {
        return static_cast<int16_t>(a.data) < static_cast<int16_t>(b.data);
    });
    for (ComboEntry& e : channels) combo.entries.push_back(std::move(e));
}

void ShowChannelList(const DataSet& d, ListViewModel& view) {
    view.clear();
    for (int32_t i = 0; i < kChannelCount; ++i)
        if (IsChannelInUse(d, i)) AddChannelPickerItem(d, view, i);
}

// Number and name must both match exactly for an item to count as present.
bool IsListItemAbsent(const ListViewModel& view, std::u16string_view name, std::u16string_view number) {
    return std::none_of(view.items.begin(), view.items.end(),
                        [&](const ListViewItem& item) { return item.column(0) == number && item.column(1) == name; });
}

void ShowFreeChannelList(const DataSet& d, ListViewModel& available, const ListViewModel& members) {
    // Both views are hashed once instead of being searched for every channel.
    std::unordered_set<std::u16string> listed;
    // The separator keeps pairs apart that would otherwise join to the same text, such as 1 with
    // 2A and 12 with A.
    auto key = [](std::u16string_view number, std::u16string_view name) {
        return std::u16string(number) + u'\x1F' + std::u16string(name);
    };
    // The members view must already be filled with picker rows; a channel missing from it is
    // listed as available.
    for (const auto& item : members.items) listed.insert(key(item.column(0), item.column(1)));
    available.clear();
    for (int32_t i = 0; i < kChannelCount; ++i) {
        if (!IsChannelInUse(d, i)) continue;
        if (listed.count(key(numberText(i + 1), d.Channels[static_cast<size_t>(i)].Name.value()))) continue;
        AddChannelPickerItem(d, available, i);
    }
}

void ShowScanMemberLists(const DataSet& d, ListViewModel& available, ListViewModel& members, const ScanData& scan) {
    members.clear();
    for (int32_t j = 0; j < ScanMemberCount(scan); ++j) {
        const int16_t c = scan.CH_Index[static_cast<size_t>(j)];
        // The range is tested before the channel is looked up. A member that is out of range or
        // not in use is left out.
        if (c < 0 || c >= kChannelCount || !IsChannelInUse(d, c)) continue;
        // A channel stored twice in the scan list is shown once.
        if (IsListItemAbsent(members, d.Channels[static_cast<size_t>(c)].Name.value(), numberText(c + 1)))
            AddChannelPickerItem(d, members, c);
    }
    // Has to come last, since it works out the available channels from the finished members view.
    ShowFreeChannelList(d, available, members);
}

void ShowZoneMemberLists(const DataSet& d, ListViewModel& available, ListViewModel& members, const ZoneData& zone) {
    available.clear();
    members.clear();
    // Membership is kept by channel index, so this function compares no names or numbers.
    std::vector<bool> isMember(kChannelCount, false);
    for (int32_t j = 0; j < ZoneMemberCount(zone); ++j) {
        const int16_t c = zone.CH_Index[static_cast<size_t>(j)];
        if (c < 0 || c >= kChannelCount) continue;
        isMember[static_cast<size_t>(c)] = true;
        // Members appear in the order the zone stores them, while the available channels below
        // follow channel order.
        if (IsChannelInUse(d, c)) AddChannelPickerItem(d, members, c);
    }
    for (int32_t i = 0; i < kChannelCount; ++i)
        if (IsChannelInUse(d, i) && !isMember[static_cast<size_t>(i)]) AddChannelPickerItem(d, available, i);
}

void ShowRoamChannelList(const DataSet& d, ListViewModel& view) {
    view.clear();
    for (int32_t i = 0; i < kRoamChannelCount; ++i)
        if (roamChannelInUse(d, i)) AddRoamChannelPickerItem(d, view, i);
}

void ShowRoamZoneMemberLists(const DataSet& d, ListViewModel& available, ListViewModel& members, int16_t count,
                             std::span<const int16_t> slots) {
    available.clear();
    members.clear();
    // Limits the count to the slots given: a negative count becomes 0, and 5 with three slots
    // becomes 3.
    const size_t n = std::min<size_t>(count < 0 ? 0 : static_cast<size_t>(count), slots.size());
    std::vector<bool> isMember(kRoamChannelCount, false);
    for (size_t j = 0; j < n; ++j) {
        const int16_t c = slots[j];
        // Also drops slots outside the list, so the index used below is valid.
        if (!roamChannelInUse(d, c)) continue;
        isMember[static_cast<size_t>(c)] = true;
        AddRoamChannelPickerItem(d, members, c);
    }
    for (int32_t i = 0; i < kRoamChannelCount; ++i)
        if (roamChannelInUse(d, i) && !isMember[static_cast<size_t>(i)]) AddRoamChannelPickerItem(d, available, i);
}

}  // namespace vesparin
