#pragma once
// The rules of the position-based zone editor: on or off, a zone of the zone list (or off),
// a latitude and a longitude shown both as degrees and minutes (tab 0) and as decimal degrees
// (tab 1), and a number. Leaving a box pulls its value into range and rebuilds the other
// tab; a negative or oversized entry is refused and the box gets back its last value.
#include <cstdint>
#include <string>

#include "model/list_records.h"
#include "model/maint/widgets/combo_model.h"

namespace vesparin {
class DataSet;
}

namespace vesparin::windows {

inline constexpr int32_t kTextPositionValueRefused = 22050;

// The editor's boxes, in the order their leave rules run.
enum class PositionBox { LatitudeMinutes, LongitudeMinutes, LatitudeDecimal, LongitudeDecimal, Number };

class PositionZoneEditor {
public:
    static constexpr uint8_t kZoneOff = 255;
    static constexpr int32_t kMinutesChars = 5;
    static constexpr int32_t kDecimalChars = 9;

    void load(const DataSet& data, int32_t entryIndex);
    // A box was left: its rule, then the other tab rebuilt. Returns the refusal text or 0.
    int32_t leave(PositionBox box);
    // The tab shown changes: the leave rules of the tab left run, then the other tab is built.
    int32_t changeTab(int32_t newTab);
    // OK runs the leave rules of the tab shown before it stores; Previous and Next do not.
    int32_t leaveShownTab();
    // Writes the entry back whole; the list has no used flag and nothing is refused here.
    void store(DataSet& data);

    ComboModel onOff, zone;
    ComboModel latitudeDegrees, longitudeDegrees;      // tab 0; position = degrees
    ComboModel latitudeHemisphere, longitudeHemisphere;  // shown on both tabs
    std::u16string latitudeMinutes, longitudeMinutes;    // tab 0, "#00.00"
    std::u16string latitudeDecimal, longitudeDecimal;    // tab 1, "#0.00000"
    std::u16string number;
    int32_t tab = 0;  // kept over Previous and Next

private:
    std::u16string& text(PositionBox box);
    int32_t leaveDecimal(PositionBox box, double highest);
    int32_t leaveMinutes(PositionBox box, const ComboModel& degrees, int32_t highestDegrees);
    int32_t leaveNumber();
    void degreesToDecimal();
    void decimalToDegrees();
    void remember();

    ZoneBarsData edit_{};
    std::u16string accepted_[5];  // each box's last accepted text, given back on a refusal
    int32_t entry_ = 0;
};

}  // namespace vesparin::windows
