/*
 * Holds one process-wide redraw callback, created on first use, and tests it before calling
 * because an empty std::function throws.
 */
#include "model/maint/repair/grid_redraw.h"

#include <utility>

namespace vesparin {
namespace {
GridRedrawHandler& handler() {
    static GridRedrawHandler h;
    return h;
}
}  // namespace

GridRedrawHandler setGridRedrawHandler(GridRedrawHandler h) { return std::exchange(handler(), std::move(h)); }

void ReShow_GridData(ListType type) {
    if (handler()) handler()(type);
}

}  // namespace vesparin
