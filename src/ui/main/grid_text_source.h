#pragma once
// What the list grids read, on demand, for the cells they paint: header texts, row labels
// and the cell texts of one entry. The grids hold no copy of the data; the program's source
// reads the working copy, tests and benchmarks give their own.
#include <string>
#include <vector>

namespace vesparin::ui {

class GridTextSource {
public:
    virtual ~GridTextSource() = default;
    // Header of grid column c (0 = the label column).
    virtual std::string headerText(int listType, int column) const = 0;
    // Label of grid row (1-based) on a contact-database page (0 for the other lists).
    virtual std::string rowLabel(int listType, int row, int page) const = 0;
    // Texts of grid columns 1.. for one entry (0-based index into the list); fewer texts
    // than columns leave the rest empty, an entry not in use gives none.
    virtual void rowTexts(int listType, int entry, std::vector<std::string>& cells) const = 0;
    // Whether an entry of the list is in use (the contact-database page count reads it).
    virtual bool entryUsed(int listType, int entry) const = 0;
};

}  // namespace vesparin::ui
