#pragma once
// The rules of the scan list editor: a name, up to 50 member channels in scan order, and the
// scan settings, whose priority channels are chosen among the members and whose revert
// choices follow the priority-channel mode.
#include <cstdint>

#include "app/windows/common/choice_model.h"
#include "app/windows/common/member_list.h"
#include "app/windows/common/record_editor.h"
#include "app/windows/common/text_field_model.h"
#include "model/list_records.h"

namespace vesparin::windows {

class ScanListEditor final : public RecordEditor {
public:
    static constexpr int32_t kCapacity = 50;

    ScanListEditor(DataSet& data, ListState& state);

    int32_t moveIn();
    int32_t moveOut();
    int32_t order(int button) { return ShowPickerRefusal(picker.order(button)); }

    TextFieldModel name;  // "Text1"; a blank name disables the members and settings
    MemberList picker{kCapacity};
    ChoiceModel priorityMode, priority1, priority2, revert;  // "ComboBox1_1" .. "ComboBox1_4"
    ChoiceModel lookBackA, lookBackB, dropoutDelay, dwellTime;
    bool settingsEnabled = true;  // the members and every setting list

protected:
    void fillChoices() override;
    void show() override;
    // Writes the list (out of use when it has no name or no members).
    StoreResult store() override;
    void repair() override;

private:
    void showSettings();
    void initRevertList();
    void priorityModeChanged();
    void nameChanged();
    void fillPriorityLists();
    void refreshPriorityLists();

    ComboModel fullRevert_;
    ScanData record_{};
    ScanSetData settings_{};
};

}  // namespace vesparin::windows
