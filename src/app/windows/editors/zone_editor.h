#pragma once
// The rules of the zone editor: a name, up to 250 member channels in their order, and the two
// working channels A and B chosen among the members and kept apart while the zone has two.
#include <cstdint>
#include <string>

#include "app/windows/common/member_list.h"
#include "model/maint/widgets/combo_model.h"

namespace vesparin {
class DataSet;
}

namespace vesparin::windows {

class ZoneEditor {
public:
    static constexpr int32_t kCapacity = 250;

    void load(const DataSet& data, int32_t entryIndex);
    int32_t moveIn();   // refusal text or 0
    int32_t moveOut();
    int32_t order(int button) { return picker.order(button); }
    // The name box got the focus: an empty name first gets the default name.
    void nameFocused(const DataSet& data);
    // Writes or deletes the zone and repairs the zone references; returns the refusal text or 0.
    int32_t store(DataSet& data);

    std::u16string name;
    MemberList picker{kCapacity};
    ComboModel channelA, channelB;

private:
    void refillWorkChannels();
    int32_t entry_ = 0;
};

}  // namespace vesparin::windows
