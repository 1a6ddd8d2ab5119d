#include "radio/link/link_silence.h"

#include <utility>

namespace vesparin {
namespace {

SilenceWatch g_watch;
SilenceListener g_listener;
LinkClockSource g_clock;

LinkClock::time_point now() { return g_clock ? g_clock() : LinkClock::now(); }

void tell(bool silent) {
    if (g_listener) g_listener(silent);
}

}  // namespace

bool SilenceWatch::waiting(LinkClock::time_point now) {
    if (!since_) since_ = now;
    if (noticed_ || now - *since_ < kSilenceNoticeAfter) return false;
    noticed_ = true;
    return true;
}

bool SilenceWatch::answered() {
    const bool wasNoticed = noticed_;
    reset();
    return wasNoticed;
}

void SilenceWatch::reset() {
    since_.reset();
    noticed_ = false;
}

SilenceListener SetSilenceListener(SilenceListener listener) { return std::exchange(g_listener, std::move(listener)); }
LinkClockSource SetLinkClock(LinkClockSource clock) { return std::exchange(g_clock, std::move(clock)); }

void NoteReadWaiting() {
    if (g_watch.waiting(now())) tell(true);
}

void NoteReadBytes(size_t count) {
    if (count > 0 && g_watch.answered()) tell(false);
}

void ResetLinkSilence() { g_watch.reset(); }

}  // namespace vesparin
