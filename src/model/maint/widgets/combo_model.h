#pragma once
// Drop-down choosers as a plain model that the Qt combo boxes bind to: entries of a text and
// a 32-bit data value, and the current position (-1 = none).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/maint/widgets/list_view_model.h"

namespace vesparin {

struct ComboEntry {
    std::u16string text;
    int32_t data = 0;
};

struct ComboModel {
    std::vector<ComboEntry> entries;
    int32_t position = -1;

    int32_t count() const { return static_cast<int32_t>(entries.size()); }
    void clear() { entries.clear(), position = -1; }
    void add(std::u16string_view text, int32_t data = 0) { entries.push_back({std::u16string(text), data}); }
    // The shown text: the current entry's, empty when none is chosen.
    std::u16string_view text() const;
};

struct ComboSelection {
    std::u16string Text;
    int32_t Data = -1;  // -1 when nothing is chosen
};

void FillComboFromListView(const ListViewModel& lv, ComboModel& combo, const ComboSelection& wanted,
                           const ComboSelection& avoided);
ComboSelection GetComboSel(const ComboModel& combo);
// Selects wanted, or an entry other than avoided, so two choosers never show the same entry.
void RestoreComboSel(ComboModel& combo, const ComboSelection& wanted, const ComboSelection& avoided);
void CopyComboList(const ComboModel& source, ComboModel& destination);
std::u16string GetComboTextDef(int32_t index, const ComboModel& combo, int32_t defaultIndex);
void SetComboText(ComboModel& combo, std::u16string_view text, std::u16string_view defaultText);
int32_t GetComboData(const ComboModel& combo, int32_t def);
void SetComboByTextData(ComboModel& combo, std::u16string_view text, int32_t data);
void SetComboByData(ComboModel& combo, int32_t data);
std::u16string FindComboText(const ComboModel& combo, std::u16string_view text, std::u16string_view defaultText,
                             std::u16string_view excludedText);
std::u16string GetComboItem(const ComboModel& combo, int32_t index);
int32_t FindComboIndex(const ComboModel& combo, std::u16string_view text, int32_t def);

}  // namespace vesparin
