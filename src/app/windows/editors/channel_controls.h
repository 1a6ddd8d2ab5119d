#pragma once
// The controls of the channel editor as plain models: the 29 choice lists, the four tone
// lists, the 13 switches, the five text boxes, and their enabled and visible states. The view
// binds one widget to each element by its index.
#include <array>
#include <cstdint>
#include <string>

#include "app/windows/common/choice_model.h"
#include "app/windows/common/text_field_model.h"

namespace vesparin::windows {

inline constexpr int kChannelChoiceCount = 29;  // the choice lists, by element index
inline constexpr int kChannelToneListCount = 4;  // receive CTCSS, transmit CTCSS, receive DCS, transmit DCS
inline constexpr int kChannelSwitchCount = 13;

// Element indexes of the choice lists the rules name.
enum ChannelChoice : int {
    kChoiceType = 0,
    kChoicePower = 1,
    kChoiceBandwidth = 2,
    kChoiceRxToneType = 3,
    kChoiceTxToneType = 4,
    kChoiceUnused = 5,
    kChoiceRadioId = 6,
    kChoiceBusyLock = 7,
    kChoiceSquelch = 8,
    kChoiceSignalling = 9,
    kChoiceDtmfCode = 10,
    kChoice2ToneCode = 11,
    kChoice5ToneCode = 12,
    kChoicePttId = 13,
    kChoiceColourCode = 14,
    kChoiceSlot = 15,
    kChoiceScanList = 16,
    kChoiceGroupList = 17,
    kChoiceEncryptionCode = 18,
    kChoiceEncryptionKey = 19,
    kChoice2ToneDecode = 20,
    kChoiceAnalogAprsPtt = 21,
    kChoiceDigitalAprsPtt = 22,
    kChoiceAprsReportType = 23,
    kChoiceAprsChannel = 24,
    kChoiceRoamZone = 25,
    kChoiceRoamRestriction = 26,
    kChoiceSimplexTdma = 27,
    kChoiceEncryptionType = 28,
};

enum ChannelToneList : int { kToneRxCtcss = 0, kToneTxCtcss = 1, kToneRxDcs = 2, kToneTxDcs = 3 };

enum ChannelSwitch : int {
    kSwitchTxProhibit = 0,
    kSwitchReverse = 1,
    kSwitchTdma = 2,
    kSwitchTdmaAdaptive = 3,
    kSwitchDigitalAprsRx = 4,
    kSwitchUnused = 5,
    kSwitchCallConfirm = 6,
    kSwitchTalkaround = 7,
    kSwitchLoneWorker = 8,
    kSwitchRanging = 9,
    kSwitchSimplex = 10,
    kSwitchMessageConfirm = 11,
    kSwitchRecordOnly = 12,
};

// The labels and captions beside the lists and switches.
struct ChannelControls {
    std::array<ChoiceModel, kChannelChoiceCount> choice;
    std::array<std::u16string, kChannelChoiceCount> label;
    std::array<ChoiceModel, kChannelToneListCount> tone;
    std::array<CheckModel, kChannelSwitchCount> check;
    std::array<std::u16string, kChannelSwitchCount> checkCaption;
    TextFieldModel rxFrequency;   // MHz
    TextFieldModel txFrequency;   // MHz
    TextFieldModel correction;    // Hz
    TextFieldModel customTone;    // Hz, one decimal
    TextFieldModel name;
    bool contactEnabled = true;
    bool settingsEnabled = true;  // the frame around every setting control
};

// Chooses the entry with that text, or the first entry (none when the list is empty); runs
// the list's rule as a user's pick does.
void SelectChoiceText(ChoiceModel& choice, std::u16string_view text);

}  // namespace vesparin::windows
