/*
 * Keeps two views of a latitude and longitude in step, degrees with minutes and decimal degrees,
 * and moves them to and from an APRS record. Hemisphere choices are mirrored at once, but numbers
 * reach the other view when the tab changes or convertForStore runs. Call fill before show, which
 * selects in the lists it builds, and convertForStore before store, which reads just the degrees
 * view. The quiet flag mutes the selection handlers while a record is loaded.
 */
#include "app/windows/settings/aprs_position.h"

#include <algorithm>
#include <cmath>

#include "app/windows/common/box_number.h"
#include "app/windows/editors/position_zone_convert.h"
#include "model/alarm_onekey_aprs_records.h"
#include "model/maint/lookups/list_lookups.h"
#include "model/maint/render/value_text.h"
#include "model/utf16.h"

namespace vesparin::settings {
namespace {

using windows::ChoiceModel;
using windows::TextFieldModel;

constexpr int kTextNorth = 29988, kTextSouth = 29989, kTextEast = 29990, kTextWest = 29991;
constexpr int32_t kLatitudeHighest = 90;
constexpr int32_t kLongitudeHighest = 180;
// The largest value below 60 that two decimals can show; anything closer to 60 could round up to a
// full degree.
constexpr double kMinutesHighest = 59.99;
constexpr int kMinutesChars = 5;
constexpr int kLatitudeChars = 9;
constexpr int kLongitudeChars = 10;

// An empty or unreadable box counts as 0, so the leave rules and conversions have a number to work
// with.
double NumberIn(const TextFieldModel& box) { return windows::BoxNumber(box.text).value_or(0); }

void ShowMinutes(TextFieldModel& box, double minutes) { box.set(utf8ToUtf16(windows::FormatMinutesText(minutes))); }

void ShowDecimal(TextFieldModel& box, double degrees) {
    box.set(utf8ToUtf16(windows::FormatDecimalDegreesText(degrees)));
}

// Whole minutes and hundredths, as the record keeps them.
windows::StoredMinutes Minutes(const TextFieldModel& box) { return windows::SplitMinutes(NumberIn(box)); }

}  // namespace

AprsPosition::AprsPosition() {
    setUpAxis(latitude, kLatitudeHighest, kLatitudeChars);
    setUpAxis(longitude, kLongitudeHighest, kLongitudeChars);
    enableCurrentTab();
}

// The handlers capture this object and the axis by reference. They stay valid because both axes
// are members and the class cannot be copied; a copy's handlers would act on the original.
void AprsPosition::setUpAxis(AprsAxis& axis, int32_t highest, int decimalChars) {
    axis.highest = highest;
    for (TextFieldModel* box : {&axis.minutes, &axis.decimal}) box->filter = windows::CharFilter::Decimal;
    axis.minutes.maxChars = kMinutesChars;
    axis.decimal.maxChars = decimalChars;
    axis.minutes.onLeave = [this, &axis] { leaveMinutes(axis); };
    axis.decimal.onLeave = [this, &axis] { leaveDecimal(axis); };
    axis.degrees.onChange = [this, &axis] {
        // The highest degree admits no minutes: 90 degrees 30 minutes would lie beyond the pole,
        // and 180 degrees 30 minutes beyond the axis range.
        if (!quiet && axis.degrees.position == axis.highest) axis.minutes.set(u"00.00");
    };
    // The two hemisphere lists of an axis agree; the one on the current tab leads.
    axis.hemisphere.onChange = [this, &axis] {
        // The tab test makes the mirroring one-way at any moment. Without it, each list's change
        // would select in the other and could call back in turn.
        if (!quiet && tab == kAprsDegreesTab) axis.decimalHemisphere.select(axis.hemisphere.position);
    };
    axis.decimalHemisphere.onChange = [this, &axis] {
        if (!quiet && tab == kAprsDecimalTab) axis.hemisphere.select(axis.decimalHemisphere.position);
    };
}

void AprsPosition::fill() {
    for (AprsAxis* axis : {&latitude, &longitude}) {
        axis->degrees.clear();
        // The upper bound is included, giving 91 latitude and 181 longitude entries. Starting at 0
        // without gaps makes the list position equal to the degrees, which store and
        // degreesToDecimal rely on.
        for (int32_t d = 0; d <= axis->highest; ++d) axis->degrees.add(LongToText(d), d);
    }
    // The order fixes the stored hemisphere number, since store writes the list position: 0 is
    // north or east, 1 is south or west.
    for (ChoiceModel* list : {&latitude.hemisphere, &latitude.decimalHemisphere})
        list->setItems({LangText16(kTextNorth), LangText16(kTextSouth)});
    for (ChoiceModel* list : {&longitude.hemisphere, &longitude.decimalHemisphere})
        list->setItems({LangText16(kTextEast), LangText16(kTextWest)});
}

void AprsPosition::show(const APRSData& r) {
    // The axis is a reference, so the temporary rows below still write to the real controls.
    struct Stored {
        AprsAxis& axis;
        int16_t degrees, minutes, hundredths, hemisphere;
    };
    for (const Stored& s : {Stored{latitude, r.LatiDegree, r.LatiMinInt, r.LatiMinMark, r.LatiKind},
                            Stored{longitude, r.LongtiDegree, r.LongtiMinInt, r.LongtiMinMark, r.LongtiKind}}) {
        s.axis.degrees.selectItem(s.degrees);
        s.axis.hemisphere.selectItem(s.hemisphere);
        // For 48 degrees with 30 and 25 stored, the minutes are 30.25 and the decimal value is 48
        // + 30.25 / 60, shown as 48.50417.
        const double minutes = windows::JoinMinutes(s.minutes, s.hundredths);
        // The stored degrees as they are, not the list's entry: a record of 95 degrees shows 95.
        s.axis.value = windows::ToDecimalDegrees(s.degrees, minutes);
        ShowMinutes(s.axis.minutes, minutes);
        s.axis.decimalHemisphere.selectItem(s.hemisphere);
        ShowDecimal(s.axis.decimal, s.axis.value);
    }
}

void AprsPosition::leaveMinutes(AprsAxis& axis) {
    // The degree is tested before the text is read, so at 90 or 180 whatever was typed gives way
    // to zero. Elsewhere 75 becomes 59.99.
    if (axis.degrees.position == axis.highest) {
        axis.minutes.set(u"00.00");
        return;
    }
    ShowMinutes(axis.minutes, std::min(NumberIn(axis.minutes), kMinutesHighest));
}

// On the latitude axis 95.5 becomes 90.00000, while longitude keeps it because its limit is 180.
void AprsPosition::leaveDecimal(AprsAxis& axis) {
    ShowDecimal(axis.decimal, std::min(NumberIn(axis.decimal), double(axis.highest)));
}

// Reverses the example in show: 48.50417 selects 48 and gives 30.25. The hemisphere is not touched
// here, as its lists already agree. Minutes are written after the degrees, so a reset by the
// degrees handler cannot wipe them.
void AprsPosition::decimalToDegrees(AprsAxis& axis) {
    axis.value = NumberIn(axis.decimal);
    const windows::DegreesAndMinutes dm = windows::ToDegreesAndMinutes(axis.value);
    axis.degrees.selectItem(dm.degrees);
    axis.minutes.set(utf8ToUtf16(dm.minutesText));
}

void AprsPosition::degreesToDecimal(AprsAxis& axis) {
    axis.value = windows::ToDecimalDegrees(axis.degrees.position, NumberIn(axis.minutes));
    ShowDecimal(axis.decimal, axis.value);
}

// Converts both axes but leaves tab alone, so convertForStore can use it without switching the
// view.
void AprsPosition::changeMode(int tabLeft) {
    // The leave rules of the tab left first: the conversion reads repaired texts.
    if (tabLeft == kAprsDecimalTab) {
        leaveDecimal(latitude);
        leaveDecimal(longitude);
        decimalToDegrees(latitude);
        decimalToDegrees(longitude);
    } else {
        leaveMinutes(latitude);
        leaveMinutes(longitude);
        degreesToDecimal(latitude);
        degreesToDecimal(longitude);
    }
}

void AprsPosition::selectTab(int newTab) {
    // A click on the current tab converts nothing, which spares the values another rounding. On a
    // real change the old tab must be passed before tab is overwritten, because it decides the
    // direction.
    if (newTab != tab) {
        changeMode(tab);
        tab = newTab;
    }
    enableCurrentTab();
}

void AprsPosition::enableCurrentTab() {
    const bool degreesTab = tab == kAprsDegreesTab;
    for (AprsAxis* axis : {&latitude, &longitude}) {
        axis->degrees.enabled = axis->minutes.enabled = axis->hemisphere.enabled = degreesTab;
        axis->decimal.enabled = axis->decimalHemisphere.enabled = !degreesTab;
    }
}

void AprsPosition::convertForStore() {
    // Without this step, decimals typed since the last conversion would not reach the record. When
    // the degrees tab is current, its controls are already the source for store.
    if (tab == kAprsDecimalTab) changeMode(kAprsDecimalTab);
}

void AprsPosition::store(APRSData& r) const {
    r.LatiDegree = static_cast<int16_t>(latitude.degrees.position);
    r.LatiKind = static_cast<int16_t>(latitude.hemisphere.position);
    r.LongtiDegree = static_cast<int16_t>(longitude.degrees.position);
    r.LongtiKind = static_cast<int16_t>(longitude.hemisphere.position);
    // The minutes text is split into two integers for the record, so 30.25 is stored as 30 and 25.
    const windows::StoredMinutes lat = Minutes(latitude.minutes);
    const windows::StoredMinutes lon = Minutes(longitude.minutes);
    r.LatiMinInt = lat.whole;
    r.LatiMinMark = lat.hundredths;
    r.LongtiMinInt = lon.whole;
    r.LongtiMinMark = lon.hundredths;
}

}  // namespace vesparin::settings
