#include "ui/main/program_grid_texts.h"

#include "platform/lang_text.h"

namespace vesparin::ui {

std::string ProgramGridTexts::headerText(int listType, int column) const {
    const int t = listType == 17 ? 5 : listType;
    const int base = t >= 20 ? 11100 + 100 * t : 10000 + 100 * t;
    return GetLangText(base + column, "OTHER");
}

std::string ProgramGridTexts::rowLabel(int listType, int row, int page) const {
    if (listType == 0 && (row == 4001 || row == 4002)) return std::string("VFO ") + char('A' + row - 4001);
    if (listType == 13 && row == 101) return "VFO" + std::to_string(row - 100);
    return std::to_string(page * 20000 + row);
}

void ProgramGridTexts::rowTexts(int, int, std::vector<std::string>&) const {}

bool ProgramGridTexts::entryUsed(int, int) const { return false; }

}  // namespace vesparin::ui
