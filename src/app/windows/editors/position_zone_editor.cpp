#include "app/windows/editors/position_zone_editor.h"

#include <algorithm>
#include <cmath>

#include "app/windows/editors/position_zone_convert.h"
#include "model/conv/number_text.h"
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

void fillDegrees(ComboModel& combo, int32_t highest) {
    combo.clear();
    for (int32_t d = 0; d <= highest; ++d) combo.add(LongToText(d), d);
}

// A stored value outside the list shows the list's first entry.
int32_t positionOrFirst(const ComboModel& combo, int32_t value) {
    return value >= 0 && value < combo.count() ? value : 0;
}

std::optional<double> numberIn(const std::u16string& text) { return ParseNumber(utf16ToUtf8(text)); }

}  // namespace

void PositionZoneEditor::load(const DataSet& data, int32_t entryIndex) {
    entry_ = entryIndex;
    edit_ = data.ZoneBars.at(static_cast<size_t>(entryIndex));

    onOff.clear();
    onOff.add(LangText16(kTextOff), 0);
    onOff.add(LangText16(kTextOn), 1);
    // Only zones in use can be picked; "Off" stands for no zone.
    zone.clear();
    for (int32_t z = 0; z < kZoneCount; ++z)
        if (data.Zones[static_cast<size_t>(z)].Valid > 0) zone.add(GetZoneName(data, z), z);
    zone.add(u"Off", kZoneOff);
    latitudeHemisphere.clear();
    latitudeHemisphere.add(LangText16(kTextNorth), 0);
    latitudeHemisphere.add(LangText16(kTextSouth), 1);
    longitudeHemisphere.clear();
    longitudeHemisphere.add(LangText16(kTextEast), 0);
    longitudeHemisphere.add(LangText16(kTextWest), 1);
    fillDegrees(latitudeDegrees, kLatitudeHighest);
    fillDegrees(longitudeDegrees, kLongitudeHighest);

    onOff.position = positionOrFirst(onOff, edit_.ZB_On);
    // A zone that is not offered (out of use) shows nothing and is stored unchanged.
    zone.position = -1;
    for (int32_t i = 0; i < zone.count(); ++i)
        if (zone.entries[static_cast<size_t>(i)].data == edit_.ZB_Zone) zone.position = i;
    latitudeHemisphere.position = positionOrFirst(latitudeHemisphere, edit_.ZB_LatiKind);
    longitudeHemisphere.position = positionOrFirst(longitudeHemisphere, edit_.ZB_LongtiKind);
    const double latMinutes = JoinMinutes(edit_.ZB_LatiMinInt, edit_.ZB_LatiMinMark);
    const double lonMinutes = JoinMinutes(edit_.ZB_LongtiMinInt, edit_.ZB_LongtiMinMark);
    latitudeMinutes = utf8ToUtf16(FormatMinutesText(latMinutes));
    longitudeMinutes = utf8ToUtf16(FormatMinutesText(lonMinutes));
    latitudeDegrees.position = positionOrFirst(latitudeDegrees, edit_.ZB_LatiDegree);
    longitudeDegrees.position = positionOrFirst(longitudeDegrees, edit_.ZB_LongtiDegree);
    latitudeDecimal = utf8ToUtf16(FormatDecimalDegreesText(ToDecimalDegrees(edit_.ZB_LatiDegree, latMinutes)));
    longitudeDecimal = utf8ToUtf16(FormatDecimalDegreesText(ToDecimalDegrees(edit_.ZB_LongtiDegree, lonMinutes)));
    number = LongToText(edit_.ZB_Number);
    remember();
}

std::u16string& PositionZoneEditor::text(PositionBox box) {
    switch (box) {
        case PositionBox::LatitudeMinutes: return latitudeMinutes;
        case PositionBox::LongitudeMinutes: return longitudeMinutes;
        case PositionBox::LatitudeDecimal: return latitudeDecimal;
        case PositionBox::LongitudeDecimal: return longitudeDecimal;
        case PositionBox::Number: break;
    }
    return number;
}

void PositionZoneEditor::remember() {
    for (int b = 0; b < 5; ++b) accepted_[b] = text(static_cast<PositionBox>(b));
}

void PositionZoneEditor::decimalToDegrees() {
    const DegreesAndMinutes lat = ToDegreesAndMinutes(numberIn(latitudeDecimal).value_or(0));
    const DegreesAndMinutes lon = ToDegreesAndMinutes(numberIn(longitudeDecimal).value_or(0));
    latitudeDegrees.position = positionOrFirst(latitudeDegrees, lat.degrees);
    longitudeDegrees.position = positionOrFirst(longitudeDegrees, lon.degrees);
    latitudeMinutes = utf8ToUtf16(lat.minutesText);
    longitudeMinutes = utf8ToUtf16(lon.minutesText);
}

