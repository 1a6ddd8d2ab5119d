/*
 * Trims blanks and cuts at the first NUL for narrow and UTF-16 text; the two-sided form is done by
 * a local template, the right-only form copies what the shared rtrimNul returns.
 */
#include "model/conv/text_trim.h"

#include "model/fixed_text.h"

namespace vesparin {
namespace {

template <typename Char>
std::basic_string<Char> trimThenCut(std::basic_string_view<Char> s) {
    while (!s.empty() && s.back() == Char(' ')) s.remove_suffix(1);
    while (!s.empty() && s.front() == Char(' ')) s.remove_prefix(1);
    // Without a NUL, find gives npos and substr keeps everything.
    return std::basic_string<Char>(s.substr(0, s.find(Char(0))));
}

}  // namespace

std::u16string TrimNul(std::u16string_view s) { return trimThenCut(s); }
// The same rule as the record texts use.
std::u16string RTrimNul(std::u16string_view s) { return std::u16string(rtrimNul(s)); }
std::string TrimNul(std::string_view s) { return trimThenCut(s); }
std::string RTrimNul(std::string_view s) { return std::string(rtrimNul(s)); }

}  // namespace vesparin
