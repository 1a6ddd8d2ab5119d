/*
 * Runs the row commands of the entry lists: copy, cut, delete, paste and channel insert. A table
 * built on first use gives each list type its sizes and functions, and a null function switches a
 * command off for that list. A command looks up the list, turns the grid row into an entry index,
 * then calls the table's functions on the data set and the clipboard. Removing and pasting first
 * note the entry's old state, then change the entry, then run the list's reference repair with
 * that old state. The short forms at the end apply the same commands to the working copy and the
 * shared clipboard.
 */
#include "model/maint/clipboard/row_clipboard.h"

#include "model/maint/lists/list_state.h"
#include "model/maint/lists/named_lists.h"
#include "model/maint/names/default_names.h"
#include "model/maint/repair/ref_checks.h"
#include "model/maint/repair/update_refs.h"
#include "platform/lang_text.h"
#include "platform/notifier.h"

namespace vesparin {
namespace {

// The state of an entry before a cut, delete or paste, for the repairs.
struct Before {
    int16_t valid = 0;
    // Filled for contacts alone; it stays 0 for the other lists.
    int16_t callType = 0;
};

// How the row commands treat one list type. Null functions mean "not for this list".
struct ClipList {
    // An index at or past this count is refused by entryIndex. A list type without a table entry
    // keeps 0, so no row of it can be addressed.
    int32_t entries = 0;        // rows of the grid
    int32_t removableRows = 0;  // rows after this (the VFO rows) are never removed
    // Returns the address of the entry's Valid field, so one function serves both to read the old
    // state and to clear it.
    int16_t* (*usedFlag)(DataSet&, int32_t index) = nullptr;
    void (*toSlot)(RowClipboard&, const DataSet&, int32_t index) = nullptr;
    // Overwrites the entry with the slot's record and numbers it.
    void (*fromSlot)(DataSet&, const RowClipboard&, int32_t index) = nullptr;
    // Set for the channels and FM, the lists that can be pasted into past removableRows.
    int16_t (*slotValid)(const RowClipboard&) = nullptr;
    // Both repairs get the 1-based row, not the index, and run after the entry has changed.
    void (*afterRemove)(DataSet&, int32_t row, Before) = nullptr;
    void (*afterPaste)(DataSet&, int32_t row, Before) = nullptr;
    // The name list the pasted name is made unique in (-1: none).
    ListType uniqueNameList = -1;
};

template <auto List>
auto& entryOf(DataSet& d, int32_t i) {
    return (d.*List)[static_cast<size_t>(i)];
}

// The list is a template argument, so each instance is a plain function whose address fits the
// table.
template <auto List>
int16_t* usedFlagOf(DataSet& d, int32_t i) {
    return &entryOf<List>(d, i).Valid;
}

template <auto List, auto Slot>
void copyToSlot(RowClipboard& c, const DataSet& d, int32_t i) {
    c.*Slot = (d.*List)[static_cast<size_t>(i)];
}

// An entry's ID follows its position, so the copied record's own ID must not survive the paste: at
// index 4 the ID becomes 5.
template <auto List, auto Slot>
void pasteNumbered(DataSet& d, const RowClipboard& c, int32_t i) {
    auto& entry = entryOf<List>(d, i);
    entry = c.*Slot;
    entry.ID = static_cast<decltype(entry.ID)>(i + 1);
}

template <auto Slot>
int16_t slotValidOf(const RowClipboard& c) {
    return (c.*Slot).Valid;
}

// MessageLists is an array of lists, which a single member pointer cannot select from. The list
// number is therefore the template argument, and all the message lists copy into the one Message
// slot.
template <int Which>
int16_t* messageFlag(DataSet& d, int32_t i) {
    return &d.MessageLists[Which][static_cast<size_t>(i)].Valid;
}
template <int Which>
void messageToSlot(RowClipboard& c, const DataSet& d, int32_t i) {
    c.Message = d.MessageLists[Which][static_cast<size_t>(i)];
}

ClipList channels() {
    ClipList l;
    l.entries = kChannelEntries;
    l.removableRows = kChannelCount;
    l.usedFlag = usedFlagOf<&DataSet::Channels>;
    l.toSlot = copyToSlot<&DataSet::Channels, &RowClipboard::Channel>;
    l.fromSlot = [](DataSet& d, const RowClipboard& c, int32_t i) {
        CHData& ch = d.Channels[static_cast<size_t>(i)];
        // Saved before the whole record is overwritten, since the name could not be recovered
        // afterwards.
        const FixedText<16> ownName = ch.Name;
        ch = c.Channel;
        ch.ID = static_cast<int16_t>(i + 1);
        if (i >= kChannelCount) ch.Name = ownName;  // a VFO row keeps its name
    };
    l.slotValid = slotValidOf<&RowClipboard::Channel>;
    l.afterRemove = [](DataSet& d, int32_t row, Before b) { Update_ChannelRefs(d, row, b.valid); };
    l.afterPaste = [](DataSet& d, int32_t row, Before b) { Update_ChannelRefs(d, row, b.valid); };
    l.uniqueNameList = kListChannels;
    return l;
}

ClipList contacts() {
    ClipList l;
    l.entries = kContactCount;
    l.removableRows = kContactCount;
    l.usedFlag = usedFlagOf<&DataSet::Contacts>;
    l.toSlot = copyToSlot<&DataSet::Contacts, &RowClipboard::Contact>;
    l.fromSlot = [](DataSet& d, const RowClipboard& c, int32_t i) {
        pasteNumbered<&DataSet::Contacts, &RowClipboard::Contact>(d, c, i);
        // A contact holds its position in Code as well as in ID, so both are renumbered: index 0
        // gives 1 in each.
        d.Contacts[static_cast<size_t>(i)].Code = i + 1;
    };
    // A paste can take a contact out of use or change its call type just as a delete or an
    // edit does, so it gets the same repair.
    l.afterRemove = [](DataSet& d, int32_t row, Before b) { Update_ContactRefs(d, row, b.valid, b.callType); };
    l.afterPaste = l.afterRemove;
    l.uniqueNameList = kListContacts;
    return l;
}

// Lists 0 to 2 get no fromSlot, so a message can be copied or cut from them but not pasted into
// them. The default branch is the one message list that takes a paste. None of the four needs a
// reference repair.
ClipList messages(int32_t which) {
    ClipList l;
    l.entries = kMessageCount;
    l.removableRows = kMessageCount;
    switch (which) {
        case 0: l.usedFlag = messageFlag<0>, l.toSlot = messageToSlot<0>; break;
        case 1: l.usedFlag = messageFlag<1>, l.toSlot = messageToSlot<1>; break;
        case 2: l.usedFlag = messageFlag<2>, l.toSlot = messageToSlot<2>; break;
        default:
            l.usedFlag = usedFlagOf<&DataSet::Messages>;
            l.toSlot = copyToSlot<&DataSet::Messages, &RowClipboard::Message>;
            l.fromSlot = pasteNumbered<&DataSet::Messages, &RowClipboard::Message>;
    }
    return l;
}

const std::array<ClipList, kListTypeCount>& clipLists() {
    // A function-local static is built once, on the first call. The brace lists below fill
    // ClipList by position, so reordering its fields would change what they mean.
    static const std::array<ClipList, kListTypeCount> lists = [] {
        std::array<ClipList, kListTypeCount> t{};
        t[kListChannels] = channels();

        // Without fromSlot, PasteEntry refuses this list, while copy, cut and delete work.
        t[kListRadioIds] = {kRadioIdCount, kRadioIdCount, usedFlagOf<&DataSet::RadioIds>,
                            copyToSlot<&DataSet::RadioIds, &RowClipboard::RadioId>};
        t[kListRadioIds].afterRemove = [](DataSet& d, int32_t row, Before b) { Update_RadioIDRefs(d, row, b.valid); };

        t[kListZones] = {kZoneCount, kZoneCount, usedFlagOf<&DataSet::Zones>,
                         copyToSlot<&DataSet::Zones, &RowClipboard::Zone>, pasteNumbered<&DataSet::Zones, &RowClipboard::Zone>};
        // The zone repair takes just the data set, so the row and the old state are ignored and
        // one function can serve both cases.
        t[kListZones].afterRemove = t[kListZones].afterPaste = [](DataSet& d, int32_t, Before) { Update_ZoneRefs(d); };
        t[kListZones].uniqueNameList = kListZones;

        t[kListScanLists] = {kScanListCount, kScanListCount, usedFlagOf<&DataSet::ScanLists>,
                             copyToSlot<&DataSet::ScanLists, &RowClipboard::Scan>,
                             pasteNumbered<&DataSet::ScanLists, &RowClipboard::Scan>};
        t[kListScanLists].afterRemove = t[kListScanLists].afterPaste = [](DataSet& d, int32_t, Before) {
            Update_ChannelScanRef(d);
        };
        t[kListScanLists].uniqueNameList = kListScanLists;

        t[kListCallBook] = {kCallBookCount, kCallBookCount, usedFlagOf<&DataSet::CallBook>,
                            copyToSlot<&DataSet::CallBook, &RowClipboard::CallBook>};

        t[kListContacts] = contacts();

        t[kListRoamZones] = {kRoamZoneCount, kRoamZoneCount, usedFlagOf<&DataSet::RoamZones>,
                             copyToSlot<&DataSet::RoamZones, &RowClipboard::RoamZone>,
                             pasteNumbered<&DataSet::RoamZones, &RowClipboard::RoamZone>};
        t[kListRoamZones].afterRemove = t[kListRoamZones].afterPaste = [](DataSet& d, int32_t, Before) {
            Update_RoamZoneRefs(d);
        };
        t[kListRoamZones].uniqueNameList = kListRoamZones;

        // Encryption codes have no used flag: the row commands leave them alone.
        t[kListEncryptCodes] = {kEncryptCodeCount, 0};

        // With no toSlot, copying does nothing here and a cut comes down to a delete.
        t[kListCallRecords] = {kCallRecordCount, kCallRecordCount, [](DataSet& d, int32_t i) {
                                   return &d.CallRecords[2][static_cast<size_t>(i)].Valid;
                               }};
        // The four message types must have consecutive numbers; the last of them, which = 3,
        // reaches the default branch of messages().
        for (int which = 0; which < 4; ++which) t[static_cast<size_t>(kListMessages1 + which)] = messages(which);

        // Rows after kFmChannelCount can be pasted into but not removed, and slotValid keeps an
        // unused record out of them.
        t[kListFM] = {kFmEntries, kFmChannelCount, usedFlagOf<&DataSet::FM>, copyToSlot<&DataSet::FM, &RowClipboard::FM>,
                      pasteNumbered<&DataSet::FM, &RowClipboard::FM>, slotValidOf<&RowClipboard::FM>};
        t[kListFM].afterRemove = t[kListFM].afterPaste = [](DataSet& d, int32_t, Before) { Update_FMRef(d); };

        t[kListLegacyA] = {kLegacyEntryCount, kLegacyEntryCount, usedFlagOf<&DataSet::LegacyListA>};

        t[kListGroupLists] = {kGroupListCount, kGroupListCount, usedFlagOf<&DataSet::GroupLists>,
                              copyToSlot<&DataSet::GroupLists, &RowClipboard::GroupList>,
                              pasteNumbered<&DataSet::GroupLists, &RowClipboard::GroupList>};
        // Clearing an entry that was not in use changes nothing for the channels, so the repair is
        // skipped.
        t[kListGroupLists].afterRemove = [](DataSet& d, int32_t, Before b) {
            if (b.valid > 0) Update_ChannelGroupListRef(d, 1);
        };
        t[kListGroupLists].afterPaste = [](DataSet& d, int32_t, Before) { Update_ChannelGroupListRef(d, 1); };
        t[kListGroupLists].uniqueNameList = kListGroupLists;

        t[kListEncryptKeys] = {kEncryptKeyCount, 0};

        t[kListContactDb] = {kContactDbCount, kContactDbCount, usedFlagOf<&DataSet::ContactDb>,
                             copyToSlot<&DataSet::ContactDb, &RowClipboard::ContactDb>};

        t[kListAutoRepFreqs] = {kAutoRepFreqCount, 0};

        t[kListRoamChannels] = {kRoamChannelCount, kRoamChannelCount, usedFlagOf<&DataSet::RoamChannels>,
                                copyToSlot<&DataSet::RoamChannels, &RowClipboard::RoamChannel>,
                                [](DataSet& d, const RowClipboard& c, int32_t i) {
                                    d.RoamChannels[static_cast<size_t>(i)] = c.RoamChannel;  // no number field
                                }};
        // This repair takes the 0-based index, hence row - 1.
        t[kListRoamChannels].afterRemove = [](DataSet& d, int32_t row, Before) { Update_RoamZoneRemove(d, row - 1); };
        // Repairs only when the paste took a used entry out of use. If Valid was 1 and the pasted
        // record has 0, the roam zones are repaired; if the pasted record is in use, the index
        // still names a usable channel and the zones keep it.
        t[kListRoamChannels].afterPaste = [](DataSet& d, int32_t row, Before b) {
            if (b.valid > 0 && d.RoamChannels[static_cast<size_t>(row - 1)].Valid <= 0) Update_RoamZoneRemove(d, row - 1);
        };
        t[kListRoamChannels].uniqueNameList = kListRoamChannels;

        t[kListZoneBars] = {kZoneBarCount, 0};
        return t;
    }();
    return lists;
}

const ClipList* clipList(ListType type) {
    if (type < 0 || type >= kListTypeCount) return nullptr;
    return &clipLists()[static_cast<size_t>(type)];
}

// The entry index of a grid row, or -1 when the row is not in the list.
int32_t entryIndex(const ClipList& list, ListType type, int32_t row, int16_t contactDbPage) {
    // Rows count from 1. With 20000 rows a page, row 5 of page 2 is entry 2 x 20000 + 5 - 1 =
    // 40004. The sum is made in 64 bits so a huge row cannot overflow before the range test.
    if (row < 1) return -1;
    const int64_t index = (type == kListContactDb ? int64_t{contactDbPage} * kContactDbPageRows : 0) + row - 1;
    return index < list.entries && index >= 0 ? static_cast<int32_t>(index) : -1;
}

// Relies on the message types being numbered without a gap from kListMessages1 to kListPreSMS.
bool isMessageList(ListType type) { return type >= kListMessages1 && type <= kListPreSMS; }

// Must run before the entry is changed. The list needs a usedFlag: removeEntry tests for it, and
// every list with a fromSlot has one.
Before beforeOf(DataSet& d, const ClipList& list, ListType type, int32_t index) {
    Before b;
    b.valid = *list.usedFlag(d, index);
    if (type == kListContacts) b.callType = d.Contacts[static_cast<size_t>(index)].Call_Type;
    return b;
}

void tellLastGroupContact() { platform::notify(GetLangText(kTextLastGroupContact)); }

// Removes the entry at index (a row the list allows to remove); false when nothing changed.
bool removeEntry(DataSet& d, const ClipList& list, ListType type, int32_t index) {
    if (!list.usedFlag || index >= list.removableRows) return false;
    // DeleteEntry depends on this test and stays silent; CutEntry makes the same test earlier so
    // that it can tell the user.
    if (type == kListContacts && IsLastOfCallType1(d, index)) return false;
    // Read before the flag is cleared, or the repair would see every entry as unused. The rest of
    // the record stays in place after the removal.
    const Before before = beforeOf(d, list, type, index);
    *list.usedFlag(d, index) = 0;
    if (list.afterRemove) list.afterRemove(d, index + 1, before);
    return true;
}

// Runs after the record is in the entry, since it starts from the name found there, and writes
// back only a name that had to change.
void makePastedNameUnique(DataSet& d, ListType type, int32_t index) {
    const NamedList* named = FindNamedList(type);
    if (!named) return;
    std::u16string name(named->name(d, index));
    const std::u16string unique = MakeUniqueName(d, type, index, name, 16);
    if (unique != name) named->setName(d, index, unique);
}

}  // namespace

RowClipboard& rowClipboard() {
    static RowClipboard clip;
    return clip;
}

void ClearRowClipboardFlags(RowClipboard& clip) { clip.Filled.fill(false); }
void ClearRowClipboardFlags() { ClearRowClipboardFlags(rowClipboard()); }

// The message lists share one slot, so a new copy from one of them makes the flags of the others
// out of date.
void ClearMessageClipFlags(RowClipboard& clip) {
    for (ListType t = kListMessages1; t <= kListPreSMS; ++t) clip.Filled[static_cast<size_t>(t)] = false;
}

bool IsClipboardFilled(const RowClipboard& clip, ListType type) {
    if (type < 0 || type >= kListTypeCount) return false;
    // For a message list any of the four flags will do: a message copied from list 9 can be pasted
    // into list 12.
    if (!isMessageList(type)) return clip.Filled[static_cast<size_t>(type)];
    for (ListType t = kListMessages1; t <= kListPreSMS; ++t)
        if (clip.Filled[static_cast<size_t>(t)]) return true;
    return false;
}

// True when this contact is in use with call type 1 and no other such contact exists. An unused
// contact, another call type or an index out of range gives false, so it does not block a removal
// or a paste.
bool IsLastOfCallType1(const DataSet& data, int32_t contactIndex) {
    if (contactIndex < 0 || contactIndex >= kContactCount) return false;
    const ContactData& c = data.Contacts[static_cast<size_t>(contactIndex)];
    if (c.Valid <= 0 || c.Call_Type != 1) return false;
    for (int32_t i = 0; i < kContactCount; ++i) {
        const ContactData& other = data.Contacts[static_cast<size_t>(i)];
        if (i != contactIndex && other.Valid > 0 && other.Call_Type == 1) return false;
    }
    return true;
}

// An entry that is not in use is copied too and counts as filled, which is why a paste can take
// its target out of use.
void CopyEntry(const DataSet& data, RowClipboard& clip, ListType type, int32_t row, int16_t contactDbPage) {
    const ClipList* list = clipList(type);
    if (!list || !list->toSlot) return;
    const int32_t index = entryIndex(*list, type, row, contactDbPage);
    if (index < 0) return;
    // Cleared before the new flag is set below, so just the list last copied from is marked.
    if (isMessageList(type)) ClearMessageClipFlags(clip);
    list->toSlot(clip, data, index);
    clip.Filled[static_cast<size_t>(type)] = true;
}

bool CutEntry(DataSet& data, RowClipboard& clip, ListType type, int32_t row, int16_t contactDbPage) {
    const ClipList* list = clipList(type);
    if (!list || type == kListEncryptCodes) return false;
    const int32_t index = entryIndex(*list, type, row, contactDbPage);
    if (index < 0) return false;
    // Copies before the refusals below, so a VFO row or the last type 1 contact still reaches the
    // clipboard when the cut returns false.
    CopyEntry(data, clip, type, row, contactDbPage);
    if (list->usedFlag && index >= list->removableRows) return false;  // VFO rows are only copied
    if (type == kListContacts && IsLastOfCallType1(data, index)) {
        tellLastGroupContact();
        return false;
    }
    removeEntry(data, *list, type, index);
    return true;
}

void DeleteEntry(DataSet& data, ListType type, int32_t row, int16_t contactDbPage) {
    const ClipList* list = clipList(type);
    if (!list || type == kListEncryptCodes) return;
    const int32_t index = entryIndex(*list, type, row, contactDbPage);
    if (index < 0) return;
    // The result is dropped: a protected row or the last type 1 contact is left as it was without
    // a message.
    removeEntry(data, *list, type, index);
}

bool PasteEntry(DataSet& data, const RowClipboard& clip, ListType type, int32_t row) {
    const ClipList* list = clipList(type);
    if (!list || !IsClipboardFilled(clip, type) || !list->fromSlot) return false;
    // Page 0 is enough, because the contact database has no fromSlot and was refused above.
    const int32_t index = entryIndex(*list, type, row, 0);
    if (index < 0) return false;
    // A VFO row takes only a copied entry that is in use.
    if (index >= list->removableRows && list->slotValid && list->slotValid(clip) < 1) return false;
    // The last type 1 contact may be replaced by another one in use with call type 1. Any other
    // record would leave none, so it is refused before anything changes.
    if (type == kListContacts && IsLastOfCallType1(data, index) &&
        (clip.Contact.Valid <= 0 || clip.Contact.Call_Type != 1)) {
        tellLastGroupContact();
        return false;
    }
    const Before before = beforeOf(data, *list, type, index);
    list->fromSlot(data, clip, index);
    if (list->afterPaste) list->afterPaste(data, row, before);
    // Rows past removableRows are left out, since a VFO row has kept its own name.
    if (list->uniqueNameList >= 0 && index < list->removableRows) makePastedNameUnique(data, list->uniqueNameList, index);
    return true;
}

bool InsertChannelAt(DataSet& data, const RowClipboard& clip, ListType type, int32_t row) {
    if (type != kListChannels || row < 1 || row >= kChannelCount) return false;
    if (data.Channels[kChannelCount - 1].Valid > 0) {
        platform::notify(GetLangText(kTextChannelListFull), platform::Buttons::Ok, platform::Icon::Warning);
        return false;
    }
    // From the top down, so each reference moves exactly once.
    for (int32_t k = kChannelCount - 1; k >= row; --k) {
        CHData& to = data.Channels[static_cast<size_t>(k)];
        // The ID belongs to the position, not to the channel that moves in, so it is put back
        // after the copy.
        const int16_t ownId = to.ID;
        to = data.Channels[static_cast<size_t>(k - 1)];
        to.ID = ownId;
        // k is the 1-based number the channel had before the move: the channel from index 2,
        // number 3, lands at index 3 and is passed on as 3. Unused entries are skipped.
        if (to.Valid > 0) ShiftChannelRefs(data, static_cast<int16_t>(k));
    }
    // The gap still holds a copy of the channel that moved down. Marking it unused makes the
    // paste's repair see an empty row, and leaves the row empty if the paste is refused.
    data.Channels[static_cast<size_t>(row - 1)].Valid = 0;
    PasteEntry(data, clip, kListChannels, row);
    return true;
}

// These forms add the page shown in the contact database where a command needs it; paste and
// insert take none.
void CopyEntry(ListType type, int32_t row) {
    CopyEntry(workingCopy(), rowClipboard(), type, row, listState().ContactDbPage);
}
bool CutEntry(ListType type, int32_t row) {
    return CutEntry(workingCopy(), rowClipboard(), type, row, listState().ContactDbPage);
}
bool PasteEntry(ListType type, int32_t row) { return PasteEntry(workingCopy(), rowClipboard(), type, row); }
bool InsertChannelAt(ListType type, int32_t row) { return InsertChannelAt(workingCopy(), rowClipboard(), type, row); }
void DeleteEntry(ListType type, int32_t row) { DeleteEntry(workingCopy(), type, row, listState().ContactDbPage); }
bool IsLastOfCallType1(int32_t contactIndex) { return IsLastOfCallType1(workingCopy(), contactIndex); }

}  // namespace vesparin
