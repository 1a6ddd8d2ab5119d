#pragma once
// The derived code text of an encryption code: 30 hexadecimal digits made from the entry's
// second value by a bit transposition of a 13-character seed. It is only shown (grid column
// 2 of the encryption codes and the code editor's second box), never stored or sent.
//
// The seed is the value's low 16 bits as 4 hex digits, the seconds of a fixed time text as 2
// hex digits, a 4-character word and a 3-character word. The time text and the words are
// settings (mysetup.ini, section "language"): DerivedCodeTime (hh:mm:ss), DerivedCodeWord1
// (4 printable ASCII characters), DerivedCodeWord2 (3); a missing or malformed value takes
// the default of kDefaultDerivedCodeSeed.
//
// Matrix_Step is also the step of the firmware unscrambler's walk; its contract is exact:
// from (rowMax, colMax) the walk visits the grid diagonal by diagonal, from the highest
// row + column down to 0, each diagonal from its smallest row, one row up and one column down
// per step; after (0, 0) it returns false.
#include <cstdint>
#include <string>
#include <string_view>

namespace vesparin {

struct DerivedCodeSeed {
    std::string time;   // hh:mm:ss
    std::string word1;  // 4 characters
    std::string word2;  // 3 characters
};

inline const DerivedCodeSeed kDefaultDerivedCodeSeed{"09:26:53", "KEYS", "ENC"};

// The seed in force: the settings, read once per run (ReloadDerivedCodeSeed reads again).
const DerivedCodeSeed& CurrentDerivedCodeSeed();
void ReloadDerivedCodeSeed();

std::u16string MakeDefaultCode(int32_t value, const DerivedCodeSeed& seed);
std::u16string MakeDefaultCode(int32_t value);  // with the seed in force

// 2 x (n + 2) hex digits; empty when text (after RTrimNul) is not n characters long.
std::u16string Matrix_Transform(std::u16string_view text, int16_t n);

// Moves (row, column) to the next cell of the walk; false after the last cell.
bool Matrix_Step(int16_t& row, int16_t& column, int16_t rowMax, int16_t colMax);
// Moves to the first cell of diagonal d - 1 (d is decreased); false when d was 0 (row and
// column are left alone).
bool Matrix_StepBack(int16_t& diagonal, int16_t& row, int16_t& column, int16_t colMax);

}  // namespace vesparin
