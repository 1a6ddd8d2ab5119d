/*
 * Exercises copying, cutting, pasting, deleting and inserting list rows through one RowClipboard
 * per test. Each test fills a fresh data set, calls the row functions with 1-based row numbers and
 * reads the records back by 0-based index, so row 10 is Channels[9]. A copy has to come before a
 * paste of that list, and the clipboard keeps a filled flag per list type. Besides the row itself,
 * the tests look at what hangs on it: unique names, IDs, member lists and the references held by
 * channels, zones, scan lists and header settings.
 */
#include <gtest/gtest.h>

#include "maint_fixture.h"
#include "model/maint/clipboard/row_clipboard.h"
#include "platform/lang_text.h"
#include "scripted_notifier.h"

namespace vesparin {
namespace {

class Clipboard : public ::testing::Test {
protected:
    test::NumberedLanguage language;
    test::MaintData t;
    RowClipboard clip;
    // Not passed to the functions under test, yet saw() finds their messages, so it has to be
    // alive while they run.
    test::ScriptedNotifier notifier;
    DataSet& d() { return t.d(); }
};

TEST_F(Clipboard, PasteRenumbersAndMakesTheNameUnique) {
    struct Case {
        ListType type;
        int32_t from, to;
    };
    t.channel(2, u"Channel 3");
    t.zone(0, u"Zone 1", {2});
    t.scan(0, u"Scan List 1", {2});
    t.contact(0, u"Contact 1", 1);
    t.contact(1, u"Contact 1b", 1);
    t.roamZone(0, u"Roam Zone 1", {0});
    t.group(0, u"Group List 1", {0});
    t.roamChannel(0, u"Roam Channel 1");
    // Source and target are row numbers. The sources sit at index 2 for channels and index 0 for
    // the rest, as filled above.
    const Case cases[] = {{kListChannels, 3, 10}, {kListZones, 1, 5},   {kListScanLists, 1, 5}, {kListContacts, 1, 5},
                          {kListRoamZones, 1, 5}, {kListGroupLists, 1, 5}, {kListRoamChannels, 1, 5}};
    for (const Case& c : cases) {
        CopyEntry(d(), clip, c.type, c.from);
        // Stops at the first refused paste, because the checks below read the pasted rows.
        ASSERT_TRUE(PasteEntry(d(), clip, c.type, c.to)) << c.type;
    }
    EXPECT_EQ(d().Channels[9].ID, 10);
    EXPECT_EQ(d().Channels[9].Name.value(), u"Channel 1");  // lowest free default-style name
    EXPECT_EQ(d().Zones[4].ID, 5);
    // "Zone 1" belongs to the source, so the counter goes on to 2. The other lists below follow
    // the same rule.
    EXPECT_EQ(d().Zones[4].ZoneName.value(), u"Zone 2");
    EXPECT_EQ(d().ScanLists[4].Name.value(), u"Scan List 2");
    EXPECT_EQ(d().Contacts[4].Code, 5);
    EXPECT_EQ(d().Contacts[4].Name.value(), u"Contact 2");
    EXPECT_EQ(d().RoamZones[4].Name.value(), u"Roam Zone 2");
    EXPECT_EQ(d().GroupLists[4].G_Name.value(), u"Group List 2");
    EXPECT_EQ(d().RoamChannels[4].WCName.value(), u"Roam Channel 2");
}

TEST_F(Clipboard, ListsWithoutPasteAndEmptySlots) {
    t.radioId(0, u"r");
    EXPECT_FALSE(PasteEntry(d(), clip, kListZones, 1));  // nothing copied yet
    CopyEntry(d(), clip, kListRadioIds, 1);
    EXPECT_TRUE(clip.Filled[kListRadioIds]);
    // A filled slot is not enough: radio IDs can be copied, but this list takes no paste.
    EXPECT_FALSE(PasteEntry(d(), clip, kListRadioIds, 2));
    // Encryption codes are not even copied, so their flag stays clear.
    CopyEntry(d(), clip, kListEncryptCodes, 1);
    EXPECT_FALSE(clip.Filled[kListEncryptCodes]);
    EXPECT_FALSE(PasteEntry(d(), clip, kListZones, 999));
}

TEST_F(Clipboard, MessageListsShareOneSlotAndOnlyTwelvePastes) {
    d().MessageLists[1][0].Valid = 1;
    d().MessageLists[1][0].SMS_Number = 42;
    // The copy comes from MessageLists[1]. That list refuses the paste, while the preset messages
    // accept the same copied row and give it the ID of its new row, 3.
    CopyEntry(d(), clip, kListMessages2, 1);
    EXPECT_FALSE(PasteEntry(d(), clip, kListMessages2, 2));
    EXPECT_TRUE(PasteEntry(d(), clip, kListPreSMS, 3));
    EXPECT_EQ(d().Messages[2].SMS_Number, 42);
    EXPECT_EQ(d().Messages[2].ID, 3);
    CopyEntry(d(), clip, kListPreSMS, 3);
    EXPECT_FALSE(clip.Filled[kListMessages2]);
}

TEST_F(Clipboard, VfoRowsAreCopiedNeverRemovedAndPastedOnlyFromChannelsInUse) {
    t.channel(4000, u"VFO A");
    t.channel(0, u"ch");
    // Row 4001 is Channels[4000]. The refused cut must leave it in use.
    EXPECT_FALSE(CutEntry(d(), clip, kListChannels, 4001));
    EXPECT_EQ(d().Channels[4000].Valid, 1);
    DeleteEntry(d(), kListChannels, 4002);
    CopyEntry(d(), clip, kListChannels, 2);  // not in use
    // On an ordinary row this paste would take the target out of use, which must not happen to a
    // VFO row.
    EXPECT_FALSE(PasteEntry(d(), clip, kListChannels, 4001));
    CopyEntry(d(), clip, kListChannels, 1);
    d().Channels[0].RX_Fre = 145.5;
    // Copied again so that the clipboard holds the frequency set after the first copy.
    CopyEntry(d(), clip, kListChannels, 1);
    EXPECT_TRUE(PasteEntry(d(), clip, kListChannels, 4001));
    EXPECT_EQ(d().Channels[4000].RX_Fre, 145.5);
    // A VFO row takes the pasted channel data but keeps its own name.
    EXPECT_EQ(d().Channels[4000].Name.value(), u"VFO A");
    // FM row 101 is protected from cutting in the same way.
    d().FM[100].Valid = 1;
    EXPECT_FALSE(CutEntry(d(), clip, kListFM, 101));
    EXPECT_EQ(d().FM[100].Valid, 1);
}

TEST_F(Clipboard, PastingAnEmptyChannelTakesTheTargetOutOfUse) {
    t.channel(4, u"x");
    // Member index 5 gets its channel only on the next line. Both must be in use before the paste,
    // so that only index 4 drops out.
    ZoneData& z = t.zone(0, u"Z", {4, 5});
    t.channel(5, u"y");
    CopyEntry(d(), clip, kListChannels, 1);  // entry 0, not in use
    EXPECT_TRUE(PasteEntry(d(), clip, kListChannels, 5));
    EXPECT_EQ(d().Channels[4].Valid, 0);
    // The repair removes member 4 and closes the gap, so index 5 moves from slot 1 to slot 0.
    EXPECT_EQ(z.CHs, 1);
    EXPECT_EQ(z.CH_Index[0], 5);
}

TEST_F(Clipboard, DeletePerListWithItsRepair) {
    t.channel(0, u"c");
    t.zone(3, u"Z", {0});
    t.scan(2, u"S", {0});
    // Stored forms differ: ScanList and Work_Zone1 hold 0-based indexes (2 is row 3, 3 is row 4),
    // while GroupID holds a number (2 is row 2).
    d().Channels[0].ScanList = 2;
    d().Header.Option.Work_Zone1 = 3;
    t.group(1, u"G", {0});
    d().Channels[0].GroupID = 2;
    d().FM[0].Valid = d().FM[7].Valid = 1;
    t.roamChannel(3, u"R");
    t.roamZone(0, u"RZ", {3});
    d().CallRecords[2][4].Valid = 1;
    d().LegacyListA[9].Valid = 1;
    d().ContactDb[3 * kContactDbPageRows].Valid = 1;

    DeleteEntry(d(), kListScanLists, 3);
    // 255 means no scan list, since 0 would name the first one. GroupID, being a number, uses 0
    // for none.
    EXPECT_EQ(d().Channels[0].ScanList, 255);
    DeleteEntry(d(), kListZones, 4);
    EXPECT_EQ(d().Header.Option.Work_Zone1, 0);
    DeleteEntry(d(), kListGroupLists, 2);
    EXPECT_EQ(d().Channels[0].GroupID, 0);
    DeleteEntry(d(), kListFM, 1);
    // With FM[0] gone, the work channel becomes index 7, the only FM entry still in use.
    EXPECT_EQ(d().Header.Option.Work_FMCH, 7);
    DeleteEntry(d(), kListRoamChannels, 4);
    // The roaming zone had this channel as its only member, so it goes out of use with it.
    EXPECT_EQ(d().RoamZones[0].Valid, 0);
    DeleteEntry(d(), kListCallRecords, 5);
    EXPECT_EQ(d().CallRecords[2][4].Valid, 0);
    DeleteEntry(d(), kListLegacyA, 10);
    EXPECT_EQ(d().LegacyListA[9].Valid, 0);
    // The last argument is a 0-based page: page 3 with 20000 rows a page makes row 1 entry 60000.
    DeleteEntry(d(), kListContactDb, 1, 3);
    EXPECT_EQ(d().ContactDb[60000].Valid, 0);
}

TEST_F(Clipboard, EncryptionCodesAreNeverCutOrDeleted) {
    d().CallRecords[1][0].Valid = 1;  // the hidden call-record list
    d().EncryptCodes[0].Code_N = 0x1234;
    // Neither call may touch the code itself or the call-record list set up above.
    EXPECT_FALSE(CutEntry(d(), clip, kListEncryptCodes, 1));
    DeleteEntry(d(), kListEncryptCodes, 1);
    EXPECT_EQ(d().CallRecords[1][0].Valid, 1);
    EXPECT_EQ(d().EncryptCodes[0].Code_N, 0x1234);
}

TEST_F(Clipboard, LastGroupCallContactIsCopiedButNotCut) {
    t.contact(0, u"G", 1);
    t.contact(1, u"P", 0);
    // The last argument of t.contact is the call type, 1 for group and 0 for private. Row 1 is
    // thus the only group contact: the cut still fills the clipboard, then refuses the removal.
    EXPECT_FALSE(CutEntry(d(), clip, kListContacts, 1));
    EXPECT_TRUE(clip.Filled[kListContacts]);
    EXPECT_EQ(d().Contacts[0].Valid, 1);
    EXPECT_TRUE(notifier.saw(GetLangText(kTextLastGroupContact)));
    DeleteEntry(d(), kListContacts, 1);
    EXPECT_EQ(d().Contacts[0].Valid, 1);
    // Pasting a private contact over it would remove it as well.
    CopyEntry(d(), clip, kListContacts, 2);
    EXPECT_FALSE(PasteEntry(d(), clip, kListContacts, 1));
    EXPECT_EQ(d().Contacts[0].Call_Type, 1);
    // With a second group contact in the list, the same cut goes through.
    t.contact(2, u"G2", 1);
    EXPECT_TRUE(CutEntry(d(), clip, kListContacts, 1));
    EXPECT_EQ(d().Contacts[0].Valid, 0);
}

TEST_F(Clipboard, InsertShiftsChannelsAndEveryReference) {
    for (int i = 0; i < 4; ++i) t.channel(i, u"c" + std::u16string(1, static_cast<char16_t>(u'0' + i)));
    ZoneData& z = t.zone(0, u"Z", {0, 2});
    z.CurWorkCH = 2;
    ScanData& s = t.scan(0, u"S", {1});
    s.ScanSet.Scn_PriorityCH1 = 3;  // channel 1
    s.ScanSet.Scn_PriorityCH2 = 1;  // the selected channel: not a channel reference
    d().Header.Alert.AnaChan = 0;
    d().Header.Alert.DigiChan = 3;
    d().APRS.DigiUpChan[0] = 2;  // channel number 2 = index 1
    // Nothing was copied, so the gap at row 1 stays out of use.
    EXPECT_TRUE(InsertChannelAt(d(), clip, kListChannels, 1));
    EXPECT_EQ(d().Channels[0].Valid, 0);
    EXPECT_EQ(d().Channels[1].Name.value(), u"c0");
    EXPECT_EQ(d().Channels[4].Name.value(), u"c3");
    EXPECT_EQ(d().Channels[4].ID, 5);
    // The zone's members 0 and 2 become 1 and 3, so they still name c0 and c2.
    EXPECT_EQ(z.CH_Index[0], 1);
    EXPECT_EQ(z.CH_Index[1], 3);
    EXPECT_EQ(z.CurWorkCH, 3);
    EXPECT_EQ(s.CH_Index[0], 2);
    // Priority values are the channel index plus 2, so 3 (index 1) becomes 4 (index 2).
    EXPECT_EQ(s.ScanSet.Scn_PriorityCH1, 4);
    EXPECT_EQ(s.ScanSet.Scn_PriorityCH2, 1);
    EXPECT_EQ(d().Header.Alert.AnaChan, 1);
    EXPECT_EQ(d().Header.Alert.DigiChan, 4);
    EXPECT_EQ(d().APRS.DigiUpChan[0], 3);
    // Only the channel list supports inserting.
    EXPECT_FALSE(InsertChannelAt(d(), clip, kListZones, 1));
}

TEST_F(Clipboard, InsertIntoAFullListIsRefusedAndChangesNothing) {
    t.channel(0, u"first");
    t.channel(kChannelCount - 1, u"last");
    // Only two channels are in use, but the last slot is one of them and has nowhere to shift to,
    // so the list counts as full.
    EXPECT_FALSE(InsertChannelAt(d(), clip, kListChannels, 1));
    EXPECT_TRUE(notifier.saw(GetLangText(kTextChannelListFull)));
    EXPECT_EQ(d().Channels[0].Valid, 1);
    EXPECT_EQ(d().Channels[kChannelCount - 1].Name.value(), u"last");
}

TEST_F(Clipboard, InsertFillsTheGapFromTheClipboard) {
    t.channel(0, u"A");
    CopyEntry(d(), clip, kListChannels, 1);
    // The original moves to row 2, and the copy fills row 1 with that row's ID.
    EXPECT_TRUE(InsertChannelAt(d(), clip, kListChannels, 1));
    EXPECT_EQ(d().Channels[0].Valid, 1);
    EXPECT_EQ(d().Channels[0].ID, 1);
    EXPECT_EQ(d().Channels[1].Name.value(), u"A");
    EXPECT_NE(d().Channels[0].Name.value(), u"A");  // made unique
}

}  // namespace
}  // namespace vesparin
