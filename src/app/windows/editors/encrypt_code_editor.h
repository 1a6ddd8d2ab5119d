#pragma once
// Rules of the encryption code editor (list 7), over a copy of the entry: the code as four
// hex digits, and a second box that shows the derived code text of the second value and,
// while it has the focus, takes up to four hex digits as a new second value. Every input is
// made acceptable; the store always writes both values and never refuses.
#include <optional>
#include <string>
#include <string_view>

#include "app/windows/common/edited_copy.h"
#include "app/windows/common/record_editor.h"
#include "app/windows/common/text_field_model.h"
#include "model/message_fm_key_records.h"

namespace vesparin::windows {

// "0000" when text holds no hex digit; else its value limited to 1..65535, four digits.
std::u16string Check_Encrypt(std::u16string_view text);

class EncryptCodeEditor final : public RecordEditor {
public:
    EncryptCodeEditor(DataSet& data, ListState& state);

    TextFieldModel code;    // "Text1_0"
    TextFieldModel second;  // "Text1_1"

    const EMGCode1Data& edited() const { return **entry_; }

protected:
    void show() override;
    StoreResult store() override;

private:
    std::optional<EditedCopy<EMGCode1Data>> entry_;
};

}  // namespace vesparin::windows
