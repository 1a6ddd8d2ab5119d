#include "listio/import/field_values.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "model/conv/number_text.h"
#include "model/utf16.h"

namespace vesparin::listio {
namespace {

// Every part, empty ones included when keepEmpty; trimmed at both ends, or as a ReferenceText.
std::vector<std::u16string> parts(std::u16string_view field, bool keepEmpty, bool names) {
    std::vector<std::u16string> out;
    if (names) field = ReferenceText(field);
    size_t start = 0;
    while (true) {
        const size_t bar = field.find(u'|', start);
        const std::u16string_view text = field.substr(start, bar == std::u16string_view::npos ? field.npos : bar - start);
        std::u16string part(names ? ReferenceText(text) : ImportTrimmed(text));
        if (keepEmpty || !part.empty()) out.push_back(std::move(part));
        if (bar == std::u16string_view::npos) return out;
        start = bar + 1;
    }
}

}  // namespace

std::u16string ImportTrim(std::u16string_view text) { return std::u16string(ImportTrimmed(text)); }

std::u16string_view ReferenceText(std::u16string_view asRead) {
    asRead = asRead.substr(0, asRead.find(u'\0'));
    return asRead.substr(0, asRead.find_last_not_of(u' ') + 1);
}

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

std::optional<double> NumberBeyondDouble(std::string_view t) {
    // The form ParseNumber reads: blanks, a sign, digits with one point, an exponent, blanks.
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
    const bool negative = !t.empty() && t.front() == '-';
    if (!t.empty() && (t.front() == '+' || t.front() == '-')) t.remove_prefix(1);
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    // The power of ten of the mantissa's first digit that is not 0.
    int64_t integerDigits = 0, zerosAfterPoint = 0;
    bool digits = false, nonZero = false, point = false;
    size_t i = 0;
    for (; i < t.size() && (isDigit(t[i]) || (t[i] == '.' && !point)); ++i) {
        if (t[i] == '.') {
            point = true;
            continue;
        }
        digits = true;
        if (t[i] != '0') nonZero = true;
        if (nonZero) integerDigits += point ? 0 : 1;
        else zerosAfterPoint += point ? 1 : 0;
    }
    const int64_t lead = integerDigits > 0 ? integerDigits - 1 : -(zerosAfterPoint + 1);
    if (!digits) return std::nullopt;
    int64_t exponent = 0;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        const bool down = i < t.size() && t[i] == '-';
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        if (i == t.size()) return std::nullopt;
        for (; i < t.size() && isDigit(t[i]); ++i)
            exponent = std::min<int64_t>(exponent * 10 + (t[i] - '0'), 1'000'000);
        if (down) exponent = -exponent;
    }
    if (i != t.size() || !nonZero) return std::nullopt;
    // A number of this form that ParseNumber refused lies beyond a double: one of 1 or more is
    // too large; any other is too small, and stays no number.
    if (lead + exponent < 0) return std::nullopt;
    return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
}

std::optional<double> NumberBeyondDouble(std::u16string_view text) {
    std::string ascii;
    ascii.reserve(text.size());
    for (char16_t c : text) {
        if (c > 0x7F) return std::nullopt;
        ascii += static_cast<char>(c);
    }
    return NumberBeyondDouble(std::string_view(ascii));
}

void NameFailedField(ImportFailure& failure, int16_t column, std::u16string_view field) {
    if (failure.column >= 0) return;
    failure.column = column;
    failure.value = field;
}

void NameFailedField(ImportFailure& failure, int16_t column, std::string_view asciiField) {
    NameFailedField(failure, column, std::u16string(asciiField.begin(), asciiField.end()));
}

void ThrowOutsideRange(const char* what) {
    throw ImportFailure{std::string("value outside the ") + what + " range"};
}

double NumberNoTest(std::u16string_view field) {
    const auto n = ReadWholeNumber(field);
    if (!n) throw ImportFailure{"a number is required"};
    return *n;
}

std::vector<std::u16string> MemberNames(std::u16string_view asRead, size_t positions) {
    std::vector<std::u16string> names = parts(asRead, false, true);
    if (names.size() > positions) throw ImportFailure{"more members than the list holds"};
    return names;
}

std::vector<std::u16string> MemberParts(std::u16string_view asRead, size_t positions) {
    std::vector<std::u16string> all = parts(asRead, true, true);
    if (static_cast<size_t>(std::count_if(all.begin(), all.end(), [](const auto& p) { return !p.empty(); })) > positions)
        throw ImportFailure{"more members than the list holds"};
    return all;
}

PartValues<double> MemberNumbers(std::u16string_view field, size_t positions) {
    PartValues<double> values;
    size_t numbers = 0;
    for (const std::u16string& p : parts(field, true, false)) {
        std::optional<double> n = p.empty() ? std::nullopt : ReadNumber(p);
        if (n) ++numbers;
        else if (!p.empty()) values.everyRead = false;
        values.byPart.push_back(n);
    }
    if (numbers > positions) throw ImportFailure{"more members than the list holds"};
    return values;
}

}  // namespace vesparin::listio
