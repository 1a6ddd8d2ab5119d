#include "app/windows/editors/person_editor.h"

#include <algorithm>

#include "app/windows/common/box_number.h"
#include "model/conv/text_trim.h"
#include "model/dataset.h"
#include "model/maint/lookups/list_lookups.h"
#include "model/maint/names/default_names.h"
#include "model/maint/repair/update_refs.h"

namespace vesparin::windows {
namespace {

constexpr int32_t kHighestRadioId = 16776415;

}  // namespace

PersonEditor::PersonEditor(DataSet& data, ListState& state) : RecordEditor(data, state) {
    id.filter = CharFilter::Digits;
    id.maxChars = 8;
    id.onLeave = [this] {
        const std::u16string text = FormatIdText(id.text, 0);
        const auto value = BoxInt32(text);
        id.set(value ? FormatBoxInt(std::clamp(*value, 1, kHighestRadioId)) : std::u16string());
    };
    name.byteLimit = 26;
    name.maxChars = 26;
    name.onFocus = [this] { giveDefaultNameWhenEmpty(name, NewRadioIdName(this->data(), entryIndex())); };
}

void PersonEditor::fillChoices() {
    colour.clear();
    for (int cc = 0; cc <= 15; ++cc) colour.add(FormatBoxInt(cc), cc);
    colour.select(0);
}

void PersonEditor::show() {
    const PersonData& e = data().RadioIds[static_cast<size_t>(entryIndex())];
    if (e.Valid < 1) {
        id.set({});
        name.set({});
        colour.select(0);
        return;
    }
    id.set(FormatBoxInt(e.Code));
    colour.showStored(e.CC);
    name.set(e.Name.value());
}

StoreResult PersonEditor::store() {
    PersonData& e = data().RadioIds[static_cast<size_t>(entryIndex())];
    oldValid_ = e.Valid;
    id.leave();
    const std::u16string idText = RTrimNul(id.text);
    if (idText.empty()) {
        e.Valid = 0;
        return StoreResult::Stored();
    }
    if (auto refused = refuseUnlessIdUnique(idText, 0, "Text1_0"); !refused.stored()) return refused;
    std::u16string entryName = RTrimNul(name.text);
    if (auto refused = refuseUnlessNameUnique(entryName, "Text1_1"); !refused.stored()) return refused;
    if (entryName.empty()) entryName = NewRadioIdName(data(), entryIndex());
    e.Code = BoxInt32(idText).value_or(1);
    e.CC = static_cast<int16_t>(colour.storedPosition());
    e.Name.assignWithNul(entryName);
    e.Valid = 1;
    return StoreResult::Stored();
}

void PersonEditor::repair() { Update_RadioIDRefs(data(), row(), oldValid_); }

}  // namespace vesparin::windows
