#include "listio/import/field_values.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "model/conv/number_text.h"
#include "model/utf16.h"

namespace vesparin::listio {
namespace {

std::vector<std::u16string> parts(std::u16string_view field) {
    std::vector<std::u16string> out;
    size_t start = 0;
    while (true) {
        const size_t bar = field.find(u'|', start);
        std::u16string part = ImportTrim(field.substr(start, bar == std::u16string_view::npos ? field.npos : bar - start));
        if (!part.empty()) out.push_back(std::move(part));
        if (bar == std::u16string_view::npos) return out;
        start = bar + 1;
    }
}

}  // namespace

std::u16string ImportTrim(std::u16string_view text) { return std::u16string(ImportTrimmed(text)); }

std::optional<double> ReadNumberText(std::string_view asciiText) {
    return ParseNumber(asciiText);
}

std::optional<double> ReadNumberText(std::u16string_view text) {
    // Only ASCII can spell a number; anything else would only confuse the narrowing.
    char ascii[64];
    if (text.size() > sizeof ascii) {
        for (char16_t c : text)
            if (c > 0x7F) return std::nullopt;
        return ParseNumber(utf16ToUtf8(text));
    }
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] > 0x7F) return std::nullopt;
        ascii[i] = static_cast<char>(text[i]);
    }
    return ParseNumber(std::string_view(ascii, text.size()));
}

void ThrowOutsideRange(const char* what) {
    throw ImportFailure{std::string("value outside the ") + what + " range"};
}

double NumberNoTest(std::u16string_view field) {
    const auto n = ReadNumber(field);
    if (!n) throw ImportFailure{"a number is required"};
    return *n;
}

std::vector<std::u16string> MemberNames(std::u16string_view field, size_t positions) {
    std::vector<std::u16string> names = parts(field);
    if (names.size() > positions) throw ImportFailure{"more members than the list holds"};
    return names;
}

std::vector<double> MemberNumbers(std::u16string_view field, size_t positions) {
    std::vector<double> numbers;
    for (const std::u16string& p : parts(field))
        if (auto n = ReadNumber(p)) numbers.push_back(*n);
    if (numbers.size() > positions) throw ImportFailure{"more members than the list holds"};
    return numbers;
}

}  // namespace vesparin::listio
