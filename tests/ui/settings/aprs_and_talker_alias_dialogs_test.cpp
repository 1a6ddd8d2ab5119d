// The APRS and talker alias dialogs opened from their tree nodes: OK stores what was chosen,
// Cancel leaves the data byte for byte, and a refused OK keeps the window and its edits.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../fake_services.h"
#include "../qt_app.h"
#include "model/app_options.h"
#include "model/dataset.h"
#include "model/identity/band_check.h"
#include "platform/lang_text.h"
#include "scripted_notifier.h"
#include "ui/main/frm_main.h"
#include "ui/settings/aprs_dialog.h"
#include "ui/settings/talker_alias_dialog.h"

namespace vesparin::ui {
namespace {

// Compares two records by their stored memory, so a field with no control in the dialog counts as
// much as an edited one. It suits flat records only: a member holding a pointer would be compared
// by its address.
template <class T>
bool SameBytes(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// The dialogs edit process-wide data: the working copy, the model identity and the option flags.
// Each test therefore runs between a snapshot taken in the constructor and its return in the
// destructor, with known values seeded in between for the tests to check against.
class SettingsDialogsTest : public ::testing::Test {
protected:
    SettingsDialogsTest() {
        test::EnsureQtApp();
        // The snapshot must be taken before the first seeded value, or the destructor would hand
        // the seeds on to later tests.
        saved = makeDataSet();
        *saved = workingCopy();
        savedIdentity = ModelIdentity();
        savedFlags = AppOptions().ExtFlags;
        CHData& ch = workingCopy().Channels[0];
        ch.Valid = 1;
        ch.ID = 1;
        ch.Type = 1;
        ch.Name.assignWithNul(u"Digital");
        workingCopy().APRS.AprsTxFreq = 144.8;
        workingCopy().APRS.DigiUpId = 100;
        workingCopy().APRS.DigiUpAttr = 1;
        workingCopy().APRS.AprsUpDate = 5;
        workingCopy().APRS.DigiUpNum = 7;
        workingCopy().TxAlias.SctTxTalkAliasKind = 1;
        // The leading spaces matter: if OK trimmed or rewrote this name, the byte comparison in
        // the talker alias test would fail.
        workingCopy().TxAlias.ExTxTalkAliasName.assign(u"  Alias");
        // Two transmit bands, 420 to 450 and 144 to 148, with the third left unset. The seeded
        // 144.8 and the later 146 lie inside the second band, while 160 lies in neither and is
        // refused.
        ModelIdentity().TxLow = {420.0, 144.0, kNoBandLimit};
        ModelIdentity().TxHigh = {450.0, 148.0, kNoBandLimit};
        AppOptions().ExtFlags.fill(1);
        // Built last, so that the main window starts from the seeded data, identity and flags.
        window = std::make_unique<frmMain>(services);
    }
    ~SettingsDialogsTest() override {
        // The window goes first, so it is no longer there when the data it was built on is
        // replaced.
        window.reset();
        workingCopy() = *saved;
        ModelIdentity() = savedIdentity;
        AppOptions().ExtFlags = savedFlags;
    }

    // Clicks the tree node and runs act on the dialog it opens modally.
    template <class Dialog>
    void withDialog(const char* node, const std::function<void(Dialog&)>& act) {
        bool seen = false;
        // Queued before the node click because the click blocks while the modal dialog is open;
        // the dialog's own event loop then runs this. The captured locals are still alive at that
        // point for the same reason.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            seen = true;
            // Qt reports a focus widget only in the active window, and the refusal test checks
            // where the focus went.
            QApplication::setActiveWindow(dialog);
            act(*dialog);
            // A dialog that act left open is closed here, otherwise the node click would not
            // return.
            if (dialog->isVisible()) dialog->reject();
        });
        window->tvTreeView_NodeClick(node);
        EXPECT_TRUE(seen) << node;
    }

    // Setting the index from code does not make Qt emit activated, which it keeps for a choice by
    // the user. Emitting it by hand runs the handlers a real pick would run.
    static void pick(QComboBox* combo, int index) {
        ASSERT_NE(combo, nullptr);
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }
    // Sends one key press per character so that the box's key filtering sees each one, which
    // setText would bypass. With the old text selected, the first accepted key replaces it.
    static void retype(QLineEdit* box, const QString& text) {
        box->setFocus();
        box->selectAll();
        for (QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(box, &press);
        }
    }
    // The name is the button's object name and must exist in the dialog, since the lookup result
    // is used directly.
    static void click(QDialog& d, const char* name) { d.findChild<QPushButton*>(name)->click(); }

