#pragma once
// The normalisers every fixed-width and INI text passes through. Blanks are spaces only;
// blanks are removed first and the text is cut at its first NUL after, so blanks standing
// before the NUL stay ("AB  " NUL "  " gives "AB  ").
#include <string>
#include <string_view>

namespace vesparin {

std::u16string TrimNul(std::u16string_view s);
std::u16string RTrimNul(std::u16string_view s);
std::string TrimNul(std::string_view s);
std::string RTrimNul(std::string_view s);

}  // namespace vesparin
