/*
 * Drives the optional settings dialog through a real main window, opened from the tree or the
 * menu, and checks what reaches the stored data. The fixture seeds the shared working copy and
 * model identity, then restores them afterwards. Since the dialog is modal, each test hands its
 * steps to withDialog, which runs them inside the dialog's event loop and returns once it has
 * closed; stored values are checked only after that. Cancel must leave the data unchanged, while
 * OK stores the choices and also applies their consequences, such as moved FM channels and limited
 * scan frequencies.
 */
#include "ui/settings/frm_opt.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include <cstring>
#include <functional>

#include "../../app/windows/settings/settings_fixture.h"
#include "../fake_services.h"
#include "../qt_app.h"
#include "model/app_options.h"
#include "model/dataset.h"
#include "platform/lang_text.h"
#include "scripted_notifier.h"
#include "ui/main/frm_main.h"

namespace vesparin::ui {
namespace {

// Compares stored memory rather than field values, so it needs flat records without pointers. A
// change to a field that the dialog does not show is caught as well.
template <class T>
bool SameBytes(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// Every block the dialog could touch, compared as stored.
bool SameSettingsData(const DataSet& a, const DataSet& b) {
    return SameBytes(a.Header, b.Header) && SameBytes(a.Option2, b.Option2) && SameBytes(a.ToneTip, b.ToneTip) &&
           SameBytes(a.GpsExampleText, b.GpsExampleText) && SameBytes(a.FM, b.FM) && SameBytes(a.Zones, b.Zones) &&
           SameBytes(a.Channels, b.Channels) && SameBytes(a.AutoRepFreqs, b.AutoRepFreqs) &&
           SameBytes(a.RoamZones, b.RoamZones);
}

// Saves the shared data, identity and flags, seeds them, and builds the main window on the result.
// The destructor undoes this in reverse, so tests do not depend on the order they run in.
class FrmOptTest : public ::testing::Test {
protected:
    FrmOptTest() {
        test::EnsureQtApp();
        savedData = makeDataSet();
        *savedData = workingCopy();
        savedIdentity = ModelIdentity();
        savedFlags = AppOptions().ExtFlags;
        workingCopy() = *settings::test::MakeSettingsData();
        // These two seeds work together: picking entry 0 of the FM band list sets this field to 0
        // and raises the lower FM limit to 87.5. The channel at 80.0 then lies below the limit,
        // and OK has to move it.
        workingCopy().Option2.ExtraSet19 = 1;
        workingCopy().FM[3].RxFre = 80.0;
        // Two receive bands, 400 to 480 and 136 to 174, with the third unset. The upper end of the
        // first is what a scan frequency of 4500 is cut down to.
        ModelIdentity().RxLow = {400.0, 136.0, kNoBandLimit};
        ModelIdentity().RxHigh = {480.0, 174.0, kNoBandLimit};
        AppOptions().ExtFlags.fill(1);
        window = std::make_unique<frmMain>(services);
    }
    ~FrmOptTest() override {
        // Destroys the window while the data it was built on is still in place.
        window.reset();
        workingCopy() = *savedData;
        ModelIdentity() = savedIdentity;
        AppOptions().ExtFlags = savedFlags;
    }

    // Runs act on the dialog once open runs it modally.
    void withDialog(const std::function<void()>& open, const std::function<void(FrmOpt&)>& act) {
        bool seen = false;
        // Must be queued before open is called, because open does not return until the dialog
        // closes. The zero timer fires once the dialog's event loop is running.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<FrmOpt*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            seen = true;
            // Without an active window Qt reports no focus widget, and the tests of focus movement
            // would wait in vain.
            QApplication::setActiveWindow(dialog);
            act(*dialog);
            // Ends a dialog that the test's steps did not close, so that open can return.
            if (dialog->isVisible()) dialog->reject();
        });
        open();
        EXPECT_TRUE(seen);
    }

