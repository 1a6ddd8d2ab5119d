/*
 * Fills the numbered option lists of the settings dialog and compares their counts, item texts and
 * entry data with fixed expectations. The tests that fill lists build a data set, pair it with a
 * set of feature flags as OptionListSources and hand both to FillOptionList, so the outcome can
 * vary with the data as well as the flags. The last test needs no data: it asks OptionListPlaceOf
 * which tab a list sits on and whether it can ever show.
 */
#include "app/windows/settings/option_lists.h"

#include <gtest/gtest.h>

#include <string>

#include "model/maint/render/value_text.h"
#include "settings_fixture.h"

namespace vesparin::settings {
namespace {

std::u16string L(int id) { return LangText16(id); }

TEST(OptionLists, ItemCountsAndTheItemsThatAreEasyToGetWrong) {
    auto data = test::MakeSettingsData();
    const OptionListSources src{*data, test::AllFeatures()};
    struct Case {
        int list;
        int count;
        int index;
        std::u16string item;
    };
    // Index and text relate differently from list to list, hence the picks at the ends: list 4
    // runs from 0.5 at index 0 to 3.0 at index 25, list 52 shows the index minus 12 (25 gives 13),
    // and index 255 reads 256 in list 136 but 255 in list 74.
    const Case cases[] = {
        {4, 26, 25, u"3.0" + L(39005)},
        {4, 26, 0, u"0.5" + L(39005)},
        {90, 26, 1, u"0.2" + L(39005)},
        {52, 26, 0, L(39032) + u"-12"},
        {52, 26, 12, L(39032) + u"0"},
        {52, 26, 25, L(39032) + u"13"},
        {31, 61, 60, u"1200" + L(39022)},
        {35, 51, 50, u"1000" + L(39022)},
        {136, 256, 255, u"256" + L(302005)},
        {101, 256, 0, u"1"},
        {74, 256, 255, u"255"},
        {96, 251, 0, u"5"},
        {141, 34, 33, L(302012)},
        {141, 34, 31, u"60s"},
        {142, 11, 1, u"30ms"},
        {142, 11, 3, u"1.5s"},
        {151, 100, 99, u"1000ms"},
        {158, 2, 0, u"87.5-108MHz "},
        {91, 3, 0, L(390601)},
        {91, 3, 2, L(39060)},
        {30, 31, 30, L(302012)},
        {50, 12, 7, u"1" + L(39054)},
        {24, 9, 8, u"240" + L(39005)},
        {26, 9, 2, u"6.25K"},
        {12, 2, 1, L(39007)},
        {119, 0, 0, u""},
        {56, 0, 0, u""},
    };
    for (const Case& c : cases) {
        const ComboModel list = FillOptionList(c.list, src);
        EXPECT_EQ(list.count(), c.count) << "list " << c.list;
        // Lists 119 and 56 have no item to read, so only their count and position are checked.
        if (c.count > 0) {
            EXPECT_EQ(GetComboItem(list, c.index), c.item) << "list " << c.list << " item " << c.index;
        }
        // Filling a list must leave it without a selection.
        EXPECT_EQ(list.position, -1) << "list " << c.list;
    }
}

TEST(OptionLists, KeyListsLeaveOutWhatTheirKeyAndTheExtendedFunctionsDoNotOffer) {
    auto data = test::MakeSettingsData();
    struct Case {
        int list;
        bool features;
        int count;
    };
    const Case cases[] = {{14, false, 41}, {19, false, 38}, {14, true, 46}, {19, true, 43},
                          {17, true, 44},  {23, true, 43},  {17, false, 39}};
    for (const Case& c : cases) {
        const OptionListSources src{*data, c.features ? test::AllFeatures() : test::NoFeatures()};
        EXPECT_EQ(FillOptionList(c.list, src).count(), c.count) << c.list << " features " << c.features;
    }
    const ComboModel pf1 = FillOptionList(14, {*data, test::NoFeatures()});
    // With the functions off, key function 17 drops out, so 18 follows 16 directly. Searching by
    // text keeps the check independent of the absolute position.
    const int at16 = FindComboIndex(pf1, L(GetKeyFunTextId(16)), -1);
    EXPECT_EQ(GetComboItem(pf1, at16 + 1), L(GetKeyFunTextId(18)));
    // These four pin the ends of two id runs: 1 to 30 lie at 30049 plus the number, 31 to 45 at
    // 39169 plus the number.
    EXPECT_EQ(GetKeyFunTextId(1), 30050);
    EXPECT_EQ(GetKeyFunTextId(30), 30079);
    EXPECT_EQ(GetKeyFunTextId(31), 39200);
    EXPECT_EQ(GetKeyFunTextId(45), 39214);
}

TEST(OptionLists, ListsFromTheDataShowOnlyEntriesInUse) {
    auto data = test::MakeSettingsData();
    const OptionListSources src{*data, test::AllFeatures()};
    const ComboModel offsets = FillOptionList(77, src);
    ASSERT_EQ(offsets.count(), 3);
    // Entry data is a one-based number: AutoRepFreqs[2] = 5.0 carries 3, and zone index 5 carries
    // 6.
    EXPECT_EQ(offsets.entries[1].text, u"600.00 KHz");
    EXPECT_EQ(offsets.entries[2].text, u"5.00000 MHz");
    EXPECT_EQ(offsets.entries[2].data, 3);
    const ComboModel zoneNumbers = FillOptionList(80, src);
    ASSERT_EQ(zoneNumbers.count(), 3);
    EXPECT_EQ(zoneNumbers.entries[0].data, 0);
    EXPECT_EQ(zoneNumbers.entries[2].text, u"6");
    EXPECT_EQ(zoneNumbers.entries[2].data, 6);
    EXPECT_EQ(FillOptionList(2, src).count(), 2);
    EXPECT_EQ(FillOptionList(9, src).entries[1].text, u"10");
    EXPECT_EQ(FillOptionList(134, src).entries[0].text, u"Roam A");

    auto empty = makeDataSet();
    const OptionListSources none{*empty, test::AllFeatures()};
    for (int list : {2, 48, 118, 120, 9, 134}) EXPECT_EQ(FillOptionList(list, none).count(), 0) << list;
    // These lists keep one entry that does not come from the data, so an empty data set leaves a
    // count of 1.
    for (int list : {80, 81, 77, 78, 145, 146}) EXPECT_EQ(FillOptionList(list, none).count(), 1) << list;
}

TEST(OptionLists, PlacesOfTheHiddenLists) {
    // Off the tabs does not mean empty: list 74 still gets its 256 items in the first test.
    for (int list : {7, 33, 34, 39, 56, 57, 65, 68, 73, 74, 83, 116, 122})
        EXPECT_EQ(OptionListPlaceOf(list).tab, kOffTabs) << list;
    for (int list : {16, 17, 18, 21, 22, 23, 25}) EXPECT_TRUE(OptionListPlaceOf(list).neverVisible) << list;
    EXPECT_EQ(OptionListPlaceOf(158).tab, 3);
    EXPECT_EQ(OptionListPlaceOf(151).tab, 2);
    EXPECT_FALSE(OptionListPlaceOf(14).neverVisible);
}

}  // namespace
}  // namespace vesparin::settings
