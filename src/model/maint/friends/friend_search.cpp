/*
 * Looks through the contact database in entry order and hands back a copy of the first candidate
 * that passes every given criterion and is not listed yet. The caller's isListed decides what
 * counts as listed, so repeating a search after adding the hit moves on to the next match. With no
 * usable criterion each candidate matches.
 */
#include "model/maint/friends/friend_search.h"

#include <algorithm>

#include "model/conv/number_text.h"
#include "model/dataset.h"
#include "model/utf16.h"

namespace vesparin {
namespace {

// Capital of a letter of the Latin and Cyrillic ranges the radio-text code pages hold.
char16_t upperOf(char16_t c) {
    // Three ranges lie 32 above their capitals, as 0xE9 gives 0xC9; 0xF7 is the division sign and
    // stays. 0x450 to 0x45F lie 80 above, so 0x451 gives 0x401.
    if (c >= u'a' && c <= u'z') return static_cast<char16_t>(c - 32);
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<char16_t>(c - 32);
    if (c == 0xFF) return 0x178;
    if (c >= 0x430 && c <= 0x44F) return static_cast<char16_t>(c - 32);
    if (c >= 0x450 && c <= 0x45F) return static_cast<char16_t>(c - 80);
    return c;
}

// Texts of different length are never equal, so a criterion has to be the whole name and not its
// beginning.
bool sameIgnoringCase(std::u16string_view a, std::u16string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char16_t x, char16_t y) { return upperOf(x) == upperOf(y); });
}

}  // namespace

bool IsFriendMatch(int32_t code, std::u16string_view name, std::u16string_view callSign, std::u16string_view idText,
                   std::u16string_view criterionName, std::u16string_view criterionCallSign) {
    // Compared as double, so an ID text with a fraction matches no code instead of being rounded
    // to one.
    if (const auto id = ParseNumber(utf16ToUtf8(idText)); id && *id != static_cast<double>(code)) return false;
    if (!criterionName.empty() && !sameIgnoringCase(name, criterionName)) return false;
    return criterionCallSign.empty() || sameIgnoringCase(callSign, criterionCallSign);
}

std::optional<FriendData> FindFriendContact(const DataSet& data, std::u16string_view idText, std::u16string_view name,
                                            std::u16string_view callSign,
                                            const std::function<bool(int32_t index)>& isListed) {
    for (size_t i = 0; i < data.ContactDb.size(); ++i) {
        const ContactData& c = data.ContactDb[i];
        if (!IsFriendCandidate(c)) continue;
        const auto index = static_cast<int32_t>(i);
        if (IsFriendMatch(c.Code, c.Name.value(), c.CallSign.value(), idText, name, callSign) && !isListed(index))
            return MakeFriendData(c, index);
    }
    return std::nullopt;
}

}  // namespace vesparin