    // Qt emits activated only for a choice made by the user, so it is sent by hand after the index
    // is set.
    static void pick(QComboBox* combo, int index) {
        ASSERT_NE(combo, nullptr);
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }
    // Goes through the widget's key handling, where letters are changed or refused. It neither
    // moves the focus nor clears the old text; retype does both first.
    static void type(QWidget* w, const QString& text) {
        for (QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(w, &press);
        }
    }
    static void click(FrmOpt& d, const char* name) { d.findChild<QPushButton*>(name)->click(); }
    // Lets the window's timers run until the focus is on w; the bound only guards against a
    // hang.
    static void waitForFocusOn(QWidget* w) {
        // Returns after ten seconds even if the focus has not arrived, so the caller has to check
        // the focus itself.
        QElapsedTimer clock;
        clock.start();
        while (QApplication::focusWidget() != w && clock.elapsed() < 10000) QApplication::processEvents();
    }
    static void retype(QLineEdit* box, const QString& text) {
        box->setFocus();
        box->selectAll();
        type(box, text);
    }

    test::ScriptedNotifier notifier;
    test::FakeServices services;
    std::unique_ptr<frmMain> window;
    std::unique_ptr<DataSet> savedData;
    ModelIdentityData savedIdentity;
    std::array<uint8_t, 100> savedFlags{};
};

// Touches fields of several kinds on different tabs before cancelling, among them the FM band,
// whose effect would reach beyond its own field to a channel and to the model identity.
TEST_F(FrmOptTest, OpensFromTheTreeEveryTabIsReachableAndCancelLeavesTheDataAsItWas) {
    auto before = makeDataSet();
    *before = workingCopy();
    const ModelIdentityData identity = ModelIdentity();
    withDialog([&] { window->tvTreeView_NodeClick("N21"); },
               [&](FrmOpt& d) {
                   EXPECT_EQ(d.windowTitle(), QString::fromStdString(GetLangText(30100)));
                   ASSERT_EQ(d.SSTab1()->count(), 16);
                   for (int tab = 0; tab < 16; ++tab) {
                       d.SSTab1()->setCurrentIndex(tab);
                       EXPECT_EQ(d.SSTab1()->tabText(tab), QString::fromStdString(GetLangText(39400 + tab)));
                       EXPECT_TRUE(d.SSTab1()->currentWidget()->isVisible()) << tab;
                       // The rules object keeps its own page number, which must follow the tab
                       // shown.
                       EXPECT_EQ(d.rules().page(), tab);
                   }
                   d.SSTab1()->setCurrentIndex(3);
                   pick(d.ComboBox1(158), 0);  // the FM band that would move FM channel 4
                   pick(d.ComboBox1(0), 0);
                   d.SSTab1()->setCurrentIndex(8);
                   d.TextBox1(0)->setFocus();
                   type(d.TextBox1(0), "ab");
                   d.SSTab1()->setCurrentIndex(12);
                   d.TextBox4(0)->setText("450");
                   click(d, "CommandCancel");
               });
    EXPECT_TRUE(SameSettingsData(workingCopy(), *before));
    // The lower FM limit lives in the model identity, outside the data set, so the block
    // comparison above does not cover it.
    EXPECT_EQ(ModelIdentity().FmLow, identity.FmLow);
}

TEST_F(FrmOptTest, OpensFromTheMenuAndOkStoresWhatWasChosen) {
    QAction* menu = window->action("MnuViewSetMode");
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isEnabled());
    withDialog([&] { menu->trigger(); },
               [&](FrmOpt& d) {
                   // Holds if the second list is disabled or the DSP option is not 0; the two may
                   // not be enabled and 0 together. Picking 0 below then shows the list being
                   // disabled at once.
                   EXPECT_FALSE(d.ComboBox1(1)->isEnabled() && workingCopy().Header.Option.DSP == 0);
                   d.SSTab1()->setCurrentIndex(3);
                   pick(d.ComboBox1(158), 0);
                   d.SSTab1()->setCurrentIndex(0);
                   pick(d.ComboBox1(0), 0);
                   EXPECT_FALSE(d.ComboBox1(1)->isEnabled());
                   d.SSTab1()->setCurrentIndex(8);
                   d.TextBox1(0)->setFocus();
                   type(d.TextBox1(0), "k");
                   EXPECT_EQ(d.TextBox1(0)->text(), "K");
                   // The focus may move only after the key press has been handled, so events have
                   // to run before it is checked.
                   waitForFocusOn(d.TextBox1(1));
                   EXPECT_EQ(QApplication::focusWidget(), d.TextBox1(1)) << "the focus runs on to the next box";
                   type(d.TextBox1(1), "9");
                   // The x must not reach the stored password, which is expected to be 4711.
                   retype(d.TextBox2(), "4711x");
                   EXPECT_EQ(d.TextBox2()->echoMode(), QLineEdit::Password);
                   d.findChild<QCheckBox*>("CheckShowPassword")->setChecked(true);
                   EXPECT_EQ(d.TextBox2()->echoMode(), QLineEdit::Normal);
                   d.SSTab1()->setCurrentIndex(12);
                   // The box accepts 4500 as typed, and it still reads 4500 before OK. The limit
                   // of 480 is applied when the value is stored.
                   retype(d.TextBox4(0), "4500");
                   EXPECT_EQ(d.TextBox4(0)->text(), "4500");
                   click(d, "CommandOK");
               });
    const OptionData& o = workingCopy().Header.Option;
    EXPECT_EQ(o.DSP, 0);
    // Each start-up character has its own box: k is stored as K from the first, 9 comes from the
    // second, and the third position is a space.
    EXPECT_EQ(o.Start_Char.raw().substr(0, 3), u"K9 ");
    EXPECT_EQ(o.Password_Char.value(), u"4711");
    EXPECT_EQ(workingCopy().Option2.ExtraSet19, 0);
    EXPECT_EQ(workingCopy().FM[3].RxFre, 87.5) << "the FM band moves FM channels on OK";
    EXPECT_EQ(ModelIdentity().FmLow, 87.5);
    EXPECT_EQ(o.VfoScanFreq[0], 480.0f) << "held to the band, then the pair is in order";
}

