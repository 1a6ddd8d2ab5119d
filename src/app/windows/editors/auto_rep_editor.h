#pragma once
// Rules of the auto-repeater offset editor (list 18): one offset in MHz. Its range messages
// inform and do not block: a non-zero offset below 0.001 MHz is stored as 0 (text 99023),
// one above 90 MHz as 90 (text 99024); a text that is not a number clears the entry. Every
// store ends with the repair of the settings' offset choices.
#include "app/windows/common/record_editor.h"
#include "app/windows/common/text_field_model.h"

namespace vesparin::windows {

class AutoRepEditor final : public RecordEditor {
public:
    AutoRepEditor(DataSet& data, ListState& state);

    TextFieldModel offset;  // "Text1_0"

protected:
    void show() override;
    StoreResult store() override;
    void repair() override;
};

}  // namespace vesparin::windows
