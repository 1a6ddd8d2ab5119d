#pragma once
// The corrections the general settings text boxes make when they are left: frequency
// limits held to the band's receive range on the 50 Hz grid, prompt-tone steps held to
// what the radio plays, and the power-on characters the radio can show.
#include <cstdint>
#include <string>
#include <string_view>

#include "model/identity/model_identity.h"

namespace vesparin::settings {

// The frequency text of a limit box, "#0.00000": the typed value held to the receive range
// of band (0 UHF, 1 VHF) and snapped to 50 Hz; a text that is no number gives the default.
// Single precision throughout, as the scan limits are stored.
std::u16string CheckUFreData2(std::u16string_view text, int band, float defaultMhz,
                              const ModelIdentityData& identity);

// The second auto-repeater set may not repeat a limit of the first: a limit equal to its
// counterpart moves 10 MHz down, or up when it sits on the band's lower limit, and stays
// inside the band.
std::u16string SeparateFromFirstSet(std::u16string_view text, std::u16string_view firstSetText, int band,
                                    const ModelIdentityData& identity);

// A tone step's frequency in Hz: below 300 a pause (0), above 3000 held at 3000; no number
// counts as 0.
int32_t CheckToneFrequency(std::u16string_view text);
// A tone step's duration in ms: 0..200, rounded down to tens; no number counts as 0.
int32_t CheckToneDuration(std::u16string_view text);

// A printable key typed into a power-on character box.
struct PowerOnKey {
    bool accepted = false;  // the focus moves on to the next box
    char16_t put = 0;       // the character the box takes; 0: the box keeps what it had
};
PowerOnKey PowerOnCharKey(char16_t key);

// The box after power-on character box i (0..27); -1 after the last: the power-on
// password switch comes next.
int NextPowerOnBox(int box);

}  // namespace vesparin::settings