void PositionZoneEditor::degreesToDecimal() {
    const double lat = ToDecimalDegrees(latitudeDegrees.position, numberIn(latitudeMinutes).value_or(0));
    const double lon = ToDecimalDegrees(longitudeDegrees.position, numberIn(longitudeMinutes).value_or(0));
    latitudeDecimal = utf8ToUtf16(FormatDecimalDegreesText(lat));
    longitudeDecimal = utf8ToUtf16(FormatDecimalDegreesText(lon));
}

int32_t PositionZoneEditor::leaveDecimal(PositionBox box, double highest) {
    std::u16string& t = text(box);
    const std::optional<double> v = numberIn(t);
    if (v && *v < 0) {
        t = accepted_[static_cast<int>(box)];
        return kTextPositionValueRefused;
    }
    t = utf8ToUtf16(FormatDecimalDegreesText(std::min(v.value_or(0), highest)));
    return 0;
}

int32_t PositionZoneEditor::leaveMinutes(PositionBox box, const ComboModel& degrees, int32_t highestDegrees) {
    std::u16string& t = text(box);
    const std::optional<double> v = numberIn(t);
    if (degrees.position == highestDegrees) {
        t = u"00.00";
        return 0;
    }
    if (v && *v < 0) {
        t = accepted_[static_cast<int>(box)];
        return kTextPositionValueRefused;
    }
    t = utf8ToUtf16(FormatMinutesText(std::min(v.value_or(0), kMinutesHighest)));
    return 0;
}

int32_t PositionZoneEditor::leaveNumber() {
    const std::optional<double> v = numberIn(number);
    // More than a 32-bit number holds, or below zero, has no meaning here: refused.
    if (v && (*v < 0 || *v > INT32_MAX)) {
        number = accepted_[static_cast<int>(PositionBox::Number)];
        return kTextPositionValueRefused;
    }
    const double clamped = std::clamp(std::trunc(v.value_or(0)), double(kNumberLowest), double(kNumberHighest));
    number = LongToText(static_cast<int32_t>(clamped));
    return 0;
}

int32_t PositionZoneEditor::leave(PositionBox box) {
    int32_t refusal = 0;
    switch (box) {
        case PositionBox::LatitudeDecimal: refusal = leaveDecimal(box, kLatitudeHighest); break;
        case PositionBox::LongitudeDecimal: refusal = leaveDecimal(box, kLongitudeHighest); break;
        case PositionBox::LatitudeMinutes: refusal = leaveMinutes(box, latitudeDegrees, kLatitudeHighest); break;
        case PositionBox::LongitudeMinutes: refusal = leaveMinutes(box, longitudeDegrees, kLongitudeHighest); break;
        case PositionBox::Number: refusal = leaveNumber(); break;
    }
    if (box == PositionBox::LatitudeDecimal || box == PositionBox::LongitudeDecimal) decimalToDegrees();
    if (box == PositionBox::LatitudeMinutes || box == PositionBox::LongitudeMinutes) degreesToDecimal();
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

void PositionZoneEditor::store(DataSet& data) {
    if (onOff.position >= 0) edit_.ZB_On = static_cast<uint8_t>(onOff.position);
    if (zone.position >= 0) edit_.ZB_Zone = static_cast<uint8_t>(GetComboData(zone, kZoneOff));
    edit_.ZB_LatiDegree = static_cast<int16_t>(latitudeDegrees.position);
    edit_.ZB_LongtiDegree = static_cast<int16_t>(longitudeDegrees.position);
    edit_.ZB_LatiKind = static_cast<int16_t>(latitudeHemisphere.position);
    edit_.ZB_LongtiKind = static_cast<int16_t>(longitudeHemisphere.position);
    const auto minutes = [](const std::u16string& t) {
        StoredMinutes m = SplitMinutes(std::clamp(numberIn(t).value_or(0), 0.0, kMinutesHighest));
        return m;
    };
    const StoredMinutes lat = minutes(latitudeMinutes);
    const StoredMinutes lon = minutes(longitudeMinutes);
    edit_.ZB_LatiMinInt = lat.whole;
    edit_.ZB_LatiMinMark = lat.hundredths;
    edit_.ZB_LongtiMinInt = lon.whole;
    edit_.ZB_LongtiMinMark = lon.hundredths;
    edit_.ZB_Number = static_cast<int32_t>(
        std::clamp(numberIn(number).value_or(kNumberLowest), double(kNumberLowest), double(kNumberHighest)));
    data.ZoneBars.at(static_cast<size_t>(entry_)) = edit_;
}

}  // namespace vesparin::windows
