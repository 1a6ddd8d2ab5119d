#pragma once
// The fixed position of the APRS dialog: each axis as whole degrees, minutes ("#00.00") and
// hemisphere on tab 0, and as decimal degrees ("#0.00000") with its hemisphere on tab 1.
// Tab 0 is hidden: the user types decimal degrees, and OK converts them into the tab-0
// controls, from which the record is stored. Typed values are repaired, never refused.
#include <cstdint>

#include "app/windows/common/choice_model.h"
#include "app/windows/common/text_field_model.h"

namespace vesparin {
struct APRSData;
}

namespace vesparin::settings {

inline constexpr int kAprsDegreesTab = 0;
inline constexpr int kAprsDecimalTab = 1;

// One axis: its controls on both tabs and the highest degree (90 or 180).
struct AprsAxis {
    windows::ChoiceModel degrees;     // tab 0, entry = whole degrees
    windows::TextFieldModel minutes;  // tab 0, "#00.00"
    windows::ChoiceModel hemisphere;  // tab 0, the stored hemisphere
    windows::TextFieldModel decimal;  // tab 1, "#0.00000"
    windows::ChoiceModel decimalHemisphere;  // tab 1, follows hemisphere
    int32_t highest = 0;
    double value = 0;  // the decimal degrees, set on showing and by every conversion
};

class AprsPosition {
public:
    AprsPosition();
    AprsPosition(const AprsPosition&) = delete;
    AprsPosition& operator=(const AprsPosition&) = delete;

    // The degree and hemisphere lists.
    void fill();
    // Both tabs from the record, without clamping.
    void show(const APRSData& record);
    // Leaving a minutes box: "00.00" at the highest degree or for no number, held below 60.
    void leaveMinutes(AprsAxis& axis);
    // Leaving a decimal box: 0 for no number, held to the highest degree.
    void leaveDecimal(AprsAxis& axis);
    // The tab being left is converted into the other one (1: decimal to degrees and minutes).
    void changeMode(int tabLeft);
    // The tab control's click.
    void selectTab(int newTab);
    // The controls of the current tab take input, those of the other tab not.
    void enableCurrentTab();
    // OK: the decimal tab, when current, converted; then the tab-0 controls into the record.
    void convertForStore();
    void store(APRSData& record) const;

    AprsAxis latitude;   // ComboBox1(9), TextBox1(7), ComboBox1(10), TextBox1(9), ComboBox1(17)
    AprsAxis longitude;  // ComboBox1(11), TextBox1(8), ComboBox1(12), TextBox1(10), ComboBox1(18)
    int tab = kAprsDecimalTab;
    bool degreesTabVisible = false;
    // Set by the dialog while it loads: the selection rules stay quiet.
    bool quiet = false;

private:
    void setUpAxis(AprsAxis& axis, int32_t highest, int decimalChars);
    void decimalToDegrees(AprsAxis& axis);
    void degreesToDecimal(AprsAxis& axis);
};

}  // namespace vesparin::settings
