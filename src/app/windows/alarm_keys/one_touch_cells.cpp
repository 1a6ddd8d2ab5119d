/*
 * Selects a list entry by its text, then tells the list that its selection changed.
 */
#include "app/windows/alarm_keys/one_touch_cells.h"

#include "model/maint/widgets/combo_model.h"

namespace vesparin::special {

void CellEditors::chooseText(windows::ChoiceModel& list, std::u16string_view text) {
    SetComboText(list, text, {});
    list.changed();
}

}  // namespace vesparin::special
