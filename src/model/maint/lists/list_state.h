#pragma once
// Which list the main window shows, which page of the contact database, and the row and
// column last taken in each list (the record editors read them to know their entry).
#include <array>
#include <cstdint>

#include "model/list_types.h"

namespace vesparin {

struct ListState {
    ListType CurListType = 0;
    int16_t ContactDbPage = 0;  // 0..24
    std::array<int32_t, kListTypeCount> CurRow{};
    std::array<int32_t, kListTypeCount> CurCol{};
};

// The program's one instance.
ListState& listState();
void ResetListState();

// The number of contact-database pages of kContactDbPageRows rows.
inline constexpr int16_t kContactDbPages = 25;

}  // namespace vesparin
