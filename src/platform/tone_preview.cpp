#include "platform/tone_preview.h"

#include <chrono>
#include <thread>

namespace vesparin::platform {
namespace {

// No audio: tones make no sound and take no time; pauses sleep so the rhythm holds.
class SilentPlayer final : public TonePlayer {
public:
    void beep(int32_t, int32_t) override {}
    void pause(int32_t durationMs) override {
        if (durationMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(durationMs));
    }
};

SilentPlayer silentPlayer;
TonePlayer* current = &silentPlayer;

}  // namespace

TonePlayer* setTonePlayer(TonePlayer* player) {
    TonePlayer* previous = current == &silentPlayer ? nullptr : current;
    current = player ? player : &silentPlayer;
    return previous;
}

TonePlayer& tonePlayer() { return *current; }

void WaitSeconds(float seconds) {
    // Elapsed time on a steady clock, so a pause that spans midnight still ends on time.
    const auto ms = static_cast<int32_t>(seconds * 1000.0f + 0.5f);
    tonePlayer().pause(ms);
}

void PlayBeepList(std::span<const BeepStep> steps) {
    for (const BeepStep& step : steps) {
        if (step.frequency >= kLowestBeepFrequency)
            tonePlayer().beep(step.frequency, step.duration);
        else
            WaitSeconds(static_cast<float>(step.duration) / 1000.0f);
        tonePlayer().processEvents();
    }
}

}  // namespace vesparin::platform
