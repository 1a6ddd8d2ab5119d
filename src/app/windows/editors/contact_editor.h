#pragma once
// Rules of the contact editor, for the contact list (list 5) and the contact database
// (list 17, its page counted into the entry): the ID with the all-call ID, the call-type
// rules that lock the ID and the alert, the rule that keeps the last group-call contact of
// list 5, the (call type, ID) and name checks, and the contact repair of list 5. The friend
// mark is never set here: it words the third alert choice of a private call, and storing a
// group or all call clears it.
#include <array>
#include <cstdint>
#include <string>

#include "app/windows/common/choice_model.h"
#include "app/windows/common/edited_copy.h"
#include "app/windows/common/record_editor.h"
#include "app/windows/common/text_field_model.h"
#include "model/list_records.h"

namespace vesparin::windows {

inline constexpr int32_t kAllCallId = 16777215;
inline constexpr int32_t kHighestContactId = 16776415;
inline constexpr int kTextLastGroupCall = 99006;
inline constexpr const char* kContactHelpTopic = "FrmContact";

enum ContactCallType : int16_t { kPrivateCall = 0, kGroupCall = 1, kAllCall = 2 };

// The optional texts in box order (TextBox1_2 .. TextBox1_6).
enum ContactOptional { kCity, kCallSign, kState, kCountry, kRemarks, kContactOptionalCount };

class ContactEditor final : public RecordEditor {
public:
    ContactEditor(DataSet& data, ListState& state);

    TextFieldModel id;    // "TextBox1_0"
    TextFieldModel name;  // "TextBox1_1"
    std::array<TextFieldModel, kContactOptionalCount> optional;  // "TextBox1_2" .. "TextBox1_6"
    ChoiceModel ring;      // "ComboBox1_0"
    ChoiceModel callType;  // "ComboBox1_1"

    // No used entry of the edited list but this one holds the all-call ID.
    bool isAllCallIdFree() const;

protected:
    void fillChoices() override;
    void show() override;
    StoreResult store() override;
    void repair() override;

private:
    ContactData& entry();
    void applyCallTypeRules();
    void normaliseId();

    EditedCopy<ContactData> edit_;
    // The ID box and call type as the show left them.
    std::u16string shownId_;
    int32_t shownCallType_ = -1;
    int16_t oldValid_ = 0;
    int16_t oldCallType_ = 0;
};

}  // namespace vesparin::windows
