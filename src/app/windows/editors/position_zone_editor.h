#pragma once
// The rules of the position-based zone editor: on or off, a zone of the zone list (or off),
// a latitude and a longitude shown both as degrees and minutes (tab 0) and as decimal degrees
// (tab 1), and a number. Leaving a box pulls its value into range and rebuilds the other
// tab; a negative or oversized entry is refused and the box gets back its last value.
#include <cstdint>
#include <string>

#include "app/windows/common/choice_model.h"
#include "app/windows/common/record_editor.h"
#include "app/windows/common/text_field_model.h"
#include "model/list_records.h"

namespace vesparin::windows {

inline constexpr int32_t kTextPositionValueRefused = 22050;

// The editor's text boxes.
enum class PositionBox { LatitudeMinutes, LongitudeMinutes, LatitudeDecimal, LongitudeDecimal, Number };

class PositionZoneEditor final : public RecordEditor {
public:
    static constexpr uint8_t kZoneOff = 255;

    PositionZoneEditor(DataSet& data, ListState& state);

    // A box was left: its rule, then the other tab rebuilt; a refusal is not shown here.
    // Returns the refusal text or 0.
    int32_t leave(PositionBox box);
    // The tab shown changes: the leave rules of the tab left run, then the other tab is built.
    int32_t changeTab(int32_t newTab);
    int32_t leaveShownTab();

    ChoiceModel onOff, zone;                             // "ComboBox1_0", "ComboBox1_1"
    ChoiceModel latitudeDegrees, longitudeDegrees;       // tab 0; position = degrees
    ChoiceModel latitudeHemisphere, longitudeHemisphere; // shown on both tabs
    TextFieldModel latitudeMinutes, longitudeMinutes;    // tab 0, "#00.00"
    TextFieldModel latitudeDecimal, longitudeDecimal;    // tab 1, "#0.00000"
    TextFieldModel number;                               // "txtText1_6"
    int32_t tab = 0;  // kept over Previous and Next

protected:
    void fillChoices() override;
    void show() override;
    // The leave rules of the tab shown, then the entry written back whole. The list has no
    // used flag, so nothing is deleted.
    StoreResult store() override;

private:
    TextFieldModel& box(PositionBox box);
    int32_t leaveDecimal(PositionBox box, double highest);
    int32_t leaveMinutes(PositionBox box, const ComboModel& degrees, int32_t highestDegrees);
    int32_t leaveNumber();
    void degreesToDecimal();
    void decimalToDegrees();
    void remember();

    ZoneBarsData edit_{};
    std::u16string accepted_[5];  // each box's last accepted text, given back on a refusal
};

}  // namespace vesparin::windows
