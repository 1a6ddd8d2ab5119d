#pragma once
// Link tests run the real port code against the simulated radio on a pseudo-terminal. The
// radio is the link's clock (ReadsWaitForRadio): a read times out when the radio has nothing
// more to say, so the long time-outs set here only guard against a hang.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "radio/link/comm_log.h"
#include "radio/link/comm_port.h"
#include "radio/link/link_frames.h"
#include "radio/link/link_settings.h"
#include "radio/link/link_state.h"
#include "radio_sim.h"
#include "scripted_notifier.h"

namespace vesparin::test {

class LinkTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetLinkState();
        SetCommLogOn(false);
        ClearCommLog();
        TheCommLog().setClock([] { return std::string("T"); });
        LinkConfig() = LinkSettings{};
        LinkConfig().sessionReadMs = kHangGuardMs;
        LinkConfig().sessionWriteMs = kHangGuardMs;
        LinkConfig().timedShortReadMs = kHangGuardMs;
        LinkConfig().timedLongReadMs = kHangGuardMs;
        LinkConfig().timedWriteMs = kHangGuardMs;
        previousMirror_ = SetCommHandleMirror([this](int32_t h) { mirror.push_back(h); });
    }
    void TearDown() override {
        CloseCommPort();
        SetCommHandleMirror(previousMirror_);
        if (radio) radio->stop();
        readsWait.reset();
    }

    sim::RadioSim& startRadio(sim::RadioSimOptions options = {}) {
        readsWait.reset();
        radio = std::make_unique<sim::RadioSim>(std::move(options));
        radio->start();
        readsWait = std::make_unique<sim::ReadsWaitForRadio>(*radio);
        LinkConfig().comPort = radio->devicePath();
        return *radio;
    }

    // How often the radio took in this exact command.
    size_t timesReceived(const std::vector<uint8_t>& command) const {
        size_t n = 0;
        for (const auto& c : radio->commands()) n += c == command;
        return n;
    }

    ScriptedNotifier notifier;
    // Every time-out of the link, in milliseconds: a machine at ten times its cores' load
    // still answers well within it.
    static constexpr int kHangGuardMs = 1000;

    std::unique_ptr<sim::RadioSim> radio;
    std::unique_ptr<sim::ReadsWaitForRadio> readsWait;  // null: the link's own time-outs decide
    std::vector<int32_t> mirror;

private:
    CommHandleMirror previousMirror_;
};

}  // namespace vesparin::test
