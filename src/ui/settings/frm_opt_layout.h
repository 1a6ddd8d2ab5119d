#pragma once
// Where the general settings dialog puts its controls: per tab, top to bottom, the option
// lists (by list number) and the groups of text boxes, left column first. Lists the user
// never sees are not placed.
#include <string_view>
#include <vector>

namespace vesparin::ui {

enum class OptPlace {
    List,               // option list `list`
    RightColumn,        // what follows goes to the right column
    BluetoothFrame,     // the Bluetooth frame; the lists up to FrameEnd go inside it
    FrameEnd,
    PowerOnLines,       // the two rows of 14 power-on character boxes
    Password,           // the power-on password box and its reveal switch
    ToneFrames,         // the three prompt-tone frames
    GpsText,            // the GPS example text box
    ScanLimits,         // limit boxes 0..3
    RepeaterLimits,     // limit boxes 4..11
};

struct OptLayoutItem {
    OptPlace place;
    int list = -1;
};

// The tab's items in order.
const std::vector<OptLayoutItem>& OptTabLayout(int tab);

// Quick-help keys of the text boxes.
std::string_view LimitBoxHelpKey(int box);       // 0..11
std::string_view ToneStepHelpKey(int step);      // frequency box of step 0..4
inline constexpr std::string_view kPowerOnHelpKey = "Power-onDisplayChar";
inline constexpr std::string_view kPasswordHelpKey = "Power-onPasswordChar";
inline constexpr std::string_view kGpsTextHelpKey = "GPSTemplateInform";
inline constexpr std::string_view kFormHelpTag = "FrmOptSetting";

}  // namespace vesparin::ui
