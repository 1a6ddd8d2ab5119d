/*
 * Fills the channel editor's lists from language texts, number ranges and entries of the data set,
 * and sets the labels and captions. FillChannelLists empties every choice list and then lets small
 * helpers append to them, so the clearing has to come first. Lists made of plain texts are
 * identified by position, while lists that skip entries or start at 1 carry a number as item data.
 * FillBusyLockItems clears its own list because it also runs again whenever the channel type rules
 * are applied.
 */
#include "app/windows/editors/channel_lists.h"

#include <string>

#include "model/dataset.h"
#include "model/maint/fillers/list_fillers.h"
#include "model/maint/render/value_text.h"
#include "model/maint/values/ctcss_table.h"
#include "model/utf16.h"

namespace vesparin::windows {
namespace {

constexpr int kTextOff = 20050;
constexpr int kTextCustomTone = 20002;
// Three octal digits give 8 x 8 x 8 codes.
constexpr int kDcsCodes = 512;

// A list of consecutive language texts.
struct TextList {
    int choice;
    int firstText;
    int count;
};

// An item's position is its distance from the first text: position 2 of the type list is text
// 20055.
const TextList kTextLists[] = {
    {kChoiceType, 20053, 4},          {kChoicePower, 20057, 4},         {kChoiceBandwidth, 20061, 2},
    {kChoiceSlot, 20077, 2},          {kChoiceAnalogAprsPtt, 29980, 3}, {kChoiceRoamRestriction, 299978, 2},
    {kChoiceSimplexTdma, 2999710, 3}, {kChoiceEncryptionType, 20086, 2},
};

// Lists that begin with the "off" text and go on with consecutive texts.
const TextList kOffFirstLists[] = {
    {kChoiceRxToneType, 20079, 2},
    {kChoiceTxToneType, 20079, 2},
    {kChoiceSignalling, 20063, 3},
    {kChoicePttId, 20073, 3},
};

std::u16string number(int32_t n) { return utf8ToUtf16(std::to_string(n)); }

void addTexts(ComboModel& list, int firstText, int count) {
    for (int i = 0; i < count; ++i) list.add(LangText16(firstText + i));
}

// Both ends are included, and each item keeps its number as data. In a list from 1 to 8, position
// 0 carries 1.
void addNumbers(ComboModel& list, int first, int last) {
    for (int n = first; n <= last; ++n) list.add(number(n), n);
}

// The roaming restriction, the simplex TDMA mode and the encryption key are labelled with the
// texts that head their columns in the channel list files, so that label and header always
// say the same (the key's own number heads the encryption type's column there).
constexpr int kTextRoamRestriction = 20157;
constexpr int kTextTdmaSetting = 20156;
constexpr int kTextEncryptionKey = 20045;

// The three exceptions are tested before the general rule. Labels run from 20020 to 20039 for
// choices 0 to 19 and continue at 20150 for choice 20, because 20040 already begins the switch
// captions.
int choiceLabelText(int k) {
    if (k == kChoiceRoamRestriction) return kTextRoamRestriction;
    if (k == kChoiceSimplexTdma) return kTextTdmaSetting;
    if (k == kChoiceEncryptionKey) return kTextEncryptionKey;
    return k < 20 ? 20020 + k : 20150 + (k - 20);
}
// Switch 9 has text 20049 and switch 10 has text 19900.
int switchCaptionText(int k) { return k < 10 ? 20040 + k : 19890 + k; }

// Writes the low nine bits as three octal digits, three bits each. Code 19 is octal 023 and gives
// D023N, or D023I when inverted.
std::u16string dcsText(int code, bool inverted) {
    static const char16_t digits[] = u"01234567";
    std::u16string t = u"D";
    t += digits[(code >> 6) & 7];
    t += digits[(code >> 3) & 7];
    t += digits[code & 7];
    t += inverted ? u'I' : u'N';
    return t;
}

void fillToneLists(ChannelControls& c) {
    for (int k : {kToneRxCtcss, kToneTxCtcss}) {
        ComboModel& list = c.tone[static_cast<size_t>(k)];
        list.clear();
        for (std::u16string_view tone : CTCSSToneText()) list.add(tone);
        // The custom tone is the last item, so its position equals the number of tones in the
        // table.
        list.add(LangText16(kTextCustomTone));
    }
    for (int k : {kToneRxDcs, kToneTxDcs}) {
        ComboModel& list = c.tone[static_cast<size_t>(k)];
        list.clear();
        // All normal codes come first, then all inverted ones, so a position is the code plus 512
        // if inverted: D023N is at 19 and D023I at 531.
        for (bool inverted : {false, true})
            for (int code = 0; code < kDcsCodes; ++code) list.add(dcsText(code, inverted));
    }
}

// The key list offers the used key entries by their ID; each item keeps its entry number,
// so two entries with one ID stay two choices.
void fillKeyList(const DataSet& data, ComboModel& list) {
    // Data 0 stands for off, so entries are numbered from 1. If the fifth entry has ID 7, the item
    // reads 7 and carries 5.
    list.add(LangText16(kTextOff), 0);
    for (int i = 0; i < kEncryptKeyCount; ++i) {
        const uint8_t id = data.EncryptKeys[static_cast<size_t>(i)].Key_ID;
        if (id != 0) list.add(number(id), i + 1);
    }
}

// Unused entries are left out, so positions do not match entry numbers: with entries 1 and 3 in
// use, position 1 carries 3. There is no off item, and the list stays empty when no entry is
// valid.
void fillDecodeList(const DataSet& data, ComboModel& list) {
    for (int i = 0; i < kTwoToneDecodeCount; ++i)
        if (data.TwoToneDecodes[static_cast<size_t>(i)].Valid > 0) list.add(number(i + 1), i + 1);
}

ComboModel& listOf(ChannelControls& c, int k) { return c.choice[static_cast<size_t>(k)]; }

}  // namespace

std::array<std::u16string, kSquelchConditionCount> SquelchConditionTexts() {
    std::array<std::u16string, kSquelchConditionCount> texts;
    for (int i = 0; i < kSquelchConditionCount; ++i) texts[static_cast<size_t>(i)] = LangText16(20068 + i);
    return texts;
}

void FillBusyLockItems(ComboModel& list, int16_t channelType) {
    list.clear();
    if (channelType % 2 != 0) {
        addTexts(list, 20082, 3);
        // Added separately because its text does not follow on from 20082 to 20084.
        list.add(LangText16(20088));
    } else {
        list.add(LangText16(kTextOff));
        addTexts(list, 20066, 2);
    }
}

void FillChannelLists(const DataSet& data, ChannelControls& c) {
    for (int k = 0; k < kChannelChoiceCount; ++k) {
        c.label[static_cast<size_t>(k)] = LangText16(choiceLabelText(k));
        // The helpers below append, so without this a second load would double the items.
        listOf(c, k).clear();
    }
    for (int k = 0; k < kChannelSwitchCount; ++k)
        c.checkCaption[static_cast<size_t>(k)] = LangText16(switchCaptionText(k));

    for (const TextList& t : kTextLists) addTexts(listOf(c, t.choice), t.firstText, t.count);
    for (const TextList& t : kOffFirstLists) {
        // Off takes position 0, which puts the signalling types at positions 1 to 3, the numbers
        // SetOptSignalCtrl tests.
        listOf(c, t.choice).add(LangText16(kTextOff));
        addTexts(listOf(c, t.choice), t.firstText, t.count);
    }
    listOf(c, kChoiceDigitalAprsPtt).add(LangText16(29980));
    listOf(c, kChoiceDigitalAprsPtt).add(LangText16(29985));
    // Gives positions 0 to 2, in the numbering SetAprsCtrl expects: 1 for analog and 2 for digital
    // reports.
    listOf(c, kChoiceAprsReportType).add(LangText16(29980));
    addTexts(listOf(c, kChoiceAprsReportType), 29992, 2);
    addNumbers(listOf(c, kChoiceColourCode), 0, 15);
    addNumbers(listOf(c, kChoiceAprsChannel), 1, 8);
    listOf(c, kChoiceEncryptionCode).add(LangText16(kTextOff), 0);
    addNumbers(listOf(c, kChoiceEncryptionCode), 1, 32);

    FillRadioIdCombo(data, listOf(c, kChoiceRadioId));
    FillDtmfCodeCombo(data, listOf(c, kChoiceDtmfCode));
    Fill2ToneCodeCombo(data, listOf(c, kChoice2ToneCode));
    Fill5ToneCodeCombo(data, listOf(c, kChoice5ToneCode));
    FillScanListCombo(data, listOf(c, kChoiceScanList));
    FillRxGroupListCombo(data, listOf(c, kChoiceGroupList));
    FillRoamZoneCombo(data, listOf(c, kChoiceRoamZone), LangText16(kTextOff));
    fillKeyList(data, listOf(c, kChoiceEncryptionKey));
    fillDecodeList(data, listOf(c, kChoice2ToneDecode));
    // Type 0 gives the list its even-type items for now; InitRepLockList replaces them to suit the
    // channel's type.
    FillBusyLockItems(listOf(c, kChoiceBusyLock), 0);
    fillToneLists(c);
}

void SelectChoiceText(ChoiceModel& choice, std::u16string_view text) {
    choice.selectItem(FindComboIndex(choice, text, 0));
}

}  // namespace vesparin::windows
