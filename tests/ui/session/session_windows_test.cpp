// The session's windows: the progress dialog runs a session from its one timer tick and goes
// when it ends; the password prompt is masked and empty; the information window's rules.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QLineEdit>
#include <QProgressBar>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <vector>

#include "../qt_app.h"
#include "../shipped_language.h"
#include "model/app_options.h"
#include "model/identity/band_sets.h"
#include "platform/lang_text.h"
#include "radio/link/comm_port.h"
#include "radio/link/link_settings.h"
#include "radio/link/link_silence.h"
#include "radio/link/link_state.h"
#include "radio_sim.h"
#include "scripted_notifier.h"
#include "ui/progress/frm_progress.h"
#include "ui/radio/emg_rules.h"
#include "ui/radio/frm_emg.h"
#include "ui/radio/frm_pass_word.h"

namespace vesparin::test {
namespace {

class SessionWindows : public ::testing::Test {
protected:
    SessionWindows() { EnsureQtApp(); }
    ScriptedNotifier notifier;
};

TEST_F(SessionWindows, ProgressShowsPercentAndPhases) {
    ui::FrmProgress dialog(op::Write);
    EXPECT_EQ(dialog.windowTitle(), QString::fromStdString(GetLangText(99101, "OTHER")));
    EXPECT_EQ(dialog.Label2()->text(), "0%");
    dialog.SetProgressValue(7);
    EXPECT_EQ(dialog.Label2()->text(), "7%");
    EXPECT_EQ(dialog.ProgressBar1()->value(), 7);
    dialog.ReadDataToWrite(false);
    EXPECT_EQ(dialog.Label1()->text(), QString::fromStdString(GetLangText(99020, "OTHER")));
    dialog.ReadDataToWrite(true);
    EXPECT_EQ(dialog.Label1()->text(), QString::fromStdString(GetLangText(99104, "OTHER")));
    EXPECT_EQ(dialog.ProgressBar1()->value(), 0);
}

TEST_F(SessionWindows, OneTickRunsTheSessionAndTheDialogNeverOutlivesIt) {
    for (bool sessionEnds : {true, false}) {
        ui::FrmProgress dialog(op::Read);
        int starts = 0;
        dialog.run([&] {
            ++starts;
            if (sessionEnds) dialog.sessionEnded(SessionEnd::Completed);
        });
        EXPECT_EQ(starts, 1);
        EXPECT_EQ(dialog.ticks(), 1);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_FALSE(dialog.Timer_Comm()->isActive());
    }
}

// The radio information shows at once, before the radio says a word, that it is being asked:
// the window is up with its title and status when the session starts.
TEST_F(SessionWindows, RadioInformationShowsThatTheRadioIsAskedBeforeItAnswers) {
    ui::FrmProgress dialog(op::RadioInfo);
    int starts = 0;
    dialog.run([&] {
        ++starts;
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.windowTitle(), QString::fromStdString(GetLangText(12027, "OTHER")));
        EXPECT_EQ(dialog.Label1()->text(), QString::fromStdString(GetLangText(99104, "OTHER")));
        dialog.sessionEnded(SessionEnd::Completed);
    });
    EXPECT_EQ(starts, 1);
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(SessionWindows, ReadUnderTheDialogThroughTheSimulatedRadio) {
    ResetLinkState();
    sim::RadioSim radio;
    radio.start();
    const sim::ReadsWaitForRadio readsWait(radio);
    LinkConfig() = LinkSettings{};
    LinkConfig().comPort = radio.devicePath();
    const auto saved = AppOptions();
    AppOptions().CommObjSel = {0, 0};
    CommImage image;
    auto working = makeDataSet(), file = makeDataSet();
    ModelIdentityData identity;
    InitModelIdentity(identity);
    RadioInfoData info{};
    ui::FrmProgress dialog(op::Read);
    const SessionEnd end =
        RunProgrammingSession(op::Read, SessionContext{image, *working, *file, identity, info, nullptr, nullptr, {}}, &dialog);
    AppOptions() = saved;
    EXPECT_EQ(end, SessionEnd::Completed);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(CommPortHandle(), 0);
    EXPECT_EQ(dialog.ProgressBar1()->value(), 0);  // nothing counted in this plan
    EXPECT_TRUE(notifier.saw(GetLangText(2004, "OTHER")));
    radio.stop();
}

// The link tells the window when the radio has fallen silent and when it answers again: the
// notice stands in for the status text meanwhile, in every language whole, and a phase that
// changes while it is up shows once the radio answers.
TEST_F(SessionWindows, WaitingNoticeStandsInForTheStatusUntilTheRadioAnswers) {
    for (int language = 1; language <= 6; ++language) {
        UseShippedLanguage(language);
        SCOPED_TRACE(ShippedLanguageName(language));
        const QString notice = QString::fromStdString(GetLangText(70500, "OTHER"));
        const QString busy = QString::fromStdString(GetLangText(99020, "OTHER"));
        ASSERT_FALSE(notice.isEmpty());
        ui::FrmProgress dialog(op::Write);
        dialog.run([&] {
            const SilenceListener link = SetSilenceListener({});
            SetSilenceListener(link);
            ASSERT_TRUE(link);
            link(true);
            QApplication::processEvents();
            EXPECT_EQ(dialog.Label1()->text(), notice);
            EXPECT_GE(dialog.Label1()->contentsRect().width(), dialog.Label1()->fontMetrics().horizontalAdvance(notice));
            dialog.ReadDataToWrite(false);
            EXPECT_EQ(dialog.Label1()->text(), notice);
            link(false);
            EXPECT_EQ(dialog.Label1()->text(), busy);
            dialog.sessionEnded(SessionEnd::Completed);
        });
        EXPECT_FALSE(SetSilenceListener({}));  // the window no longer listens once closed
    }
    UseShippedLanguage(1);
}

// Through the real link: the radio does not answer "PROGRAM" twice. On the test's clock,
// which moves on only while the radio is silent, the notice is up during the second wait.
TEST_F(SessionWindows, ReadShowsTheWaitingNoticeWhileTheRadioIsSilent) {
    ResetLinkState();
    sim::RadioSimOptions options;
    options.faults = {sim::Fault{sim::FaultKind::Silence, 0, 2}};
    sim::RadioSim radio(options);
    radio.start();
    const sim::ReadsWaitForRadio readsWait(radio);
    LinkConfig() = LinkSettings{};
    LinkConfig().comPort = radio.devicePath();
    const auto saved = AppOptions();
    AppOptions().CommObjSel = {0, 0};
    CommImage image;
    auto working = makeDataSet(), file = makeDataSet();
    ModelIdentityData identity;
    InitModelIdentity(identity);
    RadioInfoData info{};
    ui::FrmProgress dialog(op::Read);

    LinkClock::time_point now{};
    const LinkClockSource previousClock = SetLinkClock([&now] { return now; });
    const uint64_t sentBefore = Link().framesSent;
    struct Seen {
        QString status;
        uint64_t sent;
    };
    std::vector<Seen> seen;
    const CommReadWait radioDecides = SetCommReadWait({});
    SetCommReadWait([&](int slice) {
        seen.push_back({dialog.Label1()->text(), Link().framesSent - sentBefore});
        if (radio.commandsServed() >= Link().framesSent - sentBefore) now += std::chrono::milliseconds(500);
        return radioDecides(slice);
    });
    const SessionEnd end =
        RunProgrammingSession(op::Read, SessionContext{image, *working, *file, identity, info, nullptr, nullptr, {}}, &dialog);
    SetCommReadWait(radioDecides);
    SetLinkClock(previousClock);
    AppOptions() = saved;
    EXPECT_EQ(end, SessionEnd::Completed);
    const QString notice = QString::fromStdString(GetLangText(70500, "OTHER"));
    ASSERT_FALSE(seen.empty());
    EXPECT_NE(seen.front().status, notice);  // not at once
    const auto firstNotice = std::find_if(seen.begin(), seen.end(), [&](const Seen& s) { return s.status == notice; });
    ASSERT_NE(firstNotice, seen.end());
    EXPECT_EQ(firstNotice->sent, 2u);  // waiting on the second "PROGRAM"
    radio.stop();
}

TEST_F(SessionWindows, PasswordPromptIsMaskedShortAndEmpty) {
    SessionPassWord() = u"1234";
    ui::FrmPassWord prompt;
    EXPECT_EQ(prompt.Text1()->echoMode(), QLineEdit::Password);
    EXPECT_EQ(prompt.Text1()->maxLength(), 4);
    EXPECT_TRUE(prompt.Text1()->text().isEmpty());
    EXPECT_EQ(prompt.windowTitle(), QString::fromStdString(GetLangText(3100, "OTHER")));
    prompt.Text1()->setText("ab ");
    EXPECT_TRUE(prompt.typed() == u"ab");
    SessionPassWord().clear();
}

TEST_F(SessionWindows, InformationWindowTitlesAndRows) {
    EXPECT_EQ(ui::EmgTitlesFor(4).caption, "嵌入信息");       // German: the Chinese titles
    EXPECT_EQ(ui::EmgTitlesFor(3).caption, "Radio Information");  // traditional Chinese: English
    EXPECT_EQ(ui::EmgTitlesFor(1).maintainedSecondLine, "Description");
    EXPECT_EQ(ui::EmgBandEntries().size(), 17u);
    EXPECT_EQ(ui::EmgBandEntries().back(), "Band 17");

    RadioInfoData info{};
    info.SerialNumber.assignWithNul(u"SN9");
    info.AreaCode = u"86";
    info.BandIndex = 40;  // out of range: entry 0
    ModelIdentityData identity;
    identity.ModelText = "VESPARN";
    ui::FrmEMG window(info, identity, 1);
    EXPECT_EQ(window.TextBox1(1)->text(), "SN9");
    EXPECT_EQ(window.TextBox1(0)->text(), "86");
    EXPECT_TRUE(window.TextBox1(1)->isReadOnly());
    EXPECT_EQ(window.Combo1(0)->currentText(), "VESPARN");
    EXPECT_EQ(window.Combo1(1)->currentIndex(), 0);
    EXPECT_EQ(window.Text2()->toPlainText(), QString::fromStdString(GetBandLines(0)).replace("\r\n", "\n"));
}

}  // namespace
}  // namespace vesparin::test
