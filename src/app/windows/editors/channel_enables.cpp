/*
 * Sets the enabled and visible flags of the channel controls and rebuilds the two lists whose
 * items depend on other settings, squelch and busy lock. The functions keep no state of their own:
 * they work on the controls and values passed in, though two of them also read a list's shown
 * position. So the type and signalling lists must show the channel's values before
 * SetChannelCtrlByType and ApplyLoadVisibility run. SetChannelCtrlByType combines the signalling,
 * encryption and busy-lock rules, while the tone, APRS and squelch rules are called separately.
 */
#include "app/windows/editors/channel_enables.h"

#include <initializer_list>

#include "app/windows/editors/channel_lists.h"
#include "model/maint/render/value_text.h"

namespace vesparin::windows {
namespace {

void setChoices(ChannelControls& c, std::initializer_list<int> indexes, bool enabled) {
    for (int k : indexes) c.choice[static_cast<size_t>(k)].enabled = enabled;
}

void setSwitches(ChannelControls& c, std::initializer_list<int> indexes, bool enabled) {
    for (int k : indexes) c.check[static_cast<size_t>(k)].enabled = enabled;
}

void setToneLists(ChannelControls& c, bool enabled) {
    for (ChoiceModel& t : c.tone) t.enabled = enabled;
    c.customTone.enabled = enabled;
}

}  // namespace

// Type 0, no signalling, matches none of the three tests and so disables all three code lists.
void SetOptSignalCtrl(ChannelControls& c, int32_t signallingType) {
    c.choice[kChoiceDtmfCode].enabled = signallingType == 1;
    c.choice[kChoice2ToneCode].enabled = signallingType == 2;
    c.choice[kChoice5ToneCode].enabled = signallingType == 3;
}

void SetEncryptionCtrl(ChannelControls& c, int16_t encryptType) {
    const bool codes = encryptType == 0;
    setChoices(c, {kChoiceEncryptionCode, kChoiceEncryptionType}, codes);
    setChoices(c, {kChoiceEncryptionKey}, !codes);
}

void SetChannelCtrlByType(ChannelControls& c, int16_t type, int16_t encryptType) {
    // Enabling comes first and the switch below then takes away what the type lacks. Without this,
    // a change from digital to analog would leave the tone lists disabled.
    setChoices(c, {kChoiceRxToneType, kChoiceTxToneType, kChoiceRadioId, kChoiceSquelch, kChoiceSignalling}, true);
    setToneLists(c, true);
    c.contactEnabled = true;
    setSwitches(c, {kSwitchDigitalAprsRx}, true);
    // Uses the position shown in the signalling list, so a code list comes back only if its
    // signalling type is still selected.
    SetOptSignalCtrl(c, c.choice[kChoiceSignalling].position);
    setChoices(c, {kChoicePttId, kChoiceColourCode, kChoiceSlot, kChoiceGroupList, kChoiceEncryptionCode,
                   kChoiceSimplexTdma, kChoice2ToneDecode},
               true);
    setSwitches(c, {1, 2, 3, 4, 5, 6, 7, kSwitchRanging, kSwitchMessageConfirm}, true);

    switch (type) {
        case 0:
            c.contactEnabled = false;
            setChoices(c, {kChoiceRadioId, kChoiceColourCode, kChoiceSlot, kChoiceGroupList, kChoiceEncryptionCode,
                           kChoiceSimplexTdma, kChoiceEncryptionKey, kChoiceEncryptionType},
                       false);
            setSwitches(c, {kSwitchDigitalAprsRx, kSwitchRanging, kSwitchCallConfirm, kSwitchMessageConfirm,
                            kSwitchTdma, kSwitchTdmaAdaptive},
                        false);
            break;
        case 1:
            setChoices(c, {kChoiceRxToneType, kChoiceTxToneType, kChoiceSquelch, kChoiceSignalling, kChoiceDtmfCode,
                           kChoice2ToneCode, kChoice5ToneCode, kChoicePttId, kChoice2ToneDecode},
                       false);
            setToneLists(c, false);
            setSwitches(c, {kSwitchReverse}, false);
            SetEncryptionCtrl(c, encryptType);
            break;
        case 2:
        case 3:
            setChoices(c, {kChoiceSignalling, kChoiceDtmfCode, kChoice2ToneCode, kChoice5ToneCode, kChoicePttId,
                           kChoice2ToneDecode},
                       false);
            c.choice[kChoiceSignalling].selectItem(0);
            // Type 3 differs from type 2 here by losing the reverse switch; its odd number also
            // gives it the other busy-lock list below.
            if (type == 3) setSwitches(c, {kSwitchReverse}, false);
            SetEncryptionCtrl(c, encryptType);
            break;
        default: break;
    }
    InitRepLockList(c, type);
}

// Positions and conditions can differ, which is why each item carries its condition as data. With
// signalling but no tone the list holds conditions 0 and 2, so position 1 means condition 2. With
// reverse set, receive tone type 0 and transmit tone type 1, the transmit tone counts and
// condition 1 is offered.
void InitSQLCONList(ChoiceModel& squelch, int32_t current, bool reverse, int32_t rxToneType, int32_t txToneType,
                    int32_t signallingType) {
    const auto texts = SquelchConditionTexts();
    squelch.clear();
    auto add = [&](int condition) { squelch.add(texts[static_cast<size_t>(condition)], condition); };
    add(0);
    const bool tone = (reverse ? txToneType : rxToneType) != 0;
    const bool signalling = signallingType > 0;
    if (tone && signalling)
        for (int condition = 1; condition < kSquelchConditionCount; ++condition) add(condition);
    else if (tone)
        add(1);
    else if (signalling)
        add(2);
    squelch.selectByData(current);
}

void InitRepLockList(ChannelControls& c, int16_t type) {
    ChoiceModel& busy = c.choice[kChoiceBusyLock];
    // Read before the fill, which clears the list. What is kept is the position, not the meaning:
    // position 1 names a different text in the odd and even lists.
    const int32_t shown = busy.position;
    FillBusyLockItems(busy, type);
    c.label[kChoiceBusyLock] = LangText16(type % 2 != 0 ? kTextBusyLockOddLabel : kTextBusyLockLabel);
    if (shown >= 0) busy.selectItem(shown);
}

// Changes visibility only; whether the lists are enabled is decided by the channel type.
void ShowToneCombos(ChannelControls& c, int32_t rxToneType, int32_t txToneType) {
    c.tone[kToneRxCtcss].visible = rxToneType == 1;
    c.tone[kToneRxDcs].visible = rxToneType == 2;
    c.tone[kToneTxCtcss].visible = txToneType == 1;
    c.tone[kToneTxDcs].visible = txToneType == 2;
}

// Report type 0 disables all three. SetChannelCtrlByType leaves these lists alone, so the two
// rules can run in either order.
void SetAprsCtrl(ChannelControls& c, int32_t reportType) {
    c.choice[kChoiceAnalogAprsPtt].enabled = reportType == 1;
    c.choice[kChoiceDigitalAprsPtt].enabled = reportType == 2;
    c.choice[kChoiceAprsChannel].enabled = reportType == 2;
}

void ApplyLoadVisibility(ChannelControls& c, bool channelAprs, bool chineseEdition, int16_t encryptType) {
    c.check[kSwitchDigitalAprsRx].visible = channelAprs;
    for (int k : {kChoiceAnalogAprsPtt, kChoiceDigitalAprsPtt, kChoiceAprsReportType, kChoiceAprsChannel})
        c.choice[static_cast<size_t>(k)].visible = channelAprs;
    c.check[kSwitchTdmaAdaptive].visible = chineseEdition;
    c.choice[kChoiceUnused].visible = false;
    c.choice[kChoiceRoamZone].visible = false;
    for (int k : {kSwitchTdma, kSwitchUnused, kSwitchSimplex}) c.check[static_cast<size_t>(k)].visible = false;

    // An analog channel has neither codes nor keys, whatever the general setting says;
    // SetEncryptionCtrl would always enable one of the two groups.
    if (c.choice[kChoiceType].position == 0)
        setChoices(c, {kChoiceEncryptionCode, kChoiceEncryptionType, kChoiceEncryptionKey}, false);
    else
        SetEncryptionCtrl(c, encryptType);
}

}  // namespace vesparin::windows
