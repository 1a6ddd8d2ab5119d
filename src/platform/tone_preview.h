#pragma once
// Tone preview of the prompt tones: a short sequence of tones and pauses. The core walks the
// steps; a tone sink sounds them and keeps the time. Nothing here blocks: each step ends on
// the sink's timer, so the window keeps handling its events while the preview plays.
// Without a sink of the user interface the tones are silent and every step ends at once.
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace vesparin::platform {

struct BeepStep {
    int32_t frequency = 0;  // Hz; below 50 the step is a pause
    int32_t duration = 0;   // milliseconds
};

// The lowest frequency that sounds; anything lower is a pause.
inline constexpr int32_t kLowestBeepFrequency = 50;

// The language text shown once when there is no sound output to play on.
inline constexpr int kTextNoSoundOutput = 302031;

class ToneSink {
public:
    virtual ~ToneSink() = default;
    // False when the machine has no sound output: tones are then silent, the timing holds.
    virtual bool hasOutput() const = 0;
    // Starts a tone that ends by itself after durationMs; returns at once.
    virtual void startTone(int32_t frequencyHz, int32_t durationMs) = 0;
    virtual void stopTone() = 0;
    // Calls elapsed once, durationMs from now, from the window's event loop; a new start
    // replaces a pending one.
    virtual void startTimer(int32_t durationMs, std::function<void()> elapsed) = 0;
    virtual void cancelTimer() = 0;
};

// Plays step lists over one sink, one list at a time.
class BeepListPlayer {
public:
    explicit BeepListPlayer(ToneSink& sink) : sink_(sink) {}
    ~BeepListPlayer() { stop(); }
    BeepListPlayer(const BeepListPlayer&) = delete;
    BeepListPlayer& operator=(const BeepListPlayer&) = delete;

    // Starts the steps in order; a list still playing is cut off first. Tells the user
    // once, the first time, when there is no sound output.
    void play(std::span<const BeepStep> steps);
    void stop();
    bool playing() const { return playing_; }

private:
    void startStep();

    ToneSink& sink_;
    std::vector<BeepStep> steps_;
    size_t next_ = 0;
    bool playing_ = false;
    bool toldNoOutput_ = false;
    uint64_t run_ = 0;  // a timer of a list that was cut off finds another run and does nothing
};

// Installs the program's sink (nullptr restores the silent one); returns the previous one.
ToneSink* setToneSink(ToneSink* sink);
ToneSink& toneSink();

// The program's player over the installed sink.
void PlayBeepList(std::span<const BeepStep> steps);
void StopBeepList();

}  // namespace vesparin::platform
