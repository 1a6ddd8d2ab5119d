#pragma once
// The rules of the alarm dialog over a copy of the alarm record: the analog and digital
// emergency alarm, the lone-worker timers, and the man-down switch and delay of the general
// settings. Opening and Cancel change nothing; OK stores every list, box and check at once.
// Nothing is refused: a stored value that no entry shows is shown as entry 0 and stored as
// that entry's value.
#include <array>
#include <cstdint>
#include <string>

#include "app/windows/common/choice_model.h"
#include "app/windows/common/text_field_model.h"
#include "model/alarm_onekey_aprs_records.h"

namespace vesparin {
class DataSet;
}

namespace vesparin::special {

// The lists of the analog alarm group, by their control index.
enum AnalogList : int {
    kAnaKindList = 0,
    kToneTypeList = 1,
    kToneCodeList = 2,
    kAlarmTimeList = 3,
    kTxTimeList = 4,
    kRxTimeList = 5,
    kAnaSetList = 6,
    kAnaChannelList = 7,
    kAnaCycleList = 8,
    kAnalogListCount = 9,
};
// The lists of the digital alarm group; index 2 holds no list.
enum DigitalList : int {
    kDigiKindList = 0,
    kDigiChannelList = 1,
    kCallTypeList = 3,
    kDigiTimeList = 4,
    kDigiTxTimeList = 5,
    kDigiRxTimeList = 6,
    kDigiSetList = 7,
    kDigiCycleList = 8,
    kDigitalListCount = 9,
};
enum LoneWorkerList : int {
    kAloneTimeList = 0,
    kAloneProTimeList = 1,
    kAloneAckList = 2,
    kLoneWorkerListCount = 3,
};

// The captions of the man-down switch and delay (section "OTHER"): their own texts, not the
// ones of the general settings' reserved controls.
inline constexpr int kManDownCaptionText = 30251;
inline constexpr int kManDownDelayLabelText = 30252;

// The box of the call number holds at most this many characters.
inline constexpr int kCallCodeChars = 8;

class AlarmSettings {
public:
    AlarmSettings();
    // The models' rules point back at this object.
    AlarmSettings(const AlarmSettings&) = delete;
    AlarmSettings& operator=(const AlarmSettings&) = delete;

    // Form_Load: every list filled, the copy of the alarm record taken and shown with the
    // man-down switch and delay of the general settings.
    void load(const DataSet& data);

    windows::ChoiceModel& analog(int i) { return analog_[static_cast<size_t>(i)]; }
    windows::ChoiceModel& digital(int i) { return digital_[static_cast<size_t>(i)]; }
    windows::ChoiceModel& loneWorker(int i) { return lone_[static_cast<size_t>(i)]; }
    windows::ChoiceModel& manDownDelay() { return manDownDelay_; }
    windows::TextFieldModel& callCode() { return callCode_; }
    windows::CheckModel& manDown() { return manDown_; }
    windows::CheckModel& receiveAlarm() { return receiveAlarm_; }

    // The ring choice of the call target, which no control shows.
    int16_t ring() const { return ring_; }
    const AlertData& copy() const { return copy_; }

    // OK: the man-down settings into the general settings, then the whole copy over the
    // alarm record.
    void store(DataSet& data);

private:
    void fillLists(const DataSet& data);
    void show(const DataSet& data);
    void showToneCodes();
    void showChannel(windows::ChoiceModel& list, int16_t channelIndex);
    void applyAnalogKindRule();

    const DataSet* data_ = nullptr;
    AlertData copy_{};
    int16_t ring_ = 0;
    std::array<windows::ChoiceModel, kAnalogListCount> analog_;
    std::array<windows::ChoiceModel, kDigitalListCount> digital_;
    std::array<windows::ChoiceModel, kLoneWorkerListCount> lone_;
    windows::ChoiceModel manDownDelay_;
    windows::TextFieldModel callCode_;
    windows::CheckModel manDown_;
    windows::CheckModel receiveAlarm_;
};

}  // namespace vesparin::special
