#include "app/windows/editors/group_list_editor.h"

#include <unordered_set>

#include "model/dataset.h"
#include "model/fixed_text.h"
#include "model/maint/lookups/list_lookups.h"
#include "model/maint/names/default_names.h"
#include "model/maint/repair/member_removal.h"
#include "model/maint/repair/update_refs.h"

namespace vesparin::windows {
namespace {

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

GroupListEditor::GroupListEditor(DataSet& data, ListState& state) : RecordEditor(data, state) {
    name.byteLimit = 16;
}

void GroupListEditor::show() {
    const DataSet& d = data();
    const GCallData& group = d.GroupLists.at(static_cast<size_t>(entryIndex()));
    const auto addItem = [&](ListViewModel& view, int32_t k) {
        const int32_t row = view.add(MemberKey(k), GetContactName(d, k));
        view.item(row).setColumn(kGroupMemberIdColumn, LongToText(GetContactId(d, k)));
    };
    // A member is shown while its contact is in use, whatever its call type; only group calls
    // are offered.
    const auto shown = [&](int32_t k) { return !GetContactName(d, k).empty(); };
    const auto offered = [&](int32_t k) { return isGroupCall(d, k); };
    picker.load(UniqueMemberIndexes<int32_t>(GroupMemberCount(group), group.ContactID), kContactCount, shown,
                offered, addItem);
    name.set(group.Valid < 1 ? NewGroupListName(d, entryIndex()) : std::u16string(group.G_Name.value()));
}

StoreResult GroupListEditor::store() {
    GCallData& group = data().GroupLists.at(static_cast<size_t>(entryIndex()));
    std::vector<int32_t> resolved;
    std::u16string trimmed(rtrimNul(name.text));
    if (picker.members.count() > 0) {
        if (trimmed.empty()) trimmed = NewGroupListName(data(), entryIndex());
        if (StoreResult r = refuseUnlessNameUnique(trimmed, "Text1"); !r.stored()) return r;
        std::unordered_set<int32_t> seen;
        for (int32_t k : picker.memberIndexes()) {
            const int32_t now = resolveMember(data(), k);
            if (now >= 0 && seen.insert(now).second) resolved.push_back(now);
        }
    }
    // No member left: the list is out of use, not in use with nobody in it.
    if (resolved.empty()) {
        group.G_Name.setBlank();
        group.Valid = 0;
        group.G_Count = 0;
        return StoreResult::Stored();
    }
    group.G_Name.assign(trimmed);
    for (size_t i = 0; i < resolved.size(); ++i) group.ContactID[i] = resolved[i];
    group.G_Count = static_cast<int16_t>(resolved.size());
    group.Valid = 1;
    return StoreResult::Stored();
}

void GroupListEditor::repair() { Update_ChannelGroupListRef(data(), 1); }

}  // namespace vesparin::windows
