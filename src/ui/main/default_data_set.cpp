// Kept apart from the identity headers, which declare the band numbers a second time.
#include "model/new_data.h"

namespace vesparin::ui {

void BuildDefaultDataSet() { InitNewData(); }

}  // namespace vesparin::ui
