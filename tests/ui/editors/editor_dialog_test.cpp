/*
 * Checks the behaviour that editor windows share: text filtering, focus movement, leave and change
 * rules, and help topics. A small probe dialog binds widgets to plain models, and its rules append
 * to a log, so a test can compare the exact order in which they ran. Data goes from widget to
 * model on input and back to the widgets on a refresh. The help test works on a plain EditorDialog
 * and on the shared help topics, which it connects to a local pane and must disconnect before that
 * pane goes away.
 */
#include "ui/common/editor_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <fstream>

#include "../qt_app.h"
#include "temp_dir.h"
#include "ui/common/help_tags.h"
#include "ui/help/help_tree.h"

namespace vesparin::ui {
namespace {

// Two boxes, a choice and a button over plain models; the log shows what ran in which order.
class ProbeDialog final : public EditorDialog {
public:
    ProbeDialog() {
        number.filter = windows::CharFilter::Digits;
        // The rule changes the model only. The box shows the 0 because the binder brings the text
        // back to it.
        number.onLeave = [this] {
            log += "leave;";
            if (number.text.empty()) number.set(u"0");
        };
        choice.setItems({u"a", u"b", u"c"});
        // The pick writes into another field's model, so a test can see whether controls other
        // than the one used are shown again.
        choice.onChange = [this] {
            log += "pick;";
            name.set(choice.text());
        };
        // Qt's default tab order follows creation order, and the Enter test relies on it: first,
        // second, list.
        first = new QLineEdit(this);
        second = new QLineEdit(this);
        list = new QComboBox(this);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(first);
        layout->addWidget(second);
        layout->addWidget(list);
        binder().bind(first, number);
        binder().bind(second, name);
        binder().bind(list, choice);
        // The number is logged as the action sees it: act(0) proves that the leave rule had
        // already filled the empty box, while act() would mean it came too late.
        button = addButton("CommandOK", QStringLiteral("&OK"), [this] { log += "act(" + std::string(number.text.begin(), number.text.end()) + ");"; });
        layout->addWidget(button);
        binder().refresh();
    }
    windows::TextFieldModel number, name;
    windows::ChoiceModel choice;
    QLineEdit* first;
    QLineEdit* second;
    QComboBox* list;
    QPushButton* button;
    std::string log;
};

class EditorDialogTest : public ::testing::Test {
protected:
    // A widget has the focus only in an active window, so events are processed after activation
    // and again after setFocus, before a test looks at hasFocus().
    EditorDialogTest() {
        dlg.show();
        dlg.activateWindow();
        QApplication::processEvents();
        dlg.first->setFocus();
        QApplication::processEvents();
    }
    void press(QWidget* w, int key) {
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(w, &down);
        QApplication::processEvents();
    }
    // Members are built in declaration order, and a QWidget needs an existing QApplication. This
    // member must therefore stay above dlg.
    struct AppFirst {
        AppFirst() { test::EnsureQtApp(); }
    } app;
    ProbeDialog dlg;
};

TEST_F(EditorDialogTest, PastedTextMeetsTheFilterLikeTypedText) {
    QApplication::clipboard()->setText(QStringLiteral("12ab 3"));
    dlg.first->paste();
    // The letters and the space are dropped and the digits on both sides of them kept: 12ab 3
    // becomes 123, in the model and in the box.
    EXPECT_EQ(dlg.number.text, u"123");
    EXPECT_EQ(dlg.first->text(), QStringLiteral("123"));
}

TEST_F(EditorDialogTest, EnterMovesTheFocusOnAndNeverPressesAButton) {
    ASSERT_TRUE(dlg.first->hasFocus());
    press(dlg.first, Qt::Key_Return);
    EXPECT_TRUE(dlg.second->hasFocus());
    EXPECT_EQ(dlg.log, "leave;");  // leaving the number box ran its rule
    EXPECT_EQ(dlg.first->text(), QStringLiteral("0"));
    press(dlg.second, Qt::Key_Enter);
    EXPECT_TRUE(dlg.list->hasFocus());
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(dlg.log.find("act"), std::string::npos);
}

TEST_F(EditorDialogTest, AButtonRunsTheFocusedBoxsLeaveRuleFirstOncePerEdit) {
    dlg.number.set(u"");
    dlg.binder().refresh();
    // click() does not move the focus, so no focus-out event would run the leave rule; the button
    // has to do it. The first click logs leave;act(0); and the second only act(0); because nothing
    // was edited in between.
    dlg.button->click();  // as an accelerator does: the focus stays in the box
    EXPECT_TRUE(dlg.first->hasFocus());
    dlg.button->click();
    EXPECT_EQ(dlg.log, "leave;act(0);act(0);");
}

TEST_F(EditorDialogTest, APickRunsTheChangeRuleAndEveryControlIsReshown) {
    // Emitting the signal leaves the combo box's own index alone, so the index of 2 checked below
    // must have come back from the model.
    emit dlg.list->activated(2);
    EXPECT_EQ(dlg.log, "pick;");
    EXPECT_EQ(dlg.second->text(), QStringLiteral("c"));
    EXPECT_EQ(dlg.list->currentIndex(), 2);
    dlg.choice.enabled = false;
    dlg.binder().refresh();
    EXPECT_FALSE(dlg.list->isEnabled());
}

// The frame tags the controls its window's key table names, by object name only: entering
// one shows its topic below the window's; a control the table does not name shows the
// window's topic, not the one of the control before.
TEST(EditorDialogHelp, EnteringANamedControlShowsItsTopic) {
    test::EnsureQtApp();
    struct Pane : HelpPane {
        void setHelpCaption(const std::string&) override {}
        void setHelpText(const std::string& t) override { text = t; }
        std::string text;
    } pane;
    test::TempDir dir;
    const auto file = dir / "english.HPT";
    // The stream is a temporary that closes at the end of this statement, so the whole file is on
    // disk before it is loaded.
    std::ofstream(file, std::ios::binary) << "3,3\n"
                                             "0,\"Main\",\"main\",0,1,0,-1,0\n"
                                             "1,\"FrmZone\",\"zone window\",0,-1,0,2,0\n"
                                             "2,\"AChannel\",\"channel A\",0,-1,0,-1,0\n";
    HelpTopics& help = QuickHelp();
    ASSERT_TRUE(help.LoadHelpTipFile(file));
    help.setLoaded(true);
    help.setPane(&pane);

    EditorDialog dialog;
    auto* channelA = new QComboBox(&dialog);
    channelA->setObjectName(QStringLiteral("ComboBox1_1"));
    auto* other = new QLineEdit(&dialog);
    other->setObjectName(QStringLiteral("TextBox1_9"));
    dialog.setHelpForm("FrmZone");
    EXPECT_EQ(pane.text, "zone window");
    dialog.show();
    // The focus event is sent straight to the control, so the test does not depend on the desktop
    // activating the window.
    QFocusEvent in(QEvent::FocusIn);
    QApplication::sendEvent(channelA, &in);
    EXPECT_EQ(pane.text, "channel A");
    QApplication::sendEvent(other, &in);
    EXPECT_EQ(pane.text, "zone window");

    // A window's own tag, quiet while its rule says so.
    bool quiet = true;
    // The rule captures quiet by reference and is asked on each entry, so changing the variable
    // later is enough to make the same tag speak.
    dialog.help().tag(other, "AChannel", [&quiet] { return quiet; });
    // Emptied first, since the text left from the previous step would hide whether the quiet tag
    // wrote anything.
    pane.text.clear();
    QApplication::sendEvent(other, &in);
    EXPECT_EQ(pane.text, "");
    quiet = false;
    QApplication::sendEvent(other, &in);
    EXPECT_EQ(pane.text, "channel A");

    // The topics object outlives this test while pane is a local, so it must not keep the pointer.
    help.setPane(nullptr);
    help.setLoaded(false);
}

}  // namespace
}  // namespace vesparin::ui
