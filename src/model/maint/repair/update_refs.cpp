/*
 * Repairs stored references after entries are edited, deleted, swapped, replaced or moved. After
 * an edit the new entry must already be in the data set, because the functions compare it with the
 * old state passed in. Removing members can empty a list, so the channel repair goes on to the
 * zone and scan-list references, and the contact repair to the channels' group lists. References
 * are held as indices, as numbers (index + 1) with 0 for none, or as index + 2 for priority
 * channels, and each field has to be handled in its own form.
 */
#include "model/maint/repair/update_refs.h"

#include <array>

#include "model/dataset.h"
#include "model/maint/repair/grid_redraw.h"
#include "model/maint/repair/member_removal.h"
#include "model/maint/repair/ref_checks.h"

namespace vesparin {
namespace {

// A zone bar with this value names no zone, so the in-use check and the swap both skip it.
constexpr uint8_t kZoneBarOff = 255;

// The power-on zone and its member position (0 = VFO), two pairs in the second settings.
struct StartChannel {
    // These are references, so a StartChannel taken by value in a loop still writes to the
    // settings of the data set.
    uint8_t& zone;
    uint8_t& position;
};
std::array<StartChannel, 2> startChannels(DataSet& d) {
    return {StartChannel{d.Option2.StartZone1, d.Option2.StartCurChan1},
            StartChannel{d.Option2.StartZone2, d.Option2.StartCurChan2}};
}

// Removes every member equal to channel from a zone in use, keeping the power-on member
// positions on the same channels. Returns true when the zone went out of use.
bool removeChannelFromZone(DataSet& d, int32_t zoneIndex, int32_t channel) {
    ZoneData& zone = d.Zones[static_cast<size_t>(zoneIndex)];
    // The search is repeated because a zone may hold the channel more than once and each removal
    // moves the later members. RemoveZoneMember does nothing on a zone not in use, so without the
    // Valid test a match in such a zone would loop forever.
    for (int32_t p = FindZoneMember(zone, channel); p >= 0 && zone.Valid > 0; p = FindZoneMember(zone, channel)) {
        RemoveZoneMember(zone, p);
        for (StartChannel start : startChannels(d)) {
            if (start.zone != zoneIndex) continue;
            // The stored position is the member index + 1. When index 2 is removed, position 3
            // becomes 0, position 4 becomes 3, and positions 1 and 2 stay.
            if (start.position == p + 1)
                start.position = 0;  // its channel is gone: start on the VFO
            else if (start.position > p + 1)
                --start.position;
        }
    }
    return zone.Valid <= 0;
}

// The priority channels of the list are not touched here, so Update_ScanPriorityRefs has to run
// after the removal.
bool removeChannelFromScanList(ScanData& scan, int32_t channel) {
    for (int32_t p = FindScanMember(scan, channel); p >= 0 && scan.Valid > 0; p = FindScanMember(scan, channel))
        RemoveScanMember(scan, p);
    return scan.Valid <= 0;
}

// The first member of the zone other than avoid, or avoid itself.
int16_t firstMemberOtherThan(const ZoneData& zone, int16_t avoid) {
    // An empty zone, or one whose members all equal avoid, gives avoid back, so the main and sub
    // channel can then be the same.
    for (int32_t j = 0; j < ZoneMemberCount(zone); ++j)
        if (zone.CH_Index[static_cast<size_t>(j)] != avoid) return zone.CH_Index[static_cast<size_t>(j)];
    return avoid;
}

// Report channels hold channel numbers, with 0 for none. The check covers all channel entries, so
// a VFO row in use is kept as well.
void clearStaleReportChannels(DataSet& d) {
    for (int16_t& number : d.APRS.DigiUpChan)
        if (number != 0 && !IsChannelInUse(d, number - 1)) number = 0;
}

// Revert choices 2 and 6 return to priority channel 1, 3 and 7 to priority channel 2.
void clearPriorityChannel(ScanSetData& set, int priority) {
    int16_t& channel = priority == 1 ? set.Scn_PriorityCH1 : set.Scn_PriorityCH2;
    // The revert choice is reset only when a real channel is dropped and the choice points to it.
    // Clearing priority 2 resets revert 3 or 7 but leaves 2 and 6, which belong to priority 1.
    if (channel >= 2) {
        const uint8_t a = priority == 1 ? 2 : 3, b = priority == 1 ? 6 : 7;
        if (set.Scn_RevertCh == a || set.Scn_RevertCh == b) set.Scn_RevertCh = 0;
    }
    channel = 0;
}

template <class F>
void forChannelsInUse(DataSet& d, F f) {
    for (CHData& ch : d.Channels)
        if (ch.Valid > 0) f(ch);
}

int16_t swapChannelRef(int16_t value, int32_t a, int32_t b) { return static_cast<int16_t>(SwapRef(value, a, b)); }

// A priority channel holds index + 2; 0 and 1 are not channels.
int16_t swapPriority(int16_t value, int32_t a, int32_t b) {
    // Value 12 is index 10, so swapping 10 and 20 turns it into 22.
    return value >= 2 ? static_cast<int16_t>(SwapRef(value - 2, a, b) + 2) : value;
}

}  // namespace

void Update_ScanPriorityRefs(DataSet& d) {
    for (ScanData& scan : d.ScanLists) {
        for (int priority = 1; priority <= 2; ++priority) {
            const int16_t v = priority == 1 ? scan.ScanSet.Scn_PriorityCH1 : scan.ScanSet.Scn_PriorityCH2;
            // A list not in use loses any nonzero priority value, including 1. A list in use loses
            // only a channel that is no longer among its members, and its value 1 stays.
            if (scan.Valid <= 0) {
                if (v != 0) clearPriorityChannel(scan.ScanSet, priority);
            } else if (v >= 2 && FindScanMember(scan, v - 2) < 0) {
                clearPriorityChannel(scan.ScanSet, priority);
            }
        }
    }
}

void Update_ChannelRefs(DataSet& d, int32_t channelNumber, int16_t oldValid) {
    AlertData& alert = d.Header.Alert;
    // These checks run before the early returns below, because a change of channel type can make
    // an alarm channel unfit while Valid stays the same. Kind 0 asks for an analog channel, kind 1
    // for a digital one.
    alert.AnaChan = CheckChannelRef(d, alert.AnaChan, 0);
    alert.DigiChan = CheckChannelRef(d, alert.DigiChan, 1);
    clearStaleReportChannels(d);

    const int32_t i = channelNumber - 1;
    if (i < 0 || i >= kChannelEntries) return;
    const CHData& ch = d.Channels[static_cast<size_t>(i)];
    if (ch.Valid == oldValid) return;

    bool zoneEmptied = false, scanEmptied = false;
    // Only a memory channel that went out of use is taken out of zones and scan lists. A channel
    // that came into use, or a VFO row, goes straight on to the priority check.
    if (ch.Valid <= 0 && i < kChannelCount) {
        for (int32_t z = 0; z < kZoneCount; ++z) {
            ZoneData& zone = d.Zones[static_cast<size_t>(z)];
            if (zone.Valid <= 0) continue;
            // The flag collects over all zones, and with |= the removal still runs for each zone
            // after one was emptied, which a short-circuiting || could skip.
            zoneEmptied |= removeChannelFromZone(d, z, i);
            // The main channel is settled before the sub channel, which is then chosen to differ
            // from it. With members 4, 8, 9 and both fields on 4, removing channel 4 leaves 8 as
            // the main and 9 as the sub channel.
            if (zone.CurWorkCH == i && zone.CHs > 0) zone.CurWorkCH = zone.CH_Index[0];
            if (zone.CurWorkCH_Sub == i) zone.CurWorkCH_Sub = firstMemberOtherThan(zone, zone.CurWorkCH);
        }
        for (ScanData& scan : d.ScanLists)
            if (scan.Valid > 0) scanEmptied |= removeChannelFromScanList(scan, i);
    }
    // Has to follow the removals, since it tests each priority channel against the members that
    // are left.
    Update_ScanPriorityRefs(d);
    // An emptied zone is now out of use, so working zones, start zones and zone bars that name it
    // must be brought to a valid value; channels naming an emptied scan list need the same in the
    // next step.
    if (zoneEmptied) Update_ZoneRefs(d);
    if (scanEmptied) Update_ChannelScanRef(d);
    ReShow_GridData(kListZones);
}

void Update_RadioIDRefs(DataSet& d, int32_t radioIdNumber, int16_t oldValid) {
    const int32_t i = radioIdNumber - 1;
    if (i < 0 || i >= kRadioIdCount) return;
    const PersonData& id = d.RadioIds[static_cast<size_t>(i)];
    if (id.Valid == oldValid) return;
    if (id.Valid <= 0) {
        // The changed radio ID is already marked unused, so the search cannot return it.
        const int32_t first = FirstUsedRadioId(d);
        if (first < 0) return;  // no radio ID left: channels keep theirs
        forChannelsInUse(d, [&](CHData& ch) {
            if (ch.Own_ID == i) ch.Own_ID = static_cast<int16_t>(first);
        });
    } else {
        // With another radio ID in use the channels keep their choice. Only when this is the sole
        // one are all channels in use pointed to it.
        if (CountUsedRadioIds(d) > 1) return;
        forChannelsInUse(d, [&](CHData& ch) { ch.Own_ID = static_cast<int16_t>(i); });
    }
    ReShow_GridData(kListChannels);
}

void Update_ContactRefs(DataSet& d, int32_t contactNumber, int16_t oldValid, int16_t oldCallType) {
    const int32_t i = contactNumber - 1;
    if (i < 0 || i >= kContactCount) return;
    const ContactData& contact = d.Contacts[static_cast<size_t>(i)];
    const bool inUse = contact.Valid > 0;

    // Applies when a contact that was a group call in use stops being one, by deletion or by a
    // change of type. It stands before the comparison of Valid below because a change of type
    // leaves Valid as it was.
    if (oldCallType == 1 && oldValid > 0 && (!inUse || contact.Call_Type != 1)) {
        RemoveContactFromGroupLists(d, i);
        // Follows the removal, because a group list emptied by it is out of use only now, and
        // channels naming it then fall back to 0.
        Update_ChannelGroupListRef(d, 1);
        ReShow_GridData(kListGroupLists);
    }
    if (oldValid > 0) {
        for (OneKeyEntry& key : d.Header.OneKey.OneKeys) {
            // CallList is compared as a contact number only for keys with CallAttr 2; other keys
            // are left alone.
            if (key.CallAttr != 2 || key.CallList != contactNumber) continue;
            if (!inUse)
                key.CallList = 0;
            else if (contact.Call_Type != oldCallType && key.CallKind >= 1 && key.CallKind <= 3)
                key.CallKind = static_cast<int16_t>(GetOneKeyCallType(contact.Call_Type) + 1);
        }
    }
    // A contact that only changed its type or other contents is done here; the channels are
    // touched only when it came into use or left it.
    if (contact.Valid == oldValid) return;
    if (!inUse) {
        const int32_t first = FirstUsedContact(d);
        if (first < 0) return;
        forChannelsInUse(d, [&](CHData& ch) {
            if (ch.Call_ID == i) ch.Call_ID = first;
        });
    } else {
        // As with radio IDs, the channels are redirected only when this is the sole contact in
        // use.
        if (CountUsedContacts(d) > 1) return;
        forChannelsInUse(d, [&](CHData& ch) { ch.Call_ID = i; });
    }
    ReShow_GridData(kListChannels);
}

void Update_ZoneRefs(DataSet& d) {
    OptionData& option = d.Header.Option;
    option.Work_Zone1 = CheckZoneRef(d, option.Work_Zone1);
    option.Work_Zone2 = CheckZoneRef(d, option.Work_Zone2);
    // These two hold zone numbers with 0 for none, so a stale one is cleared instead of moving to
    // another zone as the working zones do.
    for (uint8_t* number : {&option.PriZoneA, &option.PriZoneB})
        if (*number != 0 && !IsZoneInUse(d, *number - 1)) *number = 0;
    for (StartChannel start : startChannels(d)) {
        const int16_t zone = CheckZoneRef(d, start.zone);
        // A start zone still in use comes back unchanged and keeps its member position.
        if (zone == start.zone) continue;
        start.zone = static_cast<uint8_t>(zone);
        start.position = 0;  // a position in another zone would name an unrelated channel
    }
    for (ZoneBarsData& bar : d.ZoneBars)
        if (bar.ZB_Zone != kZoneBarOff && !IsZoneInUse(d, bar.ZB_Zone)) bar.ZB_Zone = kZoneBarOff;
}

void Update_ChannelScanRef(DataSet& d) {
    forChannelsInUse(d, [&](CHData& ch) { ch.ScanList = CheckScanListRef(d, ch.ScanList); });
}

// Channels whose group list is still in use keep it, the rest get 0. A redraw of 0 suppresses the
// grid refill.
void Update_ChannelGroupListRef(DataSet& d, int16_t redraw) {
    forChannelsInUse(d, [&](CHData& ch) { ch.GroupID = CheckGroupListRef(d, ch.GroupID); });
    if (redraw != 0) ReShow_GridData(kListChannels);
}

void Update_FMRef(DataSet& d) { d.Header.Option.Work_FMCH = CheckFMChannelRef(d, d.Header.Option.Work_FMCH); }

void Update_AutoRepOffsetRef(DataSet& d) {
    OptionData& option = d.Header.Option;
    // ExtraSet5 and ExtraSet6 are the second pair of offset choices (VHF, UHF).
    for (uint8_t* number : {&option.UhfAutoRep, &option.VhfAutoRep, &d.Option2.ExtraSet5, &d.Option2.ExtraSet6}) {
        if (*number == 0) continue;
        // The range test comes first to keep the index inside AutoRepFreqs. The negated >= also
        // treats a NaN as empty, which a plain < would not.
        const bool empty = *number > kAutoRepFreqCount || !(d.AutoRepFreqs[*number - 1u] >= kAutoRepFreqMin);
        if (empty) *number = 0;
    }
}

void Update_EncryptKeyRef(DataSet& d, int32_t keyNumber) {
    if (keyNumber < 1 || keyNumber > kEncryptKeyCount) return;
    // A key whose Key_ID is not 0 still exists, so the channels may go on naming it.
    if (d.EncryptKeys[static_cast<size_t>(keyNumber - 1)].Key_ID != 0) return;
    bool changed = false;
    forChannelsInUse(d, [&](CHData& ch) {
        // EMG_Key is a key number with 0 for none, which is why it is compared with keyNumber
        // directly.
        if (ch.EMG_Key != keyNumber) return;
        ch.EMG_Key = 0;
        changed = true;
    });
    if (changed) ReShow_GridData(kListChannels);
}

void Update_RoamZoneRemove(DataSet& d, int32_t roamChannelIndex) {
    for (RomaZoneData& zone : d.RoamZones) {
        // A zone may hold the channel more than once, so the search repeats until it finds none.
        // The Valid test ends the loop when the last member goes and leaves zones not in use
        // untouched, which RemoveRoamZoneMember does not check itself.
        while (zone.Valid > 0) {
            const int32_t p = FindRoamZoneMember(zone, roamChannelIndex);
            if (p < 0) break;
            RemoveRoamZoneMember(p, zone);
        }
    }
    // Placed after the loop so that it sees every zone emptied above.
    Update_RoamZoneRefs(d);
}

void Update_RoamZoneRefs(DataSet& d) {
    forChannelsInUse(d, [&](CHData& ch) {
        if (ch.CurRoamZone != 0 && !IsRoamZoneInUse(d, ch.CurRoamZone - 1)) ch.CurRoamZone = 0;
    });
    // This one is an index, unlike the channels' zone number, so it has no value for none and
    // moves to the first roaming zone in use, or to 0.
    d.Option2.CurRoamZone = static_cast<uint8_t>(CheckRoamZoneRef(d, d.Option2.CurRoamZone));
}

// Here a and b are the zero-based indices of two entries that changed places. List types without a
// branch below change nothing.
void Update_SwapRefs(DataSet& d, int32_t a, int32_t b, ListType type) {
    if (type == kListChannels) {
        AlertData& alert = d.Header.Alert;
        alert.AnaChan = swapChannelRef(alert.AnaChan, a, b);
        alert.DigiChan = swapChannelRef(alert.DigiChan, a, b);
        for (ZoneData& zone : d.Zones) {
            if (zone.Valid <= 0) continue;
            zone.CurWorkCH = swapChannelRef(zone.CurWorkCH, a, b);
            zone.CurWorkCH_Sub = swapChannelRef(zone.CurWorkCH_Sub, a, b);
            // Members are rewritten in place, so their order stays and the power-on positions,
            // which count members, remain right.
            for (int32_t j = 0; j < ZoneMemberCount(zone); ++j)
                zone.CH_Index[static_cast<size_t>(j)] = swapChannelRef(zone.CH_Index[static_cast<size_t>(j)], a, b);
        }
        for (ScanData& scan : d.ScanLists) {
            if (scan.Valid <= 0) continue;
            scan.ScanSet.Scn_PriorityCH1 = swapPriority(scan.ScanSet.Scn_PriorityCH1, a, b);
            scan.ScanSet.Scn_PriorityCH2 = swapPriority(scan.ScanSet.Scn_PriorityCH2, a, b);
            for (int32_t j = 0; j < ScanMemberCount(scan); ++j)
                scan.CH_Index[static_cast<size_t>(j)] = swapChannelRef(scan.CH_Index[static_cast<size_t>(j)], a, b);
        }
        // The swap is done on numbers: with a 4 and b 9, number 5 becomes 10 and number 10 becomes
        // 5.
        for (int16_t& number : d.APRS.DigiUpChan)
            if (number != 0) number = static_cast<int16_t>(SwapRef(number, a + 1, b + 1));
    } else if (type == kListZones) {
        OptionData& option = d.Header.Option;
        option.Work_Zone1 = swapChannelRef(option.Work_Zone1, a, b);
        option.Work_Zone2 = swapChannelRef(option.Work_Zone2, a, b);
        for (uint8_t* number : {&option.PriZoneA, &option.PriZoneB})
            if (*number != 0) *number = static_cast<uint8_t>(SwapRef(*number, a + 1, b + 1));
        // Only the zone index changes. The member position belongs to the zone itself, which is
        // merely found at another index now.
        for (StartChannel start : startChannels(d)) start.zone = static_cast<uint8_t>(SwapRef(start.zone, a, b));
        for (ZoneBarsData& bar : d.ZoneBars)
            if (bar.ZB_Zone != kZoneBarOff) bar.ZB_Zone = static_cast<uint8_t>(SwapRef(bar.ZB_Zone, a, b));
    } else if (type == kListRoamChannels) {
        for (RomaZoneData& zone : d.RoamZones) {
            if (zone.Valid <= 0) continue;
            for (int32_t j = 0; j < RoamZoneMemberCount(zone); ++j)
                zone.RomaCH_Index[static_cast<size_t>(j)] =
                    swapChannelRef(zone.RomaCH_Index[static_cast<size_t>(j)], a, b);
        }
    }
}

void Update_ContactReplace(DataSet& d, int32_t position, int32_t index) {
    forChannelsInUse(d, [&](CHData& ch) {
        // The match is on Call_ID_Raw, which is set to -1 once the channel is resolved. A later
        // call for another position therefore cannot change the same channel again, even if that
        // position equals the new Call_ID.
        if (ch.Call_ID_Raw != position) return;
        ch.Call_ID = index;
        ch.Call_ID_Raw = -1;
    });
    // Keys hold contact numbers, so both the old position and the new index are raised by 1; group
    // lists below hold plain indices.
    for (OneKeyEntry& key : d.Header.OneKey.OneKeys)
        if (key.CallAttr == 2 && key.CallList == position + 1) key.CallList = index + 1;
    for (GCallData& group : d.GroupLists) {
        if (group.Valid <= 0) continue;
        for (int32_t j = 0; j < GroupMemberCount(group); ++j)
            if (group.ContactID[static_cast<size_t>(j)] == position) group.ContactID[static_cast<size_t>(j)] = index;
    }
}

// Follows one channel from index k - 1 to index k and leaves all other references alone. When a
// run of channels moves up, the highest must go first: for indices 5 and 6, call with 7 and then
// 6. The other way round, a reference to 5 would become 6 and then 7.
void ShiftChannelRefs(DataSet& d, int16_t k) {
    auto shift = [k](int16_t v) { return v == k - 1 ? k : v; };
    AlertData& alert = d.Header.Alert;
    alert.AnaChan = shift(alert.AnaChan);
    alert.DigiChan = shift(alert.DigiChan);
    for (ZoneData& zone : d.Zones) {
        if (zone.Valid <= 0) continue;
        zone.CurWorkCH = shift(zone.CurWorkCH);
        zone.CurWorkCH_Sub = shift(zone.CurWorkCH_Sub);
        for (int32_t j = 0; j < ZoneMemberCount(zone); ++j)
            zone.CH_Index[static_cast<size_t>(j)] = shift(zone.CH_Index[static_cast<size_t>(j)]);
    }
    for (ScanData& scan : d.ScanLists) {
        if (scan.Valid <= 0) continue;
        // Values 0 and 1 name no channel and are skipped. The rest are lowered by 2 for the shift
        // and raised again: with k 10, value 11 (index 9) becomes 12.
        for (int16_t* priority : {&scan.ScanSet.Scn_PriorityCH1, &scan.ScanSet.Scn_PriorityCH2})
            if (*priority >= 2) *priority = static_cast<int16_t>(shift(static_cast<int16_t>(*priority - 2)) + 2);
        for (int32_t j = 0; j < ScanMemberCount(scan); ++j)
            scan.CH_Index[static_cast<size_t>(j)] = shift(scan.CH_Index[static_cast<size_t>(j)]);
    }
    // Report channels hold channel numbers: number k (index k - 1) becomes k + 1.
    for (int16_t& number : d.APRS.DigiUpChan)
        if (number == k) number = static_cast<int16_t>(k + 1);
}

// The overloads from here on apply the same repairs to workingCopy(); a caller holding another
// data set has to pass it to the forms above.
void Update_ChannelRefs(int32_t n, int16_t oldValid) { Update_ChannelRefs(workingCopy(), n, oldValid); }
void Update_RadioIDRefs(int32_t n, int16_t oldValid) { Update_RadioIDRefs(workingCopy(), n, oldValid); }
void Update_ContactRefs(int32_t n, int16_t oldValid, int16_t oldCallType) {
    Update_ContactRefs(workingCopy(), n, oldValid, oldCallType);
}
void Update_ZoneRefs() { Update_ZoneRefs(workingCopy()); }
void Update_ChannelScanRef() { Update_ChannelScanRef(workingCopy()); }
void Update_ChannelGroupListRef(int16_t redraw) { Update_ChannelGroupListRef(workingCopy(), redraw); }
void Update_FMRef() { Update_FMRef(workingCopy()); }
void Update_AutoRepOffsetRef() { Update_AutoRepOffsetRef(workingCopy()); }
void Update_EncryptKeyRef(int32_t keyNumber) { Update_EncryptKeyRef(workingCopy(), keyNumber); }
void Update_RoamZoneRemove(int32_t k) { Update_RoamZoneRemove(workingCopy(), k); }
void Update_RoamZoneRefs() { Update_RoamZoneRefs(workingCopy()); }
void Update_SwapRefs(int32_t a, int32_t b, ListType type) { Update_SwapRefs(workingCopy(), a, b, type); }
void Update_ContactReplace(int32_t position, int32_t index) { Update_ContactReplace(workingCopy(), position, index); }

}  // namespace vesparin
