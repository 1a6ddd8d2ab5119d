#pragma once
// The rules of the roaming zone editor: a name and up to 64 member roaming channels in their
// order.
#include <cstdint>
#include <string>

#include "app/windows/common/member_list.h"

namespace vesparin {
class DataSet;
}

namespace vesparin::windows {

class RoamingZoneEditor {
public:
    static constexpr int32_t kCapacity = 64;

    void load(const DataSet& data, int32_t entryIndex);
    int32_t moveIn() { return picker.moveIn(); }
    int32_t moveOut() { return picker.moveOut(); }
    int32_t order(int button) { return picker.order(button); }
    void nameFocused(const DataSet& data);
    // Writes the zone, or takes it out of use when its name is blank or it has no members.
    int32_t store(DataSet& data);

    std::u16string name;
    MemberList picker{kCapacity};

private:
    int32_t entry_ = 0;
};

}  // namespace vesparin::windows
