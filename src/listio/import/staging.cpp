/*
 * Keeps one large data set and its reference arrays alive between import runs and brings them to
 * the defaults that a file's records are stored over. An ImportStaging takes the set out of a
 * shared store when built and gives it back when destroyed. ImportStageList must run before a
 * list's records are stored. It resets other lists at once, but for the contact database only
 * marks a range as waiting, which ImportPrepareContactDbEntry works off as records come in and
 * ImportFinishContactDbReset completes. The store's lock guards taking and giving back, not the
 * work on the lists in between.
 */
#include "listio/import/staging.h"

#include <algorithm>
#include <mutex>

#include "model/maint/defaults/default_channel.h"
#include "model/program_records.h"

namespace vesparin::listio {
namespace {

template <class T, size_t N>
void numbered(std::array<T, N>& list) {
    for (size_t i = 0; i < N; ++i) {
        // The cast follows the field's own type, so the template serves lists whose ID widths
        // differ. Numbers are 1-based: entry 0 gets ID 1.
        list[i].ID = static_cast<decltype(list[i].ID)>(i + 1);
        list[i].Valid = 0;
    }
}

// The fields of contact entry i that no list-file column stores.
void resetUnstoredContactFields(ContactData& c, size_t i) {
    c.ID = static_cast<int32_t>(i + 1);
    c.MyFriend = 0;
}

// Entries first .. first + count - 1 of a contact list.
void resetContacts(std::span<ContactData> list, size_t first, size_t count) {
    // The range is not checked against the span, so the caller must keep first + count within it;
    // a count of 0 does nothing.
    for (size_t i = first; i < first + count; ++i) {
        ContactData& c = list[i];
        resetUnstoredContactFields(c, i);
        // The default Code is the entry's own number, not 0: entry 4 gets ID 5 and Code 5.
        c.Valid = 0, c.Call_Type = 0, c.Code = static_cast<int32_t>(i + 1), c.Ring = 0;
        for (auto* t : {&c.Name, &c.Prov, &c.Country, &c.Remarks}) t->setNulEmpty();
        c.City.setNulEmpty();
        c.CallSign.setNulEmpty();
    }
}

// The lists a list file fills back at zero, as in a fresh data set; the contact database
// is reset by its own extent instead (contactDbTouched), which is where the time would go.
void clearListsButTheDatabase(DataSet& d) {
    // Zeros are not yet the staging defaults: entry numbers and the -1 of empty member slots come
    // from ImportInitStaging, which is why atDefaults stays false after this.
    d.Header = {};
    d.Channels.fill({});
    d.RadioIds.fill({});
    d.Zones.fill({});
    d.ScanLists.fill({});
    d.CallBook.fill({});
    d.Contacts.fill({});
    d.Messages.fill({});
    d.FM.fill({});
    d.GroupLists.fill({});
    d.AutoRepFreqs.fill({});
    d.RoamChannels.fill({});
    d.RoamZones.fill({});
    d.APRS = {};
}

// One staging data set kept between runs, with the references read beside it (some 5 MB at
// their full size); a second run alive at the same time gets its own.
struct StagingStore {
    std::mutex lock;
    // Null until a first run gives its data set back, and again while a run holds it.
    std::unique_ptr<DataSet> lists;
    // Belongs to the data set in lists and must travel with it: too small a count would leave old
    // records standing after a reset.
    size_t contactDbTouched = kContactDbCount;
    std::vector<ChannelRefs> channels;
    std::vector<ZoneRefs> zones;
    std::vector<ScanRefs> scans;
    std::vector<GroupRefs> groups;
    std::vector<ContactRef> keys;
    std::vector<RoamZoneRefs> roamZones;
};

// References of count entries at their defaults: the kept ones rewritten when there are
// (their memory is in use already), otherwise new ones.
template <class Refs>
void takeAtDefaults(std::vector<Refs>& kept, std::vector<Refs>& refs, size_t count, const Refs& defaults) {
    // The size tells whether the store still has the array: a run that took it leaves it empty, so
    // an overlapping run ends up in the other branch and allocates.
    if (kept.size() == count) {
        refs = std::move(kept);
        std::fill(refs.begin(), refs.end(), defaults);
    } else {
        refs.assign(count, defaults);
    }
}

StagingStore& stagingStore() {
    // A function-local static is built at the first call, and only once even if two threads arrive
    // together.
    static StagingStore store;
    return store;
}

}  // namespace

ImportStaging::ImportStaging() {
    // The lists are reset when a file of their type is read (ImportStageList); the references
    // a commit captures for the other lists start at their defaults here.
    GroupRefs noGroup;
    // GroupRefs gives ids no initial value of its own, so the -1 for no ID has to be set here.
    noGroup.ids.fill(-1);
    StagingStore& store = stagingStore();
    {
        const std::lock_guard hold(store.lock);
        lists = std::move(store.lists);
        contactDbTouched = store.contactDbTouched;
        takeAtDefaults(store.channels, channels, kChannelEntries, ChannelRefs{});
        takeAtDefaults(store.zones, zones, kZoneCount, ZoneRefs{});
        takeAtDefaults(store.scans, scans, kScanListCount, ScanRefs{});
        takeAtDefaults(store.groups, groups, kGroupListCount, noGroup);
        takeAtDefaults(store.keys, keys, 18, ContactRef{});
        takeAtDefaults(store.roamZones, roamZones, kRoamZoneCount, RoamZoneRefs{});
    }
    // This runs after the lock is released, since the set now belongs to this object alone and
    // clearing it would hold up another run. A new data set counts as touched throughout, whatever
    // count came from the store, so its first contact-database file resets all of it.
    if (lists) clearListsButTheDatabase(*lists);
    else lists = makeDataSet(), contactDbTouched = kContactDbCount;
}

ImportStaging::~ImportStaging() {
    StagingStore& store = stagingStore();
    const std::lock_guard hold(store.lock);
    // When two runs overlap, the first to end fills the store; the other finds it occupied, and
    // its own data set is freed with the object.
    if (!lists || store.lists) return;
    store.lists = std::move(lists);
    // A run that ends in the middle of a file leaves old records up to contactDbResetTo. With 10
    // entries touched and a reset waiting up to 500, 500 is stored; 10 would hide the rest from
    // the next run's reset.
    store.contactDbTouched = std::max(contactDbTouched, contactDbResetTo);
    store.channels = std::move(channels);
    store.zones = std::move(zones);
    store.scans = std::move(scans);
    store.groups = std::move(groups);
    store.keys = std::move(keys);
    store.roamZones = std::move(roamZones);
}

void ImportInitStaging(ImportStaging& s, PortListType type) {
    DataSet& d = *s.lists;
    switch (type) {
        case kPortChannels:
        {
            // With every staged channel unused the template's name is unique as it stands, so
            // one default record serves every entry.
            for (CHData& ch : d.Channels) ch.Valid = 0;
            CHData defaults;
            GetDefaultChannelRecord(d, DefaultChannel(), defaults, 1);
            defaults.Call_ID_Raw = -1;
            defaults.Spare_Link = -1;
            for (size_t i = 0; i < d.Channels.size(); ++i) {
                d.Channels[i] = defaults;
                d.Channels[i].ID = static_cast<int16_t>(i + 1);
            }
        }
            std::fill(s.channels.begin(), s.channels.end(), ChannelRefs{});
            s.channelRoamZoneRead = false;
            break;
        case kPortRadioIds: numbered(d.RadioIds); break;
        case kPortZones:
            for (size_t i = 0; i < d.Zones.size(); ++i) {
                ZoneData& z = d.Zones[i];
                z.ID = static_cast<int16_t>(i + 1), z.Valid = 0, z.CHs = 0, z.CurWorkCH = 0, z.CurWorkCH_Sub = 1;
                // Empty member slots are -1 because 0 is the position of a list's first entry.
                z.CH_Index.fill(-1);
                z.ZoneName.setNulEmpty();
            }
            std::fill(s.zones.begin(), s.zones.end(), ZoneRefs{});
            break;
        case kPortScanLists:
            for (size_t i = 0; i < d.ScanLists.size(); ++i) {
                ScanData& sc = d.ScanLists[i];
                sc.ID = static_cast<int16_t>(i + 1), sc.Valid = 0, sc.CHs = 0;
                sc.CH_Index.fill(-1);
                sc.Name.setNulEmpty();
            }
            std::fill(s.scans.begin(), s.scans.end(), ScanRefs{});
            break;
        case kPortCallBook:
            for (size_t i = 0; i < d.CallBook.size(); ++i) {
                CBData& cb = d.CallBook[i];
                cb.ID = static_cast<int16_t>(i + 1), cb.Valid = 0, cb.Num = 0;
                cb.CallID.setNulEmpty();
                cb.CBName.setNulEmpty();
            }
            break;
        case kPortContacts: resetContacts(d.Contacts, 0, d.Contacts.size()); break;
        case kPortContactDb:
            // No entry is rewritten here. If an earlier file touched 1000 entries, 0 to 999 now
            // wait for their reset and the touched count starts again from 0. The max keeps a
            // longer range that an unfinished reset left behind.
            s.contactDbResetTo = std::max(s.contactDbTouched, s.contactDbResetTo);
            s.contactDbResetFrom = 0;
            s.contactDbTouched = 0;
            break;
        case kPortMessages: numbered(d.Messages); break;
        case kPortFM:
            for (int i = 0; i < kFmChannelCount; ++i) {
                FMData& fm = d.FM[static_cast<size_t>(i)];
                fm.ID = static_cast<int16_t>(i + 1), fm.Valid = 0, fm.Scan = 0;
            }
            break;
        case kPortGroupLists:
            for (size_t i = 0; i < d.GroupLists.size(); ++i) {
                GCallData& g = d.GroupLists[i];
                g.ID = static_cast<int16_t>(i + 1), g.Valid = 0, g.G_Count = 0;
                g.G_Name.setNulEmpty();
                g.ContactID.fill(-1);
            }
            // Assigning GroupRefs{} would not do here: it would set the ids to 0 instead of -1.
            for (GroupRefs& g : s.groups) g.names.fill({}), g.ids.fill(-1), g.nameParts = {}, g.partIds = {};
            break;
        case kPortFiveTone:
            // Info is indexed by the code's 1-based number, so element 0 is not written.
            for (int n = 1; n <= 100; ++n) {
                FiveToneCodeData& c = d.Header.FiveTone.Info[n];
                c.ID = static_cast<int16_t>(n), c.Valid = 0, c.CodeType = 0, c.ToneSet = 0, c.ToneCount = 0, c.ToneLong = 70;
                c.Tones.setNulEmpty();
                c.ToneShow.setNulEmpty();
            }
            break;
        case kPortTwoTone:
            for (int n = 1; n <= 24; ++n) {
                TwoToneCodeData& c = d.Header.TwoTone.Inf[n];
                c.ID = static_cast<int16_t>(n), c.Valid = 0, c.FirstTone = 0, c.SecondTone = 0;
                c.ToneShow.setNulEmpty();
            }
            break;
        case kPortDtmf:
            for (DTMFCodeData& c : d.Header.DTMF.EncInfo) c.Code.setNulEmpty(), c.Length = 0;
            break;
        case kPortQuickCalls:
            for (QuickCallData& q : d.Header.OneKey.Q_Call) q = {0, 0};
            break;
        case kPortStatusTexts:
            for (size_t i = 0; i < d.Header.OneKey.S_Content.size(); ++i) {
                StatusTextData& t = d.Header.OneKey.S_Content[i];
                t.Valid = 0, t.ID = static_cast<int16_t>(i + 1);
                t.Content.setNulEmpty();
            }
            break;
        case kPortOneTouch:
            // The second field counts 1 to 13 and starts again: index 12 gets 13, index 13 gets 1.
            for (size_t i = 0; i < d.Header.OneKey.OneKeys.size(); ++i)
                d.Header.OneKey.OneKeys[i] = {1, static_cast<int16_t>(i % 13 + 1), 1, 0, 0, 0, -1, -1};
            std::fill(s.keys.begin(), s.keys.end(), ContactRef{});
            break;
        case kPortAutoRepFreqs: d.AutoRepFreqs.fill(0); break;
        case kPortRoamChannels:
            for (WanderCHData& w : d.RoamChannels) w.Valid = 0;
            break;
        case kPortRoamZones:
            for (size_t i = 0; i < d.RoamZones.size(); ++i) {
                RomaZoneData& z = d.RoamZones[i];
                z.ID = static_cast<int16_t>(i + 1), z.Valid = 0, z.RomaCH_Count = 0;
                z.Name.setNulEmpty();
                z.RomaCH_Index.fill(-1);
            }
            std::fill(s.roamZones.begin(), s.roamZones.end(), RoamZoneRefs{});
            break;
        // A type without a case leaves before the line below, so it is never marked as holding its
        // defaults.
        default: return;
    }
    s.atDefaults[static_cast<size_t>(type)] = true;
}

void ImportResetContactDbUpTo(ImportStaging& s, size_t index, bool wholeRecord) {
    // With 3 entries done and index 7, a whole record resets 3 to 6 fully and only the unstored
    // fields of 7; otherwise 3 to 7 are reset fully. Either way 8 is next. Index must not lie
    // below contactDbResetFrom, or the unsigned count wraps; ImportPrepareContactDbEntry checks
    // this first.
    resetContacts(s.lists->ContactDb, s.contactDbResetFrom,
                  index + (wholeRecord ? 0 : 1) - s.contactDbResetFrom);
    if (wholeRecord) resetUnstoredContactFields(s.lists->ContactDb[index], index);
    s.contactDbResetFrom = index + 1;
}

void ImportFinishContactDbReset(ImportStaging& s) {
    // Entries the file did not reach still hold an earlier file's records and are reset here. With
    // both bounds back at 0, nothing counts as waiting and a second call does nothing.
    if (s.contactDbResetFrom < s.contactDbResetTo)
        resetContacts(s.lists->ContactDb, s.contactDbResetFrom, s.contactDbResetTo - s.contactDbResetFrom);
    s.contactDbResetFrom = s.contactDbResetTo = 0;
}

void ImportStageList(ImportStaging& s, PortListType type) {
    // This must come first, as the type is used as an array index below.
    if (!IsPortListType(type)) return;
    if (!s.atDefaults[static_cast<size_t>(type)]) ImportInitStaging(s, type);
    // Cleared before any record is stored, so a second file of the same type resets the list again
    // instead of adding to the first one's records.
    s.atDefaults[static_cast<size_t>(type)] = false;
}

}  // namespace vesparin::listio
