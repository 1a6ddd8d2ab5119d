#include "app/help/control_help_keys.h"


namespace vesparin {
namespace {

using ControlKey = ControlHelpKeyRow;

constexpr ControlKey kZoneKeys[] = {
    {"TextBox1_1", "ZoneName"},   {"ListView1_0", "AvailableChannels"}, {"ListView1_1", "ZoneChannelMember"},
    {"ComboBox1_1", "AChannel"}, {"ComboBox1_2", "BChannel"},
};
constexpr ControlKey kRadioIdKeys[] = {
    {"Text1_0", "RadioIDNumber"}, {"Text1_1", "RadioIDName"}, {"Combo1", "RadioIDColorCode"},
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

constexpr WindowControlHelpKeys kWindows[] = {
    {"FrmRadioID", kRadioIdKeys},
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
        return {};
    }
    return {};
}

}  // namespace vesparin
