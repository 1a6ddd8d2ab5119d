#pragma once
// The rules of the receive group list editor: a name and up to 64 member contacts chosen
// among the group-call contacts. Members are kept by contact index (two group calls may share
// an ID) and re-resolved by ID when stored.
#include <cstdint>
#include <string>

#include "app/windows/common/member_list.h"

namespace vesparin {
class DataSet;
}

namespace vesparin::windows {

// Columns of the contact items: the name, then the radio ID.
inline constexpr int kGroupMemberNameColumn = 0;
inline constexpr int kGroupMemberIdColumn = 1;

class GroupListEditor {
public:
    static constexpr int32_t kCapacity = 64;
    static constexpr int32_t kNameBytes = 16;

    void load(const DataSet& data, int32_t entryIndex);
    int32_t moveIn() { return picker.moveIn(); }
    int32_t moveOut() { return picker.moveOut(); }
    // Writes the list, or takes it out of use when no member resolves, and repairs the
    // channels' references; returns the refusal text or 0.
    int32_t store(DataSet& data);

    std::u16string name;
    MemberList picker{kCapacity};

private:
    int32_t entry_ = 0;
};

}  // namespace vesparin::windows
