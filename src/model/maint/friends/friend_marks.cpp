#include "model/maint/friends/friend_marks.h"

#include <unordered_set>

#include "model/dataset.h"

namespace vesparin {
namespace {

bool isFriendCandidate(const ContactData& c) { return c.Valid > 0 && c.Call_Type == 0; }

std::u16string friendKey(std::u16string_view name, int32_t code, std::u16string_view callSign) {
    std::u16string key(name);
    key += u'\0';
    key += static_cast<char16_t>(static_cast<uint32_t>(code) >> 16);
    key += static_cast<char16_t>(static_cast<uint32_t>(code) & 0xFFFF);
    key += callSign;
    return key;
}

}  // namespace

std::vector<FriendData>& FriendList() {
    static std::vector<FriendData> list;
    return list;
}

int32_t GetFriendCount(const DataSet& data) {
    int32_t n = 0;
    for (const ContactData& c : data.ContactDb)
        if (isFriendCandidate(c) && c.MyFriend != 0) ++n;
    return n;
}

void SaveFriendList(const DataSet& data) {
    std::vector<FriendData>& list = FriendList();
    list.clear();
    for (size_t i = 0; i < data.ContactDb.size(); ++i) {
        const ContactData& c = data.ContactDb[i];
        if (!isFriendCandidate(c) || c.MyFriend == 0) continue;
        list.push_back({1, static_cast<int32_t>(i), std::u16string(c.Name.value()), c.Code,
                        std::u16string(c.CallSign.value())});
    }
}

void RestoreFriendList(DataSet& data) {
    std::unordered_set<std::u16string> keys;
    for (const FriendData& f : FriendList())
        if (f.Valid > 0) keys.insert(friendKey(f.Name, f.Code, f.CallSign));
    for (ContactData& c : data.ContactDb) {
        c.MyFriend = 0;
        if (!keys.empty() && isFriendCandidate(c) && keys.count(friendKey(c.Name.value(), c.Code, c.CallSign.value())))
            c.MyFriend = 1;
    }
}

}  // namespace vesparin
