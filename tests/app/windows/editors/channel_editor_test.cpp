/*
 * Checks the channel editor from opening a row to storing it. Loading fills the controls from a
 * record or the template, picks and edits go to a working copy that work() exposes, and ok(),
 * next() or previous() write it to the data set. The tests therefore compare three places: the
 * controls, the working copy and the stored record. Records must be prepared before open(), and a
 * test that changes one afterwards opens a new editor. Row numbers count from 1, so row 6 is
 * Channels[5], and rows 4001 and 4002 are the VFOs.
 */
#include "app/windows/editors/channel_editor.h"

#include <gtest/gtest.h>

#include <cstring>

#include "app/commands/settings_writes.h"
#include "app/windows/editors/channel_lists.h"
#include "channel_editor_fixture.h"
#include "listio/csv_line.h"
#include "listio/export_lines.h"
#include "model/maint/lookups/list_lookups.h"
#include "platform/config_files.h"
#include "temp_dir.h"
#include "../../../platform/env_scope.h"

namespace vesparin::windows::test {
namespace {

// Compares raw bytes, so a change in a field that no control shows is noticed too.
bool sameRecord(const CHData& a, const CHData& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST_F(ChannelEditorTest, AnUnusedRowStartsFromTheTemplateAndOkStoresIt) {
    // Takes the name the template carries, which forces the new row to look for the next free one.
    channel(0, u"Channel 1");
    channelTemplate.Power = 1;
    channelTemplate.CC = 7;
    auto editor = open(6);
    EXPECT_EQ(editor->caption(), text(20000) + u"---6");
    EXPECT_EQ(editor->controls.name.text, u"Channel 2");  // the template's name, made unique
    EXPECT_EQ(editor->controls.choice[kChoicePower].position, 1);
    EXPECT_EQ(editor->controls.rxFrequency.text, u"440.00000");
    EXPECT_TRUE(editor->controls.settingsEnabled);
    EXPECT_EQ(data->Channels[5].Valid, 0);  // opening changes nothing

    ASSERT_TRUE(editor->ok().stored());
    const CHData& ch = data->Channels[5];
    EXPECT_EQ(ch.Valid, 1);
    EXPECT_EQ(ch.ID, 6);
    EXPECT_EQ(ch.Power, 1);
    // No control was checked for this field; it arrives because the whole template record is the
    // starting point, not just the values on show.
    EXPECT_EQ(ch.CC, 7);
    EXPECT_EQ(ch.Name.value(), u"Channel 2");
}

TEST_F(ChannelEditorTest, LoadingNeverChangesTheChannelAndCancelLeavesItByteIdentical) {
    CHData& ch = channel(3, u"Odd");
    ch.Dec_Type = 1;
    ch.Dec_CTCSS = 77;   // beyond the tone list
    ch.Enc_DCS = 2000;   // beyond the DCS list
    ch.Invert = 5;       // a flag above 1
    ch.Power = 9;        // beyond its list
    ch.SQLCON = 3;       // not offered by a tone without signalling
    ch.EMG_Key = 200;    // no such key
    ch.R2ToneDecGroup = 0;
    // The channel points at decode 0, but the entry in use is index 4. The list therefore shows 5,
    // its number counted from 1, while the stored 0 stays as it is, even after OK.
    data->TwoToneDecodes[4].Valid = 1;
    const CHData before = ch;
    {
        auto editor = open(4);
        auto& c = editor->controls;
        EXPECT_EQ(c.tone[kToneRxCtcss].position, 0);
        EXPECT_EQ(c.tone[kToneTxDcs].position, 0);
        EXPECT_TRUE(c.check[kSwitchReverse].checked());
        // Position 0 is not a pick of the first entry here: the record still holds 9, and OK below
        // keeps it.
        EXPECT_EQ(c.choice[kChoicePower].position, 0);
        EXPECT_EQ(c.choice[kChoiceSquelch].data(-1), 0);
        EXPECT_EQ(c.choice[kChoiceEncryptionKey].position, 0);
        EXPECT_EQ(GetComboItem(c.choice[kChoice2ToneDecode], c.choice[kChoice2ToneDecode].position), u"5");
        // Checked with the editor still open. Since ch refers into the data set, this fails if
        // loading corrects a value in place instead of in the working copy.
        EXPECT_TRUE(sameRecord(ch, before));  // Cancel: the window just closes
    }
    auto editor = open(4);
    ASSERT_TRUE(editor->ok().stored());
    // OK stores what was shown for the tones and flags; the lists the user did not touch,
    // the key among them, keep their stored values.
    EXPECT_EQ(ch.Dec_CTCSS, 0);
    EXPECT_EQ(ch.Enc_DCS, 0);
    EXPECT_EQ(ch.Invert, 1);
    EXPECT_EQ(ch.EMG_Key, 200);
    EXPECT_EQ(ch.Power, 9);
    EXPECT_EQ(ch.SQLCON, 3);
    EXPECT_EQ(ch.R2ToneDecGroup, 0);
}

// A value a read channel holds that no entry stands for shows as itself, its number, never
// as another entry; OK without an edit keeps it, and a pick replaces it.
TEST_F(ChannelEditorTest, KeptValuesShowAsThemselvesUntilTheUserPicks) {
    CHData& ch = channel(2, u"Read", 1);
    ch.roam_forbid = 5;
    ch.simplex = 0, ch.TDMA = 1, ch.set_tdma_item_en = 7;  // a pair no position stands for
    ch.Power = 9;
    ch.EMG_Key = 200;
    {
        auto editor = open(3);
        const auto& c = editor->controls;
        const struct {
            int choice;
            // The number expected on show is the stored one. For the TDMA list, which stands for
            // three fields, it is set_tdma_item_en.
            std::u16string shown;
        } kept[] = {{kChoiceRoamRestriction, u"5"}, {kChoiceSimplexTdma, u"7"}, {kChoicePower, u"9"},
                    {kChoiceEncryptionKey, u"200"}};
        for (const auto& k : kept) {
            SCOPED_TRACE(k.choice);
            EXPECT_TRUE(c.choice[static_cast<size_t>(k.choice)].keepsValue());
            EXPECT_EQ(c.choice[static_cast<size_t>(k.choice)].shownText(), k.shown);
        }
        // No list was touched, so OK has to write the kept values back and not the positions of
        // the lists.
        ASSERT_TRUE(editor->ok().stored());
    }
    EXPECT_EQ(ch.roam_forbid, 5);
    EXPECT_EQ(ch.simplex, 0);
    EXPECT_EQ(ch.TDMA, 1);
    EXPECT_EQ(ch.set_tdma_item_en, 7);

    // Offered values show their own entries.
    ch.roam_forbid = 1;
    // The combination behind the last entry, position 2, so the list shows that entry's text and
    // not a number.
    ch.simplex = 1, ch.TDMA = 1, ch.set_tdma_item_en = 2;
    auto editor = open(3);
    auto& c = editor->controls;
    EXPECT_FALSE(c.choice[kChoiceRoamRestriction].keepsValue());
    EXPECT_EQ(c.choice[kChoiceRoamRestriction].shownText(), text(299979));
    EXPECT_EQ(c.choice[kChoiceSimplexTdma].shownText(), text(2999712));

    ch.roam_forbid = 5;
    editor = open(3);
    // A pick ends the keeping: the list now stands for its entry 0, and OK writes 0 over the 5.
    editor->controls.choice[kChoiceRoamRestriction].select(0);
    EXPECT_FALSE(editor->controls.choice[kChoiceRoamRestriction].keepsValue());
    ASSERT_TRUE(editor->ok().stored());
    EXPECT_EQ(ch.roam_forbid, 0);
}

// In every shipped language the roaming-restriction list (Off/On) and the simplex TDMA list
// are labelled with what they hold, and a channel list file heads their columns alike.
TEST_F(ChannelEditorTest, RoamingAndTdmaLabelsNameTheirListsInEveryLanguageAsTheFileHeadersDo) {
    const struct {
        const char* file;
        std::u16string roaming, tdma;
    } languages[] = {
        {"english.ini", u"Roaming Forbidden", u"TDMA Setting"},
        {"German.ini", u"Roaming verboten", u"TDMA-Einstellung"},
        {"spanish.ini", u"Itinerancia prohibida", u"Ajuste TDMA"},
        {"Russian.ini", u"Роуминг запрещён", u"Настройка TDMA"},
        {"chinese.ini", u"漫游限制", u"单频 TDMA 模式"},
        {"Tchinese.ini", u"漫遊限制", u"單頻 TDMA 模式"},
    };
    const auto folder = platform::ShippedFilesFolder() / "language";
    channel(0, u"A", 1);
    for (const auto& l : languages) {
        SCOPED_TRACE(l.file);
        // The language is switched before the editor opens and stays for the header line below, so
        // both texts come from the same file.
        platform::setLanguageFiles(folder / l.file, folder / "english.ini");
        auto editor = open(1);
        const auto& c = editor->controls;
        EXPECT_EQ(c.label[kChoiceRoamRestriction], l.roaming);
        EXPECT_EQ(GetComboItem(c.choice[kChoiceRoamRestriction], 1), text(299979)) << "the list is Off/On";
        EXPECT_EQ(c.label[kChoiceSimplexTdma], l.tdma);
        EXPECT_EQ(GetComboItem(c.choice[kChoiceSimplexTdma], 2), text(2999712)) << "the list ends with Simplex TDMA";
        // The roaming restriction column comes right before the TDMA setting, last in the line.
        const std::u16string header = listio::GetExportHeaderLine(listio::kPortChannels);
        // Matching the end of the line with quotes and comma checks the order and the last place
        // of the two columns as well as their wording.
        EXPECT_TRUE(header.ends_with(u"\"" + l.roaming + u"\",\"" + l.tdma + u"\""));
    }
    // The language setting is not part of the fixture, so the last one of the loop would otherwise
    // stay in force after this test.
    const auto english = folder / "english.ini";
    platform::setLanguageFiles(english, english);
}

// The encryption key list is labelled in every language as the channel list file heads the
// column that carries the key; the encryption type list keeps a label of its own.
TEST_F(ChannelEditorTest, EncryptionKeyLabelIsTheHeaderOfTheKeyColumnInEveryLanguage) {
    // The key column is found by its effect, not by a fixed number: the same channel is exported
    // with key 0 and with key 5, and the column whose text differs is the one. Its header must
    // then equal the label in the editor.
    const auto folder = platform::ShippedFilesFolder() / "language";
    CHData& ch = channel(0, u"A", 1);
    for (const char* file : {"english.ini", "German.ini", "spanish.ini", "Russian.ini", "chinese.ini", "Tchinese.ini"}) {
        SCOPED_TRACE(file);
        platform::setLanguageFiles(folder / file, folder / "english.ini");
        ch.EMG_Key = 0;
        const auto without = listio::SplitCsvLine(listio::GetExportDataLine(*data, listio::kPortChannels, 1),
                                                  listio::kPortChannels).fields;
        ch.EMG_Key = 5;
        const auto with = listio::SplitCsvLine(listio::GetExportDataLine(*data, listio::kPortChannels, 1),
                                               listio::kPortChannels).fields;
        const auto headers = listio::SplitCsvLine(listio::GetExportHeaderLine(listio::kPortChannels),
                                                  listio::kPortChannels).fields;
        // The loop below uses one index for three lists, so their lengths must agree first.
        ASSERT_EQ(with.size(), without.size());
        ASSERT_EQ(headers.size(), with.size());
        std::vector<std::u16string> keyHeaders;
        for (size_t i = 0; i < with.size(); ++i)
            if (with[i] != without[i]) keyHeaders.push_back(headers[i]);
        // Exactly one differing column is required; this also guards the reads of keyHeaders[0]
        // that follow.
        ASSERT_EQ(keyHeaders.size(), 1u) << "one column carries the key";
        auto editor = open(1);
        EXPECT_EQ(editor->controls.label[kChoiceEncryptionKey], keyHeaders[0]);
        EXPECT_NE(editor->controls.label[kChoiceEncryptionType], keyHeaders[0]);
    }
    const auto english = folder / "english.ini";
    platform::setLanguageFiles(english, english);
}

TEST_F(ChannelEditorTest, ChoicesWriteTheirFieldsAndSettleDependentLists) {
    CHData& ch = channel(0, u"A", 1);
    // Value 3 is the fourth busy-lock item, which a digital channel has and an analog one lacks.
    // Changing the type must therefore move it to 0.
    ch.RepLock = 3;
    // Type decides whether this value has any effect: the 2-tone code list is off for type 1, on
    // for type 0, and off again for type 2, which also resets the value to 0.
    ch.RPGA = 2;
    auto editor = open(1);
    auto& c = editor->controls;
    ASSERT_EQ(c.choice[kChoiceBusyLock].count(), 4);
    EXPECT_FALSE(c.choice[kChoice2ToneCode].enabled);

    // Digital to analog: three busy-lock items, the fourth gone, and 2-tone codes again.
    c.choice[kChoiceType].select(0);
    EXPECT_EQ(c.choice[kChoiceBusyLock].count(), 3);
    EXPECT_EQ(c.label[kChoiceBusyLock], text(kTextBusyLockLabel));
    EXPECT_EQ(editor->work().RepLock, 0);
    EXPECT_TRUE(c.choice[kChoice2ToneCode].enabled);
    EXPECT_FALSE(c.contactEnabled);

    // A tone and signalling offer every squelch condition; switching the tone off falls back.
    c.choice[kChoiceRxToneType].select(2);
    EXPECT_TRUE(c.tone[kToneRxDcs].visible);
    EXPECT_EQ(c.choice[kChoiceSquelch].count(), 5);
    // Picks a condition that exists only while the longer list is offered. With the tone off two
    // items remain, 3 no longer fits, and the working copy falls back to 0.
    c.choice[kChoiceSquelch].select(3);
    EXPECT_EQ(editor->work().SQLCON, 3);
    c.choice[kChoiceRxToneType].select(0);
    EXPECT_EQ(c.choice[kChoiceSquelch].count(), 2);
    EXPECT_EQ(editor->work().SQLCON, 0);

    // Mixed types switch optional signalling off.
    c.choice[kChoiceType].select(2);
    EXPECT_EQ(editor->work().RPGA, 0);
    EXPECT_FALSE(c.choice[kChoice2ToneCode].enabled);

    // The simplex TDMA mode writes three fields.
    const int expected[][3] = {{0, 1, 0}, {1, 0, 0}, {2, 1, 1}};
    for (const auto& e : expected) {
        c.choice[kChoiceSimplexTdma].select(e[0]);
        EXPECT_EQ(editor->work().set_tdma_item_en, e[0]);
        EXPECT_EQ(editor->work().simplex, e[1]);
        EXPECT_EQ(editor->work().TDMA, e[2]);
    }
    EXPECT_EQ(ch.Type, 1);  // nothing stored yet
}

TEST_F(ChannelEditorTest, ReverseAndTalkaroundExcludeEachOther) {
    CHData& ch = channel(0, u"A");
    // Gives the channel a transmit tone and no receive tone, so the length of the squelch list
    // tells which of the two is being used.
    ch.Enc_Type = 1;
    auto editor = open(1);
    auto& c = editor->controls;
    EXPECT_EQ(c.choice[kChoiceSquelch].count(), 1);  // the receive tone counts
    c.check[kSwitchReverse].set(true);
    EXPECT_EQ(c.choice[kChoiceSquelch].count(), 2);  // reversed: the transmit tone counts
    // Setting one switch has to clear the other in the control and in the working copy, and the
    // squelch list must follow, because reverse is no longer on.
    c.check[kSwitchTalkaround].set(true);
    EXPECT_FALSE(c.check[kSwitchReverse].checked());
    EXPECT_EQ(editor->work().Invert, 0);
    EXPECT_EQ(editor->work().TalkAround, 1);
    EXPECT_EQ(c.choice[kChoiceSquelch].count(), 1);  // rebuilt by the reverse rule
    c.check[kSwitchReverse].set(true);
    EXPECT_FALSE(c.check[kSwitchTalkaround].checked());
    EXPECT_EQ(editor->work().TalkAround, 0);

    // A transmit frequency other than receive clears talkaround.
    c.check[kSwitchTalkaround].set(true);
    c.txFrequency.edit(u"430.5");
    // The frequency takes effect when the box is left. 430.5 against 438.5 gives a distance of
    // 8.0, stored as a positive offset, with the direction held in Dup.
    c.txFrequency.leave();
    EXPECT_FALSE(c.check[kSwitchTalkaround].checked());
    EXPECT_EQ(editor->work().TalkAround, 0);
    EXPECT_EQ(editor->work().Dup, 2);
    EXPECT_DOUBLE_EQ(editor->work().Offset_Fre, 8.0);
}

TEST_F(ChannelEditorTest, OnceThePickerWasOpenedADigitalTypeKeepsTheListsQuickHelpQuiet) {
    channel(0, u"A", 0);
    auto editor = open(1);
    auto& type = editor->controls.choice[kChoiceType];
    type.select(2);
    EXPECT_FALSE(editor->helpSuppressed());
    // The opening is remembered although type 2 shows no effect yet: the later change to type 1
    // turns the help off without another call. Type 3 brings it back, so both the opening and type
    // 1 are needed.
    editor->contactPickerOpened();  // not digital: help stays
    EXPECT_FALSE(editor->helpSuppressed());
    type.select(1);
    EXPECT_TRUE(editor->helpSuppressed());
    type.select(3);
    EXPECT_FALSE(editor->helpSuppressed());
    editor = open(1);  // kept across rows and openings
    editor->controls.choice[kChoiceType].select(1);
    EXPECT_TRUE(editor->helpSuppressed());
}

// Boxes work in two stages. Typing drops characters that do not belong, and leaving the box puts
// the number into its range.
TEST_F(ChannelEditorTest, BoxesCorrectWhenLeftAndOkStoresTheCorrectedValues) {
    channel(0, u"A");
    auto editor = open(1);
    auto& c = editor->controls;
    EXPECT_EQ(c.txFrequency.text, u"438.50000");
    c.rxFrequency.edit(u"4x38.5,");  // letters and commas never get in
    EXPECT_EQ(c.rxFrequency.text, u"438.5");
    // Well-formed but outside the band, so it passes while typing and is replaced on leaving by
    // the frequency the channel had before.
    c.rxFrequency.edit(u"600");
    c.rxFrequency.leave();
    EXPECT_TRUE(notes.saw("MHz); 438.50000 MHz is used instead.")) << "the warning names the value put back";
    EXPECT_EQ(c.rxFrequency.text, u"438.50000");
    c.correction.edit(u"-15");
    // The range is applied in the box itself, so the user sees the -10 that will be stored and not
    // the -15 typed.
    c.correction.leave();
    EXPECT_EQ(c.correction.text, u"-10");
    c.customTone.edit(u"49");
    c.customTone.leave();
    EXPECT_EQ(c.customTone.text, u"50.0");
    ASSERT_TRUE(editor->ok().stored());
    // Box and record use different units: -10 is stored as -1 in this field, and 50.0 as 500 in
    // the next one.
    EXPECT_EQ(data->Channels[0].Offset_Fre_Ex, -1);
    EXPECT_EQ(data->Channels[0].Define_CTCSS, 500);
    EXPECT_DOUBLE_EQ(data->Channels[0].RX_Fre, 438.5);
}

TEST_F(ChannelEditorTest, KeysAndContactsAreKeptByEntryNotByText) {
    // Two entries with the same text make a lookup by text give the wrong one: it would stop at
    // the first 7, position 1.
    data->EncryptKeys[1].Key_ID = 7;
    data->EncryptKeys[2].Key_ID = 7;
    data->Option2.ExtraSet14 = 1;  // channels use the key list
    contact(4, u"Depot", 1, 1234);
    contact(9, u"Depot", 1, 1234);  // the same name, ID and call type
    CHData& ch = channel(0, u"A", 1);
    // Key numbers count from 1, so 3 is EncryptKeys[2] and list position 2. Call_ID below counts
    // from 0, so 9 is Contacts[9].
    ch.EMG_Key = 3;
    ch.Call_ID = 9;
    auto editor = open(1);
    auto& c = editor->controls;
    EXPECT_TRUE(c.choice[kChoiceEncryptionKey].enabled);
    EXPECT_EQ(c.choice[kChoiceEncryptionKey].position, 2);  // the second "7"
    EXPECT_EQ(editor->contactCaption(), u"Depot");
    EXPECT_EQ(editor->contactTip(), u"1234 " + GetCallTypeText(1));
    ASSERT_TRUE(editor->ok().stored());
    EXPECT_EQ(ch.EMG_Key, 3);
    EXPECT_EQ(ch.Call_ID, 9);

    editor = open(1);
    // Takes the entry index, which is the one thing that tells the two equal contacts apart.
    editor->chooseContact(4);
    ASSERT_TRUE(editor->ok().stored());
    EXPECT_EQ(ch.Call_ID, 4);

    // A contact that is gone becomes the first contact in use.
    data->Contacts[4].Valid = 0;
    editor = open(1);
    // The missing contact shows as blank while the editor is open. The replacement is made when
    // the channel is stored, and entry 9 is then the first one in use.
    EXPECT_EQ(editor->contactCaption(), u"");
    EXPECT_EQ(editor->contactTip(), u"-1 ");
    ASSERT_TRUE(editor->ok().stored());
    EXPECT_EQ(ch.Call_ID, 9);
}

TEST_F(ChannelEditorTest, AnEmptyNameDeletesTheChannelAndDropsTheEdits) {
    channel(4, u"Five");
    data->Zones[0].Valid = 1;
    data->Zones[0].CHs = 1;
    // Unused slots must hold -1, because 0 would name the first channel.
    std::fill(data->Zones[0].CH_Index.begin(), data->Zones[0].CH_Index.end(), int16_t{-1});
    data->Zones[0].CH_Index[0] = 4;
    auto editor = open(5);
    auto& c = editor->controls;
    // An edit made before the name is emptied. It reaches the working copy only, and deleting
    // throws that copy away.
    c.choice[kChoicePower].select(0);
    c.name.edit(u"");
    EXPECT_FALSE(c.settingsEnabled);
    c.name.edit(u"x");
    EXPECT_TRUE(c.settingsEnabled);
    // Spaces alone count as an empty name, so OK deletes the channel.
    c.name.edit(u"  ");
    ASSERT_TRUE(editor->ok().stored());
    EXPECT_EQ(data->Channels[4].Valid, 0);
    // Still the value copied from the template. Deleting clears Valid and leaves the rest of the
    // record, the name included.
    EXPECT_EQ(data->Channels[4].Power, 2);
    EXPECT_EQ(data->Channels[4].Name.value(), u"Five");
    EXPECT_EQ(data->Zones[0].CHs, 0);  // the repair ran with the old used flag

    // Leaving the name empty and entering the box again fills in a new default name.
    editor = open(5);
    editor->controls.name.edit(u"");
    editor->controls.name.focus();
    EXPECT_EQ(editor->controls.name.text, u"Channel 1");
    EXPECT_TRUE(editor->controls.settingsEnabled);
}

TEST_F(ChannelEditorTest, VfoRowsShowTheirLabelAndAreNeverDeleted) {
    auto editor = open(4001);
    EXPECT_EQ(editor->caption(), text(20000) + u"---VFO A");
    EXPECT_FALSE(editor->controls.name.enabled);
    // A stored name that is empty must not count as a wish to delete on a VFO row: the box shows
    // the label, and OK writes the label into the record.
    data->Channels[4000].Name.assignWithNul(u"");
    data->Channels[4000].Valid = 1;
    editor = open(4001);
    EXPECT_EQ(editor->controls.name.text, u"VFO A");
    ASSERT_TRUE(editor->ok().stored());
    EXPECT_EQ(data->Channels[4000].Name.value(), u"VFO A");
    EXPECT_EQ(data->Channels[4000].Valid, 1);

    const CHData before = data->Channels[4001];
    editor = open(4002);
    // The name box is disabled on VFO rows, so the empty name is put in with set() instead of
    // typed. OK then reports success and leaves the record byte for byte as it was.
    editor->controls.name.set(u"");
    ASSERT_TRUE(editor->ok().stored());
    EXPECT_TRUE(sameRecord(data->Channels[4001], before));
}

TEST_F(ChannelEditorTest, NamesMustBeUniqueOrDifferInFrequencyInDuplicateNameMode) {
    channel(0, u"Home");
    channel(1, u"Other");
    struct Case {
        int16_t sameName;
        std::u16string rx;
        int textId;
    };
    const Case cases[] = {{0, u"438.5", 99000}, {0, u"439", 99000}, {1, u"438.5", kTextChannelNotUnique},
                          {1, u"439", 0}};
    for (const Case& k : cases) {
        // Has to be set before open(), which copies it into the editor's settings.
        sameName = k.sameName;
        notes.clear();
        // Puts the name back so that each case starts from the same second channel.
        data->Channels[1].Name.assignWithNul(u"Other");
        auto editor = open(2);
        editor->controls.rxFrequency.edit(k.rx);
        // Transmit follows receive, so the channel stays without an offset, like the one it is
        // compared with.
        editor->controls.txFrequency.edit(k.rx);
        editor->controls.rxFrequency.leave();
        editor->controls.name.edit(u"Home");
        // Uses next() because it shows both outcomes: after a refusal the row is still 2, after
        // storing it is 3.
        const StoreResult r = editor->next();
        SCOPED_TRACE(testing::Message() << "same name " << k.sameName << " rx " << utf16ToUtf8(k.rx));
        EXPECT_EQ(r.textId, k.textId);
        if (k.textId != 0) {
            // Refused: nothing stored, the row stays, the input is still there.
            EXPECT_EQ(data->Channels[1].Name.value(), u"Other");
            EXPECT_EQ(editor->row(), 2);
            EXPECT_EQ(editor->controls.name.text, u"Home");
            EXPECT_EQ(notes.texts(), std::vector<std::string>{GetLangText(k.textId)});
        } else {
            EXPECT_EQ(data->Channels[1].Name.value(), u"Home");
            EXPECT_EQ(editor->row(), 3);
        }
    }
}

TEST_F(ChannelEditorTest, PreviousAndNextWalkTheChannelsAndTheVfoRows) {
    std::vector<int32_t> stored;
    auto editor = open(3999);
    editor->rowStored = [&](ListType, int32_t row) { stored.push_back(row); };
    EXPECT_TRUE(editor->previousEnabled());
    for (int32_t row : {4000, 4001, 4002}) {
        ASSERT_TRUE(editor->next().stored());
        EXPECT_EQ(editor->row(), row);
    }
    EXPECT_FALSE(editor->nextEnabled());
    EXPECT_EQ(editor->caption(), text(20000) + u"---VFO B");
    // Each step reports the row it leaves. Row 4002 was reached but not left, so it is missing
    // here.
    EXPECT_EQ(stored, (std::vector<int32_t>{3999, 4000, 4001}));
    // Row 3999 was empty and nothing was typed, yet moving on stored it as a new channel made from
    // the template.
    EXPECT_EQ(data->Channels[3998].Valid, 1);  // stored on the way

    editor = open(1);
    EXPECT_FALSE(editor->previousEnabled());
    EXPECT_TRUE(editor->nextEnabled());
    editor = open(4001);
    EXPECT_TRUE(editor->previousEnabled());
    EXPECT_TRUE(editor->nextEnabled());

    // Whatever list was shown last, the channel list is edited; a row outside it opens row 1.
    state.CurListType = kListZones;
    // One row below the first, one past the second VFO, and a negative one. open() does not touch
    // CurListType, so the zone list set above is still there when the first editor is built.
    for (int32_t row : {0, 4003, -5}) {
        editor = open(row);
        EXPECT_EQ(editor->listType(), kListChannels);
        EXPECT_EQ(editor->row(), 1) << row;
    }
}

TEST_F(ChannelEditorTest, TemplateModeEditsTheTemplateAndLeavesTheChannelsAlone) {
    channel(0, u"One");
    state.CurListType = kListContacts;  // another list's rows are never read
    state.CurRow[kListContacts] = 77;
    // Storing a channel row sets Valid to 1 and fills in the ID. For the template both must stay
    // as they are, so they are set to 0 here and checked after OK.
    channelTemplate.Valid = 0;
    channelTemplate.ID = 0;
    auto editor = openTemplate();
    EXPECT_TRUE(editor->templateMode());
    EXPECT_EQ(editor->windowCaption(), u"Default Channel...");
    EXPECT_EQ(editor->controls.name.text, u"Channel 1");  // as the template holds it
    editor->controls.choice[kChoicePower].select(3);
    // On a channel row this would delete the channel. A template has nothing to delete, so the
    // empty name is simply stored.
    editor->controls.name.edit(u"");
    ASSERT_TRUE(editor->ok().stored());
    EXPECT_EQ(templateSaves, 1);
    EXPECT_EQ(savedTemplate.Power, 3);
    EXPECT_EQ(savedTemplate.Name.value(), u"");
    EXPECT_EQ(savedTemplate.Valid, 0);
    EXPECT_EQ(savedTemplate.ID, 0);
    // The caller's template changes along with the copy passed to saveTemplate, so the next new
    // channel can use it at once.
    EXPECT_EQ(channelTemplate.Power, 3);
    EXPECT_EQ(data->Channels[0].Name.value(), u"One");
    // Index 76 is row 77, the contact row set above. A channel here would mean that the contact
    // list's row had been used as a channel row.
    EXPECT_EQ(data->Channels[76].Valid, 0);
    EXPECT_EQ(state.CurRow[kListContacts], 77);
}

TEST_F(ChannelEditorTest, TheTemplateWrittenToDefaultIniIsWhatTheNextNewChannelStartsFrom) {
    vesparin::test::TempDir home;
    // Set before anything asks for the file path, so the default channel file is written under the
    // temporary folder. That folder is declared first and so outlives this object.
    vesparin::test::EnvScope env("VESPARIN_HOME", home.path().c_str());
    ChannelEditorSettings s = settings(true);
    // Replaces the recording callback with the real writer; it must be in place before the editor
    // is built from these settings.
    s.saveTemplate = [](const CHData& t) { commands::StoreDefaultChannel(t); };
    {
        ChannelEditor editor(*data, state, s);
        editor.load();
        editor.controls.choice[kChoiceType].select(0);
        editor.controls.choice[kChoiceBandwidth].select(1);
        editor.controls.name.edit(u"Home");
        ASSERT_TRUE(editor.ok().stored());
    }
    ASSERT_EQ(std::filesystem::file_size(platform::DefaultChannelFile()), kDefaultChannelFileSize);
    // Starts from an empty record, so the values checked afterwards come from the file and not
    // from the template still in memory.
    CHData reloaded{};
    LoadDefaultChannel(reloaded, platform::DefaultChannelFile(), bandRxLimitsOf(identity));
    EXPECT_EQ(reloaded.Name.value(), u"Home");
    // OK has already changed channelTemplate in memory. Overwriting it with the record read back
    // makes the rest of the test depend on what the file held.
    channelTemplate = reloaded;
    auto editor = open(10);
    EXPECT_EQ(editor->controls.choice[kChoiceType].position, 0);
    EXPECT_EQ(editor->controls.choice[kChoiceBandwidth].position, 1);
    // No channel in use has this name, so it is taken over without a number being changed or
    // added.
    EXPECT_EQ(editor->controls.name.text, u"Home");
    ASSERT_TRUE(editor->ok().stored());
    EXPECT_EQ(data->Channels[9].WN, 1);
    EXPECT_TRUE(notes.messages().empty());
}

}  // namespace
}  // namespace vesparin::windows::test
