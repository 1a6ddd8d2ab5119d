/*
 * Answers the grids' requests from the working copy and the language texts, turning the grid's
 * plain integers into the list types and page numbers the model functions take. The working copy
 * is fetched anew on each request, so nothing is cached here.
 */
#include "ui/main/program_grid_texts.h"

#include "model/dataset.h"
#include "model/grid_labels.h"
#include "model/maint/render/row_texts.h"
#include "model/utf16.h"
#include "platform/lang_text.h"

namespace vesparin::ui {

std::string ProgramGridTexts::headerText(int listType, int column) const {
    return GetLangText(GridHeaderTextId(static_cast<ListType>(listType), column), "OTHER");
}

std::string ProgramGridTexts::rowLabel(int listType, int row, int page) const {
    return GetRowLabel(static_cast<ListType>(listType), row, static_cast<int16_t>(page));
}

void ProgramGridTexts::rowTexts(int listType, int entry, std::vector<std::string>& cells) const {
    // The renderer counts grid rows (1-based, the contact database per page) and gives the
    // label column first, which the grid shows in its own header.
    const int page = listType == kListContactDb ? entry / kContactDbPageRows : 0;
    // With 20000 rows a page, entry 40005 is page 2, row 40005 - 40000 + 1 = 6.
    const int row = entry - page * kContactDbPageRows + 1;
    const auto texts = ShowGridRowByData(workingCopy(), static_cast<ListType>(listType), row, static_cast<int16_t>(page));
    // Texts are appended, so the caller has to pass an empty vector.
    for (size_t c = 1; c < texts.size(); ++c) cells.push_back(utf16ToUtf8(texts[c]));
}

bool ProgramGridTexts::entryUsed(int listType, int entry) const {
    const DataSet& data = workingCopy();
    // The range check comes before the array access, so an index outside the list gives false.
    if (listType == kListContactDb && entry >= 0 && entry < kContactDbCount)
        return data.ContactDb[static_cast<size_t>(entry)].Valid > 0;
    if (listType == kListContacts && entry >= 0 && entry < kContactCount)
        return data.Contacts[static_cast<size_t>(entry)].Valid > 0;
    return false;
}

}  // namespace vesparin::ui
