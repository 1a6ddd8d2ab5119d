/*
 * Carries friend marks across a replacement of the contact database through one snapshot kept in a
 * function-local list. SaveFriendList has to run while the old entries are still in place and
 * RestoreFriendList after the new ones are in, since only the snapshot links the two. Entries are
 * matched by content, so their positions may change freely in between. The DataSet overloads
 * forward to the span ones, and all of them share the same snapshot.
 */
#include "model/maint/friends/friend_marks.h"

#include <functional>
#include <string_view>
#include <unordered_set>

#include "model/dataset.h"

namespace vesparin {
namespace {

// The three values a restore matches on.
struct FriendKey {
    // Views, not copies: a key must not outlive the record or snapshot entry its texts lie in.
    std::u16string_view name;
    int32_t code;
    std::u16string_view callSign;
    bool operator==(const FriendKey&) const = default;
};

// Hashes the same three fields that the equality compares, so equal keys land in the same bucket.
struct FriendKeyHash {
    size_t operator()(const FriendKey& k) const {
        const std::hash<std::u16string_view> text;
        size_t h = text(k.name);
        h = h * 1000003u ^ std::hash<int32_t>{}(k.code);
        return h * 1000003u ^ text(k.callSign);
    }
};

}  // namespace

bool IsFriendCandidate(const ContactData& entry) { return entry.Valid > 0 && entry.Call_Type == 0; }

FriendData MakeFriendData(const ContactData& entry, int32_t index) {
    return {1, index, std::u16string(entry.Name.value()), entry.Code, std::u16string(entry.CallSign.value())};
}

std::vector<FriendData>& FriendList() {
    static std::vector<FriendData> list;
    return list;
}

// Marks on unused or non-private entries are left out, so the result can be lower than the number
// of indexes given to SetFriendMarks.
int32_t GetFriendCount(const DataSet& data) {
    int32_t n = 0;
    for (const ContactData& c : data.ContactDb)
        if (IsFriendCandidate(c) && c.MyFriend != 0) ++n;
    return n;
}

void SaveFriendList(const DataSet& data) { SaveFriendList(std::span<const ContactData>(data.ContactDb)); }

void RestoreFriendList(DataSet& data) { RestoreFriendList(std::span<ContactData>(data.ContactDb)); }

void SaveFriendList(std::span<const ContactData> entries) {
    std::vector<FriendData>& list = FriendList();
    list.clear();
    for (size_t i = 0; i < entries.size(); ++i) {
        const ContactData& c = entries[i];
        // The mark first: an unmarked entry is passed over reading one cache line of it.
        if (c.MyFriend != 0 && IsFriendCandidate(c)) list.push_back(MakeFriendData(c, static_cast<int32_t>(i)));
    }
}

void RestoreFriendList(std::span<ContactData> entries) {
    // The keys view the snapshot's strings, which stay put while this runs.
    std::unordered_set<FriendKey, FriendKeyHash> keys;
    // Duplicate records fold into one key; every entry equal to that key is marked, so one record
    // can mark several entries.
    for (const FriendData& f : FriendList())
        if (f.Valid > 0) keys.insert({f.Name, f.Code, f.CallSign});
    for (ContactData& c : entries) {
        // Cleared before the test, so an empty snapshot leaves the database without marks.
        c.MyFriend = 0;
        if (!keys.empty() && IsFriendCandidate(c) && keys.count({c.Name.value(), c.Code, c.CallSign.value()}) > 0)
            c.MyFriend = 1;
    }
}

void SetFriendMarks(DataSet& data, const std::vector<int32_t>& marked) {
    for (ContactData& c : data.ContactDb) c.MyFriend = 0;
    for (const int32_t index : marked)
        if (index >= 0 && static_cast<size_t>(index) < data.ContactDb.size())
            data.ContactDb[static_cast<size_t>(index)].MyFriend = 1;
}

}  // namespace vesparin
