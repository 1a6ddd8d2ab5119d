// The waiting notice of a silent radio: due once the silence has lasted kSilenceNoticeAfter,
// across resends, and gone when the radio answers again. The clock is the test's.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "link_fixture.h"
#include "radio/link/link_silence.h"
#include "scripted_session.h"

namespace vesparin::test {
namespace {

using namespace std::chrono_literals;

TEST(SilenceWatch, TheNoticeIsDueOnceAfterTheSilenceAndGoesWithTheAnswer) {
    const LinkClock::time_point t0{};
    SilenceWatch watch;
    EXPECT_FALSE(watch.waiting(t0));
    EXPECT_FALSE(watch.waiting(t0 + kSilenceNoticeAfter - 1ms));
    EXPECT_TRUE(watch.waiting(t0 + kSilenceNoticeAfter));
    EXPECT_FALSE(watch.waiting(t0 + 10s));  // told once
    EXPECT_TRUE(watch.answered());
    EXPECT_FALSE(watch.answered());
    // The next silence counts from its own start.
    EXPECT_FALSE(watch.waiting(t0 + 20s));
    EXPECT_FALSE(watch.waiting(t0 + 20s + kSilenceNoticeAfter - 1ms));
    EXPECT_TRUE(watch.waiting(t0 + 20s + kSilenceNoticeAfter));
    watch.reset();
    EXPECT_FALSE(watch.answered());  // a reset takes the notice down without telling
}

class LinkSilence : public LinkTest {
protected:
    void TearDown() override {
        SetSilenceListener(std::move(previousListener_));
        SetLinkClock(std::move(previousClock_));
        if (previousWait_) SetCommReadWait(std::move(*previousWait_));
        LinkTest::TearDown();
    }

    // Every wait in which the radio has dealt with all it was sent moves the test's clock
    // on by half a second: a read the radio leaves unanswered waits two such turns.
    void advanceClockWhileTheRadioIsSilent() {
        previousClock_ = SetLinkClock([this] { return now_; });
        const uint64_t sentBefore = Link().framesSent;
        CommReadWait radioDecides = SetCommReadWait({});
        previousWait_ = SetCommReadWait([this, sentBefore, radioDecides](int slice) {
            if (radio->commandsServed() >= Link().framesSent - sentBefore) now_ += 500ms;
            return radioDecides(slice);
        });
    }

    struct Told {
        bool silent;
        size_t sends;  // how often the silenced read had gone out when told
        bool operator==(const Told&) const = default;
    };
    std::vector<Told> told;
    void listen(const std::vector<uint8_t>& silenced) {
        previousListener_ = SetSilenceListener([this, silenced](bool silent) {
            told.push_back({silent, timesReceived(silenced)});
        });
    }

private:
    LinkClock::time_point now_{};
    SilenceListener previousListener_;
    LinkClockSource previousClock_;
    std::optional<CommReadWait> previousWait_;
};

TEST_F(LinkSilence, ARadioSilentForTwoSendsIsNoticedDuringTheSecondAndAnswersTakeTheNoticeDown) {
    constexpr uint32_t kUnit = 0x00800000;
    sim::RadioSimOptions options;
    options.faults = {sim::Fault{sim::FaultKind::Silence, 2, 2}};  // the read of kUnit, twice
    startRadio(options);
    advanceClockWhileTheRadioIsSilent();
    listen(MakeReadUnitFrame(kUnit));
    sim::ScriptedSession s;
    s.readUnits = {kUnit};
    ASSERT_TRUE(s.run());
    EXPECT_EQ(s.endedOk, true);
    EXPECT_EQ(told, (std::vector<Told>{{true, 2}, {false, 3}}));
    EXPECT_TRUE(notifier.messages().empty());  // the time-outs and resends are as before
}

TEST_F(LinkSilence, ARadioThatAnswersIsNeverNoticed) {
    startRadio();
    advanceClockWhileTheRadioIsSilent();
    listen(MakeProgramFrame());
    sim::ScriptedSession s;
    s.readUnits = {0x00800000, 0x00800010};
    ASSERT_TRUE(s.run());
    EXPECT_EQ(s.endedOk, true);
    EXPECT_TRUE(told.empty());
}

}  // namespace
}  // namespace vesparin::test
