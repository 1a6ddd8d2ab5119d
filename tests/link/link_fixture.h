#pragma once
// Link tests run the real port code against the simulated radio on a pseudo-terminal,
// with time-outs shortened so silent-radio cases take a fraction of a second.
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
        LinkConfig().sessionReadMs = 10;
        LinkConfig().sessionWriteMs = 10;
        LinkConfig().timedShortReadMs = 10;
        LinkConfig().timedLongReadMs = 20;
        previousMirror_ = SetCommHandleMirror([this](int32_t h) { mirror.push_back(h); });
    }
    void TearDown() override {
        CloseCommPort();
        SetCommHandleMirror(previousMirror_);
        if (radio) radio->stop();
    }

    sim::RadioSim& startRadio(sim::RadioSimOptions options = {}) {
        radio = std::make_unique<sim::RadioSim>(std::move(options));
        radio->start();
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
    std::unique_ptr<sim::RadioSim> radio;
    std::vector<int32_t> mirror;

private:
    CommHandleMirror previousMirror_;
};

}  // namespace vesparin::test
