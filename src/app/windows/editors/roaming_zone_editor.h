#pragma once
// The rules of the roaming zone editor: a name and up to 64 member roaming channels in their
// order.
#include <cstdint>

#include "app/windows/common/member_list.h"
#include "app/windows/common/record_editor.h"
#include "app/windows/common/text_field_model.h"

namespace vesparin::windows {

class RoamingZoneEditor final : public RecordEditor {
public:
    static constexpr int32_t kCapacity = 64;

    RoamingZoneEditor(DataSet& data, ListState& state);

    int32_t moveIn() { return ShowPickerRefusal(picker.moveIn()); }
    int32_t moveOut() { return ShowPickerRefusal(picker.moveOut()); }
    int32_t order(int button) { return ShowPickerRefusal(picker.order(button)); }

    TextFieldModel name;  // "TextBox1_0"
    MemberList picker{kCapacity};

protected:
    void show() override;
    // Writes the zone, or takes it out of use when its name is blank or it has no members.
    StoreResult store() override;
    void repair() override;

private:
    bool wentOutOfUse_ = false;
};

}  // namespace vesparin::windows
