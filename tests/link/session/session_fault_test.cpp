// Sessions that go wrong: every way ends with its message, a closed port, the window gone,
// and no unit written after the point of failure.
#include <gtest/gtest.h>

#include "session_fixture.h"

namespace vesparin::test {
namespace {

using platform::Answer;
using sim::Fault;
using sim::FaultKind;

// Runs whole sessions against a simulated radio that is the wrong one, falls silent, answers
// wrongly, holds a bad index or asks for a password. A fault is set by the index of the command it
// starts from, so a test picks the stage that fails: 0 is "PROGRAM", 1 is identify, and later ones
// move units. The tests then compare the session's end, the exact list of messages, the commands
// the radio took in and the working copy. Loops over cases start a new radio and reset the
// recorders they count with, because the expected counts hold for one run.
class SessionFault : public SessionTest {
protected:
    // For sessions that fail outright. The event counts must be zero, so a test that expects a
    // result to be taken over checks the port and the window itself.
    void expectEndedCleanly() {
        EXPECT_EQ(view.endedCalls, 1);
        EXPECT_EQ(CommPortHandle(), 0);
        EXPECT_EQ(Link().CommOperation, 0);
        EXPECT_EQ(events.reads + events.writes + events.infos, 0);
    }
    // Keeps the order of the ids, since the notes are compared as a list: a missing, extra or
    // swapped message fails the test.
    std::vector<std::string> texts(std::initializer_list<int> ids) {
        std::vector<std::string> out;
        for (int id : ids) out.push_back(GetLangText(id, "OTHER"));
        return out;
    }
};

struct IdentityCase {
    const char* name;
    std::string model;
    std::string version;
    uint8_t band;
    int operation;
    // With both model and band wrong, the end is WrongBand, though the messages name both.
    SessionEnd end;
    // The last id tells which operation failed: 2006 for a read, 2007 for a write, 2008 for the
    // radio information.
    std::vector<int> messages;
};

TEST_F(SessionFault, RejectedRadiosEndBeforeAnyUnitMoves) {
    const IdentityCase cases[] = {
        {"other model", "VESPARX", "V100", 0, op::Read, SessionEnd::ModelRejected, {99107, 2006}},
        {"short name, other version", "VESPARN", "V101", 0, op::Read, SessionEnd::ModelRejected, {99107, 2006}},
        {"seven letters of the own name", "VESPARI", "V100", 0, op::Write, SessionEnd::ModelRejected, {99107, 2007}},
        {"other band", "VESPARN", "V100", 3, op::Write, SessionEnd::WrongBand, {99111, 2007}},
        {"other model and band", "K000000", "V100", 3, op::Write, SessionEnd::WrongBand, {99107, 99111, 2007}},
        {"other model, information", "VESPARX", "V100", 0, op::RadioInfo, SessionEnd::ModelRejected, {99107, 2008}},
    };
    for (const IdentityCase& c : cases) {
        SCOPED_TRACE(c.name);
        sim::RadioSimOptions o;
        o.model = c.model, o.version = c.version, o.bandCode = c.band;
        startRadio(o);
        notifier.clear();
        view = RecordingView{};
        std::vector<std::string> expected;
        for (int id : c.messages) expected.push_back(GetLangText(id, "OTHER"));
        EXPECT_EQ(run(c.operation), c.end);
        EXPECT_EQ(notifier.texts(), expected);
        EXPECT_EQ(radio->commandCount(), 2u);  // "PROGRAM" and identify only
        // The identity keeps what the radio answered even when it was turned down.
        EXPECT_EQ(identity.ModelText, c.model);
        EXPECT_EQ(identity.VersionText, c.version);
        expectEndedCleanly();
        radio->stop();
    }
}

TEST_F(SessionFault, SilenceGarbageAndDropsEndAfterTheRetryQuestion) {
    struct Case {
        const char* name;
        int operation;
        Fault fault;
        bool partlyWritten;  // units went to the radio before the drop
    };
    const Case cases[] = {
        {"silent from the start", op::Read, {FaultKind::Silence, 0}, false},
        {"garbage for identify", op::Read, {FaultKind::Garbage, 1}, false},
        {"unit replies for other units", op::Read, {FaultKind::WrongAddress, 4}, false},
        {"drop in the middle of a read", op::Read, {FaultKind::Silence, 40}, false},
        {"write to a silent radio", op::Write, {FaultKind::Silence, 0}, false},
        {"drop in the middle of a write", op::Write, {FaultKind::Silence, 40}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startSmallRadio();
        // Gives a write units to send and a read something that it must not damage.
        FillReferenceSet(*working, 1);
        const uint16_t keep = working->Channels[0].ID;
        radio->setFaults({c.fault});
        notifier.clear();
        // Answers the retry question, 2003; Cancel lets the session end with NoAnswer.
        notifier.answerNext(Answer::Cancel);
        view = RecordingView{};
        EXPECT_EQ(run(c.operation), SessionEnd::NoAnswer);
        EXPECT_EQ(commandsLed('W').empty(), !c.partlyWritten);
        if (c.partlyWritten) {
            // The failure says that the radio may hold part of the data, and how to mend it.
            const std::string both = GetLangText(2007, "OTHER") + "\n\n" + GetLangText(2011, "OTHER");
            // The two texts make one message, parted by a blank line, so the list has two entries
            // and not three.
            EXPECT_EQ(notifier.texts(), (std::vector<std::string>{GetLangText(2003, "OTHER"), both}));
        } else {
            EXPECT_EQ(notifier.texts(), texts({2003, c.operation == op::Read ? 2006 : 2007}));
        }
        expectEndedCleanly();
        EXPECT_EQ(working->Channels[0].ID, keep);
        // After the failing command the radio only saw it again (the resends).
        const auto& cmds = radio->commands();
        // With silence from command 40, for example, commands 41 and up must equal command 40: no
        // later unit may be tried once one has failed.
        for (size_t i = c.fault.fromCommand; i < cmds.size(); ++i) EXPECT_EQ(cmds[i], cmds[c.fault.fromCommand]) << i;
        radio->stop();
    }
}

// Every unit arrived (a read's with a good sum, a write's acknowledged): an unanswered "END"
// still takes the result over, and the user hears that the radio did not confirm the end.
TEST_F(SessionFault, UnansweredEndAfterACompleteTransferKeepsTheResultWithANotice) {
    for (int operation : {op::Read, op::Write}) {
        SCOPED_TRACE(operation);
        startSmallRadio();
        auto small = makeDataSet();  // what the radio holds
        FillReferenceSet(*small, 1);
        if (operation == op::Write) FillReferenceSet(*working, 1);
        // This run has no fault. It must complete, because the index of the second "END" is worked
        // out from its command count.
        ASSERT_EQ(run(operation), SessionEnd::Completed) << firstNote();
        for (int vfo : {kVfoAEntry, kVfoBEntry}) working->Channels[vfo].Name = small->Channels[vfo].Name;  // kept by a read
        // The radio counts commands over both runs, which send equally many. If the first took 45,
        // indexes 0 to 44, the second ends at 89, which is 45 * 2 - 1.
        const size_t endIndex = radio->commandCount() * 2 - 1;  // the second run's "END"
        radio->setFaults({{FaultKind::Silence, endIndex}});
        notifier.clear();
        events = RecordingEvents{};
        view = RecordingView{};
        // Set after the first run, so working copy and radio differ again and the final comparison
        // shows that the second run really moved the data.
        working->Channels[2].RX_Fre = 433.125;  // a read replaces it, a write sends it
        working->Channels[2].Valid = 1;

        EXPECT_EQ(run(operation), SessionEnd::EndUnanswered);
        EXPECT_EQ(radio->commands().back(), MakeEndFrame());
        // The success message comes first and the notice about the end second; no failure text
        // appears.
        EXPECT_EQ(notifier.texts(), texts({operation == op::Read ? 2004 : 2005, 2009}));
        EXPECT_EQ(view.endedCalls, 1);
        EXPECT_EQ(CommPortHandle(), 0);
        EXPECT_EQ(Link().CommOperation, 0);
        EXPECT_EQ(events.reads, operation == op::Read ? 1 : 0);
        EXPECT_EQ(events.writes, operation == op::Write ? 1 : 0);
        // The working copy is what the radio now holds.
        ExpectHoldsEncoding(radio->memory(), *working);
        radio->stop();
    }
}

TEST_F(SessionFault, UnknownRadioBandKeepsDataAndProgram) {
    sim::RadioSimOptions o;
    // A read accepts a band other than the data's, but it has to be a known one.
    o.bandCode = 200;
    startRadio(o);
    auto small = makeDataSet();
    FillReferenceSet(*small, 1);
    loadRadioWith(*small);
    // Differs from what the radio was loaded with, so a read that went through would show.
    working->Channels[1].RX_Fre = 150.0;
    EXPECT_EQ(run(op::Read), SessionEnd::ModelFailed);
    EXPECT_EQ(notifier.texts(), (std::vector<std::string>{"GetModel_Error", GetLangText(2006, "OTHER")}));
    EXPECT_EQ(working->Channels[1].RX_Fre, 150.0);
    EXPECT_EQ(identity.BandSet, 0);
    expectEndedCleanly();
}

TEST_F(SessionFault, IndexPointingOutsideTheRadioEndsTheRead) {
    startSmallRadio();
    // The rest of the radio's data is a valid small set, so this index alone ends the read.
    radio->memory().setU32(0x4840004, 0x7F000000);  // database "ends" far beyond the memory
    EXPECT_EQ(run(op::Read), SessionEnd::BadRadioData);
    EXPECT_EQ(notifier.texts(), texts({2002, 2006}));
    expectEndedCleanly();
}

struct PasswordCase {
    const char* name;
    std::string radioPassword;
    std::u16string before;                        // typed earlier in this run
    std::optional<std::u16string> typed;          // nullopt: Cancel
    SessionEnd end;
    int prompts;
    // What was typed stays stored even when refused, as "123" does, while Cancel leaves the
    // earlier "99" in place.
    std::u16string after;
};

TEST_F(SessionFault, PasswordStepRunsBeforeAnythingIsWritten) {
    const PasswordCase cases[] = {
        {"no password", "", u"", std::nullopt, SessionEnd::Completed, 0, u""},
        {"typed right", "12", u"", u"12", SessionEnd::Completed, 1, u"12"},
        {"typed with a third letter", "12", u"", u"123", SessionEnd::PasswordRefused, 1, u"123"},
        {"letter case", "Ab", u"", u"ab", SessionEnd::PasswordRefused, 1, u"ab"},
        {"trailing blank in the radio", "abc ", u"", u"abc", SessionEnd::Completed, 1, u"abc"},
        {"cancelled", "12", u"99", std::nullopt, SessionEnd::PasswordRefused, 1, u"99"},
        {"known from earlier", "12", u"12", std::nullopt, SessionEnd::Completed, 0, u"12"},
    };
    for (const PasswordCase& c : cases) {
        SCOPED_TRACE(c.name);
        sim::RadioSimOptions o;
        o.password = c.radioPassword;
        startRadio(o);
        FillReferenceSet(*working, 1);
        // The stored password outlives a session, so each case sets its own start. A stored "12"
        // that fits the radio is used without asking.
        SessionPassWord() = c.before;
        prompt = ScriptedPrompt{};
        prompt.answers.push_back(c.typed);
        notifier.clear();
        events = RecordingEvents{};
        view = RecordingView{};
        EXPECT_EQ(run(op::Write), c.end) << firstNote();
        // At most one prompt: a wrong password ends the session and is not asked for again.
        EXPECT_EQ(prompt.asked, c.prompts);
        EXPECT_TRUE(SessionPassWord() == c.after);
        if (c.end != SessionEnd::Completed) {
            EXPECT_TRUE(commandsLed('W').empty());
            // A refusal and a cancel both show just the general write failure.
            EXPECT_EQ(notifier.texts(), texts({2007}));
            expectEndedCleanly();
        }
        radio->stop();
    }
}

}  // namespace
}  // namespace vesparin::test
