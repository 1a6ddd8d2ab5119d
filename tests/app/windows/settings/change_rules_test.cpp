// What a choice does beyond its own field, what opening and Cancel leave alone, and what
// only OK stores.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "model/maint/render/value_text.h"
#include "settings_fixture.h"

namespace vesparin::settings {
namespace {

// Compares five blocks of the data set and not the whole of it, so a change elsewhere, such as in
// the channels, goes unnoticed. A setting stored in another block needs a line here.
bool SameBytes(const DataSet& a, const DataSet& b) {
    return std::memcmp(&a.Header, &b.Header, sizeof a.Header) == 0 &&
           std::memcmp(&a.Option2, &b.Option2, sizeof a.Option2) == 0 &&
           std::memcmp(&a.ToneTip, &b.ToneTip, sizeof a.ToneTip) == 0 &&
           std::memcmp(&a.GpsExampleText, &b.GpsExampleText, sizeof a.GpsExampleText) == 0 &&
           std::memcmp(&a.FM, &b.FM, sizeof a.FM) == 0;
}

TEST(ChangeRules, PowerSaveAndAutomaticBacklightKeepEachOtherPossible) {
    auto data = test::MakeSettingsData();
    auto dialog = test::Opened(*data);
    // Entry 0 of the backlight list does not go together with power saving. Turning power saving
    // on moves the backlight to entry 1, and putting the backlight back to 0 turns power saving
    // off. Each linked change reaches the edited copy as well as the list.
    dialog->choose(11, 1);
    EXPECT_EQ(dialog->list(50).position, 1);
    EXPECT_EQ(dialog->edit().option.AutoBKLightTime, 1);
    dialog->choose(50, 0);
    EXPECT_EQ(dialog->list(11).position, 0);
    EXPECT_EQ(dialog->edit().option.PowerSave, 0);
    // The backlight is already at entry 3 when power saving comes on, so the rule has nothing to
    // repair and must not reset it to 1.
    dialog->choose(50, 3);
    dialog->choose(11, 2);
    EXPECT_EQ(dialog->list(50).position, 3) << "a backlight time already on stays";
}

TEST(ChangeRules, DisplayModeFirstEntryHoldsBothChannelModesAtTheirFirstEntry) {
    auto data = test::MakeSettingsData();
    // Display mode 0 while both channel modes hold 1: the lists show 0 and are locked, but the
    // edited copy keeps the 1.
    data->Header.Option.DSP = 0;
    data->Header.Option.RMV1 = 1;
    data->Header.Option.RMV2 = 1;
    auto dialog = test::Opened(*data);
    EXPECT_EQ(dialog->list(1).position, 0);
    EXPECT_EQ(dialog->list(47).position, 0);
    EXPECT_FALSE(dialog->listEnabled(1));
    EXPECT_FALSE(dialog->listEnabled(47));
    EXPECT_EQ(dialog->edit().option.RMV1, 1) << "opening writes nothing back";
    dialog->choose(0, 1);
    EXPECT_TRUE(dialog->listEnabled(1));
    EXPECT_EQ(dialog->list(1).position, 0) << "enabling keeps the value";
    dialog->choose(1, 1);
    // Unlike opening, choosing the display mode does write: the channel mode just set to 1 goes
    // back to 0 in the edited copy.
    dialog->choose(0, 0);
    EXPECT_EQ(dialog->list(1).position, 0);
    EXPECT_EQ(dialog->edit().option.RMV1, 0);

    // The dialog above was never stored, so the record still holds 1 for RMV2, and with display
    // mode 1 it is shown again.
    data->Header.Option.DSP = 1;
    EXPECT_EQ(test::Opened(*data)->list(47).position, 1);
    EXPECT_TRUE(test::Opened(*data)->listEnabled(47));
}

TEST(ChangeRules, PowerOnZoneRefillsItsChannelsAndKeepsTheMemberPositionWhereItCan) {
    auto data = test::MakeSettingsData();
    data->Option2.StartCurChan1 = 1;
    data->Option2.StartCurChan2 = 2;
    auto dialog = test::Opened(*data);
    // VFO plus the two members of Zone A. A different count would make the positions below
    // meaningless, so the test stops here.
    ASSERT_EQ(dialog->list(119).count(), 3);
    // Member 1 exists in both zones, so position 1 stays chosen although the list behind it was
    // refilled. The zone is stored as its index 5 and not as its position 1 in the list.
    dialog->choose(118, 1);  // Zone B: VFO, member 1
    ASSERT_EQ(dialog->list(119).count(), 2);
    EXPECT_EQ(dialog->list(119).position, 1);
    EXPECT_EQ(dialog->edit().option2.StartCurChan1, 1);
    EXPECT_EQ(dialog->edit().option2.StartZone1, 5);
    // The second channel stood at member 2, which the shorter list lacks, so it falls back to VFO
    // and the edited copy follows with 0.
    dialog->choose(120, 1);  // member 2 is not in Zone B
    EXPECT_EQ(dialog->list(121).position, 0);
    EXPECT_EQ(dialog->edit().option2.StartCurChan2, 0);

    dialog->choose(117, 0);
    for (int k = 118; k <= 121; ++k) EXPECT_FALSE(dialog->listEnabled(k)) << k;
    dialog->choose(117, 1);
    for (int k = 118; k <= 121; ++k) EXPECT_TRUE(dialog->listEnabled(k)) << k;
    // Checks the same lock on opening, where it has to come from the stored value and not from a
    // choice.
    data->Option2.StartChUse = 0;
    EXPECT_FALSE(test::Opened(*data)->listEnabled(118));
}

TEST(ChangeRules, TheFmBandMovesFmChannelsOnlyWhenOkStoresIt) {
    auto data = test::MakeSettingsData();
    data->Option2.ExtraSet19 = 1;
    data->FM[3].RxFre = 80.0;
    data->FM[9].RxFre = 100.0;
    data->FM[20].RxFre = 70.0;  // not in use
    auto before = makeDataSet();
    *before = *data;
    // Kept as a variable because store changes it: the chosen band's limits are written back into
    // the identity.
    ModelIdentityData id = test::TestIdentity();
    id.FmLow = 76.0;

    auto dialog = test::Opened(*data, id);
    // The first band runs from 87.5 to 108. Once stored, the channel at 80 moves up to 87.5, the
    // one at 100 already fits, and the unused one at 70 is left alone.
    dialog->choose(158, 0);
    EXPECT_TRUE(SameBytes(*data, *before)) << "choosing changes nothing yet";
    EXPECT_EQ(id.FmLow, 76.0);

    dialog->store(*data, id);  // OK
    EXPECT_EQ(data->FM[3].RxFre, 87.5);
    EXPECT_EQ(data->FM[9].RxFre, 100.0);
    EXPECT_EQ(data->FM[20].RxFre, 70.0);
    EXPECT_EQ(id.FmLow, 87.5);
    EXPECT_EQ(id.FmHigh, 108.0);
    EXPECT_EQ(data->Option2.ExtraSet19, 0);

    // Back and forth before OK, or the band it already had: nothing moves.
    *data = *before;
    data->FM[3].RxFre = 80.0;
    auto again = test::Opened(*data, id);
    again->choose(158, 0);
    // Ends on the band the record already holds, so OK sees no change of band and the channel at
    // 80 stays, although it lies below 87.5.
    again->choose(158, 1);
    again->store(*data, id);
    EXPECT_EQ(data->FM[3].RxFre, 80.0);
}

TEST(ChangeRules, OpeningAndCancelChangeNothingWhateverTheRecordsHold) {
    auto data = test::MakeSettingsData();
    // The record is filled with values that are shown differently from how they are stored, so any
    // correction written back on opening would appear in the comparison.
    data->Option2.ExtraSet19 = 7;  // no entry: shown as the first band
    data->FM[3].RxFre = 80.0;
    data->Header.Option.DSP = 0;
    data->Header.Option.RMV1 = 1;
    data->Header.Option.Language = 0;
    data->Header.Option.KeyFunction[P1_S] = 6;
    data->Header.Option.Start_Char.assign(u"A\0B");
    auto before = makeDataSet();
    *before = *data;
    ModelIdentityData id = test::TestIdentity();
    const double fmLow = id.FmLow;
    {
        // The dialog lives in its own block, and leaving the block without store() is what Cancel
        // amounts to. The comparison comes after that, so a write made while the dialog closes
        // would be seen too.
        auto dialog = test::Opened(*data, id, test::AllFeatures(), true);
        dialog->choose(3, 2);
        dialog->choose(158, 1);
        dialog->password().edit(u"1234");
        dialog->limitBox(0).edit(u"450");
        // Leaving the box runs its checks, which might also write, so typing alone would not be
        // enough here.
        dialog->leaveLimitBox(0);
        dialog->previewTone(0);
    }  // Cancel: the dialog goes away
    EXPECT_TRUE(SameBytes(*data, *before));
    EXPECT_EQ(id.FmLow, fmLow);
}

TEST(ChangeRules, OkStoresTheShownFallbackOfValuesNoEntryStandsFor) {
    auto data = test::MakeSettingsData();
    data->Header.Option.DSP = 0;
    data->Header.Option.RMV1 = 1;
    data->Header.Option.RMV2 = 1;
    data->Header.Option.Language = 0;
    data->Header.Option.TOT = 77;
    data->Option2.ExtraSet19 = 7;
    data->FM[3].RxFre = 80.0;
    ModelIdentityData id = test::TestIdentity();
    auto dialog = test::Opened(*data, id, test::AllFeatures(), true);
    // No control was touched, yet OK stores what is shown. Band 7 has no entry and shows the first
    // band, which counts as a change of band, so the channel at 80 moves to 87.5 as well.
    dialog->store(*data, id);
    EXPECT_EQ(data->Header.Option.RMV1, 0);
    EXPECT_EQ(data->Header.Option.RMV2, 0);
    EXPECT_EQ(data->Header.Option.Language, 1) << "the Chinese edition always stores 1";
    EXPECT_EQ(data->Header.Option.TOT, 0);
    EXPECT_EQ(data->Option2.ExtraSet19, 0);
    EXPECT_EQ(data->FM[3].RxFre, 87.5);
}

// A key code the key's list does not offer (not for that key, left out with the extended
// functions, or no code at all) shows as itself, by its function's name where the code has
// one, and is stored back until that key is changed.
TEST(ChangeRules, KeyCodesTheirListDoesNotOfferAreKeptUntilTheKeyIsChanged) {
    struct Case {
        const char* what;
        int key;
        int16_t code;
        bool features;
        std::u16string shown;
    };
    const Case cases[] = {
        {"Key Lock on the P2 long press, as a new data set holds it", P2_L, 9, true, LangText16(GetKeyFunTextId(9))},
        {"code 6 on the P1 short press", P1_S, 6, true, LangText16(GetKeyFunTextId(6))},
        {"a GPS function with the GPS functions off", PF1_S, 17, false, LangText16(GetKeyFunTextId(17))},
        {"past the catalogue", PF2_S, 99, true, u"99"},
        {"negative", PF1_L, -3, true, u"-3"},
    };
    // With an empty name the comparisons of the shown text would prove little, so the test stops
    // if the text is missing.
    ASSERT_FALSE(cases[0].shown.empty());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The key lists start at 14 and follow the order of the KeyFunction array.
        const int list = 14 + c.key;
        const auto flags = c.features ? test::AllFeatures() : test::NoFeatures();
        ModelIdentityData id = test::TestIdentity();
        DataSet* data = &test::FreshSettingsData();
        data->Header.Option.KeyFunction[static_cast<size_t>(c.key)] = c.code;
        auto dialog = test::Opened(*data, id, flags);
        // Two views of the same list: position and text() stand at the off entry, while
        // shownText() gives the kept code. Rules that look at the position therefore treat the key
        // as off.
        EXPECT_EQ(dialog->list(list).position, 0) << "the rules see off";
        EXPECT_TRUE(dialog->list(list).keepsValue());
        EXPECT_EQ(dialog->list(list).shownText(), c.shown);
        EXPECT_NE(dialog->list(list).shownText(), dialog->list(list).text()) << "never shown as the off entry";
        // Changes a neighbouring key, so that the kept code has to survive an OK that really
        // stores an edit. Key 14 cannot be its own neighbour, hence the switch to 15.
        dialog->choose(list == 14 ? 15 : 14, 1);  // another key changed
        dialog->store(*data, id);
        EXPECT_EQ(data->Header.Option.KeyFunction[static_cast<size_t>(c.key)], c.code);

        dialog = test::Opened(*data, id, flags);
        // The position is already 0 here, yet the choice has to count as one. Skipping it because
        // the position does not change would leave the old code in place.
        dialog->choose(list, 0);  // the user picks off for this key
        EXPECT_FALSE(dialog->list(list).keepsValue());
        EXPECT_EQ(dialog->list(list).shownText(), dialog->list(list).text());
        dialog->store(*data, id);
        EXPECT_EQ(data->Header.Option.KeyFunction[static_cast<size_t>(c.key)], 0);
    }
}

// The tail-elimination time of a new data set (0) is no entry of its list: it is kept and
// shown as its number until the user picks a time; a time the list offers shows its entry.
TEST(ChangeRules, ATimeTheListDoesNotOfferIsKeptUntilTheUserPicksOne) {
    constexpr int kTailTime = 151;
    struct Case {
        const char* what;
        uint8_t stored;
        bool kept;
        std::u16string shown;
    };
    // Entry p stores p + 1, so a stored 3 is entry 2, shown as 30ms. 0 lies before the first entry
    // and 250 past the last, so both are kept and shown as plain numbers.
    const Case cases[] = {
        {"0, as a new data set holds it", 0, true, u"0"},
        {"past the last time", 250, true, u"250"},
        {"an offered time", 3, false, u"30ms"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ModelIdentityData id = test::TestIdentity();
        DataSet* data = &test::FreshSettingsData();
        data->Option2.ExtraSet11 = c.stored;
        auto dialog = test::Opened(*data, id);
        EXPECT_EQ(dialog->list(kTailTime).keepsValue(), c.kept);
        EXPECT_EQ(dialog->list(kTailTime).shownText(), c.shown);
        dialog->store(*data, id);
        EXPECT_EQ(data->Option2.ExtraSet11, c.stored) << "OK without an edit";

        dialog = test::Opened(*data, id);
        // Entry 1 stores 2, which replaces the kept number in the first two cases and the ordinary
        // 3 in the last.
        dialog->choose(kTailTime, 1);
        dialog->store(*data, id);
        EXPECT_EQ(data->Option2.ExtraSet11, 2) << "the user's pick";
    }
}

TEST(ChangeRules, ExtendedFunctionsShowAndHideLists) {
    auto data = test::MakeSettingsData();
    // Starts with all features off and turns them on step by step. Index 5 is the GPS flag, which
    // alone brings up list 37 and the GPS text.
    std::array<uint8_t, 100> flags{};
    flags[5] = 1;
    auto gpsOnly = test::Opened(*data, test::TestIdentity(), flags);
    EXPECT_TRUE(gpsOnly->listVisible(37));
    EXPECT_TRUE(gpsOnly->gpsTextVisible());
    EXPECT_FALSE(gpsOnly->bluetoothFrameVisible());
    EXPECT_FALSE(gpsOnly->listVisible(144)) << "hidden with the Bluetooth frame";
    EXPECT_FALSE(gpsOnly->listVisible(95));
    EXPECT_TRUE(gpsOnly->listVisible(90));
    // Both flags go on together, so the checks below hold for the pair. List 95 appears and list
    // 90 disappears, the reverse of the opening before.
    flags[6] = flags[7] = 1;
    auto all = test::Opened(*data, test::TestIdentity(), flags);
    EXPECT_TRUE(all->listVisible(144));
    EXPECT_TRUE(all->listVisible(92));
    EXPECT_TRUE(all->listVisible(95));
    EXPECT_FALSE(all->listVisible(90));
    // These lists stay hidden with all three flags on, so their visibility does not depend on
    // those features.
    for (int k : {7, 16, 25, 116, 33}) EXPECT_FALSE(all->listVisible(k)) << k;
    auto none = test::Opened(*data, test::TestIdentity(), test::NoFeatures());
    EXPECT_FALSE(none->listVisible(37));
    EXPECT_FALSE(none->gpsTextVisible());
}

}  // namespace
}  // namespace vesparin::settings
