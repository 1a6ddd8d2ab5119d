/*
 * Builds the callback that repaints one grid row after its record changes.
 */
#include "ui/editors/editor_registration.h"

#include "ui/main/list_grid_model.h"
#include "ui/main/list_grid_view.h"

namespace vesparin::ui {

std::function<void(ListType, int32_t)> GridRowRedraw(frmMain& window) {
    return [&window](ListType type, int32_t row) {
        // List rows count from 1 and model rows from 0, so row 3 refreshes model row 2; 0 and
        // below are ignored.
        if (row >= 1) window.grid(type)->gridModel()->refreshRows(row - 1, row - 1);
    };
}

}  // namespace vesparin::ui
