/*
 * Shows a message from one of several tables but writes only to Messages. The list type picks the
 * table in shownEntry and the wording of the first choice in fillChoices; viewOnly locks the boxes
 * and turns store into a no-op. In an editable list the message text decides whether the entry is
 * in use, whatever the number and choices hold.
 */
#include "app/windows/editors/message_editor.h"

#include <algorithm>

#include "app/windows/common/box_number.h"
#include "model/conv/text_trim.h"
#include "model/dataset.h"
#include "model/maint/lookups/list_lookups.h"
#include "model/maint/render/value_text.h"

namespace vesparin::windows {
namespace {

// Nothing but blanks once the CR LF pairs are taken out.
bool blankMessage(std::u16string_view text) {
    std::u16string rest;
    for (size_t i = 0; i < text.size(); ++i) {
        // Only a full pair is dropped; a lone CR or LF goes on to the trim. "\r\n \r\n" leaves one
        // blank and so counts as blank.
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            ++i;
            continue;
        }
        rest.push_back(text[i]);
    }
    return TrimNul(rest).empty();
}

}  // namespace

MessageEditor::MessageEditor(DataSet& data, ListState& state) : RecordEditor(data, state) {
    number.filter = CharFilter::Digits;
    number.maxChars = 8;
    number.selectAllOnFocus = false;
    number.onLeave = [this] { number.set(FormatIdText(number.text, 0)); };
    text.multiLine = true;
    // Both limits apply: text whose characters take more than one byte reaches the byte limit
    // first.
    text.byteLimit = 200;
    text.maxChars = 200;
    text.selectAllOnFocus = false;
}

const PreSMSData& MessageEditor::shownEntry() const {
    const auto i = static_cast<size_t>(entryIndex());
    if (listType() == kListPreSMS) return data().Messages[i];
    // The difference is the table index, 0 for kListMessages1, so the types of the other message
    // lists must follow it without a gap.
    return data().MessageLists[static_cast<size_t>(listType() - kListMessages1)][i];
}

void MessageEditor::fillChoices() {
    const bool locked = viewOnly();
    for (TextFieldModel* box : {&number, &text}) box->locked = locked;
    for (ChoiceModel* list : {&choice1, &choice2}) list->enabled = !locked;
    choice1.clear();
    choice1.visible = true;
    if (listType() == kListMessages1 || listType() == kListMessages2) {
        // Each list has two texts in a row: 20950 and 20951, or 20952 and 20953.
        const int base = listType() == kListMessages1 ? 20950 : 20952;
        choice1.add(LangText16(base), 0);
        choice1.add(LangText16(base + 1), 1);
    } else {
        // The list is hidden here but still filled, so that show can place the stored value and
        // store can write it back.
        choice1.add(u"0", 0);
        choice1.add(u"1", 1);
        choice1.visible = false;
    }
    choice1.select(0);
    choice2.clear();
    for (int i = 0; i < 3; ++i) choice2.add(LangText16(20954 + i), i);
    choice2.select(0);
}

void MessageEditor::show() {
    const PreSMSData& e = shownEntry();
    // The choices are left as they stand, since an unused entry has no values for them.
    if (e.Valid < 1) {
        number.set({});
        text.set({});
        return;
    }
    number.set(FormatBoxInt(e.SMS_Number));
    text.set(e.Context.value());
    choice1.showStored(e.SMS_Choice1);
    choice2.showStored(e.SMS_Choice2);
}

StoreResult MessageEditor::store() {
    // Must come before any write: the record shown may come from another table, and storing it
    // would overwrite the Messages entry with the same index.
    if (viewOnly()) return StoreResult::Stored();
    // Starts from the stored record, so fields without a box survive, and a blanked message loses
    // only its Valid mark while the old text stays.
    PreSMSData entry = data().Messages[static_cast<size_t>(entryIndex())];
    const std::u16string message = RTrimNul(text.text);
    if (blankMessage(message)) {
        entry.Valid = 0;
    } else {
        // Formats the number before it is read; one that still cannot be read is stored as 0.
        number.leave();
        entry.SMS_Number = BoxInt32(number.text).value_or(0);
        entry.Context.assignWithNul(message);
        entry.SMS_Choice1 = static_cast<int16_t>(choice1.storedPosition());
        entry.SMS_Choice2 = static_cast<int16_t>(choice2.storedPosition());
        entry.Valid = 1;
    }
    data().Messages[static_cast<size_t>(entryIndex())] = entry;
    return StoreResult::Stored();
}

}  // namespace vesparin::windows
