/*
 * Finds the quick-help key of a control by searching constant tables, one per editor window,
 * gathered in kWindows under each window's topic. ControlHelpKey picks the window first and then
 * the control, while ControlHelpKeyTables hands out the same array, so a check of the tables sees
 * exactly what the lookup uses. Nothing is built or changed at run time, and a key that is found
 * points at a string literal, so it stays valid as long as the program runs.
 */
#include "app/help/control_help_keys.h"


namespace vesparin {
namespace {

using ControlKey = ControlHelpKeyRow;

// Control names are unique only within one window: "ComboBox1_1" is "AChannel" here,
// "PriorityChannelSelect" in kScanListKeys and "Slot" in kRoamChannelKeys.
constexpr ControlKey kZoneKeys[] = {
    {"TextBox1_1", "ZoneName"},   {"ListView1_0", "AvailableChannels"}, {"ListView1_1", "ZoneChannelMember"},
    {"ComboBox1_1", "AChannel"}, {"ComboBox1_2", "BChannel"},
};
constexpr ControlKey kRadioIdKeys[] = {
    {"Text1_0", "RadioIDNumber"}, {"Text1_1", "RadioIDName"}, {"Combo1", "RadioIDColorCode"},
};
constexpr ControlKey kFmChannelKeys[] = {{"Text1_0", "FMFrequency"}, {"Combo1_0", "FMScan"}};
constexpr ControlKey kEncryptCodeKeys[] = {{"Text1_0", "EncryptCode"}, {"Text1_1", "EncryptCodeText"}};
constexpr ControlKey kEncryptKeyKeys[] = {
    {"ComboBox1", "EncryptKeyID"}, {"txtText1_0", "EncryptKeyText"}, {"CheckReveal", "EncryptKeyShow"}};
// Two controls may share a key, as ComboBox1_10 and ComboBox1_5 do for
// "PositionLatitudeHemisphere". A control name listed twice would only ever give its first key.
constexpr ControlKey kPositionZoneKeys[] = {
    {"ComboBox1_0", "PositionZoneSwitch"}, {"ComboBox1_1", "PositionZoneZone"},
    {"ComboBox1_9", "PositionLatitudeDegrees"}, {"TextBox1_7", "PositionLatitudeMinutes"},
    {"ComboBox1_10", "PositionLatitudeHemisphere"}, {"ComboBox1_11", "PositionLongitudeDegrees"},
    {"TextBox1_8", "PositionLongitudeMinutes"}, {"ComboBox1_12", "PositionLongitudeHemisphere"},
    {"TextBox1_1", "PositionLatitude"}, {"ComboBox1_5", "PositionLatitudeHemisphere"},
    {"TextBox1_0", "PositionLongitude"}, {"ComboBox1_4", "PositionLongitudeHemisphere"},
    {"txtText1_6", "PositionZoneNumber"},
};
constexpr ControlKey kRoamZoneKeys[] = {{"TextBox1_0", "RoamingZoneName"}};
constexpr ControlKey kScanListKeys[] = {
    {"Text1", "ScanListName"},
    {"ListView1_0", "AvailableChannels"},
    {"ListView1_1", "ScanChannelMember"},
    {"ComboBox1_1", "PriorityChannelSelect"},
    {"ComboBox1_2", "PriorityChannel1"},
    {"ComboBox1_3", "PriorityChannel2"},
    {"ComboBox1_4", "RevertChannel"},
    {"ComboBox1_5", "LookBackTimeA"},
    {"ComboBox1_6", "LookBackTimeB"},
    {"ComboBox1_7", "DropoutDelayTime"},
    {"ComboBox1_8", "DwellTime"},
};
constexpr ControlKey kRoamChannelKeys[] = {
    {"TextBox1_0", "ReceiveFrequency"},   {"TextBox1_1", "TransmitFrequency"}, {"TextBox1_2", "RoamingChannelName"},
    {"ComboBox1_0", "ColorCode"},         {"ComboBox1_1", "Slot"},
};

// A key table takes effect only through its row here. Topics are compared exactly, letter case
// included, so "Frmxwanderch" has to be spelled the same way by the caller.
constexpr WindowControlHelpKeys kWindows[] = {
    {"FrmRadioID", kRadioIdKeys},
    {"FrmFMChannel", kFmChannelKeys},
    {"FrmEncryptCode", kEncryptCodeKeys},
    {"FrmEncryptKey", kEncryptKeyKeys},
    {"FrmPositionZone", kPositionZoneKeys},
    {"FrmZone", kZoneKeys},
    {"FrmXRomaZone", kRoamZoneKeys},
    {"FrmScan", kScanListKeys},
    {"Frmxwanderch", kRoamChannelKeys},
};

}  // namespace

std::span<const WindowControlHelpKeys> ControlHelpKeyTables() { return kWindows; }

std::string_view ControlHelpKey(std::string_view windowTopic, std::string_view controlName) {
    for (const WindowControlHelpKeys& w : kWindows) {
        if (w.topic != windowTopic) continue;
        for (const ControlKey& c : w.controls)
            if (c.control == controlName) return c.key;
        // The first row with the topic settles the answer, so a window's controls must all stand
        // in one table; a second row with the same topic would not be reached.
        return {};
    }
    return {};
}

}  // namespace vesparin
