#include "app/windows/editors/position_zone_editor.h"

#include <algorithm>
#include <cmath>

#include "app/windows/common/box_number.h"
#include "app/windows/editors/position_zone_convert.h"
#include "model/dataset.h"
#include "model/maint/lookups/list_lookups.h"
#include "model/maint/render/value_text.h"
#include "model/utf16.h"

namespace vesparin::windows {
namespace {

constexpr int kTextOff = 299978;
constexpr int kTextOn = 299979;
constexpr int kTextNorth = 22040, kTextSouth = 22041, kTextEast = 22042, kTextWest = 22043;
constexpr int32_t kLatitudeHighest = 90;
constexpr int32_t kLongitudeHighest = 180;
constexpr double kMinutesHighest = 59.99;
constexpr int32_t kNumberLowest = 10;
constexpr int32_t kNumberHighest = 100000;

void fillDegrees(ChoiceModel& combo, int32_t highest) {
    combo.clear();
    for (int32_t d = 0; d <= highest; ++d) combo.add(LongToText(d), d);
}

void fillTwo(ChoiceModel& combo, int first, int second) {
    combo.setItems({LangText16(first), LangText16(second)});
}

double numberIn(const TextFieldModel& box) { return BoxNumber(box.text).value_or(0); }

}  // namespace

PositionZoneEditor::PositionZoneEditor(DataSet& data, ListState& state) : RecordEditor(data, state) {
    latitudeMinutes.maxChars = longitudeMinutes.maxChars = 5;
    latitudeDecimal.maxChars = longitudeDecimal.maxChars = 9;
    number.filter = CharFilter::Digits;
    for (int b = 0; b < 5; ++b) {
        const auto which = static_cast<PositionBox>(b);
        box(which).onLeave = [this, which] { ShowRefusal(StoreResult::Refused(leave(which))); };
    }
}

void PositionZoneEditor::fillChoices() {
    fillTwo(onOff, kTextOff, kTextOn);
    // Only zones in use can be picked; "Off" stands for no zone.
    zone.clear();
    for (int32_t z = 0; z < kZoneCount; ++z)
        if (data().Zones[static_cast<size_t>(z)].Valid > 0) zone.add(GetZoneName(data(), z), z);
    zone.add(u"Off", kZoneOff);
    fillTwo(latitudeHemisphere, kTextNorth, kTextSouth);
    fillTwo(longitudeHemisphere, kTextEast, kTextWest);
    fillDegrees(latitudeDegrees, kLatitudeHighest);
    fillDegrees(longitudeDegrees, kLongitudeHighest);
}

void PositionZoneEditor::show() {
    edit_ = data().ZoneBars.at(static_cast<size_t>(entryIndex()));
    onOff.showStored(edit_.ZB_On);
    // A zone that is not offered (out of use) shows nothing and is stored unchanged.
    int32_t zonePosition = -1;
    for (int32_t i = 0; i < zone.count(); ++i)
        if (zone.entries[static_cast<size_t>(i)].data == edit_.ZB_Zone) zonePosition = i;
    zone.select(zonePosition);
    latitudeHemisphere.showStored(edit_.ZB_LatiKind);
    longitudeHemisphere.showStored(edit_.ZB_LongtiKind);
    const double latMinutes = JoinMinutes(edit_.ZB_LatiMinInt, edit_.ZB_LatiMinMark);
    const double lonMinutes = JoinMinutes(edit_.ZB_LongtiMinInt, edit_.ZB_LongtiMinMark);
    latitudeMinutes.set(utf8ToUtf16(FormatMinutesText(latMinutes)));
    longitudeMinutes.set(utf8ToUtf16(FormatMinutesText(lonMinutes)));
    latitudeDegrees.showStored(edit_.ZB_LatiDegree);
    longitudeDegrees.showStored(edit_.ZB_LongtiDegree);
    latitudeDecimal.set(utf8ToUtf16(FormatDecimalDegreesText(ToDecimalDegrees(edit_.ZB_LatiDegree, latMinutes))));
    longitudeDecimal.set(
        utf8ToUtf16(FormatDecimalDegreesText(ToDecimalDegrees(edit_.ZB_LongtiDegree, lonMinutes))));
    number.set(LongToText(edit_.ZB_Number));
    remember();
}

TextFieldModel& PositionZoneEditor::box(PositionBox which) {
    switch (which) {
        case PositionBox::LatitudeMinutes: return latitudeMinutes;
        case PositionBox::LongitudeMinutes: return longitudeMinutes;
        case PositionBox::LatitudeDecimal: return latitudeDecimal;
        case PositionBox::LongitudeDecimal: return longitudeDecimal;
        case PositionBox::Number: break;
    }
    return number;
}

void PositionZoneEditor::remember() {
    for (int b = 0; b < 5; ++b) accepted_[b] = box(static_cast<PositionBox>(b)).text;
}

void PositionZoneEditor::decimalToDegrees() {
    const DegreesAndMinutes lat = ToDegreesAndMinutes(numberIn(latitudeDecimal));
    const DegreesAndMinutes lon = ToDegreesAndMinutes(numberIn(longitudeDecimal));
    latitudeDegrees.selectItem(lat.degrees);
    longitudeDegrees.selectItem(lon.degrees);
    latitudeMinutes.set(utf8ToUtf16(lat.minutesText));
    longitudeMinutes.set(utf8ToUtf16(lon.minutesText));
}

void PositionZoneEditor::degreesToDecimal() {
    const double lat = ToDecimalDegrees(latitudeDegrees.position, numberIn(latitudeMinutes));
    const double lon = ToDecimalDegrees(longitudeDegrees.position, numberIn(longitudeMinutes));
    latitudeDecimal.set(utf8ToUtf16(FormatDecimalDegreesText(lat)));
    longitudeDecimal.set(utf8ToUtf16(FormatDecimalDegreesText(lon)));
}

int32_t PositionZoneEditor::leaveDecimal(PositionBox which, double highest) {
    TextFieldModel& t = box(which);
    const std::optional<double> v = BoxNumber(t.text);
    if (v && *v < 0) {
        t.set(accepted_[static_cast<int>(which)]);
        return kTextPositionValueRefused;
    }
    t.set(utf8ToUtf16(FormatDecimalDegreesText(std::min(v.value_or(0), highest))));
    return 0;
}

int32_t PositionZoneEditor::leaveMinutes(PositionBox which, const ComboModel& degrees, int32_t highestDegrees) {
    TextFieldModel& t = box(which);
    if (degrees.position == highestDegrees) {
        t.set(u"00.00");
        return 0;
    }
    const std::optional<double> v = BoxNumber(t.text);
    if (v && *v < 0) {
        t.set(accepted_[static_cast<int>(which)]);
        return kTextPositionValueRefused;
    }
    t.set(utf8ToUtf16(FormatMinutesText(std::min(v.value_or(0), kMinutesHighest))));
    return 0;
}

int32_t PositionZoneEditor::leaveNumber() {
    const std::optional<double> v = BoxNumber(number.text);
    // More than a 32-bit number holds, or below zero, has no meaning here: refused.
    if (v && (*v < 0 || *v > INT32_MAX)) {
        number.set(accepted_[static_cast<int>(PositionBox::Number)]);
        return kTextPositionValueRefused;
    }
    const double clamped = std::clamp(std::trunc(v.value_or(0)), double(kNumberLowest), double(kNumberHighest));
    number.set(LongToText(static_cast<int32_t>(clamped)));
    return 0;
}

int32_t PositionZoneEditor::leave(PositionBox which) {
    int32_t refusal = 0;
    switch (which) {
        case PositionBox::LatitudeDecimal: refusal = leaveDecimal(which, kLatitudeHighest); break;
        case PositionBox::LongitudeDecimal: refusal = leaveDecimal(which, kLongitudeHighest); break;
        case PositionBox::LatitudeMinutes: refusal = leaveMinutes(which, latitudeDegrees, kLatitudeHighest); break;
        case PositionBox::LongitudeMinutes: refusal = leaveMinutes(which, longitudeDegrees, kLongitudeHighest); break;
        case PositionBox::Number: refusal = leaveNumber(); break;
    }
    if (which == PositionBox::LatitudeDecimal || which == PositionBox::LongitudeDecimal) decimalToDegrees();
    if (which == PositionBox::LatitudeMinutes || which == PositionBox::LongitudeMinutes) degreesToDecimal();
    remember();
    return refusal;
}

int32_t PositionZoneEditor::leaveShownTab() {
    const PositionBox first = tab == 1 ? PositionBox::LatitudeDecimal : PositionBox::LatitudeMinutes;
    const PositionBox second = tab == 1 ? PositionBox::LongitudeDecimal : PositionBox::LongitudeMinutes;
    const int32_t refusal = leave(first);
    const int32_t other = leave(second);
    return refusal != 0 ? refusal : other;
}

int32_t PositionZoneEditor::changeTab(int32_t newTab) {
    const int32_t refusal = leaveShownTab();
    tab = newTab;
    return refusal;
}

StoreResult PositionZoneEditor::store() {
    // The boxes of the tab shown are normalised first (OK needs it; after Previous and Next,
    // whose boxes were normalised when left, it changes nothing).
    if (const int32_t refusal = leaveShownTab(); refusal != 0) return StoreResult::Refused(refusal);
    if (onOff.position >= 0) edit_.ZB_On = static_cast<uint8_t>(onOff.storedPosition());
    if (zone.position >= 0) edit_.ZB_Zone = static_cast<uint8_t>(zone.data(kZoneOff));
    edit_.ZB_LatiDegree = static_cast<int16_t>(latitudeDegrees.storedPosition());
    edit_.ZB_LongtiDegree = static_cast<int16_t>(longitudeDegrees.storedPosition());
    edit_.ZB_LatiKind = static_cast<int16_t>(latitudeHemisphere.storedPosition());
    edit_.ZB_LongtiKind = static_cast<int16_t>(longitudeHemisphere.storedPosition());
    const auto minutes = [](const TextFieldModel& t) {
        return SplitMinutes(std::clamp(numberIn(t), 0.0, kMinutesHighest));
    };
    const StoredMinutes lat = minutes(latitudeMinutes);
    const StoredMinutes lon = minutes(longitudeMinutes);
    edit_.ZB_LatiMinInt = lat.whole;
    edit_.ZB_LatiMinMark = lat.hundredths;
    edit_.ZB_LongtiMinInt = lon.whole;
    edit_.ZB_LongtiMinMark = lon.hundredths;
    edit_.ZB_Number = static_cast<int32_t>(std::clamp(std::trunc(BoxNumber(number.text).value_or(kNumberLowest)),
                                                      double(kNumberLowest), double(kNumberHighest)));
    data().ZoneBars.at(static_cast<size_t>(entryIndex())) = edit_;
    return StoreResult::Stored();
}

}  // namespace vesparin::windows
