/*
 * Fills choosers from list views and sets or reads their current entry by text, data or position.
 * Most lookups go through firstWhere, so among duplicates the lowest position wins. A selection
 * can be taken with GetComboSel before a refill and put back with RestoreComboSel, which also
 * steers away from an entry to be avoided. The routines differ in what they do when nothing
 * matches: some take the first entry, some choose none and some return the caller's default.
 */
#include "model/maint/widgets/combo_model.h"

#include "model/maint/values/value_helpers.h"

namespace vesparin {
namespace {

bool sameEntry(const ComboEntry& e, const ComboSelection& s) { return e.text == s.Text && e.data == s.Data; }
// Not the opposite of sameEntry: text and data must both differ, so an entry sharing just one of
// them with s satisfies neither test.
bool differsFrom(const ComboEntry& e, const ComboSelection& s) { return e.text != s.Text && e.data != s.Data; }

template <typename Pred>
int32_t firstWhere(const ComboModel& combo, Pred pred) {
    for (int32_t i = 0; i < combo.count(); ++i)
        if (pred(combo.entries[static_cast<size_t>(i)])) return i;
    return -1;
}

}  // namespace

// The view points into the entry and must not be kept across a change of the entries.
std::u16string_view ComboModel::text() const {
    if (position < 0 || position >= count()) return {};
    return entries[static_cast<size_t>(position)].text;
}

void FillComboFromListView(const ListViewModel& lv, ComboModel& combo, const ComboSelection& wanted,
                           const ComboSelection& avoided) {
    combo.clear();
    // Column 1 becomes the text and column 0 the data, 0 when it is not a number.
    for (const ListViewItem& item : lv.items) combo.add(item.column(1), StrToLongDef(item.column(0), 0));
    if (combo.count() == 0) {
        combo.position = -1;
        return;
    }
    RestoreComboSel(combo, wanted, avoided);
}

ComboSelection GetComboSel(const ComboModel& combo) {
    if (combo.position < 0 || combo.position >= combo.count()) return {};
    const ComboEntry& e = combo.entries[static_cast<size_t>(combo.position)];
    return {e.text, e.data};
}

// Tries in turn the wanted entry, a sole entry, and the first entry unlike avoided. With (A, 1)
// and (B, 2), wanting and avoiding (A, 1) selects position 1.
void RestoreComboSel(ComboModel& combo, const ComboSelection& wanted, const ComboSelection& avoided) {
    if (combo.count() == 0) {
        combo.position = -1;
        return;
    }
    // An empty text or data -1, as GetComboSel returns when nothing is chosen, means there is
    // nothing to avoid.
    const bool avoidWanted = !avoided.Text.empty() && avoided.Data != -1 && avoided.Text == wanted.Text &&
                             avoided.Data == wanted.Data;
    if (avoidWanted) {
        const int32_t other = firstWhere(combo, [&](const ComboEntry& e) { return differsFrom(e, avoided); });
        if (other >= 0) {
            combo.position = other;
            return;
        }
    } else {
        const int32_t same = firstWhere(combo, [&](const ComboEntry& e) { return sameEntry(e, wanted); });
        if (same >= 0) {
            combo.position = same;
            return;
        }
    }
    // A sole entry is taken even if it is the avoided one.
    if (combo.count() == 1) {
        combo.position = 0;
        return;
    }
    const int32_t other = firstWhere(combo, [&](const ComboEntry& e) { return differsFrom(e, avoided); });
    // Without a match the position stays as it was, which is -1 when coming from
    // FillComboFromListView.
    if (other >= 0) combo.position = other;
}

// The two models must be different objects, because the destination is emptied before the copy.
// Its position ends at -1; the source's choice is not taken over.
void CopyComboList(const ComboModel& source, ComboModel& destination) {
    destination.clear();
    destination.entries = source.entries;
}

std::u16string GetComboTextDef(int32_t index, const ComboModel& combo, int32_t defaultIndex) {
    // The default index gets the same range check, so a bad default gives an empty text.
    if (index < 0 || index >= combo.count()) index = defaultIndex;
    if (index < 0 || index >= combo.count()) return {};
    return combo.entries[static_cast<size_t>(index)].text;
}

void SetComboText(ComboModel& combo, std::u16string_view text, std::u16string_view defaultText) {
    const std::u16string found = FindComboText(combo, text, defaultText, {});
    if (found.empty()) {
        combo.position = -1;
        return;
    }
    // FindComboText may return a default text that no entry has; the position then becomes -1.
    combo.position = firstWhere(combo, [&](const ComboEntry& e) { return e.text == found; });
}

int32_t GetComboData(const ComboModel& combo, int32_t def) {
    if (combo.position < 0 || combo.position >= combo.count()) return def;
    return combo.entries[static_cast<size_t>(combo.position)].data;
}

void SetComboByTextData(ComboModel& combo, std::u16string_view text, int32_t data) {
    if (combo.count() == 0) {
        combo.position = -1;
        return;
    }
    const int32_t i = firstWhere(combo, [&](const ComboEntry& e) { return e.text == text && e.data == data; });
    // No match selects the first entry, where SetComboText can end with none.
    combo.position = i >= 0 ? i : 0;
}

void SetComboByData(ComboModel& combo, int32_t data) {
    if (combo.count() == 0) {
        combo.position = -1;
        return;
    }
    const int32_t i = firstWhere(combo, [&](const ComboEntry& e) { return e.data == data; });
    combo.position = i >= 0 ? i : 0;
}

// When excludedText equals text, the search is for the first entry with another text. The default
// is returned without checking that it is in the list, and the last resort, the first entry, may
// carry the excluded text.
std::u16string FindComboText(const ComboModel& combo, std::u16string_view text, std::u16string_view defaultText,
                             std::u16string_view excludedText) {
    if (combo.count() == 0) return {};
    int32_t found;
    if (!excludedText.empty() && excludedText == text)
        found = firstWhere(combo, [&](const ComboEntry& e) { return e.text != text; });
    else
        found = firstWhere(combo, [&](const ComboEntry& e) { return e.text == text; });
    if (found >= 0) return combo.entries[static_cast<size_t>(found)].text;
    if (!defaultText.empty()) return std::u16string(defaultText);
    return combo.entries[0].text;
}

std::u16string GetComboItem(const ComboModel& combo, int32_t index) {
    if (combo.count() == 0) return {};
    if (index < 0 || index >= combo.count()) index = 0;
    return combo.entries[static_cast<size_t>(index)].text;
}

// def is returned only for an empty list or an empty text; a text that is not found gives 0.
int32_t FindComboIndex(const ComboModel& combo, std::u16string_view text, int32_t def) {
    if (combo.count() == 0 || text.empty()) return def;
    const int32_t i = firstWhere(combo, [&](const ComboEntry& e) { return e.text == text; });
    return i >= 0 ? i : 0;
}

}  // namespace vesparin
