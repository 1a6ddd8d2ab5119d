#include "app/windows/alarm_keys/alarm_settings.h"

#include "app/windows/common/box_number.h"
#include "model/dataset.h"
#include "model/maint/fillers/list_fillers.h"
#include "model/maint/lookups/list_lookups.h"
#include "model/maint/render/value_text.h"

namespace vesparin::special {
namespace {

constexpr int kSecondsMax = 255;
constexpr int kCycleMax = 255;
constexpr int kLoneWorkerSteps = 256;
constexpr int kManDownDelayMax = 255;
constexpr int16_t kRingChoices = 4;

void addTexts(windows::ChoiceModel& list, std::initializer_list<int> textIds) {
    for (int id : textIds) list.add(LangText16(id), list.count());
}

// "first" .. "last" as decimal texts, each after the entries already there.
void addNumbers(windows::ChoiceModel& list, int first, int last, std::u16string_view suffix = {}) {
    for (int n = first; n <= last; ++n)
        list.add(windows::FormatBoxInt(n) + std::u16string(suffix), list.count());
}

// A whole-number text as the dialog reads it back; def when empty or not a number.
int32_t NumberOr(std::u16string_view text, int32_t def) {
    return windows::BoxInt32(text).value_or(def);
}

int16_t positionOf(const windows::ChoiceModel& list) {
    return static_cast<int16_t>(list.position);
}
// A time list shows seconds 1..255 at positions 0..254.
int16_t secondsOf(const windows::ChoiceModel& list) {
    return static_cast<int16_t>(list.position + 1);
}

}  // namespace

AlarmSettings::AlarmSettings() {
    analog_[kAnaKindList].onChange = [this] { applyAnalogKindRule(); };
    analog_[kToneTypeList].onChange = [this] { showToneCodes(); };
    analog_[kAnaSetList].onChange = [this] {
        analog_[kAnaChannelList].enabled = analog_[kAnaSetList].position == 0;
    };
    digital_[kCallTypeList].onChange = [this] {
        // A group or all call has no ring choice.
        if (digital_[kCallTypeList].position > 0) ring_ = 0;
    };
    digital_[kDigiSetList].onChange = [this] {
        digital_[kDigiChannelList].enabled = digital_[kDigiSetList].position == 0;
    };
    callCode_.maxChars = kCallCodeChars;
}

void AlarmSettings::load(const DataSet& data) {
    data_ = &data;
    fillLists(data);
    copy_ = data.Header.Alert;
    show(data);
}

void AlarmSettings::fillLists(const DataSet& data) {
    for (auto* group : {&analog_, &digital_})
        for (windows::ChoiceModel& list : *group) list.clear();
    for (windows::ChoiceModel& list : lone_) list.clear();
    manDownDelay_.clear();

    addTexts(analog_[kAnaKindList], {2630, 2631, 2632, 2633});
    addTexts(analog_[kToneTypeList], {2436});
    analog_[kToneTypeList].add(u"DTMF", 1);
    analog_[kToneTypeList].add(u"5Tone", 2);
    for (int i : {kAlarmTimeList, kTxTimeList, kRxTimeList})
        addNumbers(analog_[static_cast<size_t>(i)], 1, kSecondsMax);
    addTexts(analog_[kAnaSetList], {2634, 2635});
    ShowCBL_Channel(data, analog_[kAnaChannelList], 0, {}, 0);
    addTexts(analog_[kAnaCycleList], {2636});
    addNumbers(analog_[kAnaCycleList], 1, kCycleMax);

    addTexts(digital_[kDigiKindList], {2630, 2631, 30234, 30235});
    ShowCBL_Channel(data, digital_[kDigiChannelList], 1, {}, 0);
    addTexts(digital_[kCallTypeList], {20550, 20551, 20552});
    for (int i : {kDigiTimeList, kDigiTxTimeList, kDigiRxTimeList})
        addNumbers(digital_[static_cast<size_t>(i)], 1, kSecondsMax);
    addTexts(digital_[kDigiSetList], {2634, 2635});
    addTexts(digital_[kDigiCycleList], {2636});
    addNumbers(digital_[kDigiCycleList], 1, kCycleMax);

    addNumbers(lone_[kAloneTimeList], 1, kLoneWorkerSteps, LangText16(30230));
    addNumbers(lone_[kAloneProTimeList], 1, kLoneWorkerSteps, LangText16(30231));
    addTexts(lone_[kAloneAckList], {30232, 30233});
    addNumbers(manDownDelay_, 0, kManDownDelayMax);
}

// ShowAlertData: in this order, so each rule sees the values shown before it.
void AlarmSettings::show(const DataSet& data) {
    const AlertData& a = copy_;
    analog_[kAnaKindList].selectItem(a.AnaKind);
    analog_[kToneTypeList].selectItem(a.ToneType);
    analog_[kAlarmTimeList].selectItem(a.Time - 1);
    analog_[kTxTimeList].selectItem(a.Tx_Time - 1);
    analog_[kRxTimeList].selectItem(a.Rx_Time - 1);
    analog_[kAnaSetList].selectItem(a.Set);
    showChannel(analog_[kAnaChannelList], a.AnaChan);
    analog_[kAnaCycleList].selectItem(a.Cycle);
    digital_[kDigiKindList].selectItem(a.DigiKind);
    showChannel(digital_[kDigiChannelList], a.DigiChan);
    ring_ = a.AlertContact.Ring >= 0 && a.AlertContact.Ring < kRingChoices ? a.AlertContact.Ring : 0;
    digital_[kCallTypeList].selectItem(a.AlertContact.Call_Type);
    digital_[kDigiTimeList].selectItem(a.Digi_Time - 1);
    digital_[kDigiTxTimeList].selectItem(a.Digi_Tx_Time - 1);
    digital_[kDigiRxTimeList].selectItem(a.Digi_Rx_Time - 1);
    digital_[kDigiSetList].selectItem(a.Digi_Set);
    digital_[kDigiCycleList].selectItem(a.Digi_Cycle);
    lone_[kAloneTimeList].selectItem(a.AloneTime);
    lone_[kAloneProTimeList].selectItem(a.AloneProTime);
    lone_[kAloneAckList].selectItem(a.AloneAck);
    callCode_.set(windows::FormatBoxInt(a.AlertContact.Code));
    manDown_.value = data.Header.Option.FailAlarm > 0 ? 1 : 0;
    receiveAlarm_.value = a.DigiAlarmRevEn > 0 ? 1 : 0;
    manDownDelay_.selectItem(data.Header.Option.ManDownWait);
}

// The codes in use of the chosen tone type, with the code of the record as it was opened
// chosen; a code no longer in use shows as the first code in use (Tone_ID 0 is code 1, so
// there is no "none" to fall back on), and an empty list chooses nothing.
void AlarmSettings::showToneCodes() {
    windows::ChoiceModel& codes = analog_[kToneCodeList];
    codes.clear();
    const int32_t type = analog_[kToneTypeList].position;
    if (type == 1) AddDtmfCodeItems(*data_, codes);
    if (type == 2) Add5ToneCodeItems(*data_, codes);
    SetComboText(codes, windows::FormatBoxInt(copy_.Tone_ID + 1), {});
}

void AlarmSettings::showChannel(windows::ChoiceModel& list, int16_t channelIndex) {
    SetComboByTextData(list, GetChannelName(*data_, channelIndex), channelIndex + 1);
    list.changed();
}

void AlarmSettings::applyAnalogKindRule() {
    const bool timedAlarm = analog_[kAnaKindList].position == 0;
    analog_[kAlarmTimeList].enabled = timedAlarm;
    for (int i : {kToneTypeList, kToneCodeList, kTxTimeList, kRxTimeList})
        analog_[static_cast<size_t>(i)].enabled = !timedAlarm;
}

void AlarmSettings::store(DataSet& data) {
    AlertData& a = copy_;
    a.AnaKind = positionOf(analog_[kAnaKindList]);
    a.ToneType = positionOf(analog_[kToneTypeList]);
    a.Tone_ID = static_cast<int16_t>(NumberOr(analog_[kToneCodeList].text(), 1) - 1);
    a.Time = secondsOf(analog_[kAlarmTimeList]);
    a.Tx_Time = secondsOf(analog_[kTxTimeList]);
    a.Rx_Time = secondsOf(analog_[kRxTimeList]);
    a.Set = positionOf(analog_[kAnaSetList]);
    a.AnaChan = static_cast<int16_t>(analog_[kAnaChannelList].data(1) - 1);
    a.Cycle = positionOf(analog_[kAnaCycleList]);
    a.DigiKind = positionOf(digital_[kDigiKindList]);
    a.DigiChan = static_cast<int16_t>(digital_[kDigiChannelList].data(1) - 1);
    a.AlertContact.Ring = ring_;
    a.AlertContact.Call_Type = positionOf(digital_[kCallTypeList]);
    a.AloneTime = positionOf(lone_[kAloneTimeList]);
    a.AloneProTime = positionOf(lone_[kAloneProTimeList]);
    a.AloneAck = positionOf(lone_[kAloneAckList]);
    a.Digi_Time = secondsOf(digital_[kDigiTimeList]);
    a.Digi_Tx_Time = secondsOf(digital_[kDigiTxTimeList]);
    a.Digi_Rx_Time = secondsOf(digital_[kDigiRxTimeList]);
    a.Digi_Set = positionOf(digital_[kDigiSetList]);
    a.Digi_Cycle = positionOf(digital_[kDigiCycleList]);
    // A number that is no 32-bit whole number stores 0, like an empty box.
    a.AlertContact.Code = NumberOr(callCode_.text, 0);
    // The name, city and four messages are held as read (RTrimNul) and no control edits them,
    // so their fields keep every byte.
    data.Header.Option.FailAlarm = manDown_.checked() ? 1 : 0;
    a.DigiAlarmRevEn = receiveAlarm_.checked() ? 1 : 0;
    data.Header.Option.ManDownWait = static_cast<uint8_t>(manDownDelay_.position);
    data.Header.Alert = a;
}

}  // namespace vesparin::special