    test::ScriptedNotifier notifier;
    test::FakeServices services;
    std::unique_ptr<frmMain> window;
    std::unique_ptr<DataSet> saved;
    ModelIdentityData savedIdentity;
    std::array<uint8_t, 100> savedFlags{};
};

// Edits lists, a text and a position before cancelling, so a control that wrote straight to the
// record would show up in the comparison.
TEST_F(SettingsDialogsTest, AprsCancelLeavesTheRecordAsItWas) {
    const APRSData before = workingCopy().APRS;
    withDialog<FrmAPRS>("N29", [&](FrmAPRS& d) {
        EXPECT_EQ(d.windowTitle(), QString::fromStdString(GetLangText(29900)));
        EXPECT_FALSE(d.SSTab1()->isTabVisible(0)) << "the degrees-and-minutes tab is hidden";
        EXPECT_EQ(d.SSTab1()->currentIndex(), 1);
        pick(d.ComboBox1(15), 3);
        retype(d.TextBox1(1), "XY1Z");
        retype(d.TextBox1(9), "45.5");
        pick(d.ComboBox2(0), 1);
        click(d, "CommandCancel");
    });
    EXPECT_TRUE(SameBytes(workingCopy().APRS, before));
}

TEST_F(SettingsDialogsTest, AprsOkStoresTheEditsAndKeepsTheUnshownFields) {
    withDialog<FrmAPRS>("N29", [&](FrmAPRS& d) {
        // Entry 0 of this list disables the position frame and entry 1 enables it, so it must be
        // back at 1 before the latitude is typed below.
        pick(d.ComboBox1(8), 0);
        EXPECT_FALSE(d.Frame1()->isEnabled()) << "the position follows the fixed location beacon";
        pick(d.ComboBox1(8), 1);
        EXPECT_TRUE(d.Frame1()->isEnabled());
        pick(d.ComboBox1(15), 3);
        retype(d.TextBox1(1), "xy1Z");
        EXPECT_EQ(d.TextBox1(1)->text(), "1Z") << "small letters are dropped";
        // Typed as decimal degrees but stored split: 45.5 becomes 45 whole degrees, and the
        // remaining half degree is 30 minutes.
        retype(d.TextBox1(9), "45.5");
        pick(d.ComboBox1(17), 1);
        pick(d.ComboBox2(0), 1);
        // Entry 2 replaces the seeded ID 100 with a fixed one and locks the box. OK must store
        // both the choice and that ID.
        pick(d.ComboBox1(22), 2);
        EXPECT_EQ(d.TextBox1(11)->text(), "16777215");
        EXPECT_FALSE(d.TextBox1(11)->isEnabled());
        click(d, "CommandOK");
        EXPECT_FALSE(d.isVisible());
    });
    const APRSData& r = workingCopy().APRS;
    EXPECT_EQ(r.AprsTxPower, 3);
    EXPECT_EQ(r.DestAdd.value(), u"1Z");
    EXPECT_EQ(r.LatiDegree, 45);
    EXPECT_EQ(r.LatiMinInt, 30);
    EXPECT_EQ(r.LatiKind, 1);
    EXPECT_EQ(r.DigiUpChan[0], 1);
    EXPECT_EQ(r.DigiUpAttr, 2);
    EXPECT_EQ(r.DigiUpId, 16777215);
    // Seeded in the fixture and not touched by this test, so 5 and 7 can only survive if OK leaves
    // these fields as they were.
    EXPECT_EQ(r.AprsUpDate, 5);
    EXPECT_EQ(r.DigiUpNum, 7);
    EXPECT_TRUE(notifier.messages().empty());
}

TEST_F(SettingsDialogsTest, AprsRefusedOkStaysOpenWithTheEditsAndFocusesTheBox) {
    const APRSData before = workingCopy().APRS;
    withDialog<FrmAPRS>("N29", [&](FrmAPRS& d) {
        retype(d.TextBox1(6), "Hello");
        // 160 is above 148 and below 420, so it falls between the two seeded bands.
        retype(d.TextBox1(0), "160");
        click(d, "CommandOK");
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(notifier.messages().size(), 1u);
        EXPECT_EQ(notifier.texts(), std::vector<std::string>{OutOfBandMessage(BandLimitsText(ModelIdentity(), false))})
            << "the transmit limits, and the value kept to be corrected";
        EXPECT_EQ(d.TextBox1(0)->text(), "160") << "the user's text stays to be corrected";
        EXPECT_EQ(d.TextBox1(6)->text(), "Hello") << "no reload wipes the edits";
        EXPECT_EQ(QApplication::focusWidget(), d.TextBox1(0));
        retype(d.TextBox1(0), "146");
        // Going to entry 2 and back to 0 leaves the ID box empty. With the frequency now valid at
        // 146, the second OK gets past the first check and is refused for the empty box instead.
        pick(d.ComboBox1(22), 2);
        pick(d.ComboBox1(22), 0);
        EXPECT_EQ(d.TextBox1(11)->text(), "");
        click(d, "CommandOK");
        EXPECT_TRUE(d.isVisible());
        EXPECT_TRUE(notifier.saw(GetLangText(99130)));
        EXPECT_EQ(QApplication::focusWidget(), d.TextBox1(11));
        EXPECT_EQ(d.TextBox1(6)->text(), "Hello");
        click(d, "CommandCancel");
    });
    EXPECT_TRUE(SameBytes(workingCopy().APRS, before));
}

// Opens the dialog twice on the same data: the cancelled round must leave it unchanged, so that
// the second round starts from the same record and its result can be compared with before.
TEST_F(SettingsDialogsTest, TalkerAliasStoresTheShownListsAndLeavesTheRestAlone) {
    const TxAliasData before = workingCopy().TxAlias;
    withDialog<FrmTxAlias>("N31", [&](FrmTxAlias& d) {
        EXPECT_EQ(d.windowTitle(), QString::fromStdString(GetLangText(30700)));
        EXPECT_EQ(d.ComboBox1(1), nullptr) << "the transmit type is not shown";
        pick(d.ComboBox1(0), 1);
        pick(d.ComboBox1(2), 2);
        click(d, "CommandCancel");
    });
    EXPECT_TRUE(SameBytes(workingCopy().TxAlias, before));
    withDialog<FrmTxAlias>("N31", [&](FrmTxAlias& d) {
        pick(d.ComboBox1(0), 1);
        pick(d.ComboBox1(3), 2);
        click(d, "CommandOK");
    });
    // The expected record is the old one with just the two picked fields changed, so a write to
    // another field, such as the seeded kind of 1 that has no list here, fails the comparison.
    TxAliasData expected = before;
    expected.SctTxTalkAliasEn = 1;
    expected.SctTalkAliasForm = 2;
    EXPECT_TRUE(SameBytes(workingCopy().TxAlias, expected));
}

}  // namespace
}  // namespace vesparin::ui
