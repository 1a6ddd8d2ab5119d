/*
 * Checks the rules behind the alarm settings dialog without showing a window. Each test writes raw
 * values into the shared data set, loads them into an AlarmSettings, reads or picks list entries,
 * and calls store, which plays the part of OK. What is compared is the text a list shows and the
 * value that lands back in the data. Until store is called the rules work on their own state, so a
 * change made to the data afterwards is seen only by a newly opened object.
 */
#include "app/windows/alarm_keys/alarm_settings.h"

#include <functional>

#include "model/maint/repair/update_refs.h"
#include "alarm_keys_fixture.h"

namespace vesparin::special {
namespace {

using test::T;

class AlarmSettingsTest : public test::SpecialTest {
protected:
    // The base constructor has already cleared the header and channels, so these values are what
    // each test starts from. The times must be in range, because a time of 0 would be changed to 1
    // by store. Channel types 0 and 2 appear in the analog list and 1 and 3 in the digital one, so
    // the kinds alternate by channel index.
    AlarmSettingsTest() {
        AlertData& a = data.Header.Alert;
        a.Time = a.Tx_Time = a.Rx_Time = 10;
        a.Digi_Time = a.Digi_Tx_Time = a.Digi_Rx_Time = 20;
        useChannel(0, 0, u"Ana1");
        useChannel(1, 1, u"Digi1");
        useChannel(2, 2, u"Ana2");
        useChannel(3, 3, u"Digi2");
    }
    // Reflects the data as it is at this call; tests call it again after changing the data or
    // after a store.
    std::unique_ptr<AlarmSettings> opened() {
        auto rules = std::make_unique<AlarmSettings>();
        rules->load(data);
        return rules;
    }
    static std::u16string shown(const windows::ChoiceModel& list) { return std::u16string(list.text()); }
};

// A stored value that no entry shows is shown as entry 0, and OK stores that entry's value.
TEST_F(AlarmSettingsTest, StoredValuesShowThroughTheirListsAndOutOfRangeOnesFallBackToTheFirstEntry) {
    // Each row says how to spoil one field, which list shows it and where to read it back, so one
    // loop body serves every list.
    struct Case {
        const char* what;
        std::function<void(AlertData&)> set;
        std::function<windows::ChoiceModel&(AlarmSettings&)> list;
        std::u16string shows;
        std::function<int16_t(const AlertData&)> stored;
        int16_t expected;
    };
    const auto ana = [](int i) {
        // The reference return type is needed: without it the lambda would return a copy of the
        // list. The index is captured by value because the inner lambda outlives this call.
        return [i](AlarmSettings& r) -> windows::ChoiceModel& { return r.analog(i); };
    };
    const auto digi = [](int i) {
        return [i](AlarmSettings& r) -> windows::ChoiceModel& { return r.digital(i); };
    };
    const auto lone = [](int i) {
        return [i](AlarmSettings& r) -> windows::ChoiceModel& { return r.loneWorker(i); };
    };
    // Time lists store the number they show and begin at 1, so 0, 256 and 300 all come back as 1.
    // Cycle lists begin with a text entry stored as 0, so 300 becomes 0. The lone worker times are
    // stored one lower than shown: 255 reads 256, and 0 reads 1 and is a valid value rather than a
    // fallback.
    const Case cases[] = {
        {"alarm time 0", [](AlertData& a) { a.Time = 0; }, ana(kAlarmTimeList), u"1",
         [](const AlertData& a) { return a.Time; }, 1},
        {"alarm time 300", [](AlertData& a) { a.Time = 300; }, ana(kAlarmTimeList), u"1",
         [](const AlertData& a) { return a.Time; }, 1},
        {"alarm time 255", [](AlertData& a) { a.Time = 255; }, ana(kAlarmTimeList), u"255",
         [](const AlertData& a) { return a.Time; }, 255},
        {"transmit time 0", [](AlertData& a) { a.Tx_Time = 0; }, ana(kTxTimeList), u"1",
         [](const AlertData& a) { return a.Tx_Time; }, 1},
        {"analog kind 9", [](AlertData& a) { a.AnaKind = 9; }, ana(kAnaKindList), T(2630),
         [](const AlertData& a) { return a.AnaKind; }, 0},
        {"analog kind 3", [](AlertData& a) { a.AnaKind = 3; }, ana(kAnaKindList), T(2633),
         [](const AlertData& a) { return a.AnaKind; }, 3},
        {"tone type -1", [](AlertData& a) { a.ToneType = -1; }, ana(kToneTypeList), T(2436),
         [](const AlertData& a) { return a.ToneType; }, 0},
        {"cycle 0", [](AlertData& a) { a.Cycle = 0; }, ana(kAnaCycleList), T(2636),
         [](const AlertData& a) { return a.Cycle; }, 0},
        {"cycle 255", [](AlertData& a) { a.Cycle = 255; }, ana(kAnaCycleList), u"255",
         [](const AlertData& a) { return a.Cycle; }, 255},
        {"channel selection 2", [](AlertData& a) { a.Set = 2; }, ana(kAnaSetList), T(2634),
         [](const AlertData& a) { return a.Set; }, 0},
        {"digital kind 3", [](AlertData& a) { a.DigiKind = 3; }, digi(kDigiKindList), T(30235),
         [](const AlertData& a) { return a.DigiKind; }, 3},
        {"digital receive time 256", [](AlertData& a) { a.Digi_Rx_Time = 256; }, digi(kDigiRxTimeList), u"1",
         [](const AlertData& a) { return a.Digi_Rx_Time; }, 1},
        {"digital cycle 300", [](AlertData& a) { a.Digi_Cycle = 300; }, digi(kDigiCycleList), T(2636),
         [](const AlertData& a) { return a.Digi_Cycle; }, 0},
        {"call type 3", [](AlertData& a) { a.AlertContact.Call_Type = 3; }, digi(kCallTypeList), T(20550),
         [](const AlertData& a) { return a.AlertContact.Call_Type; }, 0},
        {"response time 255", [](AlertData& a) { a.AloneTime = 255; }, lone(kAloneTimeList),
         u"256" + T(30230), [](const AlertData& a) { return a.AloneTime; }, 255},
        {"warning time 0", [](AlertData& a) { a.AloneProTime = 0; }, lone(kAloneProTimeList), u"1" + T(30231),
         [](const AlertData& a) { return a.AloneProTime; }, 0},
        {"response 5", [](AlertData& a) { a.AloneAck = 5; }, lone(kAloneAckList), T(30232),
         [](const AlertData& a) { return a.AloneAck; }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Store writes the other alert fields too, so the whole record is put back after each row
        // and no row sees the results of another.
        const AlertData saved = data.Header.Alert;
        c.set(data.Header.Alert);
        auto rules = opened();
        EXPECT_EQ(shown(c.list(*rules)), c.shows);
        rules->store(data);
        EXPECT_EQ(c.stored(data.Header.Alert), c.expected);
        data.Header.Alert = saved;
    }
}

// Tone_ID is a 0-based code index, so a code out of use falls back to the first code in use.
TEST_F(AlarmSettingsTest, TheCodeListOffersTheCodesInUseAndADanglingCodeShowsTheFirstInUse) {
    // The helpers take the number the list shows, while Tone_ID holds that number less one for
    // both kinds of code: DTMF code 4 is stored as 3, and 5-tone code 7 as 6.
    for (int n : {2, 4, 9}) useDtmfCode(n);
    for (int n : {3, 7}) useFiveToneCode(n);
    struct Case {
        int16_t toneType, toneId;
        std::vector<std::u16string> entries;
        std::u16string shows;
        int16_t stored;
    } const cases[] = {
        {1, 3, {u"2", u"4", u"9"}, u"4", 3},  // DTMF code 4 has digits
        {1, 4, {u"2", u"4", u"9"}, u"2", 1},  // DTMF code 5 has none: the first code in use
        {2, 6, {u"3", u"7"}, u"7", 6},
        {2, 0, {u"3", u"7"}, u"3", 2},
        {2, -9, {u"3", u"7"}, u"3", 2},
        {0, 3, {}, u"", 0},
        {7, 3, {}, u"", 0},  // an unknown tone type shows as "none"
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.toneType << "/" << c.toneId);
        data.Header.Alert.ToneType = c.toneType;
        data.Header.Alert.Tone_ID = c.toneId;
        auto rules = opened();
        std::vector<std::u16string> entries;
        for (const ComboEntry& e : rules->analog(kToneCodeList).entries) entries.push_back(e.text);
        EXPECT_EQ(entries, c.entries);
        EXPECT_EQ(shown(rules->analog(kToneCodeList)), c.shows);
        rules->store(data);
        EXPECT_EQ(data.Header.Alert.Tone_ID, c.stored);
        // Only tone types 1 and 2 have codes, so only they can be compared with the repair.
        if (c.toneType != 1 && c.toneType != 2) continue;
        // The same answer as the repair after a signalling edit gives.
        data.Header.Alert.Tone_ID = c.toneId;
        // Needs the original Tone_ID put back first, since store has already replaced a dangling
        // one and the repair would find nothing to do. Both must agree, or the dialog and the
        // repair would turn the same record into different codes.
        Update_SignalRefs(data);
        EXPECT_EQ(data.Header.Alert.Tone_ID, c.stored) << "the signalling repair";
    }
}

TEST_F(AlarmSettingsTest, ChangingTheToneTypeRefillsTheCodeListAndPreselectsTheCodeTheRecordHeld) {
    // Code 6 is in use for both types and the first codes differ, so the text shown tells a code
    // that was carried over from a fallback.
    for (int n : {1, 6}) useDtmfCode(n);
    for (int n : {2, 6}) useFiveToneCode(n);
    data.Header.Alert.ToneType = 1;
    data.Header.Alert.Tone_ID = 0;
    auto rules = opened();
    EXPECT_EQ(shown(rules->analog(kToneCodeList)), u"1");
    rules->analog(kToneCodeList).select(1);  // DTMF code 6, not stored yet
    // The code looked for under the new type is the one loaded, Tone_ID 0, and not the 6 just
    // picked. 5-tone code 1 is out of use, so the first one in use, 2, is shown; had the pick been
    // carried over, the list would show 6.
    rules->analog(kToneTypeList).select(2);
    ASSERT_EQ(rules->analog(kToneCodeList).count(), 2);
    EXPECT_EQ(shown(rules->analog(kToneCodeList)), u"2") << "5-tone code 1 is not in use";
    // Tone_ID 5 is code 6, which the 5-tone list has too, so this time the change of type keeps
    // it.
    data.Header.Alert.Tone_ID = 5;
    rules = opened();  // DTMF code 6 as opened
    rules->analog(kToneTypeList).select(2);
    EXPECT_EQ(shown(rules->analog(kToneCodeList)), u"6");
    // Without a tone type there are no codes to offer, and store writes 0 in place of the 5 the
    // record held.
    rules->analog(kToneTypeList).select(0);
    EXPECT_EQ(rules->analog(kToneCodeList).count(), 0);
    rules->store(data);
    EXPECT_EQ(data.Header.Alert.ToneType, 0);
    EXPECT_EQ(data.Header.Alert.Tone_ID, 0);
}

TEST_F(AlarmSettingsTest, AnalogKindAndChannelSelectionEnableTheirLists) {
    auto rules = opened();
    const auto enabled = [&](std::initializer_list<int> lists) {
        std::vector<bool> on;
        for (int i : lists) on.push_back(rules->analog(i).enabled);
        return on;
    };
    const std::initializer_list<int> toneLists = {kToneTypeList, kToneCodeList, kTxTimeList, kRxTimeList};
    EXPECT_TRUE(rules->analog(kAlarmTimeList).enabled);
    EXPECT_EQ(enabled(toneLists), std::vector<bool>(4, false));
    // Kind 0 uses only the alarm time; every other kind swaps it for the four tone and time lists.
    for (int kind : {1, 2, 3}) {
        rules->analog(kAnaKindList).select(kind);
        EXPECT_FALSE(rules->analog(kAlarmTimeList).enabled) << kind;
        EXPECT_EQ(enabled(toneLists), std::vector<bool>(4, true)) << kind;
    }
    rules->analog(kAnaKindList).select(0);
    EXPECT_TRUE(rules->analog(kAlarmTimeList).enabled);
    for (int i : {kAnaSetList, kAnaCycleList, kAnaChannelList}) EXPECT_TRUE(rules->analog(i).enabled);

    // The second channel-selection entry disables the channel list; OK still stores its channel.
    rules->analog(kAnaChannelList).select(1);
    rules->analog(kAnaSetList).select(1);
    rules->digital(kDigiChannelList).select(1);
    rules->digital(kDigiSetList).select(1);
    EXPECT_FALSE(rules->analog(kAnaChannelList).enabled);
    EXPECT_FALSE(rules->digital(kDigiChannelList).enabled);
    // The digital time lists are usable although no digital kind has been picked, unlike the
    // analog transmit and receive times.
    for (int i : {kDigiTimeList, kDigiTxTimeList, kDigiRxTimeList}) EXPECT_TRUE(rules->digital(i).enabled);
    rules->store(data);
    // The stored value is the index in the full channel table, not the position in the list: entry
    // 1 is Ana2 at index 2 in the analog list and Digi2 at index 3 in the digital one.
    EXPECT_EQ(data.Header.Alert.AnaChan, 2);
    EXPECT_EQ(data.Header.Alert.DigiChan, 3);
    EXPECT_EQ(data.Header.Alert.Set, 1);
    // The enabled state has to follow from the loaded selection as well, not only from a pick made
    // while the dialog is open.
    rules = opened();
    EXPECT_FALSE(rules->analog(kAnaChannelList).enabled) << "shown with the stored selection";
    rules->digital(kDigiSetList).select(0);
    EXPECT_TRUE(rules->digital(kDigiChannelList).enabled);
}

// The fallback is the first channel of the right kind, which for digital is index 1 (Digi1), not
// 0. Row two shows it: analog 1 points at Digi1 and digital 0 at Ana1, so they are stored as 0 and
// 1.
TEST_F(AlarmSettingsTest, ChannelListsHoldTheChannelsOfTheirKindAndAnOtherChannelShowsTheFirst) {
    struct Case {
        int16_t anaChan, digiChan;
        std::u16string ana, digi;
        int16_t storedAna, storedDigi;
    } const cases[] = {
        {2, 1, u"Ana2", u"Digi1", 2, 1},
        {1, 0, u"Ana1", u"Digi1", 0, 1},    // each names a channel of the other kind
        {40, -3, u"Ana1", u"Digi1", 0, 1},  // not in use / no channel
    };
    for (const Case& c : cases) {
        data.Header.Alert.AnaChan = c.anaChan;
        data.Header.Alert.DigiChan = c.digiChan;
        auto rules = opened();
        EXPECT_EQ(rules->analog(kAnaChannelList).count(), 2);
        EXPECT_EQ(rules->digital(kDigiChannelList).count(), 2);
        EXPECT_EQ(shown(rules->analog(kAnaChannelList)), c.ana);
        EXPECT_EQ(shown(rules->digital(kDigiChannelList)), c.digi);
        rules->store(data);
        EXPECT_EQ(data.Header.Alert.AnaChan, c.storedAna);
        EXPECT_EQ(data.Header.Alert.DigiChan, c.storedDigi);
    }
    // Takes both analog channels out of use, so the stored 2 no longer has an entry and there is
    // no first one to fall back to.
    data.Channels[0].Valid = data.Channels[2].Valid = 0;
    data.Header.Alert.AnaChan = 2;
    auto rules = opened();
    EXPECT_EQ(rules->analog(kAnaChannelList).count(), 0);
    rules->store(data);
    EXPECT_EQ(data.Header.Alert.AnaChan, 0) << "an empty channel list stores the first channel";
}

TEST_F(AlarmSettingsTest, GroupAndAllCallsClearTheRingChoice) {
    // Only call type 0 keeps a ring, and only one its list has: 2 stays, 7 becomes 0. In the last
    // row the type goes from 1 back to 0, and the stored ring 2 does not come back with it.
    struct Case {
        int16_t callType, ring;
        int pick;  // -1: no pick
        int16_t storedRing;
    } const cases[] = {
        {1, 2, -1, 0}, {2, 3, -1, 0}, {0, 2, -1, 2}, {0, 7, -1, 0}, {0, 3, 1, 0}, {1, 2, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.callType << "/" << c.ring << "/" << c.pick);
        data.Header.Alert.AlertContact.Call_Type = c.callType;
        data.Header.Alert.AlertContact.Ring = c.ring;
        auto rules = opened();
        if (c.pick >= 0) rules->digital(kCallTypeList).select(c.pick);
        rules->store(data);
        EXPECT_EQ(data.Header.Alert.AlertContact.Ring, c.storedRing);
    }
}

TEST_F(AlarmSettingsTest, TheCallNumberIsAWholeNumberOrZero) {
    // A fraction is rounded, so 1.5 gives 2. 9e9 is a number but exceeds the 32-bit field, so it
    // becomes 0 instead of wrapping. A minus sign is accepted.
    struct Case {
        std::u16string text;
        int32_t stored;
    } const cases[] = {
        {u"abc", 0}, {u"", 0}, {u"-5", -5}, {u"16777215", 16777215}, {u"1.5", 2}, {u"9e9", 0}, {u"&H10", 0},
    };
    for (const Case& c : cases) {
        auto rules = opened();
        rules->callCode().set(c.text);
        rules->store(data);
        EXPECT_EQ(data.Header.Alert.AlertContact.Code, c.stored) << utf16ToUtf8(c.text);
    }
    // A negative number from the data is shown as it is, the counterpart of the "-5" stored above.
    data.Header.Alert.AlertContact.Code = -42;
    auto rules = opened();
    EXPECT_EQ(rules->callCode().text, u"-42");
    // Typed or pasted alike, the box holds eight characters.
    rules->callCode().edit(u"1234567890");
    EXPECT_EQ(rules->callCode().text, u"12345678");
}

// No control edits the name, city or the four messages: OK stores them back byte for byte,
// whatever lies behind a 0 character (they read the same either way).
TEST_F(AlarmSettingsTest, UnshownTextsComeBackFromOkByteForByte) {
    AlertData& a = data.Header.Alert;
    // The explicit length of 9 takes in the 0 character and the "rest" behind it; without it the
    // string would end at "Help" and the test would prove nothing.
    a.AlertText[0].assign(std::u16string(u"Help\0rest", 9));
    a.AlertText[3].assignWithNul(u"Wake");
    a.AlertContact.Name.assign(std::u16string(u"Boss\0x", 6));
    a.AlertContact.City.assign(u"Town");
    const AlertData before = a;
    opened()->store(data);
    for (size_t i = 0; i < a.AlertText.size(); ++i) EXPECT_EQ(a.AlertText[i], before.AlertText[i]) << i;
    EXPECT_EQ(a.AlertContact.Name, before.AlertContact.Name);
    EXPECT_EQ(a.AlertContact.City, before.AlertContact.City);
}

TEST_F(AlarmSettingsTest, SwitchesAreStoredAsOneOrZeroAndTheManDownSettingsGoToTheGeneralSettings) {
    // Any non-zero switch counts as on, so 5 is shown checked and comes back as 1. The delay of
    // 200 is a value its list has and must return unchanged.
    data.Header.Option.FailAlarm = 5;
    data.Header.Alert.DigiAlarmRevEn = 5;
    data.Header.Option.ManDownWait = 200;
    auto rules = opened();
    EXPECT_TRUE(rules->manDown().checked());
    EXPECT_TRUE(rules->receiveAlarm().checked());
    EXPECT_EQ(shown(rules->manDownDelay()), u"200");
    rules->store(data);
    EXPECT_EQ(data.Header.Option.FailAlarm, 1);
    EXPECT_EQ(data.Header.Alert.DigiAlarmRevEn, 1);
    EXPECT_EQ(data.Header.Option.ManDownWait, 200);

    rules = opened();
    rules->manDown().set(false);
    rules->receiveAlarm().set(false);
    // Entry 0 of the delay list stands for a stored 0, unlike the alarm time lists, whose first
    // entry stores 1.
    rules->manDownDelay().select(0);
    rules->store(data);
    EXPECT_EQ(data.Header.Option.FailAlarm, 0);
    EXPECT_EQ(data.Header.Alert.DigiAlarmRevEn, 0);
    EXPECT_EQ(data.Header.Option.ManDownWait, 0);
}

TEST_F(AlarmSettingsTest, OpeningAndEditingWithoutOkLeaveTheDataByteIdentical) {
    // Only DTMF code 3 is in use, so Tone_ID 7, which is code 8, names nothing. Each odd value set
    // here is one that store would correct: 7 to 2, the time 0 to 1 and the switch 3 to 1. A write
    // made while loading or picking would therefore show in the comparison.
    useDtmfCode(3);
    AlertData& a = data.Header.Alert;
    a.ToneType = 1;
    a.Tone_ID = 7;  // dangling
    a.Time = 0;     // out of range
    a.AlertText[0].assign(std::u16string(u"x\0y", 3));
    data.Header.Option.FailAlarm = 3;
    const SettingsHeader before = data.Header;
    {
        // The inner block destroys the rules before the check, so closing the dialog without OK is
        // covered too. The picks touch lists that refill or switch others, where an early write
        // would be most likely.
        auto rules = opened();
        rules->analog(kAnaKindList).select(2);
        rules->analog(kToneTypeList).select(2);
        rules->digital(kCallTypeList).select(1);
        rules->callCode().edit(u"99");
        rules->manDown().set(false);
        rules->manDownDelay().select(9);
    }
    EXPECT_TRUE(headerUnchanged(before));
}

}  // namespace
}  // namespace vesparin::special
