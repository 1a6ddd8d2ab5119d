#include "ui/common/editor_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "../qt_app.h"

namespace vesparin::ui {
namespace {

// Two boxes, a choice and a button over plain models; the log shows what ran in which order.
class ProbeDialog final : public EditorDialog {
public:
    ProbeDialog() {
        number.filter = windows::CharFilter::Digits;
        number.onLeave = [this] {
            log += "leave;";
            if (number.text.empty()) number.set(u"0");
        };
        choice.setItems({u"a", u"b", u"c"});
        choice.onChange = [this] {
            log += "pick;";
            name.set(choice.text());
        };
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
    struct AppFirst {
        AppFirst() { test::EnsureQtApp(); }
    } app;
    ProbeDialog dlg;
};

TEST_F(EditorDialogTest, PastedTextMeetsTheFilterLikeTypedText) {
    QApplication::clipboard()->setText(QStringLiteral("12ab 3"));
    dlg.first->paste();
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
    dlg.button->click();  // as an accelerator does: the focus stays in the box
    EXPECT_TRUE(dlg.first->hasFocus());
    dlg.button->click();
    EXPECT_EQ(dlg.log, "leave;act(0);act(0);");
}

TEST_F(EditorDialogTest, APickRunsTheChangeRuleAndEveryControlIsReshown) {
    emit dlg.list->activated(2);
    EXPECT_EQ(dlg.log, "pick;");
    EXPECT_EQ(dlg.second->text(), QStringLiteral("c"));
    EXPECT_EQ(dlg.list->currentIndex(), 2);
    dlg.choice.enabled = false;
    dlg.binder().refresh();
    EXPECT_FALSE(dlg.list->isEnabled());
}

}  // namespace
}  // namespace vesparin::ui
