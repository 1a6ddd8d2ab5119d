#include "ui/main/program_startup.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QGroupBox>
#include <QMenu>
#include <QSettings>
#include <QTreeWidget>
#include <cstdlib>
#include <fstream>

#include "platform/lang_text.h"
#include "qt_app.h"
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
        std::ofstream(home / "language" / "German.ini") << "[OTHER]\n1000=&Datei\n12000=Kanäle\n";
        const char* old = std::getenv("VESPARIN_HOME");
        if (old) previousHome = old;
        setenv("VESPARIN_HOME", home.path().c_str(), 1);
    }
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
        window.ChangeLanguage(1);
        EXPECT_TRUE(window.quickHelpFrame()->isVisibleTo(&window));

        EXPECT_TRUE(window.close());
    }
    EXPECT_TRUE(quiet.messages().empty());
    EXPECT_EQ(fs::file_size(home / "Setting.ini"), 8u);
    QSettings store;
    EXPECT_TRUE(store.contains("Settings/MainWidth"));
    EXPECT_TRUE(fs::path(store.fileName().toStdString()).string().rfind(home.path().string(), 0) == 0);
}

}  // namespace
}  // namespace vesparin::ui
