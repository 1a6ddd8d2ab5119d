#pragma once
// The pieces the one-touch dialog's three tabs share: the grid of cells, and the small
// editors laid over a cell (which one is open, and their models).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "app/windows/common/choice_model.h"
#include "app/windows/common/text_field_model.h"
#include "app/windows/signalling/cell_grid.h"

namespace vesparin::special {

// The grids of the three tabs: row 0 the headers, column 0 the labels, a greyed flag per cell.
// Only the cells are used: the one-touch edit cycle (OneTouchSettings) differs from the code
// tables', as a cell opens only when its column's condition holds and the editor of a hot-key
// cell depends on the key.
using OneTouchGrid = windows::CellGrid;

// The editors of the dialog, by the control they stand for. At most one is open at a time.
enum class CellEditor {
    None,
    QuickCallKind,  // ComboBox1(0)
    QuickCallCode,  // ComboBox1(1)
    StatusText,     // TextBox1
    KeyKind,        // ComboBox1(2)
    KeyMenu,        // ComboBox1(3)
    KeyCallAttr,    // ComboBox1(4)
    KeyCallList,    // ComboBox1(5)
    KeyCallKind,    // ComboBox2
    KeyContent,     // ComboBox1(7)
    KeyContact,     // Command_Contact
};

inline constexpr int kComboBox1Count = 8;
inline constexpr int kStatusTextBytes = 32;

// The contact button of the hot-key tab: the contact's name as its caption, and its radio ID
// and call-type text as its tool tip ("ID type").
struct ContactButtonModel {
    std::u16string caption;
    std::u16string tip;
};

struct CellEditors {
    CellEditor open = CellEditor::None;
    std::array<windows::ChoiceModel, kComboBox1Count> combo1;  // ComboBox1(0..7)
    windows::ChoiceModel combo2;                               // the call kinds a key may make
    windows::TextFieldModel text;                              // TextBox1
    ContactButtonModel contact;

    // The entry whose text is the cell's text, else the first entry.
    static void chooseText(windows::ChoiceModel& list, std::u16string_view text);
};

}  // namespace vesparin::special
