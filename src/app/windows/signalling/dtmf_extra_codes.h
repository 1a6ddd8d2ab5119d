#pragma once
// The rules of the DTMF special-code picker: builds an ANI code (a three-digit number, the
// DTMF dialog's separator and own ID) for the code box of the DTMF dialog that last had the
// focus.
#include "app/windows/common/choice_model.h"
#include "app/windows/common/text_field_model.h"

namespace vesparin::windows {

class DtmfDialog;

class DtmfSpecial {
public:
    explicit DtmfSpecial(DtmfDialog& dtmf);

    ChoiceModel kind;       // Combo1(0): "ANI"
    TextFieldModel number;  // Text1
    bool numberShown() const { return kind.position == 0; }

    // OK: the code goes into the DTMF dialog's box.
    void ok();

private:
    DtmfDialog& dtmf_;
};

}  // namespace vesparin::windows
