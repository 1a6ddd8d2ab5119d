#include "ui/main/program_grid_texts.h"

#include "model/dataset.h"
#include "model/grid_labels.h"
#include "platform/lang_text.h"

namespace vesparin::ui {

std::string ProgramGridTexts::headerText(int listType, int column) const {
    return GetLangText(GridHeaderTextId(static_cast<ListType>(listType), column), "OTHER");
}

std::string ProgramGridTexts::rowLabel(int listType, int row, int page) const {
    return GetRowLabel(static_cast<ListType>(listType), row, static_cast<int16_t>(page));
}

// Cell texts arrive with the row renderer of the list maintenance; until then rows show
// their labels only.
void ProgramGridTexts::rowTexts(int, int, std::vector<std::string>&) const {}

bool ProgramGridTexts::entryUsed(int listType, int entry) const {
    const DataSet& data = workingCopy();
    if (listType == kListContactDb && entry >= 0 && entry < kContactDbCount)
        return data.ContactDb[static_cast<size_t>(entry)].Valid > 0;
    if (listType == kListContacts && entry >= 0 && entry < kContactCount)
        return data.Contacts[static_cast<size_t>(entry)].Valid > 0;
    return false;
}

}  // namespace vesparin::ui
