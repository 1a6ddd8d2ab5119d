/*
 * Cleans a user's edit before it becomes the text of a box. edit() hands the proposed text to
 * accepted(), which applies the filter, then the character limit, then the byte limit; after that
 * the result is stored and onChange runs.
 */
#include "app/windows/common/text_field_model.h"

#include "model/conv/radio_text.h"
#include "model/conv/text_bytes.h"
#include "model/conv/text_trim.h"

namespace vesparin::windows {

// 0 doubles as the sign for a dropped character, so a NUL never reaches the output of
// FilterText(), even under Any.
char16_t FilterChar(CharFilter filter, char16_t c) {
    if (filter == CharFilter::Any) return c;
    if (filter == CharFilter::Ascii) return c < 128 ? c : 0;
    if (c < 32 || c > 126) return 0;
    const bool digit = c >= u'0' && c <= u'9';
    switch (filter) {
        case CharFilter::Digits:
            return digit ? c : 0;
        case CharFilter::Decimal:
            return digit || c == u'.' ? c : 0;
        case CharFilter::Hex:
            if (c >= u'a' && c <= u'f') return static_cast<char16_t>(c - u'a' + u'A');
            return digit || (c >= u'A' && c <= u'F') ? c : 0;
        case CharFilter::UpperAscii:
            return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - u'a' + u'A') : c;
        case CharFilter::Any:
        case CharFilter::Ascii:
            break;
    }
    return c;
}

std::u16string FilterText(CharFilter filter, std::u16string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (char16_t c : text)
        if (char16_t k = FilterChar(filter, c)) out.push_back(k);
    return out;
}

std::u16string TextFieldModel::accepted(std::u16string_view proposed) const {
    std::u16string t;
    if (customFilter) {
        for (char16_t c : proposed)
            if (char16_t k = customFilter(c)) t.push_back(k);
    } else {
        t = FilterText(filter, proposed);
    }
    // Filtering comes before this cut so that dropped characters use up no room: "12a3" with
    // Digits and maxChars 3 gives "123"; cut first, it would end as "12".
    if (maxChars > 0 && t.size() > static_cast<size_t>(maxChars)) t.resize(static_cast<size_t>(maxChars));
    if (byteLimit > 0) {
        const int page = codePage != 0 ? codePage : CurrentRadioTextRule().codePage;
        const std::u16string trimmed = TrimNul(t);
        if (IsTextTooLong(trimmed, static_cast<size_t>(byteLimit), page))
            t = CutTextToBytes(trimmed, static_cast<size_t>(byteLimit), page);
    }
    return t;
}

void TextFieldModel::edit(std::u16string_view proposed) {
    if (locked) return;
    text = accepted(proposed);
    // Runs after text is set, so the handler reads the new text; it may call set(), which does not
    // start onChange again.
    if (onChange) onChange();
}

}  // namespace vesparin::windows
