/*
 * Shows one stored offset with five decimals and writes the box back as a number from 0 to 90.
 * store() answers Stored in every case: a bad entry is replaced, not refused.
 */
#include "app/windows/editors/auto_rep_editor.h"

#include <cmath>

#include "app/windows/common/box_number.h"
#include "model/conv/text_trim.h"
#include "model/dataset.h"
#include "model/maint/repair/update_refs.h"
#include "platform/lang_text.h"
#include "platform/notifier.h"

namespace vesparin::windows {
namespace {

constexpr double kHighestOffset = 90.0;

}  // namespace

AutoRepEditor::AutoRepEditor(DataSet& data, ListState& state) : RecordEditor(data, state) {
    offset.filter = CharFilter::Decimal;
    offset.maxChars = 8;
}

void AutoRepEditor::show() { offset.set(FormatBoxFixed(data().AutoRepFreqs[static_cast<size_t>(entryIndex())], 5)); }

StoreResult AutoRepEditor::store() {
    double stored = 0;
    if (const auto value = BoxNumber(RTrimNul(offset.text))) {
        const double x = std::fabs(*value);
        // Less than the last shown decimal counts as zero and gives no message. 0.0005 gives
        // message 99023 and stores 0; 95 gives 99024 and stores 90.
        if (x < 0.00001) {
            stored = 0;
        } else if (x < kAutoRepFreqMin) {
            platform::notify(GetLangText(99023));
        } else if (x > kHighestOffset) {
            platform::notify(GetLangText(99024));
            stored = kHighestOffset;
        } else {
            stored = x;
        }
    }
    data().AutoRepFreqs[static_cast<size_t>(entryIndex())] = stored;
    return StoreResult::Stored();
}

void AutoRepEditor::repair() { Update_AutoRepOffsetRef(data()); }

}  // namespace vesparin::windows
