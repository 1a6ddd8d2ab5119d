#pragma once
// The rules of the roaming channel editor: receive and transmit frequency, colour code, time
// slot and name, edited on a copy of the entry. Emptying the three boxes deletes the entry.
#include <cstdint>

#include "app/windows/common/choice_model.h"
#include "app/windows/common/record_editor.h"
#include "app/windows/common/text_field_model.h"
#include "model/list_records.h"

namespace vesparin::windows {

class RoamingChannelEditor final : public RecordEditor {
public:
    RoamingChannelEditor(DataSet& data, ListState& state);

    TextFieldModel receive, transmit, name;  // "TextBox1_0", "TextBox1_1", "TextBox1_2"
    ChoiceModel colourCode, slot;            // "ComboBox1_0", "ComboBox1_1"

protected:
    void fillChoices() override;
    void show() override;
    // Checks, then writes or deletes the entry. The frequency boxes show the checked
    // frequencies afterwards, also when the two are refused as equal.
    StoreResult store() override;
    void repair() override;

private:
    WanderCHData copy_{};
    int16_t oldValid_ = 0;
};

}  // namespace vesparin::windows
