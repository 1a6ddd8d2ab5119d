/*
 * Edits one key entry in a working copy that show binds and store commits. A clash of key IDs is
 * settled when the choice changes, so store checks only the key text. Two members carry facts
 * between the steps: shownKey_ tells store whether the text was edited, and turnedOff_ tells
 * repair whether channels need work, so repair relies on the store before it.
 */
#include "app/windows/editors/encrypt_key_editor.h"

#include "app/windows/common/box_number.h"
#include "model/conv/text_trim.h"
#include "model/dataset.h"
#include "model/maint/render/value_text.h"
#include "model/maint/repair/update_refs.h"
#include "platform/lang_text.h"
#include "platform/notifier.h"

namespace vesparin::windows {

bool IsAllowedKeyText(std::u16string_view keyText) {
    if (keyText.size() < 2 || keyText.size() > 64 || keyText.size() % 2 != 0) return false;
    // A character passes only if the hex filter hands it back unchanged.
    for (char16_t c : keyText)
        if (FilterChar(CharFilter::Hex, c) != c) return false;
    return true;
}

EncryptKeyEditor::EncryptKeyEditor(DataSet& data, ListState& state) : RecordEditor(data, state) {
    key.filter = CharFilter::Hex;
    key.maxChars = 64;
    key.selectAllOnFocus = false;
    key.masked = true;
    reveal.onChange = [this] { key.masked = !reveal.checked(); };
    keyId.onChange = [this] {
        // Filling the form is not a choice by the user, and several entries may be off at once, so
        // neither is checked for a clash.
        if (loading() || keyId.position <= 0) return;
        const auto own = static_cast<size_t>(entryIndex());
        for (size_t i = 0; i < this->data().EncryptKeys.size(); ++i) {
            // The entry's own record is passed over, or picking its stored ID again would count as
            // taken.
            if (i == own || this->data().EncryptKeys[i].Key_ID != keyId.position) continue;
            keyId.select(0);
            platform::notify(GetLangText(kKeyIdTakenText));
            return;
        }
    };
}

void EncryptKeyEditor::fillChoices() {
    keyId.clear();
    keyId.add(LangText16(20050), 0);
    // Item n sits at position n because "off" takes position 0; the clash check and store use the
    // position as the ID.
    for (int n = 1; n <= 255; ++n) keyId.add(FormatBoxInt(n), n);
    keyId.select(0);
}

void EncryptKeyEditor::show() {
    EMGCodeData& original = data().EncryptKeys[static_cast<size_t>(entryIndex())];
    if (entry_) entry_->rebind(original);
    else entry_.emplace(original);
    keyId.selectItem((*entry_)->Key_ID);
    key.set(TrimNul((*entry_)->Key_Text.raw()));
    // Taken from the box after the set, not from the record, so a change made by the box itself
    // does not count as an edit.
    shownKey_ = key.text;
}

// A refusal comes before the first write to the copy. Key_Len counts hex digits, not bytes, so a
// 16-byte key gives 32.
StoreResult EncryptKeyEditor::store() {
    const std::u16string keyText = TrimNul(key.text);
    const auto id = static_cast<uint8_t>(keyId.position < 0 ? 0 : keyId.position);
    // Only a key the user typed must be whole bytes; one read from the radio or a file (the
    // codec carries odd digit counts) is stored as it came.
    if (id != 0 && key.text != shownKey_ && !IsAllowedKeyText(keyText))
        return StoreResult::Refused(kKeyTextInvalidText, "txtText1_0");
    // Must be worked out before Key_ID is overwritten: 5 to off gives true, off to off gives
    // false.
    turnedOff_ = id == 0 && (*entry_)->Key_ID != 0;
    (*entry_)->Key_Text.assign(keyText);
    (*entry_)->Key_ID = id;
    (*entry_)->Key_Len = static_cast<uint8_t>(std::min<size_t>(keyText.size(), 64));
    entry_->commit();
    return StoreResult::Stored();
}

// Only a key the user turned off: channels naming an entry that was already off keep it.
void EncryptKeyEditor::repair() {
    // The reference counts entries from 1, so index 0 is passed as 1.
    if (turnedOff_) Update_EncryptKeyRef(data(), entryIndex() + 1);
}

}  // namespace vesparin::windows
