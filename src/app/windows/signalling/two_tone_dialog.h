#pragma once
// The rules of the 2-tone dialog: the encode timing, the single decode settings (a page the
// user never sees, stored as they were unless changed), the 24 encode codes and the 16
// decode entries in two code tables, over copies that OK writes back whole before the
// signalling references are repaired. Tones are clamped to 288..3106 Hz; a second tone
// below 1 Hz is none (0) in both tables.
#include <array>
#include <string>

#include "app/windows/common/choice_model.h"
#include "app/windows/common/store_result.h"
#include "app/windows/common/text_field_model.h"
#include "app/windows/signalling/cell_grid.h"
#include "model/signalling_records.h"

namespace vesparin {
class DataSet;
}

namespace vesparin::windows {

inline constexpr double kTwoToneMin = 288.0;
inline constexpr double kTwoToneMax = 3106.0;
// A tone text that is not a number (text 3006) refuses OK.
inline constexpr int kToneNotNumberText = 3006;

// Encode columns 1 first tone, 2 second tone, 3 name; decode adds 3 answer, 4 name.
class TwoToneDialog {
public:
    explicit TwoToneDialog(DataSet& data);
    TwoToneDialog(const TwoToneDialog&) = delete;
    TwoToneDialog& operator=(const TwoToneDialog&) = delete;

    void load();
    const TwoToneData& record() const { return copy_; }
    const std::array<TwoToneDecodeData, kTwoToneDecodeCount>& decodes() const { return decodes_; }

    std::array<ChoiceModel, 5> timing;           // ComboBox1(0..4)
    CheckModel sideTone;                         // Check1
    ChoiceModel singleAnswer;                    // ComboBox2(0)
    std::array<TextFieldModel, 2> singleTone;    // Text2(0), Text2(1)

    CellGrid encode{25, 4};                      // MSHFlexGrid1
    TextFieldModel encodeTone;                   // Text1 (columns 1 and 2)
    TextFieldModel encodeName;                   // Text3 (column 3)
    CellGrid decode{17, 5};                      // MSHFlexGrid2
    std::array<TextFieldModel, 2> decodeTone;    // Text2(2), Text2(3)
    ChoiceModel decodeAnswer;                    // ComboBox2(1)
    TextFieldModel decodeName;                   // Text4

    // The encode table's current cell moved to (row, col) (a click, Enter, a redirect).
    void enterEncodeCell(int row, int col);
    void encodeScrolled();
    void encodeEnter();  // Enter in Text1 or Text3
    // The decode table: a double click or Enter on a cell; the editor being left.
    void openDecodeCell(int row, int col);
    void decodeLeft() { decode.leave(); }

    // OK: stored, or refused (text, control) with the message shown.
    StoreResult ok();

private:
    void show();
    void showEncodeRow(int row);
    void showDecodeRow(int row);
    void storeEncodeCell(int row, int col);
    void storeDecodeCell(int row, int col);
    void updateFlags(CellGrid& grid, int row);
    std::u16string answerText(int ack) const;

    DataSet& data_;
    TwoToneData copy_{};
    std::array<TwoToneDecodeData, kTwoToneDecodeCount> decodes_{};
    std::array<std::u16string, 2> shownSingle_;
    bool loaded_ = false;
};

}  // namespace vesparin::windows
