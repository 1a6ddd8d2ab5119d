// The programming exchange through the real port code against the simulated radio.
#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <utility>

#include "link_fixture.h"
#include "platform/lang_text.h"
#include "platform/serial/serial_port.h"
#include "radio/link/comm_open_reason.h"
#include "radio/link/comm_sender.h"
#include "radio/link/session_port.h"
#include "scripted_session.h"

namespace vesparin::test {
namespace {

using platform::Answer;
using sim::Fault;
using sim::FaultKind;

// kA and kB are adjacent, so one run of 32 bytes checks both reads. kW lies apart, so the write
// cannot alter what was read.
constexpr uint32_t kA = 0x00800000, kB = 0x00800010, kW = 0x00900000;

// The faults in these tests are placed by the command numbers noted on plan(). Adding or moving a
// command in the script shifts them, and a fault then hits a different exchange.
class SessionLink : public LinkTest {
protected:
    // Commands 0 PROGRAM, 1 identify, 2 read kA, 3 read kB, 4 write kW, 5 END.
    void plan(sim::ScriptedSession& s) {
        s.readUnits = {kA, kB};
        s.writeUnits = {kW};
        // The bytes to write are put in the session's image, not in the radio. Finding them in the
        // radio's memory afterwards proves that they were sent.
        for (uint32_t i = 0; i < 16; ++i) s.image.set(kW + i, static_cast<uint8_t>(0xC0 + i));
    }
    // The values run from 1 to 32, so a block left at zero cannot pass for received data.
    void fillRadio() {
        for (uint32_t i = 0; i < 32; ++i) radio->memory().set(kA + i, static_cast<uint8_t>(i + 1));
    }
    // Checks both directions: the read units in the session's image and the written unit in the
    // radio's memory.
    void expectTransferred(const sim::ScriptedSession& s) {
        for (uint32_t i = 0; i < 32; ++i) ASSERT_EQ(s.image.get(kA + i), i + 1) << i;
        for (uint32_t i = 0; i < 16; ++i) ASSERT_EQ(radio->memory().get(kW + i), 0xC0 + i) << i;
    }
    // A radio silent from the first command, without the radio as the link's clock.
    void startSilentRadio() {
        sim::RadioSimOptions options;
        // Given without a count, the silence does not end after one reply, so the resends stay
        // unanswered too.
        options.faults = {Fault{FaultKind::Silence, 0}};
        startRadio(options);
        readsWait.reset();
    }
    // "PROGRAM" goes out three times, then the user cancels at the retry question.
    void runAgainstSilentRadio() {
        // The answer has to be queued before run(), because the question comes up inside it.
        notifier.answerNext(Answer::Cancel);
        sim::ScriptedSession s;
        plan(s);
        // run() returns true although the session fails; the outcome is read from endedOk.
        ASSERT_TRUE(s.run());
        EXPECT_EQ(radio->commands(), std::vector<std::vector<uint8_t>>(3, MakeProgramFrame()));
        EXPECT_EQ(s.endedOk, false);
        EXPECT_EQ(notifier.texts(), std::vector<std::string>{GetLangText(2003, "OTHER")});
    }
    // Builds the frame from the session's image, so the comparison covers the address and the data
    // the session meant to send.
    std::vector<uint8_t> writeFrame(const sim::ScriptedSession& s) {
        std::array<uint8_t, 16> d;
        s.image.read(kW, d);
        return MakeWriteUnitFrame(kW, d);
    }
};

TEST_F(SessionLink, FullExchangeWithAndWithoutEcho) {
    for (bool echo : {false, true}) {
        SCOPED_TRACE(echo ? "echoing cable" : "plain cable");
        sim::RadioSimOptions options;
        options.echo = echo;
        options.bandCode = 3;
        startRadio(options);
        fillRadio();
        // The link has to be told which cable it has: on an echoing one its own bytes come back
        // ahead of the reply. The commands the radio receives are the same either way.
        Link().CommNoEcho = !echo;
        mirror.clear();
        sim::ScriptedSession s;
        plan(s);
        ASSERT_TRUE(s.run());
        ASSERT_EQ(s.endedOk, true);
        EXPECT_EQ(s.modelText, "VESPARN");
        EXPECT_EQ(s.versionText, "V100");
        EXPECT_EQ(s.bandCode, 3);
        expectTransferred(s);
        const std::vector<std::vector<uint8_t>> expected = {MakeProgramFrame(),   MakeIdentifyFrame(),
                                                            MakeReadUnitFrame(kA), MakeReadUnitFrame(kB),
                                                            writeFrame(s),        MakeEndFrame()};
        EXPECT_EQ(radio->commands(), expected);
        EXPECT_EQ(CommPortHandle(), 0);
        ASSERT_EQ(mirror.size(), 2u);  // the handle at opening, 0 at the end
        EXPECT_NE(mirror[0], 0);
        EXPECT_EQ(mirror[1], 0);
        EXPECT_TRUE(notifier.messages().empty());
        radio->stop();
    }
}

// A spoiled reply costs one more send of the same command, up to three sends. Extra bytes and a
// reply that is late but within the time-out are accepted, so the read goes out just once.
TEST_F(SessionLink, UnusableRepliesAreResent) {
    struct Case {
        const char* name;
        FaultKind kind;
        size_t times;      // replies spoiled
        size_t sends;      // how often the read of kA goes out
    };
    const Case cases[] = {
        {"dropped once", FaultKind::Silence, 1, 2},  {"dropped twice", FaultKind::Silence, 2, 3},
        {"bad sum", FaultKind::BadSum, 1, 2},        {"wrong address", FaultKind::WrongAddress, 1, 2},
        {"short reply", FaultKind::Short, 1, 2},     {"wrong lead byte", FaultKind::WrongLead, 1, 2},
        {"garbage", FaultKind::Garbage, 2, 3},       {"extra bytes", FaultKind::Extra, 1, 1},
        {"late within time-out", FaultKind::Delay, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sim::RadioSimOptions options;
        // The fault starts at command 2, the read of kA, and spoils the given number of replies.
        // With two spoiled, the third send is answered, so sends is times plus one. Only the delay
        // case uses the last value.
        options.faults = {Fault{c.kind, 2, c.times, c.kind == FaultKind::Delay ? 5 : 0}};
        startRadio(options);
        fillRadio();
        sim::ScriptedSession s;
        plan(s);
        ASSERT_TRUE(s.run());
        EXPECT_EQ(s.endedOk, true);
        expectTransferred(s);
        EXPECT_EQ(timesReceived(MakeReadUnitFrame(kA)), c.sends);
        // Resends stay hidden from the user as long as one of the three sends is answered.
        EXPECT_TRUE(notifier.messages().empty());
        radio->stop();
    }
}

TEST_F(SessionLink, ThreeLostRepliesGoToTheRetryQuestion) {
    for (Answer answer : {Answer::Cancel, Answer::Retry}) {
        SCOPED_TRACE(answer == Answer::Cancel ? "cancel" : "retry");
        sim::RadioSimOptions options;
        // Exactly three lost replies use up the sends and also the fault, so the radio answers
        // again if the user chooses Retry.
        options.faults = {Fault{FaultKind::Silence, 2, 3}};
        startRadio(options);
        fillRadio();
        notifier.clear();
        notifier.answerNext(answer);
        sim::ScriptedSession s;
        plan(s);
        ASSERT_TRUE(s.run());
        ASSERT_EQ(notifier.texts(), std::vector<std::string>{GetLangText(2003, "OTHER")});
        EXPECT_EQ(notifier.messages()[0].buttons, platform::Buttons::RetryCancel);
        if (answer == Answer::Cancel) {
            EXPECT_EQ(s.endedOk, false);
            EXPECT_EQ(timesReceived(MakeReadUnitFrame(kA)), 3u);
            // After Cancel the session ends without sending END to the radio that stopped
            // answering.
            EXPECT_EQ(timesReceived(MakeEndFrame()), 0u);
        } else {
            EXPECT_EQ(s.endedOk, true);
            EXPECT_EQ(s.restarts, 1);
            EXPECT_EQ(timesReceived(MakeProgramFrame()), 2u);
            // Retry starts over from PROGRAM instead of going on at the lost unit: three
            // unanswered reads of kA, then one answered after linking again, make four.
            EXPECT_EQ(timesReceived(MakeReadUnitFrame(kA)), 4u);
            expectTransferred(s);
        }
        EXPECT_EQ(CommPortHandle(), 0);
        radio->stop();
    }
}

// The one case on the link's own time-outs: a silent line always times out, however slow
// the machine, and never before the time-out has passed.
TEST_F(SessionLink, SilentRadioFailsWithinTheTimeouts) {
    startSilentRadio();
    LinkConfig().sessionReadMs = 10;
    const auto start = std::chrono::steady_clock::now();
    runAgainstSilentRadio();
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    // Three sends of "PROGRAM", each waiting 10 + 10 * 3 ms for its 3-byte reply; the upper
    // bound only says that the session did not hang.
    EXPECT_GE(ms.count(), 120);
    EXPECT_LT(ms.count(), 10 * kHangGuardMs);
}

// The wait rule decides when a silent read gives up; its slices count afresh in every read.
TEST_F(SessionLink, WaitRuleEndsASilentReadAsItsTimeOutWould) {
    startSilentRadio();
    std::vector<int> slices;
    // The rule gets the number of the slice and returns whether to wait on. Slice 0 gives true and
    // slice 1 false, so each silent read makes two calls, and three sends give 0, 1 three times.
    const CommReadWait previous = SetCommReadWait([&](int slice) {
        slices.push_back(slice);
        return slice < 1;
    });
    runAgainstSilentRadio();
    // The rule holds a reference to slices, so it must be replaced before that vector goes away. A
    // failed ASSERT in the helper leaves only the helper, so this line is still reached.
    SetCommReadWait(previous);
    EXPECT_EQ(slices, (std::vector<int>{0, 1, 0, 1, 0, 1}));
}

TEST_F(SessionLink, UnansweredEndOfAFinishedTransferCountsAsSuccess) {
    sim::RadioSimOptions options;
    // Command 5 is END. By then both reads and the write are done, so its three unanswered sends
    // neither fail the session nor raise the retry question.
    options.faults = {Fault{FaultKind::Silence, 5}};
    startRadio(options);
    sim::ScriptedSession s;
    plan(s);
    ASSERT_TRUE(s.run());
    EXPECT_EQ(s.endedOk, true);
    EXPECT_EQ(timesReceived(MakeEndFrame()), 3u);
    EXPECT_TRUE(notifier.messages().empty());
}

TEST_F(SessionLink, LogIsByteExactWithThePasswordMasked) {
    sim::RadioSimOptions options;
    options.password = "1234";
    startRadio(options);
    SetCommLogOn(true);
    sim::ScriptedSession s;
    // This is the unit that holds the password, so its reply is the one the log has to mask.
    s.readUnits = {0x02FA0020};
    s.sessionPassword = "1234";
    ASSERT_TRUE(s.run());
    ASSERT_EQ(s.endedOk, true);
    // In the reply to the read, data bytes 8 to 11 are the password. The sum byte is masked as
    // well, because it depends on those digits. Each line of bytes ends with a space, which is
    // part of the exact text.
    const std::vector<std::string> expected = {
        "数字联系人：0:T",
        "其他数据：1:T",
        "打开串口:T",
        "打开串口完毕:T",
        "设置串口:T",
        "设置串口完毕:T",
        "PC Tx:50 52 4F 47 52 41 4D ",
        "PC Rx:5A 52 06 ",
        "PC Tx:02 ",
        "PC Rx:49 56 45 53 50 41 52 4E 00 56 31 30 30 00 00 06 ",
        "PC Tx:52 02 FA 00 20 10 ",
        "PC Rx:57 02 FA 00 20 10 00 00 00 00 00 00 00 00 ** ** ** ** 00 00 00 00 ** 06 ",
        "PC Tx:45 4E 44 ",
        "PC Rx:06 ",
    };
    EXPECT_EQ(TheCommLog().lines(), expected);
}

TEST_F(SessionLink, WrongPasswordEndsTheSessionBeforeAnyWrite) {
    sim::RadioSimOptions options;
    options.password = "1234";
    startRadio(options);
    sim::ScriptedSession s;
    s.readUnits = {0x02FA0020};
    s.writeUnits = {kW};
    // A prefix of the radio's password, so a comparison over the shorter length would wrongly
    // accept it.
    s.sessionPassword = "123";
    ASSERT_TRUE(s.run());
    EXPECT_EQ(s.endedOk, false);
    // PROGRAM, identify and the read of the password unit; neither the write nor END follows.
    EXPECT_EQ(radio->commandCount(), 3u);
}

// Text 2002, and under it why the port did not open.
TEST_F(SessionLink, PortThatCannotBeOpenedGivesText2002AndWhy) {
    startRadio();
    // Keeps the port occupied so that the first case finds it in use. It must live until the loop
    // is over.
    auto holder = platform::SerialPort::open(radio->devicePath());
    ASSERT_TRUE(holder);
    const std::string missing = "/dev/vesparin-no-such-port";
    const std::pair<std::string, std::string> cases[] = {
        {radio->devicePath(), GetLangText(70111, "OTHER") + " " + KeepPathOnOneLine(radio->devicePath())},
        {missing, GetLangText(70110, "OTHER") + " " + KeepPathOnOneLine(missing)},
        {"", GetLangText(70113, "OTHER")},
    };
    for (const auto& [path, why] : cases) {
        SCOPED_TRACE(path);
        notifier.clear();
        mirror.clear();
        LinkConfig().comPort = path;
        // With an operation set, a failed opening is reported to the user; with 0, as at the end
        // of this test, it fails silently.
        Link().CommOperation = 1;
        EXPECT_FALSE(OpenSessionPort());
        EXPECT_EQ(notifier.texts(), std::vector<std::string>{GetLangText(2002, "OTHER") + "\r\n" + why});
        // Even when nothing was opened, the handle is reported once, as 0.
        EXPECT_EQ(mirror, std::vector<int32_t>{0});
        EXPECT_EQ(CommPortHandle(), 0);
    }
    notifier.clear();
    Link().CommOperation = 0;
    EXPECT_FALSE(OpenSessionPort());
    EXPECT_TRUE(notifier.messages().empty());
}

// A session whose handler neither sends nor ends, and one whose handler fails.
class FaultySession final : public sim::ScriptedSession {
public:
    // Chooses the failure. When false, step 2 returns without sending; when true, the steps run as
    // scripted, so a unit arrives and storing it throws.
    bool throwOnStore = false;
    void CommNextStep() override {
        if (Link().CommStep == 2 && !throwOnStore) return;  // forgets to send
        ScriptedSession::CommNextStep();
    }
    void StoreReadBlock(std::span<const uint8_t>) override { throw std::runtime_error("bad unit"); }
};

TEST_F(SessionLink, StalledOrFailingHandlerClosesThePortWithText2002) {
    for (bool throwOnStore : {false, true}) {
        SCOPED_TRACE(throwOnStore ? "failing handler" : "stalled handler");
        startRadio();
        notifier.clear();
        FaultySession s;
        s.throwOnStore = throwOnStore;
        s.readUnits = {kA};
        ASSERT_TRUE(s.run());  // returns: the pump does not wait for ever
        EXPECT_EQ(CommPortHandle(), 0);
        // Empty, not false: the session was broken off without its end ever being reported to the
        // handler.
        EXPECT_FALSE(s.endedOk.has_value());
        EXPECT_EQ(notifier.texts(), std::vector<std::string>{GetLangText(2002, "OTHER")});
        radio->stop();
    }
}

}  // namespace
}  // namespace vesparin::test
