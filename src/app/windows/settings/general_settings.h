#pragma once
// The rules of the general settings dialog over copies of the general settings records:
// what each option list and text box shows when the dialog opens, what a choice or a left
// box does to the copies and to the other controls, which controls are seen and enabled,
// and what OK stores. Opening and Cancel change nothing; OK stores everything at once,
// the FM channels that the chosen FM band leaves outside included.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "app/windows/common/choice_model.h"
#include "app/windows/common/text_field_model.h"
#include "app/windows/settings/option_catalogue.h"
#include "app/windows/settings/option_lists.h"
#include "model/identity/model_identity.h"
#include "model/maint/widgets/combo_model.h"

namespace vesparin {
class DataSet;
}

namespace vesparin::settings {

inline constexpr int kPowerOnBoxCount = 28;  // two lines of 14
inline constexpr int kPowerOnLineLength = 14;
inline constexpr int kLimitBoxCount = 12;    // 0..3 VFO scan, 4..11 auto repeater
inline constexpr int kToneCount = 3;
inline constexpr int kToneSteps = 5;
inline constexpr int kToneBoxCount = kToneCount * kToneSteps;  // tone t, step s at 5t + s

// The pages the text boxes take input on.
inline constexpr int kPagePowerOn = 8;
inline constexpr int kPageTones = 9;
inline constexpr int kPageGps = 11;
inline constexpr int kPageVfoScan = 12;
inline constexpr int kPageAutoRepeater = 13;

// What the dialog reads besides the data set.
struct GeneralSettingsEnvironment {
    std::span<const uint8_t> extFlags;
    bool chineseEdition = false;
};

class GeneralSettings {
public:
    GeneralSettings() = default;
    // The models' rules point back at this object.
    GeneralSettings(const GeneralSettings&) = delete;
    GeneralSettings& operator=(const GeneralSettings&) = delete;

    // Form_Load: the copies of the working records, every list filled and shown, nothing
    // written back.
    void load(const DataSet& data, const ModelIdentityData& identity, const GeneralSettingsEnvironment& env);

    // Option lists; a pick (select) stores it into the copies and acts on the other lists.
    windows::ChoiceModel& list(int k) { return lists_[static_cast<size_t>(k)]; }
    const windows::ChoiceModel& list(int k) const { return lists_[static_cast<size_t>(k)]; }
    bool listVisible(int k) const { return list(k).visible; }
    bool listEnabled(int k) const { return list(k).enabled; }
    void choose(int k, int position) { list(k).select(position); }

    // The Bluetooth frame of page 1 and the GPS example text follow the extended functions.
    bool bluetoothFrameVisible() const;
    bool gpsTextVisible() const;

    // The page shown; the text boxes take input only on their own page.
    void showPage(int page);
    int page() const { return page_; }
    bool toneFramesEnabled() const { return page_ == kPageTones; }
    bool limitBoxEnabled(int i) const { return page_ == (i < 4 ? kPageVfoScan : kPageAutoRepeater); }

    // Text boxes, with their filters and leave checks.
    windows::TextFieldModel& powerOnBox(int i) { return powerOn_[static_cast<size_t>(i)]; }
    // A printable key typed into power-on box i: true when the focus moves on (NextPowerOnBox).
    bool typePowerOnKey(int i, char16_t key);
    windows::TextFieldModel& password() { return password_; }
    windows::TextFieldModel& limitBox(int i) { return limits_[static_cast<size_t>(i)]; }
    windows::TextFieldModel& toneFrequencyBox(int i) { return toneFreq_[static_cast<size_t>(i)]; }
    windows::TextFieldModel& toneDurationBox(int i) { return toneTime_[static_cast<size_t>(i)]; }
    windows::TextFieldModel& gpsText() { return gpsText_; }
    windows::TextFieldModel& aprsFrequency() { return aprsText_; }
    void leaveLimitBox(int i);
    void leaveToneFrequencyBox(int i);
    void leaveToneDurationBox(int i);

    // Every tone box checked, then all steps into the copy of the prompt tones.
    void StoreToneBoxes();
    // The five steps of tone t after StoreToneBoxes, played through the tone sink.
    void previewTone(int tone);

    // OK: every shown choice and text into the copies, then the copies into the data set;
    // a changed FM band sets the FM limits and moves the FM channels it leaves outside.
    void store(DataSet& data, ModelIdentityData& identity);

    const EditCopies& edit() const { return edit_; }

private:
    void setUpModels();
    void ApplyFeatureVisibility();
    void applyPageEnables();
    void show(const CatalogueRow& row);
    void changed(int k);
    void storeRow(const CatalogueRow& row);
    void sideEffects(int k, int position);
    void ApplyDisplayModeRule(int displayModeIndex);
    void ApplyStartChannelRule();
    void refillZoneChannels(int channelList, int zoneList);
    void showTextBoxes(const DataSet& data);
    void setLimitValue(int i, double mhz);
    void orderPair(int first);
    void applyFmBand(DataSet& data, ModelIdentityData& identity) const;

    const DataSet* data_ = nullptr;
    ModelIdentityData identity_;
    GeneralSettingsEnvironment env_;
    EditCopies edit_;
    uint8_t storedFmBand_ = 0;
    bool loading_ = false;
    int page_ = 0;
    std::array<windows::ChoiceModel, kOptionListCount> lists_;
    std::array<windows::TextFieldModel, kPowerOnBoxCount> powerOn_;
    windows::TextFieldModel password_;
    std::array<windows::TextFieldModel, kLimitBoxCount> limits_;
    std::array<windows::TextFieldModel, kToneBoxCount> toneFreq_;
    std::array<windows::TextFieldModel, kToneBoxCount> toneTime_;
    windows::TextFieldModel gpsText_;
    windows::TextFieldModel aprsText_;
};

}  // namespace vesparin::settings
