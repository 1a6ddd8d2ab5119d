#pragma once
// The hot-key tab of the one-touch dialog: per key whether it opens a menu function or makes
// a call, whom it calls (a quick call or a digital contact), the kind of call and what it
// sends. Showing a row greys the cells that do not apply and keeps a contact call's kind in
// step with the contact's call type; a changed call attribute re-validates the call target.
#include <array>
#include <cstdint>
#include <string>

#include "app/windows/alarm_keys/one_touch_cells.h"
#include "model/alarm_onekey_aprs_records.h"

namespace vesparin {
class DataSet;
}

namespace vesparin::windows {
struct ContactPickerEntry;
}

namespace vesparin::special {

inline constexpr int kHotKeyCount = 18;
inline constexpr int kHotKeyColumns = 7;

// Columns of the hot-key grid.
enum HotKeyColumn : int {
    kKeyNameColumn = 0,
    kKindColumn = 1,
    kMenuColumn = 2,
    kCallAttrColumn = 3,
    kCallListColumn = 4,
    kCallKindColumn = 5,
    kContentColumn = 6,
};

// Values of a key's fields.
inline constexpr int16_t kKeyKindCall = 0;
inline constexpr int16_t kKeyKindMenu = 1;
inline constexpr int16_t kCallAttrNone = 0;
inline constexpr int16_t kCallAttrQuickCall = 1;
inline constexpr int16_t kCallAttrContact = 2;
inline constexpr int16_t kCallKindMessage = 4;
inline constexpr int16_t kCallKindPlain = 5;
inline constexpr int16_t kCallKindStatus = 6;

// The call kind a contact's call type calls for, minus 1 (group 0, private 1, all call 2);
// -1 when the index names no contact in use.
int16_t GetContactCallKind(const DataSet& data, int32_t contactIndex);

// The content list of a call kind: "none", then the numbers of the prefabricated messages in
// use (kind 4) or the IDs of the status texts in use (kind 6).
void InitCBList_Content(ComboModel& list, const DataSet& data, const OneKeyData& block, int16_t callKind);
// "none", then "QuickCall n" for each quick call n (1 to 4) that has a kind.
void ShowCBL_QCall(ComboModel& list, const OneKeyData& block);

class HotKeyTable {
public:
    HotKeyTable(OneKeyData& block, OneTouchGrid& grid, CellEditors& editors);

    // The fixed lists, filled once at load.
    void fillLists();
    void setData(const DataSet& data) { data_ = &data; }

    // Writes key row n (1..18) from the block: the texts, the greyed cells and the repaired
    // call kind of a contact call.
    void showRow(int row);
    // Prepares the editor of the cell; None when the cell has no editor or its condition fails.
    CellEditor open(int row, int column);
    // Stores the open editor's value into key row `row`.
    void store(int row, CellEditor editor);

    // The contact the picker should mark for the open contact button (-1: none).
    int32_t pickerContact() const;
    // The picker's choice: the button shows it and key row `row` carries it until the store.
    void chooseContact(int row, const windows::ContactPickerEntry& picked);

    // The full call-kind list (ComboBox1(6)), which column 5 shows a key's call kind from.
    const windows::ChoiceModel& callKinds() const { return callKinds_; }

private:
    OneKeyEntry& key(int row) { return block_.OneKeys[static_cast<size_t>(row - 1)]; }
    std::u16string GetCallListText(int row);
    std::u16string GetContentText(const OneKeyEntry& key) const;
    void applyEnableRules(int row);
    void ShowCBL_CallKind(int16_t p);

    OneKeyData& block_;
    OneTouchGrid& grid_;
    CellEditors& editors_;
    const DataSet* data_ = nullptr;
    windows::ChoiceModel callKinds_;
    std::array<int32_t, kHotKeyCount> keyContactId_{};
    std::array<std::u16string, kHotKeyCount> keyContactType_;
};

}  // namespace vesparin::special
