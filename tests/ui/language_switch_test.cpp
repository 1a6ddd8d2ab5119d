// Switching the interface language with the shipped language and tip files: the language
// dialog relocalises the main window's menus, tree and quick help, the next dialog opens in
// the new language, and in every shipped language the main window's captions fit.
// With VESPARIN_SCREENSHOT_DIR set, the main window of each language is saved there as
// "<language file>.png" (to look at, for example under a virtual X server).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>

#include "fake_services.h"
#include "platform/ini_file.h"
#include "platform/lang_text.h"
#include "qt_app.h"
#include "scripted_notifier.h"
#include "ui/common/form_language.h"
#include "ui/dialogs/frm_language.h"
#include "ui/help/help_tree.h"
#include "ui/main/frm_main.h"

namespace vesparin::ui {
namespace {

const std::filesystem::path kSourceLanguages = std::filesystem::path(VESPARIN_SOURCE_DIR) / "resources/language";

// A text straight from a shipped language file, not through the lookup under test.
QString shippedText(const std::string& languageFile, int id) {
    const auto doc = platform::IniDocument::load(kSourceLanguages / languageFile);
    return QString::fromStdString(doc.get("OTHER", std::to_string(id)).value_or(""));
}

std::string mainTopicOf(const std::string& languageFile) {
    HelpTopics topics;
    if (!topics.LoadHelpTipFile(HelpTipFilePath(std::filesystem::path(VESPARIN_SOURCE_DIR) / "resources/Help", languageFile)))
        return {};
    return topics.nodes().front().NodeText;
}

class LanguageSwitchTest : public ::testing::Test {
protected:
    LanguageSwitchTest() {
        test::EnsureQtApp();
        QSettings().clear();
        saved = LangState();
        SetLanguageByIndex(1);
        services.switchLanguageFiles = true;
        QuickHelp().setLoaded(QuickHelp().LoadHelpTipFile(HelpTipFilePath(services.helpFolder(), "english.ini")));
        window = std::make_unique<frmMain>(services);
    }
    ~LanguageSwitchTest() override {
        window.reset();
        LangState() = saved;
        UseLanguageFile(saved.LanguageFile);
    }

    // Opens the language dialog from its menu entry; while it is open, `act` runs on it.
    void useLanguageDialog(const std::function<void(FrmLanguage&)>& act) {
        bool seen = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<FrmLanguage*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            seen = true;
            act(*dialog);
        });
        window->action("MnuSetLanguage")->trigger();
        EXPECT_TRUE(seen);
    }

    static QAbstractButton* button(QWidget& dialog, const char* name) {
        return dialog.findChild<QAbstractButton*>(name);
    }

    test::ScriptedNotifier notifier;
    test::FakeServices services;
    std::unique_ptr<frmMain> window;
    LangStateData saved;
};

TEST_F(LanguageSwitchTest, OkRelocalisesMenusTreeQuickHelpAndTheNextDialog) {
    ASSERT_EQ(window->action("mnuFileOpen")->text(), shippedText("english.ini", 1002));
    useLanguageDialog([](FrmLanguage& dialog) {
        dialog.Combo1()->setCurrentIndex(1);  // simplified Chinese
        button(dialog, "CommandOK")->click();
    });
    EXPECT_EQ(LangState().LanguageIndex, 2);
    EXPECT_EQ(LangState().LanguageFile, "chinese.ini");
    EXPECT_EQ(window->action("mnuFileOpen")->text(), shippedText("chinese.ini", 1002));
    EXPECT_EQ(window->treeItem("N5")->text(0), shippedText("chinese.ini", 12005));
    EXPECT_EQ(window->treeItem("N21")->text(0), shippedText("chinese.ini", 12021));
    ASSERT_TRUE(QuickHelp().loaded());
    EXPECT_EQ(window->quickHelpText()->toPlainText().toStdString(), mainTopicOf("chinese.ini"));

    // The dialog opened next speaks the new language and shows it selected; Cancel keeps it.
    useLanguageDialog([](FrmLanguage& dialog) {
        EXPECT_EQ(dialog.windowTitle(), shippedText("chinese.ini", 1503));
        EXPECT_EQ(dialog.findChild<QLabel*>("Label1")->text(), shippedText("chinese.ini", 1503));
        EXPECT_EQ(dialog.Combo1()->itemText(2), shippedText("chinese.ini", 1504));
        EXPECT_EQ(dialog.Combo1()->currentIndex(), 1);
        EXPECT_EQ(button(dialog, "CommandOK")->text(), shippedText("chinese.ini", 90000));
        button(dialog, "CommandCancel")->click();
    });
    EXPECT_EQ(LangState().LanguageFile, "chinese.ini");
    EXPECT_EQ(window->action("mnuFileOpen")->text(), shippedText("chinese.ini", 1002));
}

TEST_F(LanguageSwitchTest, CancelChangesNothing) {
    useLanguageDialog([](FrmLanguage& dialog) {
        dialog.Combo1()->setCurrentIndex(3);
        button(dialog, "CommandCancel")->click();
    });
    EXPECT_EQ(LangState().LanguageIndex, 1);
    EXPECT_EQ(LangState().LanguageFile, "english.ini");
    EXPECT_EQ(window->action("mnuFileOpen")->text(), shippedText("english.ini", 1002));
}

// Width a caption needs: without its access-key marks.
int captionWidth(const QWidget& widget, const QString& text) {
    return widget.fontMetrics().horizontalAdvance(ToolTipText(text));
}

TEST_F(LanguageSwitchTest, EveryShippedLanguageFitsTheMainWindow) {
    const char* screenshots = std::getenv("VESPARIN_SCREENSHOT_DIR");
    window->resize(1280, 860);
    window->show();
    QApplication::processEvents();
    for (int index = 1; index <= 6; ++index) {
        const std::string file = LanguageFileForIndex(index);
        if (!std::filesystem::exists(kSourceLanguages / file)) continue;
        window->ChangeLanguage(index);
        window->tvTreeView_NodeClick("N0");
        window->tree()->expandAll();
        QApplication::processEvents();

        // The tree widens to its longest node text, up to a third of the window.
        QTreeWidget* tree = window->tree();
        int needed = 0;
        QString longest;
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            const int right = tree->visualItemRect(*it).left() + tree->fontMetrics().horizontalAdvance((*it)->text(0));
            if (right > needed) longest = (*it)->text(0);
            needed = std::max(needed, right);
        }
        const int frame = tree->width() - tree->viewport()->width();
        EXPECT_GE(tree->width(), std::min(needed + frame, window->width() / 3))
            << file << ": tree node " << longest.toStdString();
        for (QAction* menu : window->menuBar()->actions()) {
            if (!menu->isVisible()) continue;
            const QRect place = window->menuBar()->actionGeometry(menu);
            EXPECT_GE(place.width(), captionWidth(*window->menuBar(), menu->text())) << file << ": menu " << menu->text().toStdString();
        }
        for (QLabel* label : window->findChildren<QLabel*>())
            if (label->isVisible() && !label->wordWrap() && !label->text().isEmpty()) {
                EXPECT_GE(label->contentsRect().width(), captionWidth(*label, label->text()))
                    << file << ": label " << label->text().toStdString();
            }
        if (screenshots) window->grab().save(QString::fromUtf8(screenshots) + "/" + QString::fromStdString(file) + ".png");
    }
}

}  // namespace
}  // namespace vesparin::ui
