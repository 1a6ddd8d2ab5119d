#pragma once
// The grid texts of the program's working copy: header texts by list type, row labels,
// and the cell texts of each entry.
#include "ui/main/grid_text_source.h"

namespace vesparin::ui {

class ProgramGridTexts final : public GridTextSource {
public:
    std::string headerText(int listType, int column) const override;
    std::string rowLabel(int listType, int row, int page) const override;
    void rowTexts(int listType, int entry, std::vector<std::string>& cells) const override;
    // Answers for the two contact lists (the progress decision reads them), false otherwise.
    bool entryUsed(int listType, int entry) const override;
};

}  // namespace vesparin::ui
