#pragma once
// Rules of the message editor (lists 9..12). Only the prefabricated messages (list 12) are
// edited; the three other lists are shown locked and Previous / Next only move. A message of
// nothing but blanks and line breaks deletes the entry; the number and the two choices are
// stored as shown.
#include "app/windows/common/choice_model.h"
#include "app/windows/common/record_editor.h"
#include "app/windows/common/text_field_model.h"
#include "model/message_fm_key_records.h"

namespace vesparin::windows {

class MessageEditor final : public RecordEditor {
public:
    MessageEditor(DataSet& data, ListState& state);

    bool viewOnly() const { return listType() != kListPreSMS; }

    TextFieldModel number;  // "Text1_0"
    TextFieldModel text;    // "Text1_1", several lines (CR LF)
    ChoiceModel choice1;    // "ComboBox1_0", hidden for lists 11 and 12
    ChoiceModel choice2;    // "ComboBox1_1"

protected:
    void fillChoices() override;
    void show() override;
    StoreResult store() override;
    bool storesOnMove() const override { return !viewOnly(); }

private:
    const PreSMSData& shownEntry() const;
};

}  // namespace vesparin::windows
