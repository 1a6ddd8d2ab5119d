#pragma once
// The contact picker: the used, named contacts of the contact list, six to a grid row,
// sorted by name, with the caller's contact marked and spelled out in full. A pick hands back
// the contact's index, so two contacts that share a name, ID and call type stay apart.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vesparin {
class DataSet;
}

namespace vesparin::windows {

// The contact index of the "none" entry.
inline constexpr int32_t kNoContact = -1;
inline constexpr int kTextNoContact = 30350;
inline constexpr int kTextContactPickerCaption = 99119;

struct ContactPickerEntry {
    int32_t contact = kNoContact;  // index into the contact list
    std::u16string name;
    int32_t id = -1;
    std::u16string callTypeText;
};

class ContactPicker {
public:
    static constexpr int kColumns = 6;

    // showNone offers the "none" entry first; current is the caller's contact (kNoContact for
    // the "none" entry), marked when it is listed.
    void load(const DataSet& data, bool showNone, int32_t current);

    const std::vector<ContactPickerEntry>& entries() const { return entries_; }
    // Grid rows: the entries six to a row, at least one row.
    int rows() const;
    // The text of a cell: the entry's name, its long form when the cell is marked, empty
    // beyond the last entry.
    std::u16string cellText(int row, int column) const;
    int currentCell() const { return current_; }
    int markedCell() const { return marked_; }

    // The user moves to a cell: the long form moves with the mark; an empty cell takes none.
    void selectCell(int row, int column);
    // Double click or Enter on the current cell: the entry, or nothing on an empty cell.
    std::optional<ContactPickerEntry> pick() const;

private:
    bool holdsEntry(int cell) const { return cell >= 0 && cell < static_cast<int>(entries_.size()); }

    std::vector<ContactPickerEntry> entries_;
    int current_ = 0;
    int marked_ = -1;
};

// The entry's long form: name(ID)(call type).
std::u16string ContactLongText(const ContactPickerEntry& entry);

// Sorts entries by name, code unit by code unit, leaving equal names in the order the
// picker's exchange sort has always given them.
void SortContactEntries(std::vector<ContactPickerEntry>& entries, size_t first);

}  // namespace vesparin::windows
