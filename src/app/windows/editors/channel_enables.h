#pragma once
// Which channel settings apply: the enable matrix of channel type, optional signalling and
// encryption, the squelch conditions a channel's tones and signalling allow, the busy-lock
// choices of the channel type, the tone lists of the tone types and the APRS rule. These
// rules change what is offered and enabled; writing the values back is the editor's.
#include <cstdint>

#include "app/windows/editors/channel_controls.h"

namespace vesparin::windows {

// Enables and disables by channel type (0 analog, 1 digital, 2 and 3 mixed). encryptType is
// the general setting: 0 the 32 encryption codes with their type, else the key list. Mixed
// types switch optional signalling off (its list shows position 0); then the busy-lock list is
// rebuilt for the type.
void SetChannelCtrlByType(ChannelControls& controls, int16_t channelType, int16_t encryptType);

// Enables the code list of the signalling type (1 DTMF, 2 2-tone, 3 5-tone) and disables the
// other two.
void SetOptSignalCtrl(ChannelControls& controls, int32_t signallingType);

// The encryption rule alone: codes and their type, or the key list.
void SetEncryptionCtrl(ChannelControls& controls, int16_t encryptType);

// Rebuilds the squelch list: the first condition always; with a tone (the transmit tone type
// when reversed, else the receive one) and signalling all five, with a tone only condition 1,
// with signalling only condition 2. Each item keeps its condition as data; the list shows the
// condition currentCondition when it is offered, else its first item.
void InitSQLCONList(ChoiceModel& squelch, int32_t currentCondition, bool reverse, int32_t rxToneType,
                    int32_t txToneType, int32_t signallingType);

// Rebuilds the busy-lock list and its label for the channel type, keeping the position shown
// (the first item when the new list is shorter).
void InitRepLockList(ChannelControls& controls, int16_t channelType);

// Shows the CTCSS or DCS list of each tone type, none for tone type 0.
void ShowToneCombos(ChannelControls& controls, int32_t rxToneType, int32_t txToneType);

// The APRS report type decides which APRS PTT mode and report channel apply.
void SetAprsCtrl(ChannelControls& controls, int32_t reportType);

// The rules applied once per load: the APRS receive switch and lists shown only with the
// channel APRS feature, the TDMA-adaptive switch only in the Chinese edition, the controls
// that are never shown, and the encryption controls (all off for an analog channel).
void ApplyLoadVisibility(ChannelControls& controls, bool channelAprs, bool chineseEdition, int16_t encryptType);

}  // namespace vesparin::windows
