#pragma once
// Rules of the FM channel editor (list 13: channels 1..100 and the FM VFO on row 101): the
// frequency (digits and ".", pulled into the FM limits on leaving its box with message 2001)
// and the scan choice. The FM limits follow the stored FM band at every load. An empty
// frequency deletes a channel row; the VFO row is never deleted.
#include "app/windows/common/choice_model.h"
#include "app/windows/common/record_editor.h"
#include "app/windows/common/text_field_model.h"

namespace vesparin::windows {

class FmEditor final : public RecordEditor {
public:
    FmEditor(DataSet& data, ListState& state);

    TextFieldModel frequency;  // "Text1_0"
    ChoiceModel scan;          // "Combo1_0"

protected:
    void fillChoices() override;
    void show() override;
    StoreResult store() override;
    void repair() override;

private:
    bool vfoRow() const;
};

}  // namespace vesparin::windows
