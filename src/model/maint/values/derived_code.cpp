/*
 * Builds a 13-character text from a number and the seed, then turns it into hex digits by reading
 * its bits along the diagonals of a grid. The seed is read from the settings on first use, checked
 * part by part, and held in one object that a reload overwrites. The transform interleaves the
 * characters and appends their sum, while the step routines alone decide the order in which the
 * bits are taken.
 */
#include "model/maint/values/derived_code.h"

#include <array>
#include <vector>

#include "model/conv/text_trim.h"
#include "model/maint/values/value_helpers.h"
#include "model/utf16.h"
#include "platform/config_files.h"

namespace vesparin {
namespace {

// Bytes of multi-byte UTF-8 characters fail whether char is signed or not, so a word that passes
// has one character per byte.
bool printableAscii(std::string_view s, size_t length) {
    if (s.size() != length) return false;
    for (char c : s)
        if (c < 32 || c > 126) return false;
    return true;
}

bool twoDigits(std::string_view s, int max) {
    if (s.size() != 2 || s[0] < '0' || s[0] > '9' || s[1] < '0' || s[1] > '9') return false;
    return (s[0] - '0') * 10 + (s[1] - '0') <= max;
}

bool validTime(std::string_view t) {
    return t.size() == 8 && t[2] == ':' && t[5] == ':' && twoDigits(t.substr(0, 2), 23) &&
           twoDigits(t.substr(3, 2), 59) && twoDigits(t.substr(6, 2), 59);
}

// Each setting is judged on its own; a malformed one does not discard the others.
DerivedCodeSeed readSeed() {
    DerivedCodeSeed seed = kDefaultDerivedCodeSeed;
    const std::string time = platform::ReadMySetupString("DerivedCodeTime");
    const std::string word1 = platform::ReadMySetupString("DerivedCodeWord1");
    const std::string word2 = platform::ReadMySetupString("DerivedCodeWord2");
    if (validTime(time)) seed.time = time;
    if (printableAscii(word1, 4)) seed.word1 = word1;
    if (printableAscii(word2, 3)) seed.word2 = word2;
    return seed;
}

DerivedCodeSeed& seedInForce() {
    static DerivedCodeSeed seed = readSeed();
    return seed;
}

}  // namespace

const DerivedCodeSeed& CurrentDerivedCodeSeed() { return seedInForce(); }
void ReloadDerivedCodeSeed() { seedInForce() = readSeed(); }

// Seconds 53 become "35", and the parts add up to 4 + 2 + 4 + 3 = 13 characters. Seed words that
// change this total make the result empty.
std::u16string MakeDefaultCode(int32_t value, const DerivedCodeSeed& seed) {
    const int seconds = validTime(seed.time) ? (seed.time[6] - '0') * 10 + (seed.time[7] - '0') : 0;
    const std::u16string text = HexStrL(value & 0xFFFF, 4) + HexStrL(seconds, 2) + utf8ToUtf16(seed.word1) +
                                utf8ToUtf16(seed.word2);
    return Matrix_Transform(text, 13);
}

std::u16string MakeDefaultCode(int32_t value) { return MakeDefaultCode(value, CurrentDerivedCodeSeed()); }

std::u16string Matrix_Transform(std::u16string_view text, int16_t n) {
    const std::u16string s = RTrimNul(text);
    if (n < 0 || s.size() != static_cast<size_t>(n)) return {};
    const size_t h = static_cast<size_t>(n) / 2;
    std::vector<uint8_t> a;
    a.reserve(static_cast<size_t>(n) + 2);
    // With 13 characters h is 6: the order is 0, 6, 1, 7 and so on to 5, 11, and the odd last
    // character 12 follows.
    for (size_t i = 0; i < h; ++i) {
        a.push_back(static_cast<uint8_t>(s[i]));
        a.push_back(static_cast<uint8_t>(s[i + h]));
    }
    if (n % 2 == 1) a.push_back(static_cast<uint8_t>(s[static_cast<size_t>(n) - 1]));
    // The sum must be complete before its two bytes, low one first, join the list.
    uint32_t sum = 0;
    for (uint8_t b : a) sum += b;
    a.push_back(static_cast<uint8_t>(sum % 256));
    a.push_back(static_cast<uint8_t>((sum / 256) % 256));

    std::vector<uint8_t> b(a.size(), 0);
    // For n = 13 the grid has 15 rows of 8 bits, 120 cells, exactly the bits b holds, so the walk
    // ends as the last byte fills.
    const auto rowMax = static_cast<int16_t>(n + 1);
    int16_t row = rowMax, column = 7;
    bool walking = true;
    for (size_t o = 0; o < b.size() && walking; ++o) {
        for (int i = 0; i < 8 && walking; ++i) {
            if ((a[static_cast<size_t>(row)] >> column) & 1) b[o] = static_cast<uint8_t>(b[o] | (1 << i));
            walking = Matrix_Step(row, column, rowMax, 7);
        }
    }
    std::u16string out;
    for (uint8_t byte : b) out += HexStrL(byte, 2);
    return out;
}

// From (14, 7) with rowMax 14 the row would become 15, so diagonal 21 is left for 20, which starts
// at (13, 7); the next step gives (14, 6). After (0, 0) column is left at -1, so the position is
// valid only when true is returned.
bool Matrix_Step(int16_t& row, int16_t& column, int16_t rowMax, int16_t colMax) {
    auto d = static_cast<int16_t>(row + column);
    column = static_cast<int16_t>(column - 1);
    if (column < 0) return Matrix_StepBack(d, row, column, colMax);
    row = static_cast<int16_t>(row + 1);
    if (row <= rowMax) return true;
    return Matrix_StepBack(d, row, column, colMax);
}

bool Matrix_StepBack(int16_t& diagonal, int16_t& row, int16_t& column, int16_t colMax) {
    diagonal = static_cast<int16_t>(diagonal - 1);
    if (diagonal < 0) return false;
    // A diagonal of colMax or more starts in the last column; a shorter one starts in row 0.
    if (diagonal - colMax >= 0) {
        row = static_cast<int16_t>(diagonal - colMax);
        column = colMax;
    } else {
        row = 0;
        column = diagonal;
    }
    return true;
}

}  // namespace vesparin
