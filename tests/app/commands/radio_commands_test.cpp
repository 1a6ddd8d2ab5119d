/*
 * Tests when the radio commands start a transfer and when they stop at a message. Session, file
 * paths, notifier and object choice are replaced by test parts, so a test queues answers, calls a
 * command, then checks the recorded operations, the messages or Link().CommOperation. Options,
 * data set and link state are global, so the fixture resets them first.
 */
#include "app/commands/radio_commands.h"

#include <gtest/gtest.h>

#include "app/commands/file_commands.h"
#include "model/app_options.h"
#include "model/dataset.h"
#include "platform/lang_text.h"
#include "platform/serial/pseudo_terminal.h"
#include "radio/link/comm_port.h"
#include "radio/link/link_state.h"
#include "radio/link/session_port.h"
#include "scripted_notifier.h"

namespace vesparin::commands {
namespace {

// Transfers nothing; it keeps the operation codes in call order, so an empty list means no
// transfer was started.
struct RecordingSession final : TransferSession {
    void Run(int operation) override { runs.push_back(operation); }
    std::vector<int> runs;
};
// Acts as a user who cancels both file dialogs, so a save that needs a path fails.
struct NoPaths final : PathChooser {
    std::optional<std::filesystem::path> openPath(const std::string&) override { return std::nullopt; }
    std::optional<std::filesystem::path> savePath(const std::filesystem::path&, const std::string&) override {
        return std::nullopt;
    }
};

class RadioCommandsTest : public ::testing::Test {
protected:
    RadioCommandsTest() {
        AppOptions() = {};
        workingCopy() = fileImage();  // nothing unsaved
        Link().CommOperation = 0;
    }
    test::ScriptedNotifier notifier;
    RecordingSession session;
    NoPaths paths;
    FileCommands files{paths, {}};
    // The lambda below copies this into the options when called, so a test can change the choice
    // between commands. {0, 0} chooses nothing.
    std::array<int16_t, 2> chosen{0, 1};
    RadioCommands radio{session, files, {{}, [this] { AppOptions().CommObjSel = chosen; }}};
};

TEST_F(RadioCommandsTest, CancelOrNoObjectEndsWithOperationZeroAndNoTransfer) {
    notifier.answerNext(platform::Answer::Cancel);
    radio.mnuProRead_Click();
    chosen = {0, 0};
    radio.mnuProRead_Click();
    radio.MnuProWrite_Click();
    EXPECT_TRUE(session.runs.empty());
    EXPECT_EQ(Link().CommOperation, 0);
    EXPECT_EQ(notifier.messages().size(), 5u);  // 99105 cancelled; 99105, 99022; 99106, 99022
}

// While a transfer holds the port, every radio command says that one is under way, asks
// nothing else and leaves the transfer's operation as it is.
TEST_F(RadioCommandsTest, WhileATransferHoldsThePortEachCommandSaysSo) {
    platform::PseudoTerminal line;
    // A pseudo terminal gives a device that can really be opened, so the port is held as during a
    // transfer.
    ASSERT_NE(OpenCommPort(line.devicePath()), 0);
    Link().CommOperation = kOperationWrite;
    radio.mnuProRead_Click();
    radio.MnuProWrite_Click();
    radio.ReadRMGDataFromRadio();
    EXPECT_TRUE(session.runs.empty());
    EXPECT_EQ(Link().CommOperation, kOperationWrite);
    const std::string underWay = GetLangText(kTextTransferUnderWay, "OTHER");
    EXPECT_EQ(notifier.texts(), (std::vector<std::string>{underWay, underWay, underWay}));
    CloseCommPort();
    Link().CommOperation = 0;

    notifier.clear();
    radio.ReadRMGDataFromRadio();  // the port free again: the information is read
    EXPECT_EQ(session.runs, std::vector<int>{kOperationRadioInfo});
    EXPECT_TRUE(notifier.texts().empty());
}

TEST_F(RadioCommandsTest, WriteNamesTheFirstEmptyListUnlessOnlyTheDatabaseGoes) {
    workingCopy().RadioIds.fill({});
    workingCopy().Zones.fill({});
    radio.MnuProWrite_Click();
    EXPECT_TRUE(session.runs.empty());
    // Two lists are empty, yet there are two messages in all: the write question and one refusal,
    // for the first empty list.
    ASSERT_EQ(notifier.messages().size(), 2u);
    // With just the first object chosen, the empty lists no longer stop the write.
    chosen = {1, 0};
    radio.MnuProWrite_Click();
    EXPECT_EQ(session.runs, std::vector<int>{kOperationWrite});
}

TEST_F(RadioCommandsTest, ReadWithAFailedSaveDoesNotStart) {
    workingCopy().Channels[9].Valid = 1;  // unsaved, untitled: Yes opens Save As, which is cancelled
    notifier.answerNext(platform::Answer::Yes);
    radio.mnuProRead_Click();
    EXPECT_TRUE(session.runs.empty());
    // No skips the save, and the read starts although the change is still unsaved.
    notifier.answerNext(platform::Answer::No);
    radio.mnuProRead_Click();
    EXPECT_EQ(session.runs, std::vector<int>{kOperationRead});
}

}  // namespace
}  // namespace vesparin::commands
