/*
 * Describes each settings tab as a short row of numbers and expands it into the items that the
 * dialog places from top to bottom. A number from 0 up is an option list; a negative one is a
 * marker for a column change, a frame or a group of text boxes. The order of the numbers is the
 * order on screen. The lookup functions answer an index outside their tables with an empty result.
 */
#include "ui/settings/frm_opt_layout.h"

#include <array>
#include <initializer_list>

namespace vesparin::ui {
namespace {

// Negative, so that they cannot collide with list numbers. A new marker needs its own case in
// Items(), or the default branch would turn it into an option list with a negative number, which
// the dialog uses as an array index.
constexpr int kRight = -1, kBt = -2, kBtEnd = -3, kPowerOn = -4, kPassword = -5, kTones = -6, kGps = -7,
              kScan = -8, kRepeater = -9;

std::vector<OptLayoutItem> Items(std::initializer_list<int> codes) {
    std::vector<OptLayoutItem> items;
    for (int c : codes) {
        switch (c) {
            case kRight: items.push_back({OptPlace::RightColumn}); break;
            case kBt: items.push_back({OptPlace::BluetoothFrame}); break;
            case kBtEnd: items.push_back({OptPlace::FrameEnd}); break;
            case kPowerOn: items.push_back({OptPlace::PowerOnLines}); break;
            case kPassword: items.push_back({OptPlace::Password}); break;
            case kTones: items.push_back({OptPlace::ToneFrames}); break;
            case kGps: items.push_back({OptPlace::GpsText}); break;
            case kScan: items.push_back({OptPlace::ScanLimits}); break;
            case kRepeater: items.push_back({OptPlace::RepeaterLimits}); break;
            default: items.push_back({OptPlace::List, c}); break;
        }
    }
    return items;
}

}  // namespace

// The table is built on the first call and kept, so the returned reference stays valid for the
// rest of the run.
const std::vector<OptLayoutItem>& OptTabLayout(int tab) {
    // Lists between kBt and kBtEnd go inside the frame, so the two belong in pairs. Row 8 reads as
    // list 44, the power-on lines, list 45, the password and then seven more lists.
    static const std::array<std::vector<OptLayoutItem>, 16> tabs = {
        Items({0, 1, 2, 47, 48, 41, 42}),
        Items({3, 4, 55, kBt, 92, 93, 94, 97, 98, 141, 142, 144, 149, kBtEnd}),
        Items({5, 6, 151}),
        Items({8, 9, 40, 158}),
        Items({10, 11}),
        Items({14, 15, 19, 20, 69, 13, 105, 106, 107, 113}),
        Items({115, 24, 26, 27, 46, 43, 75, 79, 80, 81, 136, 137, 143, 154, kRight, 155, 156, 157}),
        Items({30, 49, 35, 31, 60, 64, 72, 84, 85, 86, 66, 112}),
        Items({44, kPowerOn, 45, kPassword, 117, 118, 119, 120, 121, 139, 140}),
        Items({kTones, 38, 51, 54, 53, 12, 58, 61, 70, 102, kRight, 95}),
        Items({36, 50, 127, 59, 76, 87, 91, 103, 62, 99, 100, 108, 109, 111, 128, 129, kRight, 130, 132}),
        Items({37, 67, 52, 96, 104, 89, kGps, 150, 152, 153}),
        Items({28, kScan}),
        Items({71, 114, 77, 78, 145, 146, 147, 148, 123, 124, 125, 131, 138, 133, 126, kRight, 101, 110, 134, 135,
               kRepeater}),
        Items({32, 90}),
        Items({63, 88, 29, 82}),
    };
    // Gives an unknown tab something to refer to; a loop over it does nothing.
    static const std::vector<OptLayoutItem> none;
    return tab >= 0 && tab < 16 ? tabs[static_cast<size_t>(tab)] : none;
}

// Boxes 8 to 11 share the key of box 4, so focusing one of them asks for the same help entry.
std::string_view LimitBoxHelpKey(int box) {
    static constexpr std::array<std::string_view, 12> keys = {
        "VFOScanStartUHF", "VFOScanEndUHF", "VFOScanStartVHF", "VFOScanEndVHF",
        "Min Freq.ofAutoRepeater (VHF)", "MaxFreq.ofAutoRepeater (VHF)", "MinFreq.ofAutoRepeater(UHF)",
        "MaxFreq.ofAutoRepeater(UHF)", "Min Freq.ofAutoRepeater (VHF)", "Min Freq.ofAutoRepeater (VHF)",
        "Min Freq.ofAutoRepeater (VHF)", "Min Freq.ofAutoRepeater (VHF)"};
    return box >= 0 && box < 12 ? keys[static_cast<size_t>(box)] : std::string_view{};
}

std::string_view ToneStepHelpKey(int step) {
    static constexpr std::array<std::string_view, 5> keys = {"FirstTone", "SecondTone", "ThirdTone", "FourthTone",
                                                              "FifthTone"};
    // An empty view makes SetHelpKey() leave the box without a key.
    return step >= 0 && step < 5 ? keys[static_cast<size_t>(step)] : std::string_view{};
}

}  // namespace vesparin::ui
