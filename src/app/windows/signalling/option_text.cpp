/*
 * Reads one language text as UTF-16, cuts it at the first NUL and strips the spaces at both ends.
 */
#include "app/windows/signalling/option_text.h"

#include "model/utf16.h"
#include "platform/lang_text.h"

namespace vesparin::windows {

std::u16string OptionText(int id) {
    std::u16string text = utf8ToUtf16(platform::ReadCurrentLangFile(id, "OPTION"));
    if (const size_t nul = text.find(u'\0'); nul != std::u16string::npos) text.resize(nul);
    const size_t first = text.find_first_not_of(u' ');
    // An empty or all-space text ends here, before npos could reach substr.
    if (first == std::u16string::npos) return {};
    const size_t last = text.find_last_not_of(u' ');
    return text.substr(first, last - first + 1);
}

}  // namespace vesparin::windows
