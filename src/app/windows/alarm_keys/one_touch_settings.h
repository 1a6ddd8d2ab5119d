#pragma once
// The rules of the one-touch dialog over a copy of the one-touch block: three grids (the quick
// calls, the status texts and the hot keys) edited cell by cell. A double click opens the
// cell's editor; the value is stored into the copy when the focus goes back to a grid, to the
// tabs or to a button (saveEditValue), and the row is shown again. OK writes the copy back
// whole, a quick call's code stored as its cell shows it (none for a code out of use);
// opening and Cancel change nothing.
//
// Use:
//   OneTouchSettings rules;
//   rules.load(workingCopy());
//   if (rules.openCell(tab, row, column)) ... show rules.openEditor() over the cell ...
//   rules.saveEditValue();           // the grid, the tabs or a button got the focus
//   rules.store(workingCopy());      // OK
#include <array>
#include <cstdint>
#include <string>

#include "app/windows/alarm_keys/hot_key_table.h"
#include "app/windows/alarm_keys/one_touch_cells.h"
#include "model/alarm_onekey_aprs_records.h"

namespace vesparin {
class DataSet;
}

namespace vesparin::special {

inline constexpr int kOneTouchTabs = 3;
inline constexpr int kQuickCallTab = 0;
inline constexpr int kStatusTextTab = 1;
inline constexpr int kHotKeyTab = 2;

class OneTouchSettings {
public:
    OneTouchSettings();
    OneTouchSettings(const OneTouchSettings&) = delete;
    OneTouchSettings& operator=(const OneTouchSettings&) = delete;

    // Form_Load: the grids laid out and captioned, the lists filled, the copy taken and every
    // row shown (a hot key's contact call kind may be repaired in the copy on the way).
    void load(const DataSet& data);

    const OneTouchGrid& grid(int tab) const { return grids_[static_cast<size_t>(tab)]; }
    CellEditors& editors() { return editors_; }
    CellEditor openEditor() const { return editors_.open; }
    HotKeyTable& hotKeys() { return hotKeys_; }
    const OneKeyData& copy() const { return copy_; }

    // The double click on a cell: true when an editor opened (it is then the open editor).
    bool openCell(int tab, int row, int column);
    // Stores the open editor's value into the copy, closes it and shows the row again.
    void saveEditValue();
    // The cell whose editor was opened last; tab -1 before any.
    int currentTab() const { return curTab_; }
    int currentRow() const { return curTab_ < 0 ? 0 : curRow_[static_cast<size_t>(curTab_)]; }

    // OK: the open editor first, then the copy over the one-touch block.
    void store(DataSet& data);

private:
    void layOut();
    void fillLists();
    void showRow(int tab, int row);
    CellEditor prepare(int tab, int row, int column);
    void storeEditor(int tab, int row, CellEditor editor);
    int16_t shownCallId(const QuickCallData& call) const;

    const DataSet* data_ = nullptr;
    OneKeyData copy_{};
    std::array<OneTouchGrid, kOneTouchTabs> grids_;
    CellEditors editors_;
    HotKeyTable hotKeys_;
    int curTab_ = -1;
    std::array<int, kOneTouchTabs> curRow_{};
    std::array<int, kOneTouchTabs> curCol_{};
};

// The quick-help tag of tab t ("AnalogQuickCall", "StateInformation", "HotKey").
const char* OneTouchTabHelpTag(int tab);

}  // namespace vesparin::special
