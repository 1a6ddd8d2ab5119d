#pragma once
// The fixed shape of each list grid: how many data rows, which columns and how wide
// (twips; 0 hides a column), and the quick-help tag of the grid.
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace vesparin::ui {

inline constexpr int kListTypeCount = 21;
inline constexpr int kHeaderRowTwips = 500;
inline constexpr int kLabelColumnTwips = 800;

struct GridShape {
    int dataRows = 0;             // rows below the header row
    std::vector<int> widths;      // columns 1.. (the label column excluded); the last one stretches
};

// Shape of list type 0..20. The contact list's optional columns follow extended-function
// bytes 0 to 4 (city, call sign, state, country, remarks).
GridShape GridShapeOf(int listType, const std::array<uint8_t, 100>& extFlags);

// The language texts (section "OTHER") an enumerated column of a list grid can show, by
// the column's index after the label column; empty for the other columns. The grid makes
// such a column as wide as its widest text.
std::vector<int> GridColumnValueTexts(int listType, int column);

// Quick-help tag of a list grid; empty for the grids without a topic.
std::string_view GridHelpTag(int listType);

}  // namespace vesparin::ui
