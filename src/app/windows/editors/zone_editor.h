#pragma once
// The rules of the zone editor: a name, up to 250 member channels in their order, and the two
// working channels A and B chosen among the members and kept apart while the zone has two.
#include <cstdint>

#include "app/windows/common/choice_model.h"
#include "app/windows/common/member_list.h"
#include "app/windows/common/record_editor.h"
#include "app/windows/common/text_field_model.h"

namespace vesparin::windows {

class ZoneEditor final : public RecordEditor {
public:
    static constexpr int32_t kCapacity = 250;

    ZoneEditor(DataSet& data, ListState& state);

    // The picker buttons; each shows and returns its refusal text (0 when it acted).
    int32_t moveIn();
    int32_t moveOut();
    int32_t order(int button) { return ShowPickerRefusal(picker.order(button)); }

    TextFieldModel name;  // "TextBox1_1"
    MemberList picker{kCapacity};
    ChoiceModel channelA, channelB;

protected:
    void show() override;
    StoreResult store() override;
    void repair() override;

private:
    void refillWorkChannels();
};

}  // namespace vesparin::windows
