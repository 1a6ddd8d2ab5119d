/*
 * Holds a constant table of band sets and turns a band-set code into text in two forms.
 * GetBandText copies the whole band string, the form the model identity parses into limits;
 * GetBandLines joins the display lines of the same row. Both go through one range check, so a code
 * outside the table gives an empty string and never indexes the array. A row's position is its
 * code, so reordering or inserting rows changes what existing codes mean.
 */
#include "model/identity/band_sets.h"

#include <array>
#include <string_view>

namespace vesparin {
namespace {

struct BandSet {
    std::string_view text;
    // Filled from the front: a set with two lines leaves the last two views empty, and
    // GetBandLines relies on that to find the end.
    std::array<std::string_view, 4> lines;  // unused lines empty
};

// Set 6 holds the word VHF twice in its VHF section; it is stored and shown that way.
const std::array<BandSet, kBandSetCount> kBandSets{{
    {"UHF{400 - 480 MHz} VHF{136 - 174 MHz}", {"UHF{400 - 480 MHz}", "VHF{136 - 174 MHz}"}},
    {"UHF{430 - 440 MHz} VHF{136 - 174 MHz}", {"UHF{430 - 440 MHz}", "VHF{136 - 174 MHz}"}},
    {"UHF{Rx(400 - 480 MHz) Tx(430 - 440 MHz)} VHF{Rx(136 - 174 MHz) Tx(144 - 146 MHz)}",
     {"UHF Rx(400 - 480 MHz)", "UHF Tx(430 - 440 MHz)", "VHF Rx(136 - 174 MHz)", "VHF Tx(144 - 146 MHz)"}},
    {"UHF{440 - 480 MHz} VHF{136 - 174 MHz}", {"UHF{440 - 480 MHz}", "VHF{136 - 174 MHz}"}},
    {"UHF{440 - 480 MHz} VHF{144 - 146 MHz}", {"UHF{440 - 480 MHz}", "VHF{144 - 146 MHz}"}},
    {"UHF{446 - 447 MHz} VHF{136 - 174 MHz}", {"UHF{446 - 447 MHz}", "VHF{136 - 174 MHz}"}},
    {"UHF{Rx(400 - 480 MHz) Tx(420 - 450 MHz)} VHF{Rx(136 - 174 MHz) VHF Tx(144 - 148 MHz)}",
     {"UHF Rx(400 - 480 MHz)", "UHF Tx(420 - 450 MHz)", "VHF Rx(136 - 174 MHz)", "VHF Tx(144 - 148 MHz)"}},
    {"UHF{400 - 470 MHz} VHF{136 - 174 MHz}", {"UHF{400 - 470 MHz}", "VHF{136 - 174 MHz}"}},
    {"UHF{430 - 432 MHz} VHF{144 - 146 MHz}", {"UHF{430 - 432 MHz}", "VHF{144 - 146 MHz}"}},
    {"UHF{Rx(400 - 480 MHz) Tx(430 - 450 MHz)} VHF{Rx(136 - 174 MHz) Tx(144 - 148 MHz)}",
     {"UHF Rx(400 - 480 MHz)", "UHF Tx(430 - 450 MHz)", "VHF Rx(136 - 174 MHz)", "VHF Tx(144 - 148 MHz)"}},
    {"UHF{400 - 520 MHz} VHF{136 - 174 MHz}", {"UHF{400 - 520 MHz}", "VHF{136 - 174 MHz}"}},
    {"UHF{400 - 490 MHz} VHF{136 - 174 MHz}", {"UHF{400 - 490 MHz}", "VHF{136 - 174 MHz}"}},
    {"UHF{Rx(400 - 480 MHz) Tx(403 - 470 MHz)} VHF{136 - 174 MHz}",
     {"UHF Rx(400 - 480 MHz)", "UHF Tx(403 - 470 MHz)", "VHF{136 - 174 MHz}"}},
    {"UHF{400 - 520 MHz} MHF{220 - 225 MHz} VHF{136 - 174 MHz}",
     {"UHF{400 - 520 MHz}", "MHF{220 - 225 MHz}", "VHF{136 - 174 MHz}"}},
    {"UHF{420 - 450 MHz} VHF{144 - 148 MHz}", {"UHF{420 - 450 MHz}", "VHF{144 - 148 MHz}"}},
    {"UHF{430 - 440 MHz} VHF{144 - 147 MHz}", {"UHF{430 - 440 MHz}", "VHF{144 - 147 MHz}"}},
    {"UHF{Rx(430 - 440 MHz) Tx(Off)} VHF{136 - 174 MHz}", {"UHF{Rx(430 - 440 MHz) Tx(Off)}", "VHF{136 - 174 MHz}"}},
}};

// Codes 0 to 16 pass; kBandSetCount itself, 17, is already one past the last row.
bool known(int code) { return code >= 0 && code < kBandSetCount; }

}  // namespace

std::string GetBandText(int code) { return known(code) ? std::string(kBandSets[code].text) : std::string(); }

std::string GetBandLines(int code) {
    if (!known(code)) return {};
    std::string out;
    for (std::string_view line : kBandSets[code].lines) {
        // The first empty line ends the set, so a gap inside a row would hide the lines after it.
        if (line.empty()) break;
        // The break goes in front of each line but the first, so two lines get one CR LF between
        // them and none at the end.
        if (!out.empty()) out += "\r\n";
        out += line;
    }
    return out;
}

}  // namespace vesparin
