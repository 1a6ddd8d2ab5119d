/*
 * Drives the 2-tone and DTMF dialogs from their tree nodes and menu items and checks what reaches
 * the working copy. A handler registered before the opening action does the edits and closes the
 * dialog, then the test reads the data. OK must store the edits together with their side effects,
 * such as a channel moved off a code that went out of use. Cancel must leave the settings header
 * and the 2-tone decode entries byte for byte as they were.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <cstring>

#include "signalling_ui.h"
#include "model/dataset.h"

namespace vesparin::test {
namespace {

class SignallingDialogsTest : public SignallingWindowTest {};

TEST_F(SignallingDialogsTest, TwoToneOpensFromItsNodeAndOkStores) {
    bool opened = false;
    onNextDialog([&](QDialog* d) {
        opened = true;
        EXPECT_EQ(d->objectName(), "Frm2Tone");
        EXPECT_FALSE(child<QTabWidget>(d, "SSTab1")->isTabVisible(1));
        auto* grid = child<QTableView>(d, "MSHFlexGrid1");
        emit grid->clicked(cell(d, "MSHFlexGrid1", 2, 2));  // no first tone: its first-tone cell
        EXPECT_TRUE(child<QFrame>(d, "Frame_Text1")->isVisible());
        type(d, "Text1", "1234.5");
        emit grid->clicked(cell(d, "MSHFlexGrid1", 2, 3));
        EXPECT_TRUE(child<QFrame>(d, "Frame_Text3")->isVisible());
        type(d, "Text3", "Two");
        emit child<QTableView>(d, "MSHFlexGrid2")->doubleClicked(cell(d, "MSHFlexGrid2", 3, 4));
        EXPECT_TRUE(child<QFrame>(d, "Frame_Text2_2")->isVisible());
        type(d, "Text2_2", "5000");
        click(d, "CommandOK");
    });
    window->tvTreeView_NodeClick("N23");
    ASSERT_TRUE(opened);
    const TwoToneData& t = workingCopy().Header.TwoTone;
    EXPECT_EQ(t.Inf[2].Valid, 1);
    EXPECT_EQ(t.Inf[2].FirstTone, 1234.5);
    EXPECT_EQ(t.Inf[2].ToneShow.value(), u"Two");
    // The two tables count differently: row 2 of the encode grid is Inf[2], but row 3 of the
    // decode grid is TwoToneDecodes[2].
    EXPECT_EQ(workingCopy().TwoToneDecodes[2].Valid, 1);
    EXPECT_EQ(workingCopy().TwoToneDecodes[2].FirstTone, 3106.0);
}

TEST_F(SignallingDialogsTest, TwoToneFromTheMenuCancelLeavesTheDataByteIdentical) {
    // Set before the snapshot is taken, so Cancel has to leave this value in place as well.
    workingCopy().Header.TwoTone.Beep = 4;
    const std::vector<uint8_t> before = signallingBytes();
    onNextDialog([&](QDialog* d) {
        emit child<QTableView>(d, "MSHFlexGrid1")->clicked(cell(d, "MSHFlexGrid1", 1, 1));
        type(d, "Text1", "700");
        emit child<QComboBox>(d, "ComboBox1_0")->activated(3);
        click(d, "CommandCancel");
    });
    ASSERT_TRUE(window->action("MnuView2Tone")->isEnabled());
    trigger("MnuView2Tone");
    EXPECT_EQ(signallingBytes(), before);
}

TEST_F(SignallingDialogsTest, DtmfOpensFromItsNodeAndOkStoresAtOnce) {
    workingCopy().Channels[0].Valid = 1;
    // The channel uses code entry 1, which the handler empties below, so OK has to find it another
    // code.
    workingCopy().Channels[0].DTMFCode = 1;
    workingCopy().Header.DTMF.EncInfo[1].Code.assign(u"12");
    workingCopy().Header.DTMF.EncInfo[1].Length = 2;
    workingCopy().Header.DTMF.ID.assign(u"123");
    workingCopy().Header.DTMF.InterCode = 14;
    bool opened = false;
    onNextDialog([&](QDialog* d) {
        opened = true;
        EXPECT_EQ(d->windowTitle(), "DTMF");
        type(d, "TextBox1_1", "");
        // Typed after TextBox1_1 so that this box is the last code box with the focus; the special
        // call then replaces its text.
        type(d, "TextBox1_4", "1*2#");
        onNextDialog([&](QDialog* s) {
            EXPECT_EQ(s->windowTitle(), "DTMF Special Call");
            type(s, "Text1", "45");
            click(s, "CommandOK");
        });
        click(d, "CommandSpecial");  // the last code box with the focus: M5
        // The 45 typed is filled up to 450 and followed by the separator and the ID 123. The box
        // shows the separator as *, the data holds it as E.
        EXPECT_EQ(child<QLineEdit>(d, "TextBox1_4")->text(), "450*123");
        type(d, "TextBox1_18", "99");
        type(d, "TextBox1_19", "99");
        // A refused OK keeps the dialog open and puts the focus on the kill code, so the handler
        // can correct the stun code and confirm again.
        click(d, "CommandOK");  // refused: kill equals stun
        EXPECT_TRUE(d->isVisible());
        EXPECT_TRUE(child<QLineEdit>(d, "TextBox1_18")->hasFocus());
        type(d, "TextBox1_19", "98");
        click(d, "CommandOK");
    });
    window->tvTreeView_NodeClick("N24");
    ASSERT_TRUE(opened);
    // The whole list is compared, so the second OK must not raise another notice.
    EXPECT_EQ(notifier.texts(), std::vector<std::string>{"The kill code and the stun code must differ."});
    const DTMFData& t = workingCopy().Header.DTMF;
    EXPECT_EQ(t.EncInfo[4].Code.value(), u"450E123");
    EXPECT_EQ(t.EncInfo[1].Length, 0);
    EXPECT_EQ(t.Kill.Code.value(), u"99");
    // Here the channel's number and the index of EncInfo agree, both counted from 0: M5 is
    // EncInfo[4].
    EXPECT_EQ(workingCopy().Channels[0].DTMFCode, 4);  // its code went out of use: M5, the first in use
}

TEST_F(SignallingDialogsTest, DtmfFromTheMenuCancelLeavesTheDataByteIdentical) {
    workingCopy().Header.DTMF.InterCode = 0;  // normalised in the copy only
    workingCopy().Header.DTMF.ID.assign(u"x");
    const std::vector<uint8_t> before = signallingBytes();
    onNextDialog([&](QDialog* d) {
        type(d, "TextBox1_0", "123");
        type(d, "Text3", "4");
        // Cancelling the special call must leave the code box as typed, which the check on
        // TextBox1_0 confirms.
        onNextDialog([&](QDialog* s) { click(s, "CommandCancel"); });
        click(d, "CommandSpecial");
        EXPECT_EQ(child<QLineEdit>(d, "TextBox1_0")->text(), "123");
        click(d, "CommandCancel");
    });
    ASSERT_TRUE(window->action("MnuViewDTMF")->isEnabled());
    trigger("MnuViewDTMF");
    EXPECT_EQ(signallingBytes(), before);
}

TEST_F(SignallingDialogsTest, SettingIniDecidesWhichMenuItemsShow) {
    struct Case {
        ViewMenuFlagsData flags;
        bool fiveTone, twoTone, dtmf;
    };
    // A flag need not be 1 to show its item: 2 and -1 do so too, while 0 hides it.
    for (const Case& c : {Case{{0, 0, 0, 0}, false, false, false}, Case{{1, 0, 0, 0}, true, false, false},
                          Case{{0, 2, 0, 0}, false, true, false}, Case{{0, 0, -1, 0}, false, false, true}}) {
        // The window is the same one throughout and the fixture has already shown the items, so
        // registering again must also hide an item that was visible.
        registerWithFlags(c.flags);
        EXPECT_EQ(window->action("MnuView5Tone")->isVisible(), c.fiveTone);
        EXPECT_EQ(window->action("MnuView2Tone")->isVisible(), c.twoTone);
        EXPECT_EQ(window->action("MnuViewDTMF")->isVisible(), c.dtmf);
    }
    // The tree nodes open the dialogs whatever the menu shows.
    bool opened = false;
    onNextDialog([&](QDialog* d) {
        opened = d->objectName() == "FrmDTMF";
        click(d, "CommandCancel");
    });
    window->tvTreeView_NodeClick("N24");
    EXPECT_TRUE(opened);
}

}  // namespace
}  // namespace vesparin::test
