#pragma once
// The rules of the scan list editor: a name, up to 50 member channels in scan order, and the
// scan settings, whose priority channels are chosen among the members and whose revert
// choices follow the priority-channel mode.
#include <cstdint>
#include <string>

#include "app/windows/common/member_list.h"
#include "model/list_records.h"
#include "model/maint/widgets/combo_model.h"

namespace vesparin {
class DataSet;
}

namespace vesparin::windows {

class ScanListEditor {
public:
    static constexpr int32_t kCapacity = 50;

    void load(const DataSet& data, int32_t entryIndex);
    int32_t moveIn();
    int32_t moveOut();
    int32_t order(int button) { return picker.order(button); }
    // A choice in the priority-channel mode list, by the user or by the loading.
    void priorityModeChosen(int32_t position);
    void revertChosen(int32_t position);
    // The name changed: a blank name disables the members and settings; a name again brings
    // them back with the settings as loaded.
    void nameChanged();
    void nameFocused(const DataSet& data);
    // Writes the list (out of use when it has no name or no members) and repairs the
    // channels' scan-list references; returns the refusal text or 0.
    int32_t store(DataSet& data);

    std::u16string name;
    MemberList picker{kCapacity};
    ComboModel priorityMode, priority1, priority2, revert;
    ComboModel lookBackA, lookBackB, dropoutDelay, dwellTime;
    bool priority1Enabled = false, priority2Enabled = false;
    bool settingsEnabled = true;  // the members and every setting list

private:
    void showSettings();
    void initRevertList();
    void fillPriorityLists();
    void refreshPriorityLists();

    ComboModel fullRevert_;
    ScanData record_{};
    ScanSetData settings_{};
    int32_t entry_ = 0;
};

}  // namespace vesparin::windows
