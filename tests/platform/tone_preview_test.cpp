/*
 * Drives BeepListPlayer against a fake sink, so lists of beeps play without sound or real time.
 * The player asks the sink for a timer at each step; the fake stores the callback, and the test
 * runs it through fire(), which moves the player on to its next step. The recorded tones and timer
 * lengths are then compared with the list.
 */
#include "platform/tone_preview.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/notifier.h"

namespace vesparin::platform {
namespace {

// Records what the player asks of the sink; timers fire only when the test says so.
struct FakeSink final : ToneSink {
    bool output = true;
    std::vector<std::pair<int32_t, int32_t>> tones;
    std::vector<int32_t> timers;
    int stops = 0;
    std::function<void()> pending;
    bool hasOutput() const override { return output; }
    void startTone(int32_t hz, int32_t ms) override { tones.push_back({hz, ms}); }
    void stopTone() override { ++stops; }
    void startTimer(int32_t ms, std::function<void()> elapsed) override {
        timers.push_back(ms);
        pending = std::move(elapsed);
    }
    void cancelTimer() override { pending = {}; }
    bool fire() {
        if (!pending) return false;
        // Moved out and cleared before the call, because next() may start the following timer and
        // store it in pending; clearing afterwards would wipe that one.
        auto next = std::move(pending);
        pending = {};
        next();
        return true;
    }
};

struct CountingNotifier final : Notifier {
    int asked = 0;
    Answer ask(const Message&) override { return ++asked, Answer::Ok; }
};

TEST(TonePreview, StepsFollowEachOtherOnTheSinksTimerNotAtOnce) {
    FakeSink sink;
    BeepListPlayer player(sink);
    // Steps are {hz, ms}. Those of 0 and 49 Hz start no tone but still take their 50 and 200 ms;
    // 50 Hz sounds.
    const std::vector<BeepStep> steps = {{1000, 100}, {0, 50}, {49, 200}, {50, 10}};
    player.play(steps);
    EXPECT_EQ(sink.tones.size(), 1u) << "only the first step has started";
    EXPECT_TRUE(player.playing());
    while (sink.fire()) {
    }
    EXPECT_FALSE(player.playing());
    const std::vector<std::pair<int32_t, int32_t>> tones = {{1000, 100}, {50, 10}};
    EXPECT_EQ(sink.tones, tones);
    EXPECT_EQ(sink.timers, (std::vector<int32_t>{100, 50, 200, 10}));
}

TEST(TonePreview, ANewListCutsOffTheOneStillPlaying) {
    FakeSink sink;
    BeepListPlayer player(sink);
    const std::vector<BeepStep> first = {{1000, 100}, {2000, 100}};
    const std::vector<BeepStep> second = {{500, 40}};
    player.play(first);
    // Copied now, because the second play() replaces pending.
    auto stale = sink.pending;
    player.play(second);
    stale();  // a timer of the first list that fires late does nothing
    while (sink.fire()) {
    }
    const std::vector<std::pair<int32_t, int32_t>> tones = {{1000, 100}, {500, 40}};
    EXPECT_EQ(sink.tones, tones);
    player.play(first);
    player.stop();
    EXPECT_FALSE(player.playing());
    EXPECT_FALSE(sink.fire());
}

TEST(TonePreview, WithoutSoundOutputTheUserIsToldOnceAndTheTimingHolds) {
    FakeSink sink;
    sink.output = false;
    CountingNotifier notifier;
    Notifier* previous = setNotifier(&notifier);
    BeepListPlayer player(sink);
    const std::vector<BeepStep> steps = {{1000, 100}, {0, 50}};
    player.play(steps);
    while (sink.fire()) {
    }
    player.play(steps);
    while (sink.fire()) {
    }
    // Put back before the test ends, since notifier is a local object.
    setNotifier(previous);
    EXPECT_EQ(notifier.asked, 1);
    EXPECT_TRUE(sink.tones.empty());
    EXPECT_EQ(sink.timers, (std::vector<int32_t>{100, 50, 100, 50}));
}

}  // namespace
}  // namespace vesparin::platform
