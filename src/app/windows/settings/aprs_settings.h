#pragma once
// The rules of the APRS dialog over the APRS record: the analog beacon, the intervals, the
// fixed location beacon with its position (AprsPosition), and the digital report table.
// Opening and Cancel change nothing; OK repairs the boxes, refuses an empty target ID or a
// typed transmit frequency outside every transmit band, and otherwise stores the record field
// by field, leaving the fields the dialog does not show as they were. Texts are stored as the
// boxes hold them: the boxes' filters act on what is typed, not on what was read.
//
// Controls keep the numbers of the dialog: list(j) is ComboBox1(j), box(i) TextBox1(i),
// reportChannel(r) ComboBox2(r), reportSlot(r) ComboBox3(r).
#include <array>
#include <cstdint>
#include <span>

#include "app/windows/common/choice_model.h"
#include "app/windows/common/store_result.h"
#include "app/windows/common/text_field_model.h"
#include "app/windows/settings/aprs_position.h"
#include "model/identity/model_identity.h"

namespace vesparin {
class DataSet;
}

namespace vesparin::settings {

inline constexpr int kAprsListCount = 26;  // ComboBox1(0..25); 0 and 19 to 21 are not used
inline constexpr int kAprsBoxCount = 12;   // TextBox1(0..11)
inline constexpr int kAprsReportRows = 8;

// The lists and boxes the dialog has (position group included).
bool IsAprsList(int j);
// Label texts (section "OTHER") of ComboBox1(j) and TextBox1(i).
int AprsListLabelText(int j);
int AprsBoxLabelText(int i);

inline constexpr int kAprsFrequencyBox = 0;
inline constexpr int kAprsTargetIdBox = 11;
inline constexpr int kAprsFixedBeaconList = 8;
inline constexpr int kAprsCallTypeList = 22;
inline constexpr int kAprsHiddenBusyList = 25;
inline constexpr int kTextTargetIdMissing = 99130;

class AprsSettings {
public:
    AprsSettings();
    AprsSettings(const AprsSettings&) = delete;
    AprsSettings& operator=(const AprsSettings&) = delete;

    // The opening sequence: lists filled, the record shown, the GPS rule (extFlags byte 5
    // off: the fixed location beacon shows On and cannot be changed). Nothing is written.
    void load(const DataSet& data, const ModelIdentityData& identity, std::span<const uint8_t> extFlags);

    windows::ChoiceModel& list(int j);
    windows::TextFieldModel& box(int i);
    windows::ChoiceModel& reportChannel(int row) { return reportChannels_.at(static_cast<size_t>(row)); }
    windows::ChoiceModel& reportSlot(int row) { return reportSlots_.at(static_cast<size_t>(row)); }
    AprsPosition& position() { return position_; }
    // The whole position group takes input only while the fixed location beacon is on.
    bool positionGroupEnabled() const { return positionGroupEnabled_; }
    double lastAcceptedFrequency() const { return lastFrequency_; }

    // OK: the leave rules of the frequency, minutes and target ID boxes; a refusal is shown
    // through the notifier (once) and names the box to focus; else everything is stored.
    windows::StoreResult ok(DataSet& data);

private:
    void setUpModels();
    void fillLists(const DataSet& data);
    void show(const DataSet& data);
    void leaveFrequency();
    void leaveTargetId();
    void callTypeChanged();
    bool frequencyRefused() const;
    std::u16string storedText(int i) const;
    void store(DataSet& data);

    ModelIdentityData identity_;
    bool gpsOn_ = true;
    bool loading_ = false;
    bool positionGroupEnabled_ = true;
    double lastFrequency_ = 0;
    // The frequency box's out-of-band warning was shown for its present text.
    bool frequencyWarned_ = false;
    // The user typed into the frequency box since it was shown.
    bool frequencyEdited_ = false;
    std::array<windows::ChoiceModel, kAprsListCount> lists_;
    std::array<windows::TextFieldModel, kAprsBoxCount> boxes_;
    std::array<windows::ChoiceModel, kAprsReportRows> reportChannels_;
    std::array<windows::ChoiceModel, kAprsReportRows> reportSlots_;
    AprsPosition position_;
};

}  // namespace vesparin::settings
