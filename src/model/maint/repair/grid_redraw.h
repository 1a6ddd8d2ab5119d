#pragma once
// Some repairs change entries of other lists than the one the user touched; they ask the
// main window to refill that list's grid. The window installs the handler; without one the
// requests are dropped (tests and tools that show no grid).
#include <functional>

#include "model/list_types.h"

namespace vesparin {

using GridRedrawHandler = std::function<void(ListType)>;

// Installs the handler (an empty one drops requests); returns the previous one.
GridRedrawHandler setGridRedrawHandler(GridRedrawHandler handler);
void ReShow_GridData(ListType type);

}  // namespace vesparin
