// The text boxes: what their leave checks make of a typed text, the power-on characters,
// and the normal forms OK stores.
#include <gtest/gtest.h>

#include <string>

#include "app/windows/settings/settings_text_rules.h"
#include "platform/tone_preview.h"
#include "settings_fixture.h"

namespace vesparin::settings {
namespace {

// CheckUFreData2 gets the typed text, the band index (0 is 400-480, 1 is 136-174) and the last
// good value. Readable numbers are held to the band, while an empty or malformed text brings the
// last good value back.
TEST(TextEntry, FrequencyLimitsAreHeldToTheBandAndThe50HzGrid) {
    const ModelIdentityData id = test::TestIdentity();
    struct Case {
        std::u16string typed;
        int band;
        float previous;
        std::u16string shown;
    };
    // Grid rounding goes to the nearest step of 0.00005: 145.00002 is 20 Hz above a grid point and
    // falls back, 145.00004 is 10 Hz below the next one and moves up.
    const Case cases[] = {
        {u"445", 0, 430.0f, u"445.00000"},
        {u"399.5", 0, 430.0f, u"400.00000"},
        {u"500", 0, 430.0f, u"480.00000"},
        {u"480", 0, 430.0f, u"480.00000"},
        // Single precision holds about 15 Hz near 145 MHz: the grid point is the nearest float.
        {u"145.00002", 1, 150.0f, u"145.00000"},
        {u"145.00004", 1, 150.0f, u"145.00005"},
        {u"145.0125", 1, 150.0f, u"145.01250"},
        {u"", 0, 430.0f, u"430.00000"},
        {u"4.4.5", 1, 150.0f, u"150.00000"},
        {u"100", 1, 150.0f, u"136.00000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckUFreData2(c.typed, c.band, c.previous, id), c.shown)
            << std::string(c.typed.begin(), c.typed.end());
}

// The steps build on each other, because a box is compared with the values its neighbours got
// earlier in the test. Editing alone changes only the text; leaveLimitBox holds it to the band,
// orders the pair and updates the working copy read through edit().
TEST(TextEntry, LimitBoxesKeepEachPairInOrderAndTheSecondSetApart) {
    auto data = test::MakeSettingsData();
    auto dialog = test::Opened(*data);
    EXPECT_EQ(dialog->limitBox(4).text, u"136.00000");
    dialog->limitBox(4).edit(u"180");  // VHF low above its high limit: held to 174, then the pair swaps
    dialog->leaveLimitBox(4);
    EXPECT_EQ(dialog->limitBox(4).text, u"174.00000");
    dialog->limitBox(4).edit(u"170");
    dialog->leaveLimitBox(4);
    // The low limit is 170 by now, so 150 in the high box is out of order and the two values trade
    // places in the boxes and in AutoRepFreq alike.
    dialog->limitBox(5).edit(u"150");
    dialog->leaveLimitBox(5);
    EXPECT_EQ(dialog->limitBox(4).text, u"150.00000");
    EXPECT_EQ(dialog->limitBox(5).text, u"170.00000");
    EXPECT_EQ(dialog->edit().option2.AutoRepFreq[0], 150.0);
    EXPECT_EQ(dialog->edit().option2.AutoRepFreq[1], 170.0);

    dialog->limitBox(0).edit(u"470");
    dialog->leaveLimitBox(0);
    dialog->limitBox(1).edit(u"420");
    dialog->leaveLimitBox(1);
    EXPECT_EQ(dialog->limitBox(0).text, u"420.00000");
    EXPECT_EQ(dialog->limitBox(1).text, u"470.00000");
    EXPECT_EQ(dialog->edit().option.VfoScanFreq[0], 420.0f);

    // Second set: a limit equal to the first set's moves 10 MHz down, up at the band's
    // lower limit, and never out of the band.
    dialog->limitBox(9).edit(u"170");
    // The swap above left the first set's high limit at 170, so the second set's 170 collides and
    // becomes 160.
    dialog->leaveLimitBox(9);
    EXPECT_EQ(dialog->limitBox(9).text, u"160.00000");
    // Puts the first set's low limit on the band's lower edge, so that the next collision has no
    // room below: 136 becomes 146, not 126.
    dialog->limitBox(4).edit(u"136");
    dialog->leaveLimitBox(4);
    dialog->limitBox(8).edit(u"136");
    dialog->leaveLimitBox(8);
    EXPECT_EQ(dialog->limitBox(8).text, u"146.00000");
    EXPECT_EQ(dialog->edit().option2.ExtraFreq[0], 146.0);

    // A band of 4 MHz is narrower than the 10 MHz move, so the result ends on a band limit: 136
    // goes up to 146 and is held to 140, 138 goes down to 128 and is held to 136. Values that
    // already differ stay as they are.
    ModelIdentityData narrow = test::TestIdentity();
    narrow.RxLow[1] = 136.0;
    narrow.RxHigh[1] = 140.0;
    EXPECT_EQ(SeparateFromFirstSet(u"136.00000", u"136.00000", 1, narrow), u"140.00000");
    EXPECT_EQ(SeparateFromFirstSet(u"138.00000", u"138.00000", 1, narrow), u"136.00000");
    EXPECT_EQ(SeparateFromFirstSet(u"138.00000", u"139.00000", 1, narrow), u"138.00000");
}

// No box is left before store, so the only check that can act on 999 is the one store makes for
// the shown page. On the other pages the value loaded from the data, 400, is stored and the typed
// text is dropped.
TEST(TextEntry, OkChecksTheLimitBoxesOfThePageShownOnly) {
    auto data = test::MakeSettingsData();
    for (int page : {12, 13, 3}) {
        auto dialog = test::Opened(*data);
        dialog->showPage(page);
        dialog->limitBox(0).edit(u"999");
        dialog->limitBox(6).edit(u"999");
        // Storing into a copy keeps the source data unchanged for the next page in the loop.
        auto copy = makeDataSet();
        *copy = *data;
        ModelIdentityData id = test::TestIdentity();
        dialog->store(*copy, id);
        EXPECT_EQ(copy->Header.Option.VfoScanFreq[0], page == 12 ? 480.0f : 400.0f) << page;
        EXPECT_EQ(copy->Option2.AutoRepFreq[2], page == 13 ? 480.0 : 400.0) << page;
    }
}

TEST(TextEntry, ToneStepsAreHeldToWhatTheRadioPlays) {
    // The two ends differ: below 300 the tone becomes 0, which is silence, while above 3000 it is
    // held to 3000. Text that is no number counts as 0 too.
    const std::pair<std::u16string, int32_t> frequencies[] = {
        {u"250", 0}, {u"299", 0}, {u"300", 300}, {u"3000", 3000}, {u"3500", 3000}, {u"abc", 0}, {u"", 0}};
    for (const auto& [typed, hz] : frequencies) EXPECT_EQ(CheckToneFrequency(typed), hz);
    // Durations lose their last digit, 57 giving 50 and 9 giving 0, and 299 ends at 200 instead of
    // 290 because an upper limit applies as well. Negative input gives 0.
    const std::pair<std::u16string, int32_t> durations[] = {
        {u"57", 50}, {u"299", 200}, {u"200", 200}, {u"9", 0}, {u"x", 0}, {u"-30", 0}};
    for (const auto& [typed, ms] : durations) EXPECT_EQ(CheckToneDuration(typed), ms);
}

// The 28 boxes cover two stored lines of 14 characters, boxes 0 to 13 for Start_Char and 14 to 27
// for Start_Char2. A blank in the record is shown as an empty box.
TEST(TextEntry, PowerOnCharactersRunFromBoxToBox) {
    auto data = test::MakeSettingsData();
    data->Header.Option.Start_Char.assign(u"AB C");
    auto dialog = test::Opened(*data);
    EXPECT_EQ(dialog->powerOnBox(0).text, u"A");
    EXPECT_EQ(dialog->powerOnBox(2).text, u"");
    EXPECT_EQ(dialog->powerOnBox(3).text, u"C");
    int box = 0;
    for (char16_t k : std::u16string(u"xy z")) {
        // The caller moves on only when the key was accepted. The space is accepted and leaves its
        // box empty, so z lands in box 3 and the loop ends at box 4; a refused key such as '-'
        // would keep the box.
        if (dialog->typePowerOnKey(box, k)) box = NextPowerOnBox(box);
    }
    EXPECT_EQ(dialog->powerOnBox(0).text, u"X");
    EXPECT_EQ(dialog->powerOnBox(1).text, u"Y");
    EXPECT_EQ(dialog->powerOnBox(2).text, u"") << "a space skips the box";
    EXPECT_EQ(dialog->powerOnBox(3).text, u"Z");
    EXPECT_EQ(box, 4);
    EXPECT_FALSE(dialog->typePowerOnKey(4, u'-'));
    // Box 13 ends the first line and leads on to the second; box 27 is the last, and -1 says there
    // is no next one.
    EXPECT_EQ(NextPowerOnBox(13), 14);
    EXPECT_EQ(NextPowerOnBox(27), -1);

    auto copy = makeDataSet();
    *copy = *data;
    ModelIdentityData id = test::TestIdentity();
    dialog->store(*copy, id);
    // Empty boxes go back as blanks, so both lines keep their full 14 characters without a 0.
    EXPECT_EQ(copy->Header.Option.Start_Char.raw(), u"XY Z          ");
    EXPECT_EQ(copy->Header.Option.Start_Char2.raw(), u"              ");
}

TEST(TextEntry, OkStoresPasswordAndGpsTextInTheirNormalForm) {
    auto data = test::MakeSettingsData();
    data->Header.Option.Password_Char.assign(u"        ");
    data->GpsExampleText.assignWithNul(u"$GPRMC");
    data->Header.Option.AprsTxFreq = 445;
    auto dialog = test::Opened(*data);
    EXPECT_EQ(dialog->password().text, u"");
    EXPECT_EQ(dialog->gpsText().text, u"$GPRMC");
    EXPECT_EQ(dialog->aprsFrequency().text, u"445.00000");
    dialog->password().edit(u"123");
    dialog->gpsText().edit(u"pos  ");
    ModelIdentityData id = test::TestIdentity();
    dialog->store(*data, id);
    // A short password gets a 0 behind it and blanks up to 8 characters. The explicit length is
    // needed because the literal would otherwise end at the embedded 0.
    EXPECT_EQ(data->Header.Option.Password_Char.raw(), std::u16string(u"123\0    ", 8));
    // The blanks typed after "pos" are cut off before the 0 is set.
    EXPECT_EQ(data->GpsExampleText.raw().substr(0, 5), std::u16string(u"pos\0 ", 5));

    auto full = test::Opened(*data);
    full->password().edit(u"12345678");
    full->store(*data, id);
    // Eight characters fill the field, which leaves no place for a 0.
    EXPECT_EQ(data->Header.Option.Password_Char.raw(), u"12345678");
}

// Stands in for the sound output: it records tones and timer lengths and keeps one callback, which
// runs when the test says so. No real time passes.
struct FakeSink final : platform::ToneSink {
    bool output = true;
    std::vector<std::pair<int32_t, int32_t>> tones;
    std::vector<int32_t> timers;
    std::function<void()> pending;
    bool hasOutput() const override { return output; }
    void startTone(int32_t hz, int32_t ms) override { tones.push_back({hz, ms}); }
    void stopTone() override {}
    void startTimer(int32_t ms, std::function<void()> elapsed) override {
        timers.push_back(ms);
        pending = std::move(elapsed);
    }
    void cancelTimer() override { pending = {}; }
    void runAll() {
        while (pending) {
            // The callback is taken out and pending is cleared before the call, since the call may
            // start the next timer. Clearing afterwards would lose that timer and stop the
            // sequence early.
            auto next = std::move(pending);
            pending = {};
            next();
        }
    }
};

TEST(TextEntry, PreviewCorrectsTheToneBoxesAndPlaysTheFiveStepsOfItsTone) {
    FakeSink sink;
    // The sink is a local object registered globally, so it has to be unregistered before the test
    // returns.
    platform::setToneSink(&sink);
    auto data = test::MakeSettingsData();
    auto dialog = test::Opened(*data);
    const std::u16string hz[5] = {u"1000", u"250", u"3500", u"abc", u"800"};
    const std::u16string ms[5] = {u"57", u"100", u"299", u"30", u""};
    for (int s = 0; s < 5; ++s) {
        // Each tone owns five boxes in a row, so tone 1 uses boxes 5 to 9. No leave check is
        // called here, which means the correction must come from previewTone.
        dialog->toneFrequencyBox(5 + s).set(hz[s]);
        dialog->toneDurationBox(5 + s).set(ms[s]);
    }
    dialog->previewTone(1);
    sink.runAll();
    platform::setToneSink(nullptr);

    EXPECT_EQ(dialog->toneFrequencyBox(6).text, u"0");
    EXPECT_EQ(dialog->toneDurationBox(5).text, u"50");
    EXPECT_EQ(dialog->edit().toneTip.Tone[1][2].Freq, 3000);
    EXPECT_EQ(dialog->edit().toneTip.Tone[1][2].Time, 200);
    EXPECT_EQ(data->ToneTip.Tone[1][2].Freq, 0) << "the working tones wait for OK";
    const std::vector<std::pair<int32_t, int32_t>> tones = {{1000, 50}, {3000, 200}};
    EXPECT_EQ(sink.tones, tones) << "steps 4 and 5 sound nothing: a pause and an empty duration";
    // Silent steps still start a timer, which keeps the rhythm: 250 becomes 0 Hz and is a pause of
    // 100 ms, and the empty duration gives a timer of 0.
    EXPECT_EQ(sink.timers, (std::vector<int32_t>{50, 100, 200, 30, 0}));
}

}  // namespace
}  // namespace vesparin::settings
