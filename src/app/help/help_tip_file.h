#pragma once
// The quick-help tip file ("HPT"): a node count, a record count, then per record the node's
// index, name, text and five numbers (two of them the links of the topic tree). Parsed here,
// without the windows, so any bytes can be tried against it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vesparin {

struct HelpNode {
    std::string NodeName;
    std::string NodeText;
    int32_t Spare1 = 0;
    int32_t NextNode = 0;  // next sibling, negative = none
    int32_t Spare2 = 0;
    int32_t FirstChild = 0;  // negative = none
    int32_t Spare3 = 0;
    int32_t SelfIndex = -1;  // the node's index once the file defines it
};

// The nodes of a tip file, or nothing on any format error. The counts the file states are
// bounded by its bytes: a file cannot make the reader allocate more nodes than it has bytes.
std::optional<std::vector<HelpNode>> ParseHelpTipFile(std::string_view bytes);

}  // namespace vesparin
