#include "app/windows/editors/group_list_editor.h"

#include <unordered_set>

#include "model/dataset.h"
#include "model/fixed_text.h"
#include "model/maint/lookups/list_lookups.h"
#include "model/maint/names/default_names.h"
#include "model/maint/repair/member_removal.h"
#include "model/maint/repair/update_refs.h"
#include "model/utf16.h"

namespace vesparin::windows {
namespace {

constexpr int32_t kTextNameUsed = 99000;
constexpr int16_t kGroupCall = 1;

bool isGroupCall(const DataSet& data, int32_t k) {
    const ContactData& c = data.Contacts[static_cast<size_t>(k)];
    return c.Valid > 0 && c.Call_Type == kGroupCall;
}

// The contact a member stands for now: itself while it is a group call in use, else the first
// group call in use with its ID, else none (-1).
int32_t resolveMember(const DataSet& data, int32_t k) {
    if (k < 0 || k >= kContactCount) return -1;
    if (isGroupCall(data, k)) return k;
    const int32_t id = GetContactId(data, k);
    return id < 0 ? -1 : FindGroupContactById(data, id);
}

}  // namespace

void GroupListEditor::load(const DataSet& data, int32_t entryIndex) {
    entry_ = entryIndex;
    const GCallData& group = data.GroupLists.at(static_cast<size_t>(entryIndex));
    const auto addItem = [&](ListViewModel& view, int32_t k) {
        const int32_t row = view.add(MemberKey(k), GetContactName(data, k));
        view.item(row).setColumn(kGroupMemberIdColumn, LongToText(GetContactId(data, k)));
    };
    // A member is shown while its contact is in use, whatever its call type; only group calls
    // are offered.
    const auto shown = [&](int32_t k) { return !GetContactName(data, k).empty(); };
    const auto offered = [&](int32_t k) { return isGroupCall(data, k); };
    const std::vector<int32_t> stored =
        UniqueMemberIndexes<int32_t>(GroupMemberCount(group), group.ContactID);
    picker.load(stored, kContactCount, shown, offered, addItem);
    name = group.Valid < 1 ? NewGroupListName(data, entryIndex) : std::u16string(group.G_Name.value());
}

int32_t GroupListEditor::store(DataSet& data) {
    GCallData& group = data.GroupLists.at(static_cast<size_t>(entry_));
    std::vector<int32_t> resolved;
    if (picker.members.count() > 0) {
        std::u16string trimmed(rtrimNul(name));
        if (trimmed.empty()) trimmed = NewGroupListName(data, entry_);
        if (!IsNameUnique(data, entry_, kListGroupLists, trimmed)) return kTextNameUsed;
        std::unordered_set<int32_t> seen;
        for (int32_t k : picker.memberIndexes()) {
            const int32_t now = resolveMember(data, k);
            if (now >= 0 && seen.insert(now).second) resolved.push_back(now);
        }
        if (!resolved.empty()) {
            group.G_Name.assign(trimmed);
            for (size_t i = 0; i < resolved.size(); ++i) group.ContactID[i] = resolved[i];
            group.G_Count = static_cast<int16_t>(resolved.size());
            group.Valid = 1;
        }
    }
    // No member left: the list is out of use, not in use with nobody in it.
    if (resolved.empty()) {
        group.G_Name.setBlank();
        group.Valid = 0;
        group.G_Count = 0;
    }
    Update_ChannelGroupListRef(data, 1);
    return 0;
}

}  // namespace vesparin::windows
