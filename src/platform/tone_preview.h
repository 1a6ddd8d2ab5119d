#pragma once
// Tone preview of the prompt tones: a short sequence of tones and pauses. The core only
// walks the steps; sounding a tone is a player the user interface may install. Without one
// the tones are silent and only the pauses are waited for, so the sequence ends as it would.
#include <cstdint>
#include <functional>
#include <span>

namespace vesparin::platform {

struct BeepStep {
    int32_t frequency = 0;  // Hz; below 50 the step is a pause
    int32_t duration = 0;   // milliseconds
};

class TonePlayer {
public:
    virtual ~TonePlayer() = default;
    // Sounds one tone; returns when it has ended (or at once when there is no audio).
    virtual void beep(int32_t frequencyHz, int32_t durationMs) = 0;
    // Waits for a pause while the user interface keeps handling its events.
    virtual void pause(int32_t durationMs) = 0;
    // Lets pending window events run between steps.
    virtual void processEvents() {}
};

// Installs a player (nullptr restores the silent one); returns the previous one.
TonePlayer* setTonePlayer(TonePlayer* player);
TonePlayer& tonePlayer();

// The lowest frequency that sounds; anything lower is a pause.
inline constexpr int32_t kLowestBeepFrequency = 50;

// Plays the steps in order: tones through the player, pauses as waits.
void PlayBeepList(std::span<const BeepStep> steps);

// Waits at least the given seconds, letting the player process events meanwhile.
void WaitSeconds(float seconds);

}  // namespace vesparin::platform
