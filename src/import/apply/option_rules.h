#pragma once
// The "Option" section of the Standard tree: the general settings, and the tags of the
// second settings record and the talker alias that converters put beside them.
#include "import/apply/apply_rules.h"

namespace vesparin {
class DataSet;
}

namespace vesparin::import {

void ApplyOptionSection(DataSet& data, NodeRef section);

}  // namespace vesparin::import
