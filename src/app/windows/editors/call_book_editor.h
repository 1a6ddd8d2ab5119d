#pragma once
// Rules of the call book editor (list 4): a number of up to 14 digits kept as typed (leading
// zeros are part of it, numbers compare as text; empty deletes the entry) and a name limited
// by the bytes its record holds. No reference repair.
#include <string>

#include "app/windows/common/record_editor.h"
#include "app/windows/common/text_field_model.h"

namespace vesparin::windows {

class CallBookEditor final : public RecordEditor {
public:
    CallBookEditor(DataSet& data, ListState& state);

    TextFieldModel number;  // "Text1_0"
    TextFieldModel name;    // "Text1_1"

protected:
    void show() override;
    StoreResult store() override;

private:
    std::u16string shownNumber_;  // the number box as the show left it
};

}  // namespace vesparin::windows
