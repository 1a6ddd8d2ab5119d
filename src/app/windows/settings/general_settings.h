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
inline constexpr int kPageBluetooth = 1;

// What the dialog reads besides the data set.
struct GeneralSettingsEnvironment {
    std::span<const uint8_t> extFlags;
    bool chineseEdition = false;
};

class GeneralSettings {
public:
    // Form_Load: the copies of the working records, every list filled and shown, nothing
    // written back.
    void load(const DataSet& data, const ModelIdentityData& identity, const GeneralSettingsEnvironment& env);

    // Option lists.
    const ComboModel& list(int k) const { return lists_[static_cast<size_t>(k)]; }
    bool listVisible(int k) const;
    bool listEnabled(int k) const { return enabled_[static_cast<size_t>(k)]; }
    // The user (or the dialog itself) chooses entry position of list k.
    void choose(int k, int position);

    // The Bluetooth frame of page 1 and the GPS example text follow the extended functions.
    bool bluetoothFrameVisible() const;
    bool gpsTextVisible() const;

    // The page shown; the text boxes take input only on their own page.
    void showPage(int page);
    int page() const { return page_; }
    bool powerOnBoxesEnabled() const { return page_ == kPagePowerOn; }
    bool toneFramesEnabled() const { return page_ == kPageTones; }
    bool gpsTextEnabled() const { return page_ == kPageGps; }
    bool limitBoxEnabled(int i) const { return page_ == (i < 4 ? kPageVfoScan : kPageAutoRepeater); }

    // Text boxes. The views hand over what the user typed; the leave checks correct it.
    const std::u16string& powerOnBox(int i) const { return powerOn_[static_cast<size_t>(i)]; }
    void setPowerOnBox(int i, std::u16string_view text);
    // A key typed into power-on box i: true when the focus moves on (NextPowerOnBox).
    bool typePowerOnKey(int i, char16_t key);
    const std::u16string& password() const { return password_; }
    void setPassword(std::u16string_view text) { password_ = text; }
    const std::u16string& limitBox(int i) const { return limits_[static_cast<size_t>(i)]; }
    void setLimitBox(int i, std::u16string_view text) { limits_[static_cast<size_t>(i)] = text; }
    void leaveLimitBox(int i);
    const std::u16string& toneFrequencyBox(int i) const { return toneFreq_[static_cast<size_t>(i)]; }
    const std::u16string& toneDurationBox(int i) const { return toneTime_[static_cast<size_t>(i)]; }
    void setToneFrequencyBox(int i, std::u16string_view text) { toneFreq_[static_cast<size_t>(i)] = text; }
    void setToneDurationBox(int i, std::u16string_view text) { toneTime_[static_cast<size_t>(i)] = text; }
    void leaveToneFrequencyBox(int i);
    void leaveToneDurationBox(int i);
    const std::u16string& gpsText() const { return gpsText_; }
    void setGpsText(std::u16string_view text) { gpsText_ = text; }
    const std::u16string& aprsFrequencyText() const { return aprsText_; }

    // Every tone box checked, then all steps into the copy of the prompt tones.
    void StoreToneBoxes();
    // The five steps of tone t after StoreToneBoxes, played through the tone sink.
    void previewTone(int tone);

    // OK: every shown choice and text into the copies, then the copies into the data set;
    // a changed FM band sets the FM limits and moves the FM channels it leaves outside.
    void store(DataSet& data, ModelIdentityData& identity);

    const EditCopies& edit() const { return edit_; }

private:
    void show(const CatalogueRow& row);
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
    std::array<ComboModel, kOptionListCount> lists_;
    std::array<bool, kOptionListCount> enabled_{};
    ComboModel keyCatalogue_;
    std::array<std::u16string, kPowerOnBoxCount> powerOn_;
    std::u16string password_;
    std::array<std::u16string, kLimitBoxCount> limits_;
    std::array<std::u16string, kToneBoxCount> toneFreq_;
    std::array<std::u16string, kToneBoxCount> toneTime_;
    std::u16string gpsText_;
    std::u16string aprsText_;
};

}  // namespace vesparin::settings
