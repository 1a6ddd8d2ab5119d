#pragma once
// The one converter from the Standard tree into the data model. Every sibling-model import
// ends with it: the converter of the model fills the tree, and DataFromStandard lays it over
// a data set that starts as the data that was open. Each list section met clears its list
// first, and every record an item gives starts from its list's defaults; settings sections
// set the fields they name; what the tree does not name keeps its value.
#include <string>
#include <string_view>

#include "import/standard/standard_tree.h"

namespace vesparin {
class DataSet;
}

namespace vesparin::import {

inline constexpr std::string_view kOwnModelText = "VESPARIN";

// Applies the tree when model is exactly the own model text; any other text changes nothing
// and counts as success. A value that is not a number, lies outside its field, or more
// members than a list holds fails the apply: false, target exactly as it was, and fault (when
// given) names the node.
bool DataFromStandard(const StandardTree& tree, std::string_view model, DataSet& target, std::string* fault = nullptr);

}  // namespace vesparin::import
