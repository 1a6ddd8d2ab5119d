/*
 * Sizes the flat row-by-row cell arrays of a grid, with every cell enabled at first, and chooses a
 * list entry by a cell's text.
 */
#include "app/windows/special/one_touch_cells.h"

#include "model/maint/widgets/combo_model.h"

namespace vesparin::special {

OneTouchGrid::OneTouchGrid(int rows, int columns)
    : rows_(rows),
      columns_(columns),
      texts_(static_cast<size_t>(rows * columns)),
      enabled_(static_cast<size_t>(rows * columns), 1) {}

void CellEditors::chooseText(windows::ChoiceModel& list, std::u16string_view text) {
    SetComboText(list, text, {});
    list.changed();
}

}  // namespace vesparin::special
