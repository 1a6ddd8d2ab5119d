#pragma once
// How long the radio has been silent while the link waits for it, so that a progress window
// can say it is waiting instead of standing still until the time-outs and resends have run
// out. The time-outs themselves are not changed by it.
#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>

namespace vesparin {

using LinkClock = std::chrono::steady_clock;

// Silence after which the notice goes up. Reads look at it every 50 ms or so of waiting, so
// the user is told within two seconds.
inline constexpr std::chrono::milliseconds kSilenceNoticeAfter{1500};

// The rule: the silence runs from the start of the first read that has had no byte yet,
// across resends, until bytes come again.
class SilenceWatch {
public:
    // A read starts waiting, and while it waits. True once: when the notice is due.
    bool waiting(LinkClock::time_point now);
    // Bytes arrived. True when a notice was up and now goes.
    bool answered();
    void reset();

private:
    std::optional<LinkClock::time_point> since_;
    bool noticed_ = false;
};

// Told true when the notice is due and false when the radio answers again. Returns the
// listener it replaces.
using SilenceListener = std::function<void(bool silent)>;
SilenceListener SetSilenceListener(SilenceListener listener);
// The time the watch reads; unset: the steady clock. Tests set one they advance.
using LinkClockSource = std::function<LinkClock::time_point()>;
LinkClockSource SetLinkClock(LinkClockSource clock);

// The port reads report to the link's watch.
void NoteReadWaiting();
void NoteReadBytes(size_t count);
// A port opened or closed: the silence of an earlier session does not count.
void ResetLinkSilence();

}  // namespace vesparin
