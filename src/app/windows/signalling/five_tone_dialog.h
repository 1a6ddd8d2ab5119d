#pragma once
// The rules of the 5-tone dialog: the own-ID settings, the PTT-ID begin and end codes, the
// code table of 100 codes, the sixteen information codes and the tone-standard reference
// table, all over a copy of FiveToneData. OK checks the information codes, writes the copy
// back whole and repairs the signalling references; Cancel drops the copy.
//
// Use (the view binds the models by the object names in the comments):
//   FiveToneDialog rules(workingCopy());
//   rules.load();
//   rules.doubleClick(row, col);          // the code table
//   if (rules.ok().stored()) close;       // else a message was shown, the dialog stays
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "app/windows/common/choice_model.h"
#include "app/windows/common/store_result.h"
#include "app/windows/common/text_field_model.h"
#include "app/windows/signalling/cell_grid.h"
#include "model/signalling_records.h"

namespace vesparin {
class DataSet;
}

namespace vesparin::windows {

inline constexpr int kFiveToneCodeRows = 100;
// Columns of the code table.
enum FiveToneColumn { kColNumber = 0, kColHidden = 1, kColCode = 2, kColStandard = 3, kColPeriod = 4, kColText = 5 };

// The information-code check: the message keys ("OPTION") that refuse OK, in the order they
// are shown; empty when the codes pass. 60350 comes alone.
std::vector<int> CheckInfoCodes(const FiveToneData& record);

class FiveToneDialog {
public:
    explicit FiveToneDialog(DataSet& data);
    FiveToneDialog(const FiveToneDialog&) = delete;
    FiveToneDialog& operator=(const FiveToneDialog&) = delete;

    void load();
    // The dialog copy (the user-defined standard dialog edits its DefineTS).
    FiveToneData& record() { return copy_; }
    bool loaded() const { return loaded_; }

    // Own ID and its settings.
    TextFieldModel ownId;                   // Text2
    std::array<ChoiceModel, 13> settings;   // ComboBox1(1..12); entry 0 unused
    CheckModel sideTone;                    // Check1
    // PTT-ID begin (0) and end (1) codes.
    std::array<TextFieldModel, 2> pttCode;      // Text4(i)
    std::array<ChoiceModel, 2> pttStandard;     // ComboBox4(i)
    std::array<ChoiceModel, 2> pttPeriod;       // ComboBox5(i)
    // The code table and its overlay editors.
    CellGrid grid{kFiveToneCodeRows + 1, 6};    // MSHFlexGrid1
    TextFieldModel codeEditor;                  // Text3 (column 2)
    ChoiceModel standardEditor;                 // ComboBox2 (column 3)
    ChoiceModel periodEditor;                   // ComboBox3 (column 4)
    TextFieldModel textEditor;                  // Text6 (column 5)
    // Information codes.
    ChoiceModel infoEntry;       // ComboBox6
    ChoiceModel infoFunction;    // ComboBox7(0)
    ChoiceModel infoResponse;    // ComboBox7(1)
    TextFieldModel infoCode;     // Text5
    TextFieldModel infoName;     // Text7
    std::u16string infoCaption;  // Frame3
    // The reference table of the standard chosen last (Text1).
    std::u16string referenceTable;

    // The code table: a double click on the current cell, the grid scrolled, Enter in an
    // editor, the editors' list losing the focus (the text editors leave through their model).
    void doubleClick(int row, int col);
    void scrolled() { grid.leave(); }
    void editorEnter();
    void editorLeft() { grid.leave(); }
    // Command1: closes the code editor.
    void closeCodeEditor();
    // Command4's dialog has closed (OK or Cancel).
    void userStandardClosed();

    // OK: stored (close the window), or refused after the check's messages (the first
    // message's key, section "OPTION").
    StoreResult ok();

private:
    void fillLists();
    void initGrid();
    void show();
    void save();
    void showRow(int row);
    void saveRow(int row);
    void updateRowFlags(int row);
    void showPtt(int i, FiveToneCodeData& code);
    void savePtt(int i, FiveToneCodeData& code);
    void openEditor(int row, int col);
    void storeCell(int row, int col);
    void showTable(std::u16string_view name);
    void entryChanged();
    void showInfoCode();
    void saveInfoCode(int entry);
    void functionChanged();

    DataSet& data_;
    FiveToneData copy_{};
    bool loaded_ = false;
    int16_t curInfoCodeId_ = 0;
};

}  // namespace vesparin::windows
