/*
 * Edits one call book entry: show() fills the two boxes from the record, store() checks them and
 * writes them back. A new number and name are written only after both checks have passed, so a
 * refusal leaves the record unchanged.
 */
#include "app/windows/editors/call_book_editor.h"

#include "app/windows/common/box_number.h"
#include "model/conv/text_trim.h"
#include "model/dataset.h"
#include "model/maint/lookups/list_lookups.h"

namespace vesparin::windows {

CallBookEditor::CallBookEditor(DataSet& data, ListState& state) : RecordEditor(data, state) {
    number.filter = CharFilter::Digits;
    number.maxChars = 14;
    number.onLeave = [this] {
        if (!IsBoxNumeric(number.text)) number.set({});
    };
    name.maxChars = 15;
    name.byteLimit = 15;
}

void CallBookEditor::show() {
    const CBData& e = data().CallBook[static_cast<size_t>(entryIndex())];
    if (e.Valid < 1) {
        number.set({});
        name.set({});
        return;
    }
    number.set(GetFixedTextLeft(e.CallID.raw(), e.Num));
    name.set(e.CBName.value());
    // Set only for an entry in use; store() tests Valid first and so never compares with the text
    // of an earlier row.
    shownNumber_ = number.text;
}

StoreResult CallBookEditor::store() {
    CBData& e = data().CallBook[static_cast<size_t>(entryIndex())];
    // The leave rule may not have run yet if the box still has the focus. It empties a text that
    // is not numeric, and the empty number then clears Valid.
    number.leave();
    const std::u16string digits = RTrimNul(number.text);
    if (digits.empty()) {
        e.Valid = 0;
        return StoreResult::Stored();
    }
    // A number or name as loaded is kept: a duplicate the user did not make does not block
    // the row.
    if (e.Valid < 1 || number.text != shownNumber_) {
        if (auto refused = refuseUnlessIdUnique(digits, 0, "Text1_0"); !refused.stored()) return refused;
    }
    const std::u16string entryName = RTrimNul(name.text);
    if (e.Valid < 1 || entryName != e.CBName.value()) {
        if (auto refused = refuseUnlessNameUnique(entryName, "Text1_1"); !refused.stored()) return refused;
    }
    // Num keeps the digit count, which show() needs to read CallID back: "0012" has Num 4.
    e.Num = static_cast<int16_t>(digits.size());
    e.CallID.assignWithNul(digits);
    e.CBName.assignWithNul(entryName);
    e.Valid = 1;
    return StoreResult::Stored();
}

}  // namespace vesparin::windows
