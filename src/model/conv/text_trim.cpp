#include "model/conv/text_trim.h"

namespace vesparin {
namespace {

template <typename Char>
std::basic_string<Char> trimThenCut(std::basic_string_view<Char> s, bool left) {
    while (!s.empty() && s.back() == Char(' ')) s.remove_suffix(1);
    while (left && !s.empty() && s.front() == Char(' ')) s.remove_prefix(1);
    return std::basic_string<Char>(s.substr(0, s.find(Char(0))));
}

}  // namespace

std::u16string TrimNul(std::u16string_view s) { return trimThenCut(s, true); }
std::u16string RTrimNul(std::u16string_view s) { return trimThenCut(s, false); }
std::string TrimNul(std::string_view s) { return trimThenCut(s, true); }
std::string RTrimNul(std::string_view s) { return trimThenCut(s, false); }

}  // namespace vesparin
