/*
 * Opens the alarm and one-touch dialogs through the main window, by tree node or menu item, works
 * their controls with simulated input, and then checks the working copy. Every dialog goes through
 * withDialog, which arranges the actions before the modal dialog blocks the test. The OK tests
 * look at the single fields stored; the Cancel tests compare the whole settings header with a copy
 * taken before opening.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <cstring>

#include "../commands/commands_fixture.h"
#include "model/dataset.h"
#include "platform/lang_text.h"
#include "ui/alarm_keys/frm_alert.h"
#include "ui/alarm_keys/frm_one_key.h"

namespace vesparin::ui {
namespace {

class AlarmOneKeyDialogsTest : public test::CommandsFixture {
protected:
    // Leaves exactly one valid contact, so the contact picker has a known content: the entry for
    // none in row 0 and "Team" in row 1.
    AlarmOneKeyDialogsTest() {
        DataSet& d = workingCopy();
        for (auto& c : d.Contacts) c.Valid = 0;
        d.Contacts[0].Valid = 1;
        d.Contacts[0].Name.assignWithNul(u"Team");
        d.Contacts[0].Code = 9;
        d.Contacts[0].Call_Type = 1;
        d.Header.DTMF.EncInfo[2].Length = 4;
    }
    // Runs act on the dialog of type D that open brings up modally; the dialog is closed after.
    template <class D>
    void withDialog(const std::function<void()>& open, const std::function<void(D&)>& act) {
        bool seen = false;
        // The handler must be set before open(), which does not return until the modal dialog has
        // closed.
        onNextDialog([&](QDialog* dialog) {
            auto* d = qobject_cast<D*>(dialog);
            ASSERT_NE(d, nullptr);
            seen = true;
            QApplication::setActiveWindow(d);  // focus changes reach the window
            act(*d);
            // An act that pressed neither OK nor Cancel leaves the dialog open, and open() would
            // then never return.
            if (d->isVisible()) d->reject();
        });
        open();
        // Without this check a dialog that never appeared would pass, since none of the checks in
        // act would have run.
        EXPECT_TRUE(seen);
    }
    // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so it is
    // emitted by hand to reach handlers tied to that signal.
    static void pick(QComboBox* combo, int index) {
        ASSERT_NE(combo, nullptr);
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }
    // Sends the characters one by one through the box's own key handling, so its limits on input
    // apply as for a user. sendEvent returns after the key was handled, so the text can be checked
    // right away.
    static void type(QWidget* box, const QString& text) {
        for (QChar c : text) {
            QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(box, &key);
        }
    }
    static void click(QDialog& d, const char* name) { d.findChild<QPushButton*>(name)->click(); }
    static QString text(int id) { return QString::fromStdString(GetLangText(id)); }
    // Compares every byte, so a change to a setting that the dialog doesn't even show is noticed
    // too.
    static bool sameHeader(const SettingsHeader& a, const SettingsHeader& b) {
        return std::memcmp(&a, &b, sizeof(SettingsHeader)) == 0;
    }
};

TEST_F(AlarmOneKeyDialogsTest, TheAlarmDialogOpensFromItsTreeNodeAndStoresOnOk) {
    workingCopy().Header.Alert.ToneType = 1;
    workingCopy().Header.Alert.Tone_ID = 2;
    withDialog<FrmAlert>([&] { window->tvTreeView_NodeClick("N26"); },
                         [&](FrmAlert& d) {
                             EXPECT_EQ(d.windowTitle(), text(2600));
                             // The man-down controls have their own captions, not "Reserved".
                             EXPECT_EQ(d.CheckBox1()->text(), text(special::kManDownCaptionText));
                             EXPECT_EQ(d.findChild<QLabel*>("Label5")->text(), text(special::kManDownDelayLabelText));
                             EXPECT_FALSE(d.CheckBox1()->text().isEmpty());
                             EXPECT_NE(d.CheckBox1()->text(), text(30153));
                             EXPECT_EQ(d.ComboBox1(2)->currentText(), "3");
                             EXPECT_TRUE(d.ComboBox1(3)->isEnabled());
                             EXPECT_FALSE(d.ComboBox1(1)->isEnabled());
                             // Choosing entry 2 here swaps the two dependent boxes: number 3 goes
                             // grey and number 1 opens. Both states are checked before and after,
                             // so a box that never changes would fail.
                             pick(d.ComboBox1(0), 2);
                             EXPECT_FALSE(d.ComboBox1(3)->isEnabled());
                             EXPECT_TRUE(d.ComboBox1(1)->isEnabled());
                             // The entries of this box stand for index plus one: 29 is stored as a
                             // Tx_Time of 30. The two picks after it are stored as they are, 4 and
                             // 12.
                             pick(d.ComboBox1(4), 29);
                             pick(d.ComboBox3(0), 4);
                             pick(d.ComboBox4(), 12);
                             d.Text1()->setFocus();
                             // With everything selected the first digit replaces the old code. Of
                             // the ten digits typed the box keeps eight, hence the stored code
                             // 12345678.
                             d.Text1()->selectAll();
                             type(d.Text1(), "1234567890");
                             EXPECT_EQ(d.Text1()->text(), "12345678");
                             d.CheckBox1()->click();
                             click(d, "CommandOK");
                         });
    const DataSet& data = workingCopy();
    EXPECT_EQ(data.Header.Alert.AnaKind, 2);
    // Not touched in the dialog, so OK must write back the value set at the start.
    EXPECT_EQ(data.Header.Alert.Tone_ID, 2);
    EXPECT_EQ(data.Header.Alert.Tx_Time, 30);
    EXPECT_EQ(data.Header.Alert.AloneTime, 4);
    EXPECT_EQ(data.Header.Alert.AlertContact.Code, 12345678);
    EXPECT_EQ(data.Header.Option.FailAlarm, 1);
    EXPECT_EQ(data.Header.Option.ManDownWait, 12);
}

TEST_F(AlarmOneKeyDialogsTest, TheAlarmMenuItemOpensTheDialogAndCancelChangesNothing) {
    workingCopy().Header.Alert.Time = 0;  // shown as 1, stored as 1 only by OK
    // Copied after Time was set to 0, so a displayed 1 that slipped into the data would show as a
    // difference.
    const SettingsHeader before = workingCopy().Header;
    withDialog<FrmAlert>([&] { trigger("MnuViewAlert"); },
                         [&](FrmAlert& d) {
                             // Real edits are made first, so that Cancel has something to throw
                             // away.
                             pick(d.ComboBox2(3), 2);
                             d.CheckBox2()->click();
                             click(d, "CommandCancel");
                         });
    EXPECT_TRUE(sameHeader(workingCopy().Header, before));
}

TEST_F(AlarmOneKeyDialogsTest, TheOneTouchDialogOpensFromItsTreeNodeEditsInTheCellsAndStoresOnOk) {
    workingCopy().Header.OneKey.OneKeys[1] = {0, 0, 2, 0, 0, 0, -1, -1};
    withDialog<FrmOneKey>(
        [&] { window->tvTreeView_NodeClick("N28"); },
        [&](FrmOneKey& d) {
            EXPECT_EQ(d.windowTitle(), text(30300));
            ASSERT_EQ(d.SSTab1()->count(), 3);
            EXPECT_EQ(d.SSTab1()->tabText(2), text(30303));
            QTableWidget* keys = d.MSHFlexGrid1(2);
            EXPECT_EQ(keys->rowCount(), 18);
            EXPECT_EQ(keys->columnCount(), 7);
            EXPECT_EQ(keys->horizontalHeaderItem(0)->text(), text(30330));
            EXPECT_EQ(keys->item(17, 0)->text(), text(30304) + "#");
            EXPECT_EQ(keys->horizontalHeaderItem(6)->text(), text(30336));

            // A quick call's kind, stored when the focus goes back to the grid.
            d.SSTab1()->setCurrentIndex(0);
            // The arguments are grid, row and column, with rows counted from 1 here but from 0 in
            // item(): row 1 is the cell read back below as item(0, 1).
            d.doubleClickCell(0, 1, 1);
            QFrame* kindFrame = d.frameOf(special::CellEditor::QuickCallKind);
            EXPECT_TRUE(kindFrame->isVisible());
            pick(d.findChild<QComboBox*>("ComboBox1_0"), 1);
            d.MSHFlexGrid1(0)->setFocus();
            EXPECT_FALSE(kindFrame->isVisible());
            EXPECT_EQ(d.MSHFlexGrid1(0)->item(0, 1)->text(), text(30351));

            // A status text typed into the box over the cell, stored by OK directly.
            d.SSTab1()->setCurrentIndex(1);
            d.doubleClickCell(1, 2, 1);
            auto* box = d.findChild<QLineEdit*>("TextBox1");
            ASSERT_TRUE(box->isVisible());
            // Forty characters are typed and 32 stay. Row 2 is the entry S_Content[1], which is
            // checked for those 32 after OK.
            type(box, QString(40, 'x'));
            EXPECT_EQ(box->text().size(), 32);

            // A hot key calls a contact from the picker.
            d.SSTab1()->setCurrentIndex(2);
            // Changing the tab hides the open editor, yet the text typed must survive until OK.
            EXPECT_FALSE(d.frameOf(special::CellEditor::StatusText)->isVisible());
            EXPECT_NE(keys->item(0, 3)->background(), keys->item(0, 1)->background()) << "greyed";
            d.doubleClickCell(2, 2, 4);
            auto* button = d.findChild<QPushButton*>("Command_Contact");
            ASSERT_TRUE(button->isVisible());
            // The picker opens from inside the click below while the one-touch dialog is still
            // running, so its handler must be set first. Return both makes the choice and closes
            // the picker.
            onNextDialog([&](QDialog* picker) {
                auto* grid = picker->findChild<QTableView*>("MSHFlexGrid1");
                grid->setCurrentIndex(grid->model()->index(0, 1));  // after the entry for none
                QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                QApplication::sendEvent(grid, &enter);
            });
            button->click();
            EXPECT_EQ(button->text(), "Team");
            EXPECT_EQ(button->toolTip(), "9 " + text(20551));
            // The choice already shows on the button, but the dialog has to keep it to itself
            // until OK.
            EXPECT_EQ(workingCopy().Header.OneKey.OneKeys[1].CallList, 0) << "nothing stored before OK";
            click(d, "CommandOK");
        });
    const OneKeyData& b = workingCopy().Header.OneKey;
    EXPECT_EQ(b.Q_Call[0].Kind, 1);
    EXPECT_EQ(b.S_Content[1].Valid, 1);
    EXPECT_EQ(b.S_Content[1].Content.value(), std::u16string(32, u'x'));
    // Contact 0 is stored as 1, since 0 stands for no contact, just as in the rows of the picker.
    EXPECT_EQ(b.OneKeys[1].CallList, 1);
}

TEST_F(AlarmOneKeyDialogsTest, CancelOfTheOneTouchDialogChangesNothing) {
    workingCopy().Header.OneKey.OneKeys[0] = {0, 0, 2, 1, 2, 0, -1, -1};  // repaired on show
    // Taken before the dialog opens, so the repair it makes on show counts as a change if it
    // reaches the working copy.
    const SettingsHeader before = workingCopy().Header;
    withDialog<FrmOneKey>([&] { window->tvTreeView_NodeClick("N28"); },
                          [&](FrmOneKey& d) {
                              d.SSTab1()->setCurrentIndex(2);
                              d.doubleClickCell(2, 1, 1);
                              // Cancel follows while the cell's editor is still open, so a pending
                              // edit must not be stored on closing either.
                              pick(d.findChild<QComboBox*>("ComboBox1_2"), 1);
                              click(d, "CommandCancel");
                          });
    EXPECT_TRUE(sameHeader(workingCopy().Header, before));
}

}  // namespace
}  // namespace vesparin::ui
