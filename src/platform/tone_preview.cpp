/*
 * Walks a list of tones and pauses as a chain of timers: startStep sounds one step and starts a
 * timer whose callback starts the next. One player, made on first use, is bound to the installed
 * sink and is dropped whenever the sink changes.
 */
#include "platform/tone_preview.h"

#include <memory>

#include "platform/lang_text.h"
#include "platform/notifier.h"

namespace vesparin::platform {
namespace {

// No sound output and no event loop: tones make no sound and every step ends at once.
class SilentSink final : public ToneSink {
public:
    bool hasOutput() const override { return false; }
    void startTone(int32_t, int32_t) override {}
    void stopTone() override {}
    // Runs the callback inside the call, so under this sink a whole list has ended before play
    // returns.
    void startTimer(int32_t, std::function<void()> elapsed) override { elapsed(); }
    void cancelTimer() override {}
};

SilentSink silentSink;
ToneSink* current = &silentSink;
std::unique_ptr<BeepListPlayer> player;

BeepListPlayer& programPlayer() {
    if (!player) player = std::make_unique<BeepListPlayer>(*current);
    return *player;
}

}  // namespace

void BeepListPlayer::play(std::span<const BeepStep> steps) {
    stop();
    if (!sink_.hasOutput() && !toldNoOutput_) {
        toldNoOutput_ = true;
        notify(GetLangText(kTextNoSoundOutput), Buttons::Ok, Icon::Information);
    }
    steps_.assign(steps.begin(), steps.end());
    next_ = 0;
    playing_ = true;
    startStep();
}

void BeepListPlayer::stop() {
    if (!playing_) return;
    playing_ = false;
    // A callback still holding the old number then does nothing, even if a new list is already
    // playing.
    ++run_;
    sink_.cancelTimer();
    sink_.stopTone();
}

void BeepListPlayer::startStep() {
    if (next_ >= steps_.size()) {
        playing_ = false;
        return;
    }
    // next_ moves on before the timer starts, because the callback may re-enter startStep at once.
    const BeepStep step = steps_[next_++];
    const int32_t duration = step.duration > 0 ? step.duration : 0;
    if (step.frequency >= kLowestBeepFrequency && duration > 0 && sink_.hasOutput())
        sink_.startTone(step.frequency, duration);
    const uint64_t run = run_;
    sink_.startTimer(duration, [this, run] {
        if (run != run_ || !playing_) return;
        sink_.stopTone();
        startStep();
    });
}

ToneSink* setToneSink(ToneSink* sink) {
    ToneSink* previous = current == &silentSink ? nullptr : current;
    // The player goes first: its destructor stops playback through the old sink, which must
    // therefore still exist here.
    player.reset();
    current = sink ? sink : &silentSink;
    return previous;
}

ToneSink& toneSink() { return *current; }

void PlayBeepList(std::span<const BeepStep> steps) { programPlayer().play(steps); }

void StopBeepList() {
    if (player) player->stop();
}

}  // namespace vesparin::platform
