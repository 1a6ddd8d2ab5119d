/*
 * Drives the 5-tone dialog from the main window and compares the working copy before and after.
 * Each test registers a handler with onNextDialog before the action that opens the dialog; the
 * handler types, clicks and closes it. Edits stay in the dialog's own copy until OK, so a value
 * from the nested dialog for the user-defined standard needs both dialogs confirmed to reach the
 * data.
 */
#include "ui/signalling/frm_5tone.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <cstring>

#include "signalling_ui.h"
#include "model/dataset.h"

namespace vesparin::test {
namespace {

// Makes the cell current before sending the signal, so a handler sees the same cell whether it
// reads the index passed or the grid's current one.
void doubleClickCell(QWidget* dialog, int row, int col) {
    auto* grid = child<QTableView>(dialog, "MSHFlexGrid1");
    const QModelIndex index = cell(dialog, "MSHFlexGrid1", row, col);
    grid->setCurrentIndex(index);
    emit grid->doubleClicked(index);
}

class Frm5ToneTest : public SignallingWindowTest {};

TEST_F(Frm5ToneTest, OpensFromTheTreeNodeAndOkStores) {
    workingCopy().Channels[0].Valid = 1;
    workingCopy().Channels[0].RPGRCODE_5T = 5;  // a code out of use
    bool opened = false;
    onNextDialog([&](QDialog* d) {
        opened = true;
        EXPECT_EQ(d->objectName(), "Frm5Tone");
        type(d, "Text2", "12a34");
        doubleClickCell(d, 2, 2);
        auto* frame = child<QFrame>(d, "Frame_Text3");
        EXPECT_TRUE(frame->isVisible());
        type(d, "Text3", "1123");
        click(d, "Command1");  // closes the code editor
        EXPECT_FALSE(frame->isVisible());
        // A tone that repeats the one before it becomes E, so 1123 turns into 1E23. The model
        // counts rows from 0: its row 1 is grid row 2.
        EXPECT_EQ(child<QTableView>(d, "MSHFlexGrid1")->model()->index(1, 2).data().toString(), "1E23");
        child<QComboBox>(d, "ComboBox1_1")->setFocus();
        // Emitting activated does not change the box's own selection; the slot gets the 6 as its
        // argument.
        emit child<QComboBox>(d, "ComboBox1_1")->activated(6);
        EXPECT_TRUE(child<QPlainTextEdit>(d, "Text1")->toPlainText().startsWith("CCIR1\n"));
        click(d, "CommandOK");
    });
    window->tvTreeView_NodeClick("N22");
    ASSERT_TRUE(opened);
    const FiveToneData& t = workingCopy().Header.FiveTone;
    // The letter in the typed 12a34 is dropped.
    EXPECT_EQ(t.UncodeTones2.value(), u"1234");
    EXPECT_EQ(t.Info[2].Tones.value(), u"1E23");
    EXPECT_EQ(t.Info[2].Valid, 1);
    EXPECT_EQ(t.UncodeToneSet, 6);
    EXPECT_EQ(t.UncodeToneLong, 100);
    // Info is indexed by the grid row, while the channel stores one less: Info[2] is stored as 1.
    EXPECT_EQ(workingCopy().Channels[0].RPGRCODE_5T, 1);  // the first code in use, code 2
}

TEST_F(Frm5ToneTest, OpensFromTheMenuAndCancelLeavesTheDataByteIdentical) {
    workingCopy().Header.FiveTone.EncodeDelay = 0;  // normalised in the dialog's copy only
    const std::vector<uint8_t> before = signallingBytes();
    bool opened = false;
    onNextDialog([&](QDialog* d) {
        opened = true;
        type(d, "Text2", "77");
        doubleClickCell(d, 1, 2);
        type(d, "Text3", "5");
        // The user-defined standard edits the dialog's copy too.
        onNextDialog([&](QDialog* s) {
            EXPECT_EQ(s->objectName(), "Frm5ToneDefTS");
            EXPECT_EQ(child<QLineEdit>(s, "Text1_0")->text(), "2400.0");
            type(s, "Text1_0", "100");
            click(s, "CommandOK");
        });
        click(d, "Command4");
        click(d, "CommandCancel");
    });
    ASSERT_TRUE(window->action("MnuView5Tone")->isEnabled());
    trigger("MnuView5Tone");
    ASSERT_TRUE(opened);
    EXPECT_EQ(signallingBytes(), before);
}

TEST_F(Frm5ToneTest, TheUserDefinedStandardReachesTheDataOnOk) {
    onNextDialog([&](QDialog* d) {
        onNextDialog([&](QDialog* s) {
            type(s, "Text1_15", "885.75");
            click(s, "CommandOK");
        });
        click(d, "Command4");
        onNextDialog([&](QDialog* s) {
            // The outer dialog has not stored anything yet, so this text comes from its copy:
            // 885.75 was rounded to one decimal.
            EXPECT_EQ(child<QLineEdit>(s, "Text1_15")->text(), "885.8");
            type(s, "Text1_14", "1");
            click(s, "CommandCancel");
        });
        click(d, "Command4");
        click(d, "CommandOK");
    });
    trigger("MnuView5Tone");
    // Stored as ten times the value shown: 885.8 becomes 8858.
    EXPECT_EQ(workingCopy().Header.FiveTone.DefineTS[15], 8858);
    EXPECT_EQ(workingCopy().Header.FiveTone.DefineTS[14], 26000);
}

}  // namespace
}  // namespace vesparin::test
