#pragma once
// The pieces the one-touch dialog's three tabs share: a grid of cell texts with a greyed
// flag per cell, and the small editors laid over a cell (which one is open, and their models).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "app/windows/common/choice_model.h"
#include "app/windows/common/text_field_model.h"

namespace vesparin::special {

// A grid with one fixed header row and one fixed label column.
class OneTouchGrid {
public:
    OneTouchGrid(int rows, int columns);

    int rows() const { return rows_; }
    int columns() const { return columns_; }
    const std::u16string& text(int row, int column) const { return texts_[at(row, column)]; }
    void setText(int row, int column, std::u16string text) { texts_[at(row, column)] = std::move(text); }
    // False for a greyed cell, which opens no editor.
    bool enabled(int row, int column) const { return enabled_[at(row, column)] != 0; }
    void setEnabled(int row, int column, bool on) { enabled_[at(row, column)] = on ? 1 : 0; }

private:
    size_t at(int row, int column) const { return static_cast<size_t>(row * columns_ + column); }

    int rows_;
    int columns_;
    std::vector<std::u16string> texts_;
    std::vector<uint8_t> enabled_;
};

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
