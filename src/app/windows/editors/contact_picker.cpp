/*
 * Turns the contact table into one sorted vector and treats a grid cell as a position in it, row *
 * 6 + column. load builds and sorts the vector, then finds the caller's contact in it. From then
 * on only two positions change: current_, where the user stands, and marked_, the cell drawn in
 * long form. cellText and pick check a position against the vector before they read it, since
 * current_ may stand on an empty cell.
 */
#include "app/windows/editors/contact_picker.h"

#include <algorithm>
#include <numeric>

#include "model/dataset.h"
#include "model/maint/lookups/list_lookups.h"
#include "model/maint/render/value_text.h"

namespace vesparin::windows {

void SortContactEntries(std::vector<ContactPickerEntry>& entries, size_t first) {
    if (entries.size() <= first + 1) return;
    auto begin = entries.begin() + static_cast<std::ptrdiff_t>(first);
    auto byName = [](const ContactPickerEntry& a, const ContactPickerEntry& b) { return a.name < b.name; };
    // Ranks of the names, so the exchange below compares integers.
    std::vector<const std::u16string*> names;
    // Pointers into entries, so no entry may move until the ranks are taken.
    for (auto it = begin; it != entries.end(); ++it) names.push_back(&it->name);
    std::sort(names.begin(), names.end(), [](auto* a, auto* b) { return *a < *b; });
    const bool repeated =
        std::adjacent_find(names.begin(), names.end(), [](auto* a, auto* b) { return *a == *b; }) != names.end();
    if (!repeated) {
        // Distinct names have one sorted order, whichever way it is reached.
        std::sort(begin, entries.end(), byName);
        return;
    }
    // Equal names end where the exchange sort puts them (B, B', A gives A, B', B), so the
    // exchange runs, on ranks.
    const size_t n = entries.size() - first;
    std::vector<size_t> rank(n);
    // lower_bound finds the first place of a name, so equal names share a rank: B, B', A gives the
    // ranks 1, 1, 0.
    for (size_t i = 0; i < n; ++i)
        rank[i] = static_cast<size_t>(std::lower_bound(names.begin(), names.end(), &entries[first + i].name,
                                                       [](auto* a, auto* b) { return *a < *b; }) -
                                      names.begin());
    std::vector<size_t> order(n);
    std::iota(order.begin(), order.end(), size_t{0});
    // The strict comparison leaves equal ranks where they are. With ranks 1, 1, 0 the only
    // exchange is the first with the last, so order becomes 2, 1, 0, which is A, B', B.
    for (size_t i = 0; i + 1 < n; ++i)
        for (size_t l = i + 1; l < n; ++l)
            if (rank[order[i]] > rank[order[l]]) std::swap(order[i], order[l]);
    // order holds positions in the unsorted range, so the entries go through a second vector;
    // moving them in place would overwrite some still to be read.
    std::vector<ContactPickerEntry> sorted;
    sorted.reserve(n);
    for (size_t i : order) sorted.push_back(std::move(entries[first + i]));
    std::move(sorted.begin(), sorted.end(), begin);
}

std::u16string ContactLongText(const ContactPickerEntry& e) {
    return e.name + u"(" + LongToText(e.id) + u")(" + e.callTypeText + u")";
}

void ContactPicker::load(const DataSet& data, bool showNone, int32_t current) {
    entries_.clear();
    if (showNone) entries_.push_back({kNoContact, LangText16(kTextNoContact), -1, {}});
    // Is 1 when the "none" entry is there, which keeps that entry out of the sort and in the first
    // cell.
    const size_t first = entries_.size();
    for (int32_t i = 0; i < kContactCount; ++i) {
        const ContactData& c = data.Contacts[static_cast<size_t>(i)];
        if (c.Valid <= 0) continue;
        std::u16string name(c.Name.value());
        if (name.empty()) continue;
        entries_.push_back({i, std::move(name), c.Code, GetCallTypeText(c.Call_Type)});
    }
    SortContactEntries(entries_, first);
    // A contact that is not listed leaves the user on cell 0 with no cell marked.
    current_ = 0;
    marked_ = -1;
    // Has to follow the sort, because a cell is a position in the sorted vector.
    for (int i = 0; i < static_cast<int>(entries_.size()); ++i)
        if (entries_[static_cast<size_t>(i)].contact == current) current_ = marked_ = i;
}

int ContactPicker::rows() const {
    const int n = static_cast<int>(entries_.size());
    // Rounds up: 13 entries give 18 / 6 = 3 rows, and no entries give 0, raised to 1.
    return std::max(1, (n + kColumns - 1) / kColumns);
}

std::u16string ContactPicker::cellText(int row, int column) const {
    const int cell = row * kColumns + column;
    // The column needs its own check: row 0, column 6 would otherwise read cell 6, which is row 1,
    // column 0. A negative row gives a negative cell, which holdsEntry turns down.
    if (column < 0 || column >= kColumns || !holdsEntry(cell)) return {};
    const ContactPickerEntry& e = entries_[static_cast<size_t>(cell)];
    return cell == marked_ ? ContactLongText(e) : e.name;
}

void ContactPicker::selectCell(int row, int column) {
    if (column < 0 || column >= kColumns || row < 0) return;
    current_ = row * kColumns + column;
    marked_ = holdsEntry(current_) ? current_ : -1;
}

std::optional<ContactPickerEntry> ContactPicker::pick() const {
    if (!holdsEntry(current_)) return std::nullopt;
    return entries_[static_cast<size_t>(current_)];
}

}  // namespace vesparin::windows
