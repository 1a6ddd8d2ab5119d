/*
 * Moves used entries to the front of their sets, rewrites the references that pointed at moved
 * list contacts, and builds the numeric keys of the ID tables. Compaction records each list move
 * while it swaps and renumbers references once the scan has ended. Key building has to follow it,
 * because it reads a set only up to the first unused entry.
 */
#include "radio/codec/contacts/contact_sort.h"

#include <algorithm>

#include "radio/codec/codec_guard.h"
#include "radio/codec/contacts/contact_order.h"

namespace vesparin {

namespace {

bool used(const ContactData& c) { return c.Valid > 0; }
bool usedCb(const CBData& c) { return c.Valid > 0; }

// Compact means no used entry follows the first unused one; an empty or completely used set
// passes, since the second search then has nothing to look at.
template <class Rec, class IsUsed>
bool frontIsCompact(std::span<const Rec> recs, IsUsed isUsed) {
    auto firstUnused = std::find_if(recs.begin(), recs.end(), [&](const Rec& r) { return !isUsed(r); });
    return std::none_of(firstUnused, recs.end(), isUsed);
}

// Measures the leading run of used entries, which equals the number of used entries only once the
// set is compact: used, unused, used gives 1.
template <class Rec, class IsUsed>
size_t usedAtFront(std::span<const Rec> recs, IsUsed isUsed) {
    auto firstUnused = std::find_if(recs.begin(), recs.end(), [&](const Rec& r) { return !isUsed(r); });
    return static_cast<size_t>(firstUnused - recs.begin());
}

}  // namespace

uint32_t ContactSortKey(const ContactData& contact) {
    if (contact.Code < 0 || contact.Code > 79999999) throw CodecValueError("contact ID outside the radio's table");
    // The decimal digits read as hexadecimal: each digit becomes a nibble.
    uint32_t packed = 0, code = static_cast<uint32_t>(contact.Code);
    // ID 1234567 packs to 0x01234567 and doubles to 0x02468ACE, or 0x02468ACF when the low bit of
    // Call_Type is set. The largest ID gives at most 0xF3333333; 80000000 would pack to 0x80000000
    // and lose its top bit when doubled.
    for (int shift = 0; shift < 32; shift += 4, code /= 10) packed |= (code % 10) << shift;
    return 2 * packed + static_cast<uint32_t>(contact.Call_Type & 1);
}

void RenumberContactRefs(DataSet& data, std::span<const ContactMove> moves) {
    if (moves.empty()) return;
    // Each reference moves at most once: a new position is always below every later old one.
    std::vector<int32_t> renamed(kContactCount, -1);
    for (auto [to, from] : moves) renamed[from] = static_cast<int32_t>(to);
    // Gives -1 for a contact that did not move and for a value outside the list, and the loops
    // below leave such references as they are.
    auto lookup = [&](int64_t old) -> int32_t {
        return old >= 0 && old < kContactCount ? renamed[static_cast<size_t>(old)] : -1;
    };
    for (CHData& ch : data.Channels)
        if (ch.Valid > 0)
            if (int32_t to = lookup(ch.Call_ID); to >= 0) ch.Call_ID = to;
    for (GCallData& g : data.GroupLists) {
        if (g.Valid <= 0) continue;
        const int count = std::clamp<int>(g.G_Count, 0, kGroupMemberSlots);
        for (int m = 0; m < count; ++m)
            if (int32_t to = lookup(g.ContactID[m]); to >= 0) g.ContactID[m] = to;
    }
    // CallList counts from 1 while the table counts from 0, hence the -1 and +1. A CallList of 0
    // becomes -1, which lookup turns away.
    for (OneKeyEntry& key : data.Header.OneKey.OneKeys)
        if (key.CallAttr == 2)
            if (int32_t to = lookup(int64_t{key.CallList} - 1); to >= 0) key.CallList = to + 1;
}

// Tests the sets under the same selection rules as CompactContacts, so the two must change
// together.
bool ContactsNeedCompaction(const DataSet& data, std::array<int16_t, 2> sel) {
    if (sel[1] > 0 && !frontIsCompact<ContactData>(data.Contacts, used)) return true;
    if (sel[0] > 0 && !frontIsCompact<ContactData>(data.ContactDb, used)) return true;
    return !frontIsCompact<CBData>(data.CallBook, usedCb);
}

bool CompactContacts(DataSet& data, std::array<int16_t, 2> sel) {
    bool moved = false;
    if (sel[1] > 0) {
        std::vector<ContactMove> moves;
        // The callback runs after the swap, so both positions get the ID that fits their place,
        // position + 1, including the one that now holds the unused entry.
        contacts::compactToFront(std::span<ContactData>(data.Contacts), used, [&](size_t i, size_t j) {
            data.Contacts[i].ID = static_cast<int32_t>(i + 1);
            data.Contacts[j].ID = static_cast<int32_t>(j + 1);
            moves.emplace_back(static_cast<uint32_t>(i), static_cast<uint32_t>(j));
        });
        RenumberContactRefs(data, moves);
        moved = moved || !moves.empty();
    }
    if (sel[0] > 0) {
        contacts::compactToFront(std::span<ContactData>(data.ContactDb), used, [&](size_t i, size_t j) {
            data.ContactDb[i].ID = static_cast<int32_t>(i + 1);
            data.ContactDb[j].ID = static_cast<int32_t>(j + 1);
            moved = true;
        });
    }
    // The call book moves whatever is selected; nothing refers to its positions.
    contacts::compactToFront(std::span<CBData>(data.CallBook), usedCb, [&](size_t i, size_t j) {
        data.CallBook[i].ID = static_cast<int16_t>(i + 1);
        data.CallBook[j].ID = static_cast<int16_t>(j + 1);
        moved = true;
    });
    return moved;
}

// listKeys and listIndex run in parallel, and keys come out in position order, not sorted.
ContactSortTables BuildContactSortTables(const DataSet& data, std::array<int16_t, 2> sel) {
    ContactSortTables t;
    if (sel[1] > 0) {
        const size_t n = usedAtFront<ContactData>(data.Contacts, used);
        t.listKeys.reserve(n);
        for (size_t i = 0; i < n; ++i) {
            t.listKeys.push_back(ContactSortKey(data.Contacts[i]));
            t.listIndex.push_back(static_cast<uint32_t>(i));
        }
    }
    if (sel[0] > 0) {
        const size_t m = usedAtFront<ContactData>(data.ContactDb, used);
        t.dbKeys.reserve(m);
        for (size_t a = 0; a < m; ++a) t.dbKeys.push_back(ContactSortKey(data.ContactDb[a]));
        // A list contact the database also holds is found there: its key leaves the list table.
        std::vector<uint32_t> kept = contacts::keysNotIn(t.listKeys, t.dbKeys);
        // Both vectors are filtered by the same positions to stay parallel: list keys 10, 20, 30
        // against database key 20 leave keys 10, 30 with indexes 0, 2. The call type is part of
        // the key, so a group call and a private call with one ID do not cancel out.
        if (kept.size() < t.listKeys.size()) {
            std::vector<uint64_t> keys;
            std::vector<uint32_t> index;
            for (uint32_t p : kept) {
                keys.push_back(t.listKeys[p]);
                index.push_back(t.listIndex[p]);
            }
            t.listKeys = std::move(keys);
            t.listIndex = std::move(index);
        }
    }
    return t;
}

// When an ID is rejected the exception leaves after the first step, so data stays compacted.
ContactSortTables CompactAndSortContacts(DataSet& data, std::array<int16_t, 2> sel) {
    CompactContacts(data, sel);
    return BuildContactSortTables(data, sel);
}

}  // namespace vesparin
