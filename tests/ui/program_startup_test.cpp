/*
 * Runs the real start-up and the real AppServices in a temporary program folder, and checks what a
 * user would meet and what is left on disk or in the program's global state. The fixture fills the
 * folder and points VESPARIN_HOME at it before a test calls StartProgram, and puts the variable
 * and the language back afterwards. One test opens, relocalises and closes a window; the other
 * spoils the global state on purpose and expects start-up to reset it, load the last file and tie
 * the link to the settings.
 */
#include "ui/main/program_startup.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QMenu>
#include <QMessageBox>
#include <QSettings>
#include <QTreeWidget>
#include <cstdlib>
#include <fstream>

#include "app/app_config.h"
#include "datafile/data_file.h"
#include "model/dataset.h"
#include "model/maint/lists/list_state.h"
#include "model/new_data.h"
#include "model/radio_info.h"
#include "platform/config_files.h"
#include "platform/lang_text.h"
#include "qt_app.h"
#include "radio/codec/codec_state.h"
#include "radio/link/comm_log.h"
#include "radio/link/comm_port.h"
#include "radio/link/link_settings.h"
#include "radio/link/link_state.h"
#include "radio/link/session/password.h"
#include "scripted_notifier.h"
#include "temp_dir.h"
#include "ui/help/help_tree.h"
#include "ui/main/app_services.h"
#include "ui/main/frm_main.h"

namespace vesparin::ui {
namespace {

namespace fs = std::filesystem;

// A program folder of its own: the shipped language and help files, nothing written yet.
class ProgramStartupTest : public ::testing::Test {
protected:
    ProgramStartupTest() {
        test::EnsureQtApp();
        const fs::path shipped = VESPARIN_RESOURCE_DIR;
        fs::copy(shipped / "language", home / "language", fs::copy_options::recursive);
        fs::copy(shipped / "Help", home / "Help", fs::copy_options::recursive);
        // Opening the stream truncates a shipped German file, so only these two texts exist: 1000
        // is the title of the file menu and 12000 the caption of node N0. The temporary stream
        // closes at the end of the statement, so the file is complete before anything reads it.
        std::ofstream(home / "language" / "German.ini") << "[OTHER]\n1000=&Datei\n12000=Kanäle\n";
        fs::remove(home / "Help" / "German.HPT");  // a language without tips
        const char* old = std::getenv("VESPARIN_HOME");
        // getenv returns null for an unset variable, and a std::string must not be built from
        // null, hence the check.
        if (old) previousHome = old;
        setenv("VESPARIN_HOME", home.path().c_str(), 1);
    }
    // The environment and the language belong to the whole process, so they would leak into later
    // tests. An empty previousHome means there was no value to restore, and the variable is
    // removed.
    ~ProgramStartupTest() override {
        if (previousHome.empty()) unsetenv("VESPARIN_HOME");
        else setenv("VESPARIN_HOME", previousHome.c_str(), 1);
        SetLanguageByIndex(1);
    }

