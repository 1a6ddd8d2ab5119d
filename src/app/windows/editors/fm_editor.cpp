/*
 * Edits an FM record straight in the data set, without a working copy, and store never refuses.
 * The frequency text decides whether a channel is in use, while the VFO row is handled apart in
 * fillChoices and store. show also sets the FM limits in the shared model identity, so they must
 * be in place before the frequency box is left.
 */
#include "app/windows/editors/fm_editor.h"

#include "app/windows/common/box_number.h"
#include "model/conv/text_trim.h"
#include "model/dataset.h"
#include "model/identity/band_check.h"
#include "model/identity/model_identity.h"
#include "model/maint/render/value_text.h"
#include "model/maint/repair/update_refs.h"
#include "model/utf16.h"

namespace vesparin::windows {

FmEditor::FmEditor(DataSet& data, ListState& state) : RecordEditor(data, state) {
    frequency.filter = CharFilter::Decimal;
    frequency.maxChars = 6;
    frequency.onLeave = [this] { frequency.set(utf8ToUtf16(FormatFMFreText(utf16ToUtf8(frequency.text)))); };
}

// Rows count from 1: row 100 is the last channel, row 101 the VFO.
bool FmEditor::vfoRow() const { return row() > kFmChannelCount; }

void FmEditor::fillChoices() {
    scan.clear();
    scan.add(LangText16(21350), 0);
    scan.add(LangText16(21351), 1);
    scan.enabled = !vfoRow();
    // show does not touch the choice for an unused entry, so this is what a new channel starts
    // with.
    scan.select(vfoRow() ? 0 : 1);
}

void FmEditor::show() {
    const FMData& e = data().FM[static_cast<size_t>(entryIndex())];
    if (e.Valid < 1) {
        frequency.set({});
    } else {
        frequency.set(FormatBoxFixed(e.RxFre, 2));
        scan.showStored(e.Scan);
    }
    // The FM band setting of the stored second settings record; 0 is 87.5 to 108 MHz.
    ModelIdentity().FmLow = data().Option2.ExtraSet19 == 0 ? 87.5 : 76.0;
    ModelIdentity().FmHigh = 108.0;
}

StoreResult FmEditor::store() {
    FMData& e = data().FM[static_cast<size_t>(entryIndex())];
    // Comes before the text is read, so the stored number is the formatted one.
    frequency.leave();
    const std::u16string text = RTrimNul(frequency.text);
    if (!text.empty()) {
        // A text that gives no number keeps the old frequency.
        e.RxFre = BoxNumber(text).value_or(e.RxFre);
        e.Scan = static_cast<int16_t>(scan.storedPosition());
        e.Valid = 1;
    } else if (!vfoRow()) {
        // Only the mark is cleared; frequency and scan stay in the record. An emptied VFO box
        // changes nothing.
        e.Valid = 0;
    }
    return StoreResult::Stored();
}

void FmEditor::repair() { Update_FMRef(data()); }

}  // namespace vesparin::windows
