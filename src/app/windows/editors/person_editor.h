#pragma once
// Rules of the radio ID editor (list 1): the ID number (clamped on leaving its box; empty
// deletes the entry), the colour code and the name (a default name on focus of the empty box
// and at store). Stores and deletes end with the radio-ID repair of the channels.
#include "app/windows/common/choice_model.h"
#include "app/windows/common/record_editor.h"
#include "app/windows/common/text_field_model.h"

namespace vesparin::windows {

class PersonEditor final : public RecordEditor {
public:
    PersonEditor(DataSet& data, ListState& state);

    TextFieldModel id;     // "Text1_0"
    TextFieldModel name;   // "Text1_1"
    ChoiceModel colour;    // "Combo1"

protected:
    void fillChoices() override;
    void show() override;
    StoreResult store() override;
    void repair() override;

private:
    int16_t oldValid_ = 0;
};

}  // namespace vesparin::windows
