// Radio IDs, zones, scan lists and the call book. Zones and scan lists name their channels;
// with the duplicate-name mode on, the channels' frequencies follow each name so that equal
// names can be told apart.
#include <algorithm>

#include "listio/columns/column_set.h"
#include "listio/columns/export_values.h"
#include "model/dataset.h"
#include "model/maint/lookups/list_lookups.h"

namespace vesparin::listio {
namespace {

using R = const ExportRow&;

// Second text id of a companion column, beside the id of the column it belongs to: {20202, 99014}
// and {20202, 99015} go with the zone's member column 20202. Each column that uses one of the two
// suffixes is gated by SameName.
constexpr int kTextRxSuffix = 99014;
constexpr int kTextTxSuffix = 99015;

// The row's index is a zero-based record position and is not range-checked here, so a row must
// carry an index that lies inside the list it is used with.
const ZoneData& zoneOf(R r) { return r.data.Zones[static_cast<size_t>(r.index)]; }
const ScanData& scanOf(R r) { return r.data.ScanLists[static_cast<size_t>(r.index)]; }
const ScanSetData& scanSetOf(R r) { return scanOf(r).ScanSet; }

// The stored count is limited before it drives any loop: -1 gives 0, and so an empty member list,
// and a count above kZoneMemberSlots stops at that number. This keeps the slot index passed to
// CH_Index within 0..kZoneMemberSlots-1.
int zoneMembers(R r) { return std::clamp<int>(zoneOf(r).CHs, 0, kZoneMemberSlots); }
int scanMembers(R r) { return std::clamp<int>(scanOf(r).CHs, 0, kScanMemberSlots); }

// A slot holds a channel index, which is looked up at export time, so the text follows the
// channel's present name. The "|" replacement is left to JoinMembers.
std::u16string zoneMember(R r, int i) { return GetChannelName(r.data, zoneOf(r).CH_Index[static_cast<size_t>(i)]); }
std::u16string scanMember(R r, int i) { return GetChannelName(r.data, scanOf(r).CH_Index[static_cast<size_t>(i)]); }

// The digit follows text 2403 with no space added. The same text heads the priority column of the
// scan lists.
std::u16string priorityText(R r, int n) { return r.text(2403) + Digits(n); }

// The first column is the record's position plus one, not a count of lines: index 4 writes 5 even
// when earlier records have no line.
ListColumnSet radioIds() {
    ListColumnSet set;
    set.hasLine = [](const DataSet& d, int32_t i) { return d.RadioIds[static_cast<size_t>(i)].Valid > 0; };
    set.columns = {
        {0, {10100}, ColumnGate::Always, [](R r) { return Digits(r.index + 1); }},
        {1, {10101}, ColumnGate::Always, [](R r) { return Digits(r.data.RadioIds[static_cast<size_t>(r.index)].Code); }},
        {2, {10103}, ColumnGate::Always,
         [](R r) { return std::u16string(r.data.RadioIds[static_cast<size_t>(r.index)].Name.value()); }},
    };
    return set;
}

// The name, receive and transmit lists are three separate joins over the same slots. They must
// keep the same count and order, because item i of one belongs to item i of the others.
ListColumnSet zones() {
    ListColumnSet set;
    set.hasLine = [](const DataSet& d, int32_t i) { return d.Zones[static_cast<size_t>(i)].Valid > 0; };
    // The leading numbers are not in row order: 5 and 6 stand right after column 2, whose members
    // they describe, and 7 to 10 follow columns 3 and 4 in the same way. The closing true is set
    // on just the columns built by JoinMembers. CurWorkCH and CurWorkCH_Sub go straight to the
    // channel lookups, so they are channel indexes and not positions among the zone's members.
    set.columns = {
        {0, {10200}, ColumnGate::Always, [](R r) { return Digits(r.index + 1); }},
        {1, {20211}, ColumnGate::Always, [](R r) { return std::u16string(zoneOf(r).ZoneName.value()); }},
        {2, {20202}, ColumnGate::Always,
         [](R r) { return JoinMembers(r, zoneMembers(r), [&](int i) { return zoneMember(r, i); }); }, true},
        {5, {20202, kTextRxSuffix}, ColumnGate::SameName,
         [](R r) {
             // The lambda may capture by reference because JoinMembers calls it only before
             // returning.
             return JoinMembers(r, zoneMembers(r), [&](int i) {
                 return GetChannelRxFreText(r.data, zoneOf(r).CH_Index[static_cast<size_t>(i)]);
             });
         }, true},
        {6, {20202, kTextTxSuffix}, ColumnGate::SameName,
         [](R r) {
             return JoinMembers(r, zoneMembers(r), [&](int i) {
                 return GetChannelTxFreText(r.data, zoneOf(r).CH_Index[static_cast<size_t>(i)]);
             });
         }, true},
        {3, {20221}, ColumnGate::Always, [](R r) { return GetChannelName(r.data, zoneOf(r).CurWorkCH); }},
        {7, {20221, kTextRxSuffix}, ColumnGate::SameName,
         [](R r) { return GetChannelRxFreText(r.data, zoneOf(r).CurWorkCH); }},
        {8, {20221, kTextTxSuffix}, ColumnGate::SameName,
         [](R r) { return GetChannelTxFreText(r.data, zoneOf(r).CurWorkCH); }},
        {4, {20222}, ColumnGate::Always, [](R r) { return GetChannelName(r.data, zoneOf(r).CurWorkCH_Sub); }},
        {9, {20222, kTextRxSuffix}, ColumnGate::SameName,
         [](R r) { return GetChannelRxFreText(r.data, zoneOf(r).CurWorkCH_Sub); }},
        {10, {20222, kTextTxSuffix}, ColumnGate::SameName,
         [](R r) { return GetChannelTxFreText(r.data, zoneOf(r).CurWorkCH_Sub); }},
    };
    return set;
}

// Value 3 joins both channels, text 2403 with "1", then " + ", then text 2403 with "2". Zero and
// any unlisted value fall to text 2430.
std::u16string priorityChannels(R r) {
    switch (scanSetOf(r).Scn_PriorityCh) {
        case 1: return priorityText(r, 1);
        case 2: return priorityText(r, 2);
        case 3: return priorityText(r, 1) + u" + " + priorityText(r, 2);
        default: return r.text(2430);
    }
}

// Values 1, 6 and 7 are the combined forms: they take the text of the default case, of 2 and of 3
// and add plusCurrent. Zero and any unlisted value give text 2432 alone, so 1 differs from 0 by
// the added part only.
std::u16string revertChannel(R r) {
    const std::u16string plusCurrent = u" + " + r.text(2433);
    switch (scanSetOf(r).Scn_RevertCh) {
        case 1: return r.text(2432) + plusCurrent;
        case 2: return priorityText(r, 1);
        case 3: return priorityText(r, 2);
        case 4: return r.text(2434);
        case 5: return r.text(2435);
        case 6: return priorityText(r, 1) + plusCurrent;
        case 7: return priorityText(r, 2) + plusCurrent;
        default: return r.text(2432);
    }
}

ListColumnSet scanLists() {
    ListColumnSet set;
    set.hasLine = [](const DataSet& d, int32_t i) { return d.ScanLists[static_cast<size_t>(i)].Valid > 0; };
    // The priority channels are stored shifted by two: the frequency columns subtract 2, so a
    // stored 5 looks up channel index 3. GetScanChText takes the stored value unshifted, so the
    // two forms must not be mixed. The four time columns hold tenths, and a stored 35 is written
    // as 3.5.
    set.columns = {
        {0, {10300}, ColumnGate::Always, [](R r) { return Digits(r.index + 1); }},
        {1, {20301}, ColumnGate::Always, [](R r) { return std::u16string(scanOf(r).Name.value()); }},
        {2, {20303}, ColumnGate::Always,
         [](R r) { return JoinMembers(r, scanMembers(r), [&](int i) { return scanMember(r, i); }); }, true},
        {12, {20303, kTextRxSuffix}, ColumnGate::SameName,
         [](R r) {
             // Uses the same clamped count as the name column, so a scan list with three members
             // gives three items in each of its lists.
             return JoinMembers(r, scanMembers(r), [&](int i) {
                 return GetChannelRxFreText(r.data, scanOf(r).CH_Index[static_cast<size_t>(i)]);
             });
         }, true},
        {13, {20303, kTextTxSuffix}, ColumnGate::SameName,
         [](R r) {
             return JoinMembers(r, scanMembers(r), [&](int i) {
                 return GetChannelTxFreText(r.data, scanOf(r).CH_Index[static_cast<size_t>(i)]);
             });
         }, true},
        {3, {2402}, ColumnGate::Always, [](R r) { return MapValue(r, scanSetOf(r).Scn_Mode, {{1, 2431}}, 2430); }},
        {4, {2403}, ColumnGate::Always, priorityChannels},
        {5, {2404}, ColumnGate::Always, [](R r) { return GetScanChText(r.data, scanSetOf(r).Scn_PriorityCH1); }},
        {14, {2404, kTextRxSuffix}, ColumnGate::SameName,
         [](R r) { return GetChannelRxFreText(r.data, scanSetOf(r).Scn_PriorityCH1 - 2); }},
        {15, {2404, kTextTxSuffix}, ColumnGate::SameName,
         [](R r) { return GetChannelTxFreText(r.data, scanSetOf(r).Scn_PriorityCH1 - 2); }},
        {6, {2405}, ColumnGate::Always, [](R r) { return GetScanChText(r.data, scanSetOf(r).Scn_PriorityCH2); }},
        {16, {2405, kTextRxSuffix}, ColumnGate::SameName,
         [](R r) { return GetChannelRxFreText(r.data, scanSetOf(r).Scn_PriorityCH2 - 2); }},
        {17, {2405, kTextTxSuffix}, ColumnGate::SameName,
         [](R r) { return GetChannelTxFreText(r.data, scanSetOf(r).Scn_PriorityCH2 - 2); }},
        {7, {2406}, ColumnGate::Always, revertChannel},
        {8, {2407}, ColumnGate::Always, [](R r) { return Fixed(scanSetOf(r).Scn_LookBackTimeA * 0.1, 1); }},
        {9, {2408}, ColumnGate::Always, [](R r) { return Fixed(scanSetOf(r).Scn_LookBackTimeB * 0.1, 1); }},
        {10, {2409}, ColumnGate::Always, [](R r) { return Fixed(scanSetOf(r).Scn_DropoutDelay * 0.1, 1); }},
        {11, {2410}, ColumnGate::Always, [](R r) { return Fixed(scanSetOf(r).Scn_DwellTime * 0.1, 1); }},
    };
    return set;
}

// CallID is kept as text and copied as it stands, unlike the radio ID's Code, which is a number
// and goes through Digits.
ListColumnSet callBook() {
    ListColumnSet set;
    set.hasLine = [](const DataSet& d, int32_t i) { return d.CallBook[static_cast<size_t>(i)].Valid > 0; };
    set.columns = {
        {0, {10400}, ColumnGate::Always, [](R r) { return Digits(r.index + 1); }},
        {1, {10401}, ColumnGate::Always,
         [](R r) { return std::u16string(r.data.CallBook[static_cast<size_t>(r.index)].CallID.value()); }},
        {2, {10402}, ColumnGate::Always,
         [](R r) { return std::u16string(r.data.CallBook[static_cast<size_t>(r.index)].CBName.value()); }},
    };
    return set;
}

}  // namespace

// Any type other than the first three gets the call book's columns without an error, so a new list
// type needs its own case here.
ListColumnSet NamedListColumns(PortListType type) {
    switch (type) {
        case kPortRadioIds: return radioIds();
        case kPortZones: return zones();
        case kPortScanLists: return scanLists();
        default: return callBook();
    }
}

}  // namespace vesparin::listio
