// Sessions whose line fails (the cable pulled: the radio's end of the pseudo-terminal
// closes): the transfer ends by the failure itself, says the connection was lost, and Retry
// opens the port again. The link's time-outs are set long here, so a session that waited
// for them instead would run for minutes; the bound on the time only guards against that.
#include <gtest/gtest.h>

#include <chrono>

#include "radio/link/comm_open_reason.h"
#include "radio/link/session_port.h"
#include "session_fixture.h"
#include "temp_dir.h"

namespace vesparin::test {
namespace {

using platform::Answer;
using sim::Fault;
using sim::FaultKind;
using Clock = std::chrono::steady_clock;

constexpr int kLongTimeoutMs = 30000;  // one read of a 3-byte reply may wait 2 minutes

class SessionLine : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        LinkConfig().sessionReadMs = kLongTimeoutMs;
        LinkConfig().sessionWriteMs = kLongTimeoutMs;
    }
    static std::string lostQuestion() {
        return GetLangText(kTextConnectionLost, "OTHER") + "\n" + GetLangText(kTextRetryReopensPort, "OTHER");
    }
    SessionEnd timedRun(int operation) {
        const auto start = Clock::now();
        const SessionEnd end = run(operation);
        EXPECT_LT(Clock::now() - start, std::chrono::seconds(60)) << "waited for a time-out";
        return end;
    }
};

TEST_F(SessionLine, PulledCableEndsTheTransferAtOnceSayingTheConnectionIsLost) {
    struct Case {
        const char* name;
        int operation;
        size_t pulledAt;     // the command the radio took in last
        bool partlyWritten;  // units went to the radio before the line failed
    };
    const Case cases[] = {
        {"read, pulled while linking", op::Read, 0, false},
        {"read, pulled in the middle", op::Read, 40, false},
        {"write, pulled while identifying", op::Write, 1, false},
        {"write, pulled in the middle", op::Write, 40, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startSmallRadio();
        FillReferenceSet(*working, 1);
        const uint16_t keep = working->Channels[0].ID;
        radio->setFaults({{FaultKind::HangUp, c.pulledAt, 1}});
        notifier.clear();
        notifier.answerNext(Answer::Cancel);
        view = RecordingView{};

        EXPECT_EQ(timedRun(c.operation), SessionEnd::LinkLost);
        const std::string failed =
            c.partlyWritten ? GetLangText(2007, "OTHER") + "\n\n" + GetLangText(2011, "OTHER")
                            : GetLangText(c.operation == op::Read ? 2006 : 2007, "OTHER");
        EXPECT_EQ(notifier.texts(), (std::vector<std::string>{lostQuestion(), failed}));
        EXPECT_EQ(notifier.messages().front().buttons, platform::Buttons::RetryCancel);
        EXPECT_EQ(radio->commandCount(), c.pulledAt + 1);  // nothing was resent
        EXPECT_EQ(commandsLed('W').empty(), !c.partlyWritten);
        EXPECT_EQ(view.endedCalls, 1);
        EXPECT_EQ(CommPortHandle(), 0);
        EXPECT_EQ(Link().CommOperation, 0);
        EXPECT_EQ(events.reads + events.writes, 0);
        EXPECT_EQ(working->Channels[0].ID, keep);
        radio->stop();
    }
}

// Retry opens the configured port again: a cable plugged back in under the same stable
// name carries the session to its end; a port that stays gone says why and ends it.
TEST_F(SessionLine, RetryOpensThePortAgain) {
    TempDir dir;
    const std::filesystem::path byId = dir / "usb-Sim_Cable-if00-port0";
    for (bool pluggedBack : {true, false}) {
        SCOPED_TRACE(pluggedBack ? "plugged back" : "stays gone");
        sim::RadioSimOptions o;
        o.stableName = byId;
        startSmallRadio(o);
        LinkConfig().comPort = byId.string();
        auto small = makeDataSet();
        FillReferenceSet(*small, 1);
        radio->setFaults({{FaultKind::HangUp, 40, 1, pluggedBack ? 1 : 0}});
        notifier.clear();
        notifier.answerNext(Answer::Retry);
        events = RecordingEvents{};
        view = RecordingView{};

        if (pluggedBack) {
            EXPECT_EQ(timedRun(op::Read), SessionEnd::Completed) << firstNote();
            EXPECT_EQ(notifier.texts(), (std::vector<std::string>{lostQuestion(), GetLangText(2004, "OTHER")}));
            EXPECT_EQ(timesReceived(MakeProgramFrame()), 2u);  // the link started over
            EXPECT_EQ(events.reads, 1);
        } else {
            EXPECT_EQ(timedRun(op::Read), SessionEnd::LinkLost);
            const std::string notOpened = GetLangText(2002, "OTHER") + "\r\n" + GetLangText(70110, "OTHER") + " " +
                                          KeepPathOnOneLine(byId.string());
            EXPECT_EQ(notifier.texts(),
                      (std::vector<std::string>{lostQuestion(), notOpened, GetLangText(2006, "OTHER")}));
            EXPECT_EQ(events.reads, 0);
        }
        EXPECT_EQ(view.endedCalls, 1);
        EXPECT_EQ(CommPortHandle(), 0);
        EXPECT_EQ(Link().CommOperation, 0);
        radio->stop();
    }
}

// The program itself holds the port for a transfer: a session started meanwhile says that a
// transfer is under way and touches nothing of it; once the port is free it runs as ever.
TEST_F(SessionLine, ASessionStartedWhileATransferRunsSaysSoAndLeavesItAlone) {
    startSmallRadio();
    Link().CommOperation = op::Read;
    ASSERT_TRUE(OpenSessionPort());
    const int32_t held = CommPortHandle();
    Link().CommStep = 3;

    EXPECT_EQ(run(op::RadioInfo), SessionEnd::PortNotOpened);
    EXPECT_EQ(notifier.texts(), std::vector<std::string>{GetLangText(kTextTransferUnderWay, "OTHER")});
    EXPECT_EQ(view.runs, 0);
    EXPECT_EQ(CommPortHandle(), held);
    EXPECT_EQ(Link().CommOperation, op::Read);
    EXPECT_EQ(Link().CommStep, 3);
    // A lower-level open says the same under its message.
    EXPECT_EQ(OpenCommPort(LinkConfig().comPort), 0);
    EXPECT_EQ(WithCommOpenFailureReason(GetLangText(2002, "OTHER")),
              GetLangText(2002, "OTHER") + "\r\n" + GetLangText(kTextTransferUnderWay, "OTHER"));
    EXPECT_EQ(CommPortHandle(), held);

    CloseCommPort();
    Link().CommOperation = 0;
    notifier.clear();
    EXPECT_EQ(run(op::RadioInfo), SessionEnd::Completed) << firstNote();
    EXPECT_EQ(events.infos, 1);
}

}  // namespace
}  // namespace vesparin::test