    test::TempDir home;
    std::string previousHome;
    test::ScriptedNotifier notifier;
};

TEST_F(ProgramStartupTest, WindowOpensFromStartUpRelocalisesAndWritesItsFilesOnClose) {
    QtServicesGuard qt;
    test::ScriptedNotifier quiet;  // over the message boxes the guard installed
    StartProgram();
    EXPECT_TRUE(QuickHelp().loaded());
    AppServices services;
    {
        frmMain window(services);
        window.show();
        EXPECT_EQ(window.treeItem("N0")->text(0).toStdString(), GetLangText(12000, "OTHER"));
        EXPECT_FALSE(window.treeItem("N0")->text(0).isEmpty());
        EXPECT_NE(window.windowTitle().indexOf("[TORVEN:UHF{400 - 480 MHz} VHF{136 - 174 MHz}]"), -1);
        EXPECT_NE(window.windowTitle().indexOf(":new.rdt] "), -1);

        window.ChangeLanguage(4);
        EXPECT_EQ(window.treeItem("N0")->text(0), QString::fromUtf8("Kanäle"));
        EXPECT_EQ(window.findChild<QMenu*>("mnuFile")->title(), "&Datei");
        // No German tips: quick help goes off with the pane.
        EXPECT_FALSE(window.quickHelpFrame()->isVisibleTo(&window));
        // The button captions are taken when a message box is built, so a new box is made after
        // each language change instead of reusing one.
        window.ChangeLanguage(2);
        QMessageBox chinese(QMessageBox::Question, "t", "q", QMessageBox::Yes);
        EXPECT_NE(chinese.button(QMessageBox::Yes)->text(), "&Yes") << "Qt's own captions follow the language";
        window.ChangeLanguage(1);
        EXPECT_TRUE(window.quickHelpFrame()->isVisibleTo(&window));
        QMessageBox english(QMessageBox::Question, "t", "q", QMessageBox::Yes);
        EXPECT_EQ(english.button(QMessageBox::Yes)->text(), "&Yes");

        EXPECT_TRUE(window.close());
    }
    // Looked at only after the inner scope has destroyed the window, so messages and files from
    // both closing and destruction are covered.
    EXPECT_TRUE(quiet.messages().empty());
    EXPECT_EQ(fs::file_size(home / "Setting.ini"), 8u);
    QSettings store;
    EXPECT_TRUE(store.contains("Settings/MainWidth"));
    // rfind with position 0 can only match at the very start, so this tests that the settings file
    // lies under the temporary home.
    EXPECT_TRUE(fs::path(store.fileName().toStdString()).string().rfind(home.path().string(), 0) == 0);
}

// What an earlier run (or an earlier test) left behind is put back to a new run's state, the
// last file is loaded, and the link keeps its handle and port in step with the settings.
TEST_F(ProgramStartupTest, StartUpWiresLinkCodecListsAndLastFile) {
    InitNewData();
    workingCopy().Channels[0].Name.assign(u"LASTFILE");
    const fs::path last = home / "last.rdt";
    ASSERT_TRUE(datafile::SaveCurAllData(last, workingCopy(), fileImage(), datafile::SaveSettings{}));
    // Empties the working copy again after saving, so the name LASTFILE can only come back by
    // loading the file.
    InitNewData();
    ASSERT_TRUE(platform::WriteMySetupString("LastFile", last.string()));

    // Each value from here to the stale port differs from the one expected after start-up; a value
    // already right would hide a missing reset.
    Link().CommNoEcho = false;
    Link().CommOperation = 2;
    SetCommLogOn(true);
    SessionPassWord() = u"12";
    CodecState().IsNormalMode = false;
    CodecState().IsTestExportMode = true;
    CodecState().TestSectionFlags[0] = 0;
    listState().CurListType = kListContacts;
    radioInfo().ManufactureCode.assign(u"XX");
    LinkConfig().comPort = "stale";

    StartProgram();
    // The streamed text is evaluated only when the check fails, so indexing the first message is
    // not reached with an empty list.
    EXPECT_TRUE(notifier.messages().empty()) << notifier.texts()[0];

    EXPECT_TRUE(Link().CommNoEcho);
    EXPECT_EQ(Link().CommOperation, 0);
    EXPECT_FALSE(CommLogOn());
    EXPECT_TRUE(SessionPassWord().empty());
    EXPECT_TRUE(CodecState().IsNormalMode);
    EXPECT_FALSE(CodecState().IsTestExportMode);
    EXPECT_EQ(CodecState().TestSectionFlags[0], 1);
    EXPECT_EQ(listState().CurListType, 0);
    EXPECT_TRUE(radioInfo().ManufactureCode.value().ends_with(u"-1-E-1"));
    EXPECT_EQ(LinkConfig().comPort, AppConfig().comPort);
    EXPECT_TRUE(workingCopy().Channels[0].Name.value() == u"LASTFILE");
    EXPECT_EQ(datafile::CurrentDocument().CurrentFile, last);

    // The handle goes to mysetup.ini whenever the link opens or closes the port.
    WriteCommHandleMirror(7);
    EXPECT_EQ(platform::ReadMySetupString("CommHandle"), "7");
    EXPECT_EQ(AppConfig().CommHandle, 7);
    CloseCommPort();
    EXPECT_EQ(platform::ReadMySetupString("CommHandle"), "0");
    EXPECT_EQ(AppConfig().CommHandle, 0);

    // A port chosen in the port dialog is the one the next session opens.
    AppServices services;
    services.setComPort("/dev/ttyVESPARIN", false);
    EXPECT_EQ(LinkConfig().comPort, "/dev/ttyVESPARIN");

    // The mirror, link settings and data are global and would otherwise reach the tests that
    // follow.
    SetCommHandleMirror({});
    LinkConfig() = LinkSettings{};
    InitNewData();
}

}  // namespace
}  // namespace vesparin::ui
