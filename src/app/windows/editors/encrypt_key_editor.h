#pragma once
// Rules of the encryption key editor (list 16), over a copy of the entry: the key ID choice
// (off or 1..255; an ID another entry holds is refused with text 21700 the moment it is
// picked) and the key text (hex digits, masked until revealed). A key that is on must be an
// even number of 2..64 hex digits (whole bytes, as the radio stores them), else the store is
// refused with text 21701; a key text not edited is stored as it came. Turning a key off
// repairs the channels that named it.
#include <optional>
#include <string>

#include "app/windows/common/choice_model.h"
#include "app/windows/common/edited_copy.h"
#include "app/windows/common/record_editor.h"
#include "app/windows/common/text_field_model.h"
#include "model/message_fm_key_records.h"

namespace vesparin::windows {

inline constexpr int kKeyIdTakenText = 21700;
inline constexpr int kKeyTextInvalidText = 21701;

// True for a key text a key that is on may hold.
bool IsAllowedKeyText(std::u16string_view keyText);

class EncryptKeyEditor final : public RecordEditor {
public:
    EncryptKeyEditor(DataSet& data, ListState& state);

    ChoiceModel keyId;     // "ComboBox1"
    TextFieldModel key;    // "txtText1_0"
    CheckModel reveal;     // "CheckReveal": shows the key text in the clear

protected:
    void fillChoices() override;
    void show() override;
    StoreResult store() override;
    void repair() override;

private:
    std::optional<EditedCopy<EMGCodeData>> entry_;
    std::u16string shownKey_;  // the key box as the show left it
    bool turnedOff_ = false;
};

}  // namespace vesparin::windows
