/*
 * Keeps one list state, created on first use; a reset overwrites it in place, so references stay
 * good.
 */
#include "model/maint/lists/list_state.h"

namespace vesparin {

ListState& listState() {
    static ListState state;
    return state;
}

void ResetListState() { listState() = ListState{}; }

}  // namespace vesparin
