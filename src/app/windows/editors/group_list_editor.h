#pragma once
// The rules of the receive group list editor: a name and up to 64 member contacts chosen
// among the group-call contacts. Members are kept by contact index (two group calls may share
// an ID, a list may name a member twice) and re-resolved by ID when stored.
#include <cstdint>

#include "app/windows/common/member_list.h"
#include "app/windows/common/record_editor.h"
#include "app/windows/common/text_field_model.h"

namespace vesparin::windows {

// Columns of the contact items: the name, then the radio ID.
inline constexpr int kGroupMemberNameColumn = 0;
inline constexpr int kGroupMemberIdColumn = 1;

class GroupListEditor final : public RecordEditor {
public:
    static constexpr int32_t kCapacity = 64;

    GroupListEditor(DataSet& data, ListState& state);

    int32_t moveIn() { return ShowPickerRefusal(picker.moveIn()); }
    int32_t moveOut() { return ShowPickerRefusal(picker.moveOut()); }

    TextFieldModel name;  // "Text1"
    MemberList picker{kCapacity};

protected:
    void show() override;
    // Writes the list, or takes it out of use when no member resolves.
    StoreResult store() override;
    void repair() override;
};

}  // namespace vesparin::windows
