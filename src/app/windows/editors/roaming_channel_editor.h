#pragma once
// The rules of the roaming channel editor: receive and transmit frequency, colour code, time
// slot and name, edited on a copy of the entry. Emptying the three boxes deletes the entry.
#include <cstdint>
#include <string>

#include "model/list_records.h"
#include "model/maint/widgets/combo_model.h"

namespace vesparin {
class DataSet;
}

namespace vesparin::windows {

enum class RoamingChannelBox { None, Receive, Transmit, Name };

struct RoamingChannelRefusal {
    int32_t text = 0;  // 0: stored
    RoamingChannelBox focus = RoamingChannelBox::None;
};

class RoamingChannelEditor {
public:
    static constexpr int32_t kNameBytes = 16;
    static constexpr int32_t kFrequencyChars = 9;

    void load(const DataSet& data, int32_t entryIndex);
    // Checks, writes or deletes the entry and repairs the roaming zones after a delete. The
    // frequency boxes show the checked frequencies afterwards, also when refused as equal.
    RoamingChannelRefusal store(DataSet& data);

    std::u16string receive, transmit, name;
    ComboModel colourCode, slot;

private:
    WanderCHData copy_{};
    int32_t entry_ = 0;
};

}  // namespace vesparin::windows
