#include "app/windows/common/choice_model.h"

namespace vesparin::windows {

void ChoiceModel::select(int32_t p) {
    position = p >= 0 && p < count() ? p : -1;
    changed();
}

void ChoiceModel::selectItem(int32_t p) { select(count() == 0 ? -1 : (p >= 0 && p < count() ? p : 0)); }

void ChoiceModel::selectByData(int32_t d) {
    SetComboByData(*this, d);
    changed();
}

int32_t ChoiceModel::data(int32_t def) const { return GetComboData(*this, def); }

void ChoiceModel::setItems(const std::vector<std::u16string>& texts) {
    clear();
    for (size_t i = 0; i < texts.size(); ++i) add(texts[i], static_cast<int32_t>(i));
}

}  // namespace vesparin::windows