// A key code the PF2 long-press list does not offer (9, Key Lock) shows by its name, not as
// the list's first entry; picking its own row again keeps it, and OK stores it back. A tail
// time of 0 shows as "0".
TEST_F(FrmOptTest, AKeptValueShowsAsItselfAndOkStoresItBack) {
    // The lists for the key functions start at index 14, in the order of the stored KeyFunction
    // array.
    constexpr int kPf2Long = 14 + PF2_L;
    constexpr int kTailTime = 151;
    workingCopy().Header.Option.KeyFunction[PF2_L] = 9;
    workingCopy().Option2.ExtraSet11 = 0;
    const QString keyLock = QString::fromStdString(GetLangText(30049 + 9));
    ASSERT_FALSE(keyLock.isEmpty());
    withDialog([&] { window->action("MnuViewSetMode")->trigger(); },
               [&](FrmOpt& d) {
                   QComboBox* key = d.ComboBox1(kPf2Long);
                   ASSERT_NE(key, nullptr);
                   EXPECT_EQ(key->currentText(), keyLock);
                   EXPECT_NE(key->currentIndex(), 0) << "not shown as the first entry";
                   // findText returns the first match, so finding the name in the last row proves
                   // that it is not listed earlier as well.
                   EXPECT_EQ(key->findText(keyLock), key->count() - 1) << "listed once, as the kept value";
                   pick(key, key->count() - 1);
                   EXPECT_EQ(key->currentText(), keyLock);
                   EXPECT_EQ(d.ComboBox1(kTailTime)->currentText(), "0");
                   click(d, "CommandOK");
               });
    EXPECT_EQ(workingCopy().Header.Option.KeyFunction[PF2_L], 9);
    EXPECT_EQ(workingCopy().Option2.ExtraSet11, 0);

    // Opened again because OK stored 9, so the extra row is back for this round to replace.
    withDialog([&] { window->action("MnuViewSetMode")->trigger(); },
               [&](FrmOpt& d) {
                   QComboBox* key = d.ComboBox1(kPf2Long);
                   // The count without the extra row for the kept value. Picking entry 0 must
                   // remove that row, and OK then stores 0 in place of 9.
                   const int entries = key->count() - 1;
                   pick(key, 0);
                   EXPECT_EQ(key->count(), entries) << "a pick replaces the kept value";
                   click(d, "CommandOK");
               });
    EXPECT_EQ(workingCopy().Header.Option.KeyFunction[PF2_L], 0);
}

}  // namespace
}  // namespace vesparin::ui
