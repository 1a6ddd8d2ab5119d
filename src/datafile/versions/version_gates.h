#pragma once
// The history of the payload from file version V1231 to V1274: every place where a field or
// section was added or widened (a version gate). A file whose version number is at least a
// gate's threshold holds the current layout there; an older file holds the older form
// (usually nothing) and the reader sets the gate's defaults instead.
//
// The payload reader's field tables mark each gated field with .since(threshold) and
// .orElse(default) from this table; the few gates whose older form is not "absent" or
// whose default is not a constant are served by the functions below.
#include <cstdint>
#include <span>
#include <string_view>

#include "model/band_rx_limits.h"

namespace vesparin {
class DataSet;
struct Option2Data;
}

namespace vesparin::datafile::versions {

inline constexpr int kOldestFileVersion = 1231;

enum class OlderForm : uint8_t {
    Absent,        // no bytes at this place
    Text6,         // section 3 UncodeTones2: a text of at most 6 bytes
    Text16,        // section 16 radio-ID name: text 16
    OneSlotByte,   // section 33 DigiAprsSlot0..7 in V1245: one byte
    KeyText32,     // section 36 key text: fixed 32
    OnOffByte,     // section 37 zone-bar entry: one byte, the on/off value
};

struct VersionGate {
    int presentFrom;           // threshold: first file version with the current layout
    int section;               // payload section number (1..37)
    std::string_view fields;   // the fields (or "section") the gate covers, as the layout names them
    OlderForm older;
    double absent;             // value of each covered number field in older files
};

// Every gate, in section order.
std::span<const VersionGate> VersionGates();

// True when a file of this version holds the current layout at the gate.
constexpr bool Holds(int fileVersion, int presentFrom) { return fileVersion >= presentFrom; }

// Defaults the table cannot give as one constant:
// V1240 and older: AutoRepeaterB 0, AutoRepFreq0..3 from the receive limits (VHF low, VHF
// high, UHF low, UHF high) as they stand when the file is read.
void SetOlderAutoRepeaterDefaults(Option2Data& o, const BandRxLimits& limits);
// Below V1245 StartCurChan1 and StartCurChan2 are 250, the rest of their gate 0.
void SetOlderStartChannelDefaults(Option2Data& o);

}  // namespace vesparin::datafile::versions
