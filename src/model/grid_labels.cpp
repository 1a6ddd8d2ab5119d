/*
 * Derives the list grids' header text numbers from list type and column, and their row labels from
 * type, row and page.
 */
#include "model/grid_labels.h"

#include "model/channel_record.h"
#include "model/message_fm_key_records.h"
#include "platform/lang_text.h"

namespace vesparin {

int GridHeaderTextId(ListType type, int column) {
    const int t = type == kListContactDb ? kListContacts : type;
    // Contacts (5), column 3, gives 10503, and the contact database gives the same; type 20,
    // column 0, gives 13100.
    const int base = t >= kListZoneBars ? 11100 + 100 * t : 10000 + 100 * t;
    return base + column;
}

std::vector<std::string> GridHeaderTexts(ListType type, int columns) {
    std::vector<std::string> texts;
    // With one column or fewer the loop does not run and the list is empty.
    for (int c = 0; c <= columns - 2; ++c) texts.push_back(GetLangText(GridHeaderTextId(type, c), "OTHER"));
    return texts;
}

std::string GetRowLabel(ListType type, int32_t row, int16_t page) {
    if (type == kListChannels && row > kChannelCount && row <= kChannelEntries) {
        return std::string("VFO ") + static_cast<char>('A' + row - (kChannelCount + 1));
    }
    if (type == kListFM && row == kFmEntries) return "VFO" + std::to_string(row - kFmChannelCount);
    if (type == kListChannels || type == kListFM) return std::to_string(row);
    // Widened before multiplying so that a large page cannot overflow: page 2, row 5 gives 40005.
    return std::to_string(static_cast<int64_t>(page) * kContactDbPageRows + row);
}

}  // namespace vesparin
