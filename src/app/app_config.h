#pragma once
// The configuration of the run, filled by start-up from the environment and mysetup.ini.
// The duplicate-name mode lives in AppOptions().SameName, the language state in LangState().
#include <cstdint>
#include <string>

namespace vesparin {

// Setting.ini: which signalling settings items the edit menu shows (non-zero: shown).
struct ViewMenuFlagsData {
    int16_t FiveTone = 0;
    int16_t TwoTone = 0;
    int16_t DTMF = 0;
    int16_t Spare = 0;  // kept and written back unchanged
    bool operator==(const ViewMenuFlagsData&) const = default;
};

struct AppConfigData {
    std::string comPort;        // device path of the programming cable's port; empty = none
    int16_t Handshaking = 0;    // kept, not used
    int16_t StopBit = 1;        // kept, not used
    std::string LastFile;       // last saved or opened data file; empty = none
    int32_t CommHandle = 0;     // port handle recorded by the link; 0 = closed
    std::string Soft_Font;      // interface font; empty = the windows' own
    std::string SystemLCIDText; // system locale as hexadecimal text ("804", "409" ...)
    bool OsIsNT60 = false;      // never: the system reports major version 10
    int16_t OsMajorVer = 0;
    ViewMenuFlagsData ViewMenuFlags;
};

// The program's one instance.
AppConfigData& AppConfig();

}  // namespace vesparin
