// The commit of an import run: references of the lists not imported written down as texts,
// the imported lists copied over the working copy, group members and friend marks rebuilt,
// every reference turned back into an index. Nothing here can fail, so the commit never
// stops half-way.
#include <algorithm>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "listio/import/import_run.h"
#include "listio/import/ref_index.h"
#include "listio/import/field_values.h"
#include "model/app_options.h"
#include "model/conv/number_text.h"
#include "model/dataset.h"
#include "model/maint/friends/friend_marks.h"
#include "model/maint/lookups/list_lookups.h"
#include "model/maint/render/value_text.h"
#include "model/member_cleanup.h"

namespace vesparin::listio {
namespace {

constexpr int kTextNoRoamZone = 20050;
constexpr int kTextNoTarget = 30350;

// The frequencies go along with the name because under the SameName option several channels can
// share a name, and the name alone would not tell which one was meant.
ChannelRef channelRefOf(const DataSet& d, int32_t index) {
    return {GetChannelName(d, index), GetChannelRxFre(d, index), GetChannelTxFre(d, index)};
}

ContactRef contactRefOf(const DataSet& d, int32_t index) {
    return {GetContactName(d, index), GetContactCallType(d, index), GetContactId(d, index)};
}

// References the commit carries in the settings blocks.
struct HeldSettings {
    // Filled by copyList just before the list they point into is overwritten, and read by resolve
    // once the new list is in place. The members of a type that is not imported keep their
    // defaults, and resolve does not read them.
    ChannelRef anaChan, digiChan;
    std::u16string workZone1, workZone2;
    double uhfAutoRep = 0, vhfAutoRep = 0;
};

double autoRepValue(const DataSet& d, uint8_t number) {
    // The number counts from 1, so 3 reads AutoRepFreqs[2]. The range test keeps 0, or a number
    // past the table, from indexing outside it.
    return number >= 1 && number <= kAutoRepFreqCount ? d.AutoRepFreqs[number - 1] : 0.0;
}

// noRoamZone: the text of no roaming zone (language text 20050), looked up once per commit.
void captureChannel(ImportStaging& s, const DataSet& w, size_t i, std::u16string_view noRoamZone) {
    const CHData& ch = w.Channels[i];
    // An unused row needs no references: resolve passes over channels that are not valid.
    if (ch.Valid <= 0) return;
    ChannelRefs& r = s.channels[i];
    r.contact = contactRefOf(w, ch.Call_ID);
    r.radioIdName = GetRadioIdName(w, ch.Own_ID);
    r.scanListName = GetScanListName(w, ch.ScanList);
    r.groupListName = GetRxGroupListName(w, ch.GroupID);
    r.roamZoneName = GetRoamZoneNameText(w, ch.CurRoamZone, noRoamZone);
}

// Writes down as names, frequencies and IDs what a list outside this import points at. It must
// read the working copy before copyList runs, because the same index may mean another entry
// afterwards. Types without such references fall to the default.
void capture(ImportStaging& s, PortListType type, const DataSet& w) {
    switch (type) {
        case kPortChannels: {
            const std::u16string noRoamZone = LangText16(kTextNoRoamZone);
            for (size_t i = 0; i < w.Channels.size(); ++i) captureChannel(s, w, i, noRoamZone);
            break;
        }
        case kPortZones:
            for (size_t i = 0; i < w.Zones.size(); ++i) {
                const ZoneData& z = w.Zones[i];
                if (z.Valid <= 0) continue;
                // Every slot is taken, not just the first CHs of them; a slot whose channel has no
                // name is dropped later by rebuildMembers.
                for (size_t m = 0; m < kZoneMemberSlots; ++m) s.zones[i].members[m] = channelRefOf(w, z.CH_Index[m]);
                s.zones[i].a = channelRefOf(w, z.CurWorkCH);
                s.zones[i].b = channelRefOf(w, z.CurWorkCH_Sub);
            }
            break;
        case kPortScanLists:
            for (size_t i = 0; i < w.ScanLists.size(); ++i) {
                const ScanData& sc = w.ScanLists[i];
                if (sc.Valid <= 0) continue;
                for (size_t m = 0; m < kScanMemberSlots; ++m) s.scans[i].members[m] = channelRefOf(w, sc.CH_Index[m]);
                // Selectors 0 and 1 stand for fixed choices and the channels start at 2, so
                // selector 7 means channel index 5.
                for (auto [selector, ref] : {std::pair{sc.ScanSet.Scn_PriorityCH1, &s.scans[i].priority1},
                                             {sc.ScanSet.Scn_PriorityCH2, &s.scans[i].priority2}}) {
                    *ref = channelRefOf(w, selector - 2);
                    // Replaces the channel name by the selector's own text. For 0 and 1 the index
                    // above is negative and names no channel, and resolve recognises these two
                    // choices by exactly this text.
                    ref->name = GetScanChText(w, selector);
                }
            }
            break;
        case kPortGroupLists:
            for (size_t i = 0; i < w.GroupLists.size(); ++i) {
                const GCallData& g = w.GroupLists[i];
                if (g.Valid <= 0) continue;
                for (size_t m = 0; m < kGroupMemberSlots; ++m) {
                    s.groups[i].names[m] = GetContactName(w, g.ContactID[m]);
                    s.groups[i].ids[m] = GetContactId(w, g.ContactID[m]);
                }
            }
            break;
        case kPortOneTouch: {
            const std::u16string noTarget = LangText16(kTextNoTarget);
            for (size_t i = 0; i < w.Header.OneKey.OneKeys.size(); ++i) {
                const OneKeyEntry& k = w.Header.OneKey.OneKeys[i];
                ContactRef& r = s.keys[i];
                // Each key starts with no target and -1 for call type and ID, so a key that fits
                // none of the cases below does not carry over an earlier reference.
                r = {noTarget, -1, -1};
                if (k.CallList <= 0) continue;
                // CallList counts from 1: a value of 2 tests Q_Call[1] and gives the text
                // "QuickCall 2". Resolve reads the number back from that text. A quick call that
                // is not in use leaves the key without a target.
                if (k.CallAttr == 1 && k.CallList <= 4 && w.Header.OneKey.Q_Call[static_cast<size_t>(k.CallList - 1)].Kind > 0)
                    r.name = u"QuickCall " + utf8ToUtf16(std::to_string(k.CallList));
                else if (k.CallAttr == 2)
                    r = contactRefOf(w, k.CallList - 1);
            }
            break;
        }
        case kPortRoamZones:
            // Unused zones are captured as well, which does no more than fill names that resolve
            // then passes over.
            for (size_t i = 0; i < w.RoamZones.size(); ++i)
                for (size_t m = 0; m < kRoamZoneMemberSlots; ++m)
                    s.roamZones[i].names[m] = GetRoamChannelName(w, w.RoamZones[i].RomaCH_Index[m]);
            break;
        default: break;
    }
}

// Fields a list file does not carry keep the working copy's value for the entry of the same
// name (the first one, found as a reference is: NameIndex), and their defaults otherwise.
template <class Record, size_t N, class NameOf, class Keep>
void keepUncarried(std::array<Record, N>& staged, const std::array<Record, N>& working, NameOf nameOf, Keep keep) {
    // Indexes the working copy's entries in use and then walks the staged ones, so an entry
    // renamed in the file finds no partner and stays at its defaults. keep also gets the staged
    // position k, which the channel case needs to reach the references kept beside the channel.
    NameIndex byName;
    for (size_t i = 0; i < N; ++i)
        if (working[i].Valid > 0) byName.add(nameOf(working[i]), static_cast<int32_t>(i));
    for (size_t k = 0; k < N; ++k) {
        if (staged[k].Valid <= 0) continue;
        if (const int32_t i = byName.find(nameOf(staged[k])); i >= 0) keep(staged[k], working[static_cast<size_t>(i)], k);
    }
}

// The text columns of a contact file that the working copy's entry of the same ID keeps when
// the file does not carry them. Only the ID says it is the same contact: a name is shared by
// many, and another's call sign or city would be wrong data.
void keepUncarriedContactTexts(std::span<ContactData> staged, std::span<const ContactData> working,
                               const ColumnsRead& read) {
    // Column ids of the texts: Callsign 2, City 4, State 5, Country 6, Remarks 7.
    if (read.test(2) && read.test(4) && read.test(5) && read.test(6) && read.test(7)) return;
    // The test is for the column, not for the text: when the file has the column, an empty field
    // in it is a real value and the old text is not brought back.
    const auto keep = [&read](ContactData& to, const ContactData& from) {
        if (!read.test(2)) to.CallSign = from.CallSign;
        if (!read.test(4)) to.City = from.City;
        if (!read.test(5)) to.Prov = from.Prov;
        if (!read.test(6)) to.Country = from.Country;
        if (!read.test(7)) to.Remarks = from.Remarks;
    };
    std::unordered_map<int32_t, size_t> byId;
    // emplace leaves an existing key alone, so when two working contacts share an ID the one with
    // the lower index supplies the texts.
    for (size_t i = 0; i < working.size(); ++i)
        if (working[i].Valid > 0) byId.emplace(working[i].Code, i);
    for (ContactData& c : staged) {
        if (c.Valid <= 0) continue;
        if (auto id = byId.find(c.Code); id != byId.end()) keep(c, working[id->second]);
    }
}

// Has to run before copyList. It reads the old entries from the working copy, and after the copy
// those would already be the staged ones with nothing left to keep.
void keepUncarriedFields(ImportStaging& s, const DataSet& w) {
    DataSet& d = *s.lists;
    if (s.imported[kPortContacts]) keepUncarriedContactTexts(d.Contacts, w.Contacts, s.columnsRead[kPortContacts]);
    if (s.imported[kPortChannels]) {
        // A file without the roaming-zone column keeps the working channel's zone as well.
        const bool keepRoamZone = !s.channelRoamZoneRead;
        const std::u16string noRoamZone = keepRoamZone ? LangText16(kTextNoRoamZone) : std::u16string();
        keepUncarried(d.Channels, w.Channels, [](const CHData& c) { return c.Name.value(); },
                      [&](CHData& to, const CHData& from, size_t k) {
                          // StoreChannelField has no column for these two, so without this step
                          // each import of channels would reset them.
                          to.rec_only = from.rec_only;
                          to.NormalEmgCode = from.NormalEmgCode;
                          // Kept as a name beside the channel, not as an index, because the
                          // roaming zones may be replaced in the same run; resolve turns it into
                          // an index with the others.
                          if (keepRoamZone) s.channels[k].roamZoneName = GetRoamZoneNameText(w, from.CurRoamZone, noRoamZone);
                      });
    }
    if (s.imported[kPortRadioIds])
        keepUncarried(d.RadioIds, w.RadioIds, [](const PersonData& p) { return p.Name.value(); },
                      [](PersonData& to, const PersonData& from, size_t) { to.CC = from.CC; });
    if (s.imported[kPortScanLists])
        keepUncarried(d.ScanLists, w.ScanLists, [](const ScanData& sc) { return sc.Name.value(); },
                      [](ScanData& to, const ScanData& from, size_t) { to.Zone_Index = from.Zone_Index; });
}

// Replaces one working list by its staged copy. Where a setting outside the list points into it,
// the name or value behind that setting is saved in held first, since it can no longer be read
// after the assignment. In the header just the table itself is replaced, and the settings around
// it stay.
void copyList(ImportStaging& s, PortListType type, DataSet& w, HeldSettings& held, size_t contactDbEntries) {
    const DataSet& d = *s.lists;
    switch (type) {
        case kPortChannels:
            held.anaChan = channelRefOf(w, w.Header.Alert.AnaChan);
            held.digiChan = channelRefOf(w, w.Header.Alert.DigiChan);
            // These rows are copied whole, unused ones included, so a channel the file does not
            // have disappears. A VFO row is copied only when the file brought one.
            for (size_t i = 0; i < kChannelCount; ++i) w.Channels[i] = d.Channels[i];
            for (size_t i : {size_t{kVfoAEntry}, size_t{kVfoBEntry}})
                if (d.Channels[i].Valid >= 1) w.Channels[i] = d.Channels[i];
            break;
        case kPortRadioIds: w.RadioIds = d.RadioIds; break;
        case kPortZones:
            held.workZone1 = GetZoneName(w, w.Header.Option.Work_Zone1);
            held.workZone2 = GetZoneName(w, w.Header.Option.Work_Zone2);
            w.Zones = d.Zones;
            break;
        case kPortScanLists: w.ScanLists = d.ScanLists; break;
        case kPortCallBook: w.CallBook = d.CallBook; break;
        case kPortContacts: w.Contacts = d.Contacts; break;
        case kPortMessages: w.Messages = d.Messages; break;
        case kPortFM: std::copy_n(d.FM.begin(), kFmChannelCount, w.FM.begin()); break;
        case kPortGroupLists: w.GroupLists = d.GroupLists; break;
        case kPortFiveTone: w.Header.FiveTone.Info = d.Header.FiveTone.Info; break;
        case kPortTwoTone: w.Header.TwoTone.Inf = d.Header.TwoTone.Inf; break;
        case kPortDtmf: w.Header.DTMF.EncInfo = d.Header.DTMF.EncInfo; break;
        case kPortQuickCalls: w.Header.OneKey.Q_Call = d.Header.OneKey.Q_Call; break;
        case kPortStatusTexts: w.Header.OneKey.S_Content = d.Header.OneKey.S_Content; break;
        case kPortOneTouch: w.Header.OneKey.OneKeys = d.Header.OneKey.OneKeys; break;
        case kPortContactDb:
            // Must come before the copy, which overwrites the entries it is given; commit restores
            // the marks once the new entries are in place.
            SaveFriendList(std::span<const ContactData>(w.ContactDb).first(contactDbEntries));
            std::copy_n(d.ContactDb.begin(), contactDbEntries, w.ContactDb.begin());
            break;
        case kPortAutoRepFreqs:
            // The setting is a row number, and the same number may mean another frequency in the
            // new table, so the frequency itself is held and searched for afterwards.
            held.uhfAutoRep = autoRepValue(w, w.Header.Option.UhfAutoRep);
            held.vhfAutoRep = autoRepValue(w, w.Header.Option.VhfAutoRep);
            w.AutoRepFreqs = d.AutoRepFreqs;
            break;
        case kPortRoamChannels: w.RoamChannels = d.RoamChannels; break;
        case kPortRoamZones: w.RoamZones = d.RoamZones; break;
        default: break;  // APRS: nothing of the file is stored, the working settings stay
    }
}

// Runs for group lists that were not imported too, because the contacts they name may have moved.
// For an imported list the unused rows are walked as well, and whether a row is valid then follows
// from the members found.
void relinkGroups(ImportStaging& s, DataSet& w, const RefIndex& refs, bool sameName) {
    for (size_t i = 0; i < w.GroupLists.size(); ++i) {
        GCallData& g = w.GroupLists[i];
        if (!s.imported[kPortGroupLists] && g.Valid <= 0) continue;
        const GroupRefs& r = s.groups[i];
        g.G_Count = 0;
        std::unordered_set<int32_t> placed;
        for (size_t m = 0; m < kGroupMemberSlots; ++m) {
            const std::u16string_view name = rtrimNul(r.names[m]);
            if (name.empty()) continue;
            const int32_t c = sameName ? refs.findGroupContact(name, r.ids[m]) : refs.findGroupContact(name);
            // A name without a contact and a contact already placed are both passed over without
            // leaving a gap: names that resolve to 4, none, 9 and 4 fill the slots with 4 and 9,
            // and the rest become -1.
            if (c < 0 || !placed.insert(c).second) continue;
            g.ContactID[static_cast<size_t>(g.G_Count++)] = c;
        }
        for (size_t m = static_cast<size_t>(g.G_Count); m < kGroupMemberSlots; ++m) g.ContactID[m] = -1;
        if (s.imported[kPortGroupLists]) g.Valid = g.G_Count > 0 ? 1 : 0;
    }
}

template <size_t N>
int16_t rebuildMembers(std::array<int16_t, N>& slots, const std::array<ChannelRef, N>& refs, const RefIndex& index,
                       bool sameName) {
    // Fills the slots from the front in the order of the references and returns how many were
    // found: references giving 3, none and 8 leave 3, 8 and then -1 up to the end. A channel named
    // twice is kept twice here.
    int16_t count = 0;
    for (const ChannelRef& r : refs) {
        if (r.name.empty()) continue;
        int32_t ch = -1;
        // Under sameName the name is not enough, so a reference without a positive RX and TX
        // frequency keeps the -1 and drops out.
        if (!sameName) ch = index.memberChannel(r.name);
        else if (r.rx > 0 && r.tx > 0) ch = index.memberChannel(r.name, r.rx, r.tx);
        if (ch >= 0) slots[static_cast<size_t>(count++)] = static_cast<int16_t>(ch);
    }
    for (size_t m = static_cast<size_t>(count); m < N; ++m) slots[m] = -1;
    return count;
}

// The zone's members by name, for zoneMember.
NameIndex zoneMembers(const DataSet& w, const ZoneData& z) {
    NameIndex members;
    // The clamp keeps the loop inside CH_Index whatever count the zone holds; a negative count
    // gives an empty index.
    for (int m = 0; m < std::clamp<int>(z.CHs, 0, kZoneMemberSlots); ++m) {
        const int16_t ch = z.CH_Index[static_cast<size_t>(m)];
        members.add(GetChannelName(w, ch), ch);
    }
    return members;
}

// The zone's member that the name (and frequencies) names: exactly first, as every name. The
// members' index is built on the first name that needs it and kept for the zone's other name.
int16_t zoneMember(const DataSet& w, const ZoneData& z, std::optional<NameIndex>& members, const ChannelRef& r,
                   bool sameName) {
    // An empty name returns before the index is built. It gives 0, the same result as a name that
    // is not among the zone's members.
    if (MemberForm(r.name).empty()) return 0;
    if (!members) members = zoneMembers(w, z);
    // The frequencies are compared as formatted texts, so two values that differ only beyond the
    // digits shown count as the same.
    const int32_t ch = members->find(r.name, {}, false, [&](int32_t c) {
        return !sameName || (GetChannelRxFreText(w, c) == GetFreText(r.rx) && GetChannelTxFreText(w, c) == GetFreText(r.tx));
    });
    return static_cast<int16_t>(ch >= 0 ? ch : 0);
}

// Keeps an index that is in use, otherwise takes the first one in use, otherwise 0. With codes 2
// and 5 in use, 5 stays 5 and 3 becomes 2; a negative index is handled like an unused one.
int16_t validCodeIndex(int16_t index, int count, auto inUse) {
    if (index >= 0 && index < count && inUse(index)) return index;
    for (int i = 0; i < count; ++i)
        if (inUse(i)) return static_cast<int16_t>(i);
    return 0;
}

void resolve(ImportStaging& s, DataSet& w, const RefIndex& refs, const HeldSettings& held, bool sameName) {
    // Codes count from 0 here, but the five-tone and two-tone tables are read one entry further
    // on: code 0 is Info[1] or Inf[1], while DTMF code 0 is EncInfo[0].
    const auto fiveUsed = [&](int i) { return w.Header.FiveTone.Info[i + 1].Valid > 0; };
    const auto twoUsed = [&](int i) { return w.Header.TwoTone.Inf[i + 1].Valid > 0; };
    const auto dtmfUsed = [&](int i) { return w.Header.DTMF.EncInfo[static_cast<size_t>(i)].Length > 0; };

    if (s.imported[kPortChannels]) {
        AlertData& a = w.Header.Alert;
        // Looked up from the held name, since the number still in the setting was an index into
        // the old channels.
        a.AnaChan = static_cast<int16_t>(sameName ? refs.findChannelFre(held.anaChan.name, held.anaChan.rx, held.anaChan.tx, 0, 0)
                                                  : refs.findChannel(held.anaChan.name, 0, 0));
        a.DigiChan = static_cast<int16_t>(sameName ? refs.findChannelFre(held.digiChan.name, held.digiChan.rx, held.digiChan.tx, 0, 1)
                                                   : refs.findChannel(held.digiChan.name, 0, 1));
    }
    for (size_t i = 0; i < w.Zones.size(); ++i) {
        ZoneData& z = w.Zones[i];
        if (z.Valid <= 0) continue;
        // Done for every valid zone, imported or not, because new channels may have moved the old
        // members. A zone left without a member goes out of use.
        const int16_t count = rebuildMembers(z.CH_Index, s.zones[i].members, refs, sameName);
        if (count == 0) {
            z.Valid = 0;
            continue;
        }
        // The count has to be set before the two look-ups below: zoneMembers builds its index from
        // CHs and the slots just rebuilt.
        z.CHs = count;
        std::optional<NameIndex> members;
        z.CurWorkCH = zoneMember(w, z, members, s.zones[i].a, sameName);
        z.CurWorkCH_Sub = zoneMember(w, z, members, s.zones[i].b, sameName);
    }
    if (s.imported[kPortZones]) {
        // Searched after the loop above, so that zones which lost all their members are already
        // out of use.
        w.Header.Option.Work_Zone1 = static_cast<int16_t>(FindZoneByName(w, refs.storedName(NamedList::Zones, held.workZone1), 0));
        w.Header.Option.Work_Zone2 = static_cast<int16_t>(FindZoneByName(w, refs.storedName(NamedList::Zones, held.workZone2), 0));
    }
    for (size_t i = 0; i < w.ScanLists.size(); ++i) {
        ScanData& sc = w.ScanLists[i];
        if (sc.Valid <= 0) continue;
        const int16_t count = rebuildMembers(sc.CH_Index, s.scans[i].members, refs, sameName);
        if (count == 0) {
            sc.Valid = 0;
            continue;
        }
        sc.CHs = count;
        for (auto [selector, ref] : {std::pair{&sc.ScanSet.Scn_PriorityCH1, &s.scans[i].priority1},
                                     {&sc.ScanSet.Scn_PriorityCH2, &s.scans[i].priority2}}) {
            // The texts of none and of the selected channel as a file gives them, trimmed.
            const std::u16string text = MemberForm(ref->name);
            if (text == GetScanChText(w, 0)) *selector = 0;
            else if (text == GetScanChText(w, 1)) *selector = 1;
            else if (!sameName) *selector = static_cast<int16_t>(refs.findChannel(ref->name, 0, 0) + 2);
            else {
                // Adding 2 reverses the step capture took, so channel 5 becomes selector 7 again.
                // A channel that is not found gives 0, the choice of none.
                const int32_t ch = refs.channelByNameFre(ref->name, ref->rx, ref->tx);
                *selector = static_cast<int16_t>(ch >= 0 ? ch + 2 : 0);
            }
        }
    }
    relinkGroups(s, w, refs, sameName);
    for (QuickCallData& q : w.Header.OneKey.Q_Call) {
        // Call_ID counts from 1 and 0 means no code, while the tests count from 0. A two-tone
        // Call_ID of 3 therefore asks twoUsed(2), which reads Inf[3]. A number out of range or a
        // code not in use becomes 0, and the range test comes first so that the table is not read
        // outside its rows.
        if (q.Kind == 1) q.Call_ID = q.Call_ID >= 1 && q.Call_ID <= 16 && dtmfUsed(q.Call_ID - 1) ? q.Call_ID : 0;
        else if (q.Kind == 2) q.Call_ID = q.Call_ID >= 1 && q.Call_ID <= 24 && twoUsed(q.Call_ID - 1) ? q.Call_ID : 0;
        else if (q.Kind == 3) q.Call_ID = q.Call_ID >= 1 && q.Call_ID <= 100 && fiveUsed(q.Call_ID - 1) ? q.Call_ID : 0;
    }
    for (size_t i = 0; i < w.Header.OneKey.OneKeys.size(); ++i) {
        OneKeyEntry& k = w.Header.OneKey.OneKeys[i];
        const ContactRef& r = s.keys[i];
        k.CallList = 0;
        if (k.CallAttr == 2) {
            // A contact target is stored as its index plus 1, so a result of -1 becomes 0, which
            // is no target. The ID takes part only under sameName; otherwise -1 stands in its
            // place.
            k.CallList = refs.findContact(r.name, -1, false, sameName ? r.id : -1, r.callType) + 1;
        } else if (const std::u16string text = MemberForm(r.name);
                   k.CallAttr == 1 && text.size() > 10 && text.starts_with(u"QuickCall")) {
            // "QuickCall" and a blank take ten characters, so the number starts at position 10:
            // "QuickCall 2" gives 2. A number above 4, or text that is no number, leaves the key
            // at 0.
            const auto n = ReadNumber(std::u16string_view(text).substr(10));
            if (n && *n <= 4) k.CallList = static_cast<int32_t>(RoundHalfEven(*n));
        }
    }
    if (s.imported[kPortAutoRepFreqs]) {
        for (auto [ref, value] : {std::pair{&w.Header.Option.UhfAutoRep, held.uhfAutoRep}, {&w.Header.Option.VhfAutoRep, held.vhfAutoRep}}) {
            if (GetOffsetFreText(value).empty()) continue;
            uint8_t found = 0;
            // The first row with exactly the held frequency wins and is stored counting from 1: a
            // match in row 0 gives 1. When the frequency is gone from the new table the setting
            // becomes 0.
            for (size_t e = 0; e < w.AutoRepFreqs.size(); ++e)
                if (w.AutoRepFreqs[e] > 0 && w.AutoRepFreqs[e] == value) {
                    found = static_cast<uint8_t>(e + 1);
                    break;
                }
            *ref = found;
        }
    }
    for (size_t i = 0; i < w.RoamZones.size(); ++i) {
        RomaZoneData& z = w.RoamZones[i];
        if (z.Valid <= 0) continue;
        int16_t count = 0;
        std::unordered_set<int32_t> placed;
        for (const std::u16string& name : s.roamZones[i].names) {
            const int32_t c = refs.roamChannelByName(name);
            // A roaming channel that is missing or already placed takes no slot, so the members
            // close up and count is both the next free slot and the number stored.
            if (c >= 0 && placed.insert(c).second) z.RomaCH_Index[static_cast<size_t>(count++)] = static_cast<int16_t>(c);
        }
        for (size_t m = static_cast<size_t>(count); m < kRoamZoneMemberSlots; ++m) z.RomaCH_Index[m] = -1;
        z.RomaCH_Count = count;
        if (count == 0) z.Valid = 0;
    }
    // The channels last: a scan list, group list or roaming zone that lost every member above
    // is out of use, and a channel naming it gets the look-up's none now, as the next import
    // would give it.
    for (size_t i = 0; i < w.Channels.size(); ++i) {
        CHData& ch = w.Channels[i];
        if (ch.Valid <= 0) continue;
        const ChannelRefs& r = s.channels[i];
        ch.Call_ID = refs.findContact(r.contact.name, 0, true, sameName ? r.contact.id : -1, r.contact.callType);
        ch.Own_ID = static_cast<int16_t>(FindRadioIdByName(w, refs.storedName(NamedList::RadioIds, r.radioIdName), 0));
        // The codes are kept as indexes, not names, so they are checked against the tables as they
        // now stand. This is done for each valid channel, because an import of the code tables
        // alone can take a code out of use.
        ch.DTMFCode = validCodeIndex(ch.DTMFCode, 16, dtmfUsed);
        ch.RPGRCODE_2T = validCodeIndex(ch.RPGRCODE_2T, 24, twoUsed);
        ch.RPGRCODE_5T = validCodeIndex(ch.RPGRCODE_5T, 100, fiveUsed);
        ch.ScanList = static_cast<int16_t>(FindScanListByName(w, refs.storedName(NamedList::ScanLists, r.scanListName), 255));
        ch.GroupID = static_cast<int16_t>(FindRxGroupListByName(w, refs.storedName(NamedList::GroupLists, r.groupListName), 0));
        ch.CurRoamZone = static_cast<uint8_t>(FindRoamZoneByName(w, refs.storedName(NamedList::RoamZones, r.roamZoneName), 1));
    }
}

}  // namespace

// The order carries the result. Capture and the kept fields read the old working copy, copyList
// then replaces the lists, and only after that are names looked up again. A step that reads old
// entries, moved behind the copy, would pick up names from the new lists by old indexes.
void ImportRun::commit(DataSet& working) {
    if (!anyImported()) return;
    // The capture and the kept fields write into the staging.
    staging_.atDefaults.fill(false);
    // Read once, so that all references of the run are resolved by the same rule.
    const bool sameName = AppOptions().SameName > 0;
    // Only the lists outside the import are captured; for an imported list this would overwrite
    // the references read from its file.
    for (PortListType t = 0; t < kPortListTypeCount; ++t)
        if (!staging_.imported[static_cast<size_t>(t)]) capture(staging_, t, working);
    // A VFO row the channel file did not carry stays, and so do its references.
    if (staging_.imported[kPortChannels]) {
        const std::u16string noRoamZone = LangText16(kTextNoRoamZone);
        for (size_t i : {size_t{kVfoAEntry}, size_t{kVfoBEntry}})
            if (staging_.lists->Channels[i].Valid < 1) captureChannel(staging_, working, i, noRoamZone);
    }
    keepUncarriedFields(staging_, working);
    HeldSettings held;
    for (PortListType t = 0; t < kPortListTypeCount; ++t)
        if (staging_.imported[static_cast<size_t>(t)]) copyList(staging_, t, working, held, contactDbEntries_);
    // The staged entries carry no mark, so without a friend to restore the copy is the restore.
    if (staging_.imported[kPortContactDb] && !FriendList().empty())
        RestoreFriendList(std::span(working.ContactDb).first(contactDbEntries_));
    // Built after the last copy because it has to find the entries of the new lists; resolve takes
    // its indexes from it.
    const RefIndex refs(working);
    resolve(staging_, working, refs, held, sameName);
    // Comes last because rebuildMembers can leave the same channel in a list twice, and the
    // members are final only after resolve.
    RemoveDuplicateMembers(working);
}

}  // namespace vesparin::listio
