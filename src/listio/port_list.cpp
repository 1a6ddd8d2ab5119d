/*
 * Answers the fixed questions about a list type: whether it exists, how many entries it holds, and
 * what its caption and default file name are.
 */
#include "listio/port_list.h"

#include <array>

#include "model/maint/render/value_text.h"
#include "model/utf16.h"

namespace vesparin::listio {
namespace {

// Indexed by list type, so the order must follow the kPort constants.
constexpr std::array<int32_t, kPortListTypeCount> kCapacities = {
    4002, 250, 250, 250, 128, 10000, 100, 100, 250, 100, 24, 16, 4, 32, 18, 500000, 250, 250, 64, 1};

bool fileNameCanHold(char16_t c) {
    if (c < 0x20 || c == u'&' || c == u' ') return false;
    return std::u16string_view(u"/\\:*?\"<>|").find(c) == std::u16string_view::npos;
}

}  // namespace

bool IsPortListType(int32_t type) { return type >= 0 && type < kPortListTypeCount; }

int32_t GetListCapacity(int32_t type) {
    // The range test comes before the cast, so a negative type never becomes a huge index.
    return IsPortListType(type) ? kCapacities[static_cast<size_t>(type)] : -1;
}

std::u16string GetListButtonCaption(PortListType type) { return LangText16(kTextListCaptionBase + type); }

// For type 3 a caption "&Scan Lists" gives "ScanLists.CSV", while an empty one gives "List3.CSV".
std::u16string GetDefaultListFileName(PortListType type) {
    std::u16string name;
    for (char16_t c : GetListButtonCaption(type))
        if (fileNameCanHold(c)) name += c;
    // "." or ".." alone would name a folder.
    if (name.find_first_not_of(u'.') == std::u16string::npos) name = u"List" + utf8ToUtf16(std::to_string(type));
    return name + u".CSV";
}

}  // namespace vesparin::listio
