/*
 * Checks how default names are built and when a name counts as taken, across the single-name
 * functions, the uniqueness test and the batch naming. Each test puts entries in use through the
 * fixture and then compares the name offered with the first free number. The second argument is
 * the index of the entry being named, which is left out of the comparison. The batch tests run
 * over data prepared the same way as for one-by-one naming, so both routes must end with identical
 * names.
 */
#include <gtest/gtest.h>

#include <string>

#include "maint_fixture.h"
#include "model/maint/names/default_names.h"

namespace vesparin {
namespace {

// Widens each char to one UTF-16 unit, which is right for ASCII text such as the names built here
// and wrong for multi-byte UTF-8.
std::u16string u16(const std::string& s) { return std::u16string(s.begin(), s.end()); }

TEST(DefaultNames, BaseTextsWhenNothingElseIsInUse) {
    test::MaintData t;
    const DataSet& d = t.d();
    EXPECT_EQ(NewChannelName(d, 0), u"Channel 1");
    EXPECT_EQ(NewRadioIdName(d, 0), u"Radio 1");
    EXPECT_EQ(NewZoneName(d, 0), u"Zone 1");
    EXPECT_EQ(NewScanListName(d, 0), u"Scan List 1");
    EXPECT_EQ(NewContactName(d, kListContactDb, 0), u"Contact 1");
    EXPECT_EQ(NewRoamZoneName(d, 0), u"Roam Zone 1");
    EXPECT_EQ(NewGroupListName(d, 0), u"Group List 1");
    EXPECT_EQ(NewRoamChannelName(d, 0), u"Roam Channel 1");
}

TEST(DefaultNames, WhatBlocksAName) {
    test::MaintData t;
    DataSet& d = t.d();
    t.channel(3, u"Channel 1");
    d.Channels[4].Name.assign(u"Channel 2");  // not in use: never blocks
    t.channel(5, u"channel 3");               // another letter case: another name
    t.channel(6, u"").Name.assign(u"Channel 4  ");  // trailing blanks ignored
    EXPECT_EQ(NewChannelName(d, 3), u"Channel 1");  // its own name does not block it
    EXPECT_EQ(NewChannelName(d, 0), u"Channel 2");
    t.channel(7, u"Channel 2");
    t.channel(8, u"Channel 3");
    // Numbers 1 to 4 are now held by entries 3, 7, 8 and 6, the last with trailing blanks, so the
    // search ends at 5.
    EXPECT_EQ(NewChannelName(d, 0), u"Channel 5");
    t.channel(4001, u"Channel 5");  // the VFO rows count too
    EXPECT_EQ(NewChannelName(d, 0), u"Channel 6");
    EXPECT_TRUE(IsBatchNameUnique(d, kListCallBook, u"x", 0));
    EXPECT_TRUE(IsBatchNameUnique(d, kListEncryptCodes, u"x", 0));
    // Text after a NUL takes no part in the comparison, so this is Channel 2, which entry 7 holds.
    EXPECT_FALSE(IsBatchNameUnique(d, kListChannels, u"Channel 2\0zz", 0));
}

TEST(DefaultNames, CounterGainsDigitsByOverwriting) {
    test::MaintData t;
    for (int i = 1; i <= 9; ++i) t.channel(i, u16("Channel " + std::to_string(i)));
    // The name keeps its nine characters: two digits replace the blank and the last digit, and
    // three digits also eat the final letter of the word.
    EXPECT_EQ(NewChannelName(t.d(), 0), u"Channel10");
    for (int i = 10; i <= 99; ++i) t.channel(i, u16("Channel" + std::to_string(i)));
    EXPECT_EQ(NewChannelName(t.d(), 0), u"Channe100");
    std::u16string name = u"Channel 7";
    SetUniqueName(t.d(), kListChannels, name, 0, 16);
    EXPECT_EQ(name, u"Channe100");  // the counter starts at 1 whatever the name ends in
}

TEST(DefaultNames, BatchNamingMatchesNamingOneByOne) {
    test::MaintData one, batch;
    for (test::MaintData* t : {&one, &batch}) {
        for (int i = 0; i < 150; ++i) t->channel(i, u"");
        t->channel(20, u"Channel 3");
        t->channel(40, u"Channel12");
    }
    // Each name is stored before the next one is asked for, so every later call sees it as taken.
    for (int i = 0; i < 150; ++i)
        if (one.d().Channels[static_cast<size_t>(i)].Name.empty())
            one.d().Channels[static_cast<size_t>(i)].Name.assignWithNul(NewChannelName(one.d(), i));
    // Two of the 150 entries already have names, which leaves 148. Numbers 3 and 12 are skipped,
    // so the last entry receives 150.
    EXPECT_EQ(GiveDefaultNames(batch.d(), kListChannels), 148);
    for (int i = 0; i < 150; ++i)
        EXPECT_EQ(batch.d().Channels[static_cast<size_t>(i)].Name.value(), one.d().Channels[static_cast<size_t>(i)].Name.value())
            << i;
    EXPECT_EQ(batch.d().Channels[0].Name.value(), u"Channel 1");
    EXPECT_EQ(batch.d().Channels[149].Name.value(), u"Channe150");
    EXPECT_EQ(GiveDefaultNames(batch.d(), kListEncryptCodes), 0);
}

TEST(DefaultNames, BatchNamingSeesNamesOfLaterEntries) {
    test::MaintData t;
    t.channel(0, u"");
    t.channel(5, u"Channel 1");
    GiveDefaultNames(t.d(), kListChannels);
    // Entry 5 lies behind entry 0 and still blocks number 1, so the names in use must be known
    // before the first one is given out.
    EXPECT_EQ(t.d().Channels[0].Name.value(), u"Channel 2");
}

}  // namespace
}  // namespace vesparin
