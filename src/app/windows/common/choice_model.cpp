/*
 * Keeps a list's chosen position and, beside it, a stored value that no entry stands for. Every
 * choice drops the kept value first, then sets the position and runs the change rule.
 */
#include "app/windows/common/choice_model.h"

#include "model/utf16.h"

namespace vesparin::windows {

void ChoiceModel::select(int32_t p) {
    kept_.reset();
    position = p >= 0 && p < count() ? p : -1;
    changed();
}

void ChoiceModel::selectItem(int32_t p) { select(count() == 0 ? -1 : (p >= 0 && p < count() ? p : 0)); }

void ChoiceModel::selectByData(int32_t d) {
    kept_.reset();
    SetComboByData(*this, d);
    changed();
}

void ChoiceModel::showStored(int32_t p, const KeptName& nameOf) {
    selectItem(p);
    // Kept after selectItem, which would clear it. With 3 entries and a stored 7, position is 0
    // but storedPosition() gives 7. An empty list keeps nothing.
    if (count() > 0 && (p < 0 || p >= count())) keep(p, nameOf);
}

void ChoiceModel::showStoredData(int32_t d, const KeptName& nameOf) {
    selectByData(d);
    if (count() > 0 && position >= 0 && entries[static_cast<size_t>(position)].data != d) keep(d, nameOf);
}

void ChoiceModel::keep(int32_t value, const KeptName& nameOf) {
    kept_ = value;
    keptText_ = nameOf ? nameOf(value) : std::u16string();
    if (keptText_.empty()) keptText_ = utf8ToUtf16(std::to_string(value));
}

int32_t ChoiceModel::data(int32_t def) const { return GetComboData(*this, def); }

void ChoiceModel::setItems(const std::vector<std::u16string>& texts) {
    clear();
    for (size_t i = 0; i < texts.size(); ++i) add(texts[i], static_cast<int32_t>(i));
}

}  // namespace vesparin::windows
