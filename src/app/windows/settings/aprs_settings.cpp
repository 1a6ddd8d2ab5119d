/*
 * Runs the APRS dialog's controls from opening to OK. The constructor installs filters and
 * callbacks; load fills the lists, copies the record into list positions and box texts, and
 * applies the GPS rule while loading_ holds back the list callbacks. During editing, the callbacks
 * keep call type and target ID in step and track the last accepted frequency. ok runs the leave
 * rules first, then decides on a refusal, and calls store as its last step, so a refused OK leaves
 * the record untouched.
 */
#include "app/windows/settings/aprs_settings.h"

#include <algorithm>
#include <string>

#include "app/windows/common/box_number.h"
#include "model/conv/frequency_text.h"
#include "model/conv/text_trim.h"
#include "model/conv/value_text.h"
#include "model/dataset.h"
#include "model/identity/band_check.h"
#include "model/maint/fillers/list_fillers.h"
#include "model/maint/lookups/list_lookups.h"
#include "model/maint/render/value_text.h"
#include "model/maint/values/ctcss_table.h"
#include "model/utf16.h"
#include "platform/lang_text.h"
#include "platform/notifier.h"
#include "platform/system_locale.h"

namespace vesparin::settings {
namespace {

using windows::CharFilter;
using windows::ChoiceModel;
using windows::TextFieldModel;

constexpr int kTextOff = 29980, kTextOn = 29985;
constexpr int kTextNoTone = 29980, kTextCtcss = 29983, kTextDcs = 29984;
constexpr int kTextFixedOff = 39006, kTextFixedOn = 39007;
constexpr int kTextPowerFirst = 20057;
constexpr int kTextCallTypeFirst = 29994;
constexpr int kTextSlotFirst = 29997;
constexpr int kTextBusyOff = 299978, kTextBusyOn = 299979, kTextBusyLabel = 299977;
constexpr int kTextNoChannel = 10320;
constexpr int kAllCallEntry = 2;
constexpr int kGroupCallEntry = 1;
constexpr int32_t kAllCallId = 16777215;
// Typed IDs above this, up to 16777214, are brought down to it; 16777215 itself means all call and
// is handled before the clamp.
constexpr int32_t kHighestTargetId = 16776415;
constexpr size_t kGpsSwitchByte = 5;
constexpr int kDestinationBox = 1, kSourceBox = 2;

// The most characters each box takes; the length rule measures the same in bytes.
constexpr std::array<int, kAprsBoxCount> kBoxChars = {9, 6, 6, 20, 1, 1, 60, 5, 5, 9, 10, 8};

// The count is an exclusive end, and the entry data is the unscaled i. With count 256 and step 20
// the texts run from 0 to 5100, and the text 40 carries data 2. Starting at first = 1 leaves room
// for an Off entry at position 0, so position and data still agree.
void FillNumbers(ChoiceModel& list, int count, int step, int first = 0) {
    for (int i = first; i < count; ++i) list.add(LongToText(i * step), i);
}

// Appends after whatever the list already holds, with the new entry's position as its data. The
// order of the ids therefore decides the number that store writes.
void FillTexts(ChoiceModel& list, std::initializer_list<int> textIds) {
    for (int id : textIds) list.add(LangText16(id), list.count());
}

// Call signs: digits and capitals; a lower-case letter is dropped, not converted.
char16_t CallSignChar(char16_t c) { return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') ? c : 0; }

// Padded with blanks; an unchanged value keeps its stored form.
template <size_t N>
void StoreText(FixedText<N>& field, std::u16string_view text) {
    field.assignUnlessSame(rtrimNul(text));
}

}  // namespace

bool IsAprsList(int j) { return (j >= 1 && j <= 18) || (j >= 22 && j <= 25); }

// List 8 gives text 29938; the busy list has a number outside that run and is singled out.
int AprsListLabelText(int j) { return j == kAprsHiddenBusyList ? kTextBusyLabel : 29930 + j; }

int AprsBoxLabelText(int i) { return 29905 + i; }

AprsSettings::AprsSettings() { setUpModels(); }

// The dialog numbers 9 to 12, 17 and 18 belong to position_, so code that needs those lists must
// come through here and not index lists_ itself. A number outside the array makes at() throw.
ChoiceModel& AprsSettings::list(int j) {
    AprsPosition& p = position_;
    switch (j) {
        case 9: return p.latitude.degrees;
        case 10: return p.latitude.hemisphere;
        case 11: return p.longitude.degrees;
        case 12: return p.longitude.hemisphere;
        case 17: return p.latitude.decimalHemisphere;
        case 18: return p.longitude.decimalHemisphere;
        default: return lists_.at(static_cast<size_t>(j));
    }
}

// Boxes 7 to 10 live in position_ in the same way; frequencyRefused and storedText may read boxes_
// directly because they ask only for boxes outside that range.
TextFieldModel& AprsSettings::box(int i) {
    AprsPosition& p = position_;
    switch (i) {
        case 7: return p.latitude.minutes;
        case 8: return p.longitude.minutes;
        case 9: return p.latitude.decimal;
        case 10: return p.longitude.decimal;
        default: return boxes_.at(static_cast<size_t>(i));
    }
}

// Runs once, from the constructor, and load does not repeat it. The callbacks capture this, so the
// object must stay where it was built.
void AprsSettings::setUpModels() {
    for (int i = 0; i < kAprsBoxCount; ++i) {
        TextFieldModel& b = box(i);
        b.maxChars = b.byteLimit = kBoxChars[static_cast<size_t>(i)];
    }
    box(kAprsFrequencyBox).filter = CharFilter::Decimal;
    box(kDestinationBox).customFilter = box(kSourceBox).customFilter = CallSignChar;
    for (int i = 3; i <= 6; ++i) box(i).filter = CharFilter::Ascii;
    box(kAprsTargetIdBox).filter = CharFilter::Digits;

    TextFieldModel& frequency = box(kAprsFrequencyBox);
    frequency.onLeave = [this] { leaveFrequency(); };
    // A new text, or a new visit of the box, is warned about again.
    frequency.onChange = [this] {
        frequencyWarned_ = false;
        frequencyEdited_ = true;
    };
    frequency.onFocus = [this] { frequencyWarned_ = false; };
    box(kAprsTargetIdBox).onLeave = [this] { leaveTargetId(); };

    // Skipped during load, which works out the group's state itself once the GPS rule has had its
    // say.
    list(kAprsFixedBeaconList).onChange = [this] {
        if (!loading_) positionGroupEnabled_ = list(kAprsFixedBeaconList).position != 0;
    };
    // Skipped during load so that opening neither clears nor replaces the target ID read from the
    // record.
    list(kAprsCallTypeList).onChange = [this] {
        if (!loading_) callTypeChanged();
    };
    list(kAprsHiddenBusyList).visible = false;
}

void AprsSettings::fillLists(const DataSet& data) {
    // A second load starts from empty lists here; otherwise the entries would be appended again
    // and positions would no longer equal stored values.
    for (int j = 0; j < kAprsListCount; ++j) lists_[static_cast<size_t>(j)].clear();
    FillNumbers(list(1), 256, 20);
    FillTexts(list(2), {kTextNoTone, kTextCtcss, kTextDcs});
    for (std::u16string_view tone : CTCSSToneText()) list(3).add(tone, list(3).count());
    // Three octal digits cover 000 to 777, which is 512 codes; code 19 appears as D023 and is
    // stored as 19.
    for (int code = 0; code < 512; ++code) list(4).add(u"D" + utf8ToUtf16(OctStr(code, 3)), code);
    FillNumbers(list(5), 256, 1);
    // Off takes position 0 and the numbers follow from 1, so position 2 shows 60 and position 255
    // shows 7650.
    FillTexts(list(6), {kTextOff});
    FillNumbers(list(6), 256, 30, 1);
    FillTexts(list(7), {kTextOff, kTextOn});
    FillTexts(list(8), {kTextFixedOff, kTextFixedOn});
    position_.fill();
    FillNumbers(list(13), 16, 1);
    FillNumbers(list(14), 16, 1);
    FillTexts(list(15), {kTextPowerFirst, kTextPowerFirst + 1, kTextPowerFirst + 2, kTextPowerFirst + 3});
    FillNumbers(list(16), 256, 10);
    FillTexts(list(22), {kTextCallTypeFirst, kTextCallTypeFirst + 1, kTextCallTypeFirst + 2});
    FillTexts(list(23), {kTextOff, kTextOn});
    // The same layout as list 6: Off, then 100 to 1000 at positions 1 to 10.
    FillTexts(list(24), {kTextOff});
    FillNumbers(list(24), 11, 100, 1);
    FillTexts(list(25), {kTextBusyOff, kTextBusyOn});
    // One channel list for the eight rows: digital and mixed channels, the VFO rows too.
    ShowCBL_Channel(data, reportChannels_[0], 1, LangText16(kTextNoChannel), 1);
    for (int r = 1; r < kAprsReportRows; ++r) CopyComboList(reportChannels_[0], reportChannels_[static_cast<size_t>(r)]);
    for (ChoiceModel& slot : reportSlots_) FillTexts(slot, {kTextSlotFirst, kTextSlotFirst + 1, kTextSlotFirst + 2});
}

// The order matters: the lists need their entries before show can select in them, and the GPS rule
// comes after show because it overrides the beacon setting read from the record.
void AprsSettings::load(const DataSet& data, const ModelIdentityData& identity, std::span<const uint8_t> extFlags) {
    identity_ = identity;
    for (int i = 0; i < kAprsBoxCount; ++i) box(i).codePage = platform::CurrentSystemLocale().ansiCodePage;
    // A flag array of five bytes or fewer counts as GPS present; only an existing zero byte
    // switches it off.
    gpsOn_ = extFlags.size() <= kGpsSwitchByte || extFlags[kGpsSwitchByte] != 0;
    loading_ = position_.quiet = true;
    position_.tab = kAprsDecimalTab;
    position_.degreesTabVisible = false;
    position_.enableCurrentTab();
    fillLists(data);
    show(data);
    if (!gpsOn_) list(kAprsFixedBeaconList).selectItem(1);
    list(kAprsFixedBeaconList).enabled = gpsOn_;
    // The group follows what the beacon list shows, the GPS rule included.
    positionGroupEnabled_ = list(kAprsFixedBeaconList).position != 0;
    loading_ = position_.quiet = false;
}

void AprsSettings::show(const DataSet& data) {
    const APRSData& r = data.APRS;
    // Element j - 1 belongs to list j, so the order here must follow the list numbers 1 to 7 and
    // match the one in store.
    const std::array<int16_t, 7> firstLists = {r.AprsTxDelay, r.AprsTxCdt,   r.AprsCtc, r.AprsDcs,
                                               r.AprsTxSpace, r.AprsFixTime, r.AprsBeep};
    for (int j = 1; j <= 7; ++j) list(j).selectItem(firstLists[static_cast<size_t>(j - 1)]);
    list(kAprsFixedBeaconList).selectItem(r.FixPoinsion);
    list(13).selectItem(r.DestId);
    list(14).selectItem(r.SourceId);
    list(15).selectItem(r.AprsTxPower);
    list(16).selectItem(r.AprsPrewave);
    box(kAprsFrequencyBox).set(GetFreText(r.AprsTxFreq));
    // The number is kept beside the text, so an unedited frequency is stored exactly as read and
    // not as its displayed digits.
    lastFrequency_ = r.AprsTxFreq;
    // Cleared after the box has been filled, so that filling it can't count as typing.
    frequencyWarned_ = frequencyEdited_ = false;
    box(1).set(r.DestAdd.value());
    box(2).set(r.SourceAdd.value());
    box(3).set(r.GateAdd.value());
    box(4).set(r.GpsTable.value());
    box(5).set(r.GpsIcon.value());
    box(6).set(r.AprsTxText.value());
    position_.show(r);
    list(kAprsCallTypeList).selectItem(r.DigiUpAttr);
    list(23).selectItem(r.AprsRoamSet);
    list(24).selectItem(r.AprsBsEnWait);
    list(kAprsHiddenBusyList).selectItem(r.AnaAprsBusy);
    for (int row = 0; row < kAprsReportRows; ++row) {
        ChoiceModel& channel = reportChannels_[static_cast<size_t>(row)];
        // The record counts channels from 1 and the name lookup from 0: a stored 5 asks for the
        // name at index 4, while 5 stays the number to find in the list.
        const int16_t number = r.DigiUpChan[static_cast<size_t>(row)];
        // The entry of that channel only while the channel is still listed under its name.
        SetComboByTextData(channel, GetChannelName(data, number - 1, LangText16(kTextNoChannel)), number);
        reportSlots_[static_cast<size_t>(row)].selectItem(r.DigiAprsSlot[static_cast<size_t>(row)]);
    }
    box(kAprsTargetIdBox).set(LongToText(r.DigiUpId));
}

// The frequency read from the record goes back as it was until the user types into the box:
// a value out of band, or off the 50 Hz grid, from a file or radio never blocks OK.
void AprsSettings::leaveFrequency() {
    if (!frequencyEdited_) return;
    TextFieldModel& b = box(kAprsFrequencyBox);
    const std::optional<double> mhz = windows::BoxNumber(b.text);
    // Text that gives no number is replaced by the last accepted frequency, so it never leads to a
    // refusal.
    if (!mhz) {
        b.set(GetFreText(lastFrequency_));
        return;
    }
    // An accepted value is put on the 50 Hz grid, a step of 0.00005 MHz, and becomes the new
    // fallback: 144.39012 turns into 144.3901.
    if (IsFreInBand(identity_, *mhz, false)) {
        lastFrequency_ = RoundFreTo50Hz(*mhz);
        b.set(GetFreText(lastFrequency_));
        return;
    }
    // A number outside every transmit band stays for the user to correct; OK refuses it.
    if (!frequencyWarned_)
        platform::notify(OutOfBandMessage(BandLimitsText(identity_, false)), platform::Buttons::Ok,
                         platform::Icon::Warning);
    frequencyWarned_ = true;
}

// Uses the same band test as leaveFrequency but changes nothing. Text without a number is not
// refused, because the leave rule has already replaced it.
bool AprsSettings::frequencyRefused() const {
    if (!frequencyEdited_) return false;
    const std::optional<double> mhz = windows::BoxNumber(boxes_[kAprsFrequencyBox].text);
    return mhz && !IsFreInBand(identity_, *mhz, false);
}

void AprsSettings::leaveTargetId() {
    TextFieldModel& b = box(kAprsTargetIdBox);
    b.set(FormatIdText(b.text, 0));
    const std::optional<int32_t> id = windows::BoxInt32(b.text);
    if (!id) return;  // left empty: OK refuses it
    ChoiceModel& callType = list(kAprsCallTypeList);
    // The box already holds the all-call number, so only the call type has to follow.
    if (*id == kAllCallId) {
        callType.select(kAllCallEntry);
        return;
    }
    // The ID is written before the call type changes: 16777000 becomes 16776415. callTypeChanged
    // clears just the all-call number, so the typed ID survives the switch to group call.
    b.set(LongToText(std::min(*id, kHighestTargetId)));
    if (callType.position == kAllCallEntry) callType.select(kGroupCallEntry);
}

// Counterpart of leaveTargetId. All call fixes the ID and locks the box; another call type unlocks
// it and removes the all-call number, leaving the user a box to fill, while an ordinary ID stays.
void AprsSettings::callTypeChanged() {
    TextFieldModel& id = box(kAprsTargetIdBox);
    if (list(kAprsCallTypeList).position == kAllCallEntry) {
        id.set(LongToText(kAllCallId));
        id.enabled = false;
        return;
    }
    id.enabled = true;
    if (id.text == LongToText(kAllCallId)) id.set(u"");
}

windows::StoreResult AprsSettings::ok(DataSet& data) {
    // The leave rules can rewrite the texts, so they run before the checks. A box the user never
    // left gets its repair here.
    for (int i : {kAprsFrequencyBox, 7, 8, kAprsTargetIdBox}) box(i).leave();
    windows::StoreResult result = windows::StoreResult::Stored();
    // No message is given here, since leaveFrequency shows the band warning. When both boxes are
    // wrong, the frequency is reported first.
    if (frequencyRefused()) {
        result = windows::StoreResult::Refused(kTextOutOfBandKept, "TextBox1_0");
    } else if (!windows::IsBoxNumeric(box(kAprsTargetIdBox).text)) {
        platform::notify(GetLangText(kTextTargetIdMissing), platform::Buttons::Ok);
        result = windows::StoreResult::Refused(kTextTargetIdMissing, "TextBox1_11");
    }
    // The next OK warns again about a frequency still out of band.
    frequencyWarned_ = false;
    // Converting the position and storing lie beyond this point, so neither happens after a
    // refusal.
    if (!result.stored()) return result;
    position_.convertForStore();
    store(data);
    return result;
}

// The box's text as it stands: the filters act on what the user types, so a text read from
// the record ("Café", "BG-1", a small-letter call sign) is stored back as it was shown.
std::u16string AprsSettings::storedText(int i) const { return boxes_.at(static_cast<size_t>(i)).text; }

void AprsSettings::store(DataSet& data) {
    APRSData& r = data.APRS;
    // A negative position is stored as 0, the first entry.
    const auto index = [this](int j) { return static_cast<int16_t>(std::max(list(j).position, 0)); };
    // The lists stored this way have at most 256 entries, so positions up to 255 fit in the byte.
    const auto byte = [&](int j) { return static_cast<uint8_t>(index(j)); };
    r.AprsTxDelay = index(1);
    r.AprsTxCdt = index(2);
    r.AprsCtc = index(3);
    r.AprsDcs = index(4);
    r.AprsTxSpace = index(5);
    r.AprsFixTime = index(6);
    r.AprsBeep = index(7);
    // Without GPS the beacon is stored as on, whatever the list holds.
    r.FixPoinsion = gpsOn_ ? index(kAprsFixedBeaconList) : int16_t{1};
    r.DestId = index(13);
    r.SourceId = index(14);
    r.AprsTxPower = byte(15);
    r.AprsPrewave = byte(16);
    r.AprsTxFreq =
        frequencyEdited_ ? windows::BoxNumber(box(kAprsFrequencyBox).text).value_or(lastFrequency_) : lastFrequency_;
    StoreText(r.DestAdd, storedText(1));
    StoreText(r.SourceAdd, storedText(2));
    StoreText(r.GateAdd, storedText(3));
    StoreText(r.GpsTable, storedText(4));
    StoreText(r.GpsIcon, storedText(5));
    StoreText(r.AprsTxText, storedText(6));
    position_.store(r);
    r.DigiUpAttr = byte(kAprsCallTypeList);
    r.AprsRoamSet = byte(23);
    r.AprsBsEnWait = byte(24);
    for (int row = 0; row < kAprsReportRows; ++row) {
        // The entry's data is stored, not its position, because the list leaves channels out and
        // its positions are not channel numbers.
        r.DigiUpChan[static_cast<size_t>(row)] = static_cast<int16_t>(reportChannels_[static_cast<size_t>(row)].data(0));
        r.DigiAprsSlot[static_cast<size_t>(row)] =
            static_cast<uint8_t>(std::max(reportSlots_[static_cast<size_t>(row)].position, 0));
    }
    r.DigiUpId = windows::BoxInt32(box(kAprsTargetIdBox).text).value_or(0);
    r.AnaAprsBusy = byte(kAprsHiddenBusyList);
}

}  // namespace vesparin::settings
