/*
 * Keeps a working copy of one entry's two values, which leaving a box changes and only store
 * commits. The first box is plain: text in, checked text and Code_N out. The second has two
 * states, the derived text at rest and a short hex input while focused, and its focus and leave
 * handlers switch between them. Both leave handlers write through entry_, which is empty until the
 * first show, so show must come before them.
 */
#include "app/windows/editors/encrypt_code_editor.h"

#include <algorithm>

#include "app/windows/common/box_number.h"
#include "model/dataset.h"
#include "model/maint/values/derived_code.h"
#include "model/maint/values/value_helpers.h"

namespace vesparin::windows {
namespace {

constexpr int kDerivedTextLength = 30;

int32_t hexValue(std::u16string_view fourDigits) { return static_cast<int32_t>(BoxHex(fourDigits).value_or(0)); }

}  // namespace

std::u16string Check_Encrypt(std::u16string_view text) {
    const auto v = BoxHex(text);
    if (!v) return u"0000";
    // A value of 0 is raised to 1 and gives "0001"; the padding keeps four digits.
    return HexStrL(static_cast<int32_t>(std::clamp<uint32_t>(*v, 1, 65535)), 4);
}

EncryptCodeEditor::EncryptCodeEditor(DataSet& data, ListState& state) : RecordEditor(data, state) {
    code.filter = CharFilter::Hex;
    code.maxChars = 4;
    code.onLeave = [this] {
        code.set(Check_Encrypt(code.text));
        (*entry_)->Code_N = hexValue(code.text);
    };
    second.filter = CharFilter::Hex;
    second.maxChars = kDerivedTextLength;
    second.selectAllOnFocus = false;
    // The derived text is no input, so it is cleared before typing starts.
    second.onFocus = [this] {
        second.set({});
        second.maxChars = 4;
    };
    second.onLeave = [this] {
        // An empty box keeps the old Code_E, and a text over four characters is taken for the
        // derived text and not read as a number.
        if (!second.text.empty() && second.text.size() <= 4) {
            second.set(Check_Encrypt(second.text));
            (*entry_)->Code_E = hexValue(second.text);
        }
        // The limit is widened before the derived text goes back in, as four characters are too
        // few for it.
        second.maxChars = kDerivedTextLength;
        second.set(MakeDefaultCode((*entry_)->Code_E));
    };
}

void EncryptCodeEditor::show() {
    EMGCode1Data& original = data().EncryptCodes[static_cast<size_t>(entryIndex())];
    if (entry_) entry_->rebind(original);
    else entry_.emplace(original);
    code.set(HexStrL((*entry_)->Code_N, 4));
    second.maxChars = kDerivedTextLength;
    second.set(MakeDefaultCode((*entry_)->Code_E));
}

StoreResult EncryptCodeEditor::store() {
    // Takes in what is still in the boxes; after the commit it would miss the entry.
    code.leave();
    second.leave();
    entry_->commit();
    return StoreResult::Stored();
}

}  // namespace vesparin::windows
