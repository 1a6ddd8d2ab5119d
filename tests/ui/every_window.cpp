/*
 * Walks through the program's windows and hands each one to a caller's check while it is on
 * screen. Windows reached from menus, tree nodes and grids open modally and block their caller, so
 * a timer queued beforehand does the checking from inside the window's own event loop and then
 * closes it. The remaining dialogs are constructed here and shown without a modal loop. The counts
 * of both kinds are gathered in one result, which lets a caller notice a window that failed to
 * appear.
 */
#include "every_window.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFontDatabase>
#include <QTimer>
#include <memory>

#include "app/windows/signalling/dtmf_dialog.h"
#include "app/windows/signalling/dtmf_extra_codes.h"
#include "app/windows/signalling/five_tone_dialog.h"
#include "app/windows/signalling/user_tone_standard.h"
#include "model/dataset.h"
#include "model/identity/model_identity.h"
#include "model/radio_info.h"
#include "radio/link/comm_log.h"
#include "ui/commands/grid_commands.h"
#include "ui/commands/main_commands.h"
#include "ui/dialogs/frm_font.h"
#include "ui/dialogs/frm_language.h"
#include "ui/dialogs/frm_show_log.h"
#include "ui/dialogs/option_dialogs.h"
#include "ui/editors/contact_picker_dialog.h"
#include "ui/listio/frm_conflict.h"
#include "ui/main/frm_main.h"
#include "ui/main/list_grid_view.h"
#include "ui/progress/frm_progress.h"
#include "ui/radio/frm_emg.h"
#include "ui/radio/frm_pass_word.h"
#include "ui/signalling/frm_5tone_def_ts.h"
#include "ui/signalling/frm_dtmf.h"
#include "ui/tools/frm_auto_test.h"

namespace vesparin::test {
namespace {

// Runs open(); a modal window that comes up is checked and, when still up, cancelled.
bool checkOpened(ui::frmMain& window, const std::string& name, const std::function<void()>& open,
                 const WindowCheck& check) {
    // The flag is shared with the timer's lambda, so it stays valid whichever of the two finishes
    // last.
    auto seen = std::make_shared<bool>(false);
    // Queued before open() runs: a modal window blocks open() in a nested event loop, and that
    // loop is what fires this timer.
    QTimer::singleShot(0, &window, [seen, name, check] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        *seen = true;
        // Lets pending layout and paint events run first, so check sees the window in its settled
        // state.
        QApplication::processEvents();
        check(*dialog, name);
        // Closing the window ends its nested loop and lets open() return. A check that has already
        // closed it is left alone.
        if (dialog->isVisible()) dialog->reject();
    });
    open();
    // When open() brought up no modal window the timer is still waiting. It is fired here, so it
    // cannot catch the next window instead.
    QApplication::processEvents();
    return *seen;
}

// Shows the dialog without exec(), so control comes straight back and no timer is needed. The
// dialog remains the caller's and is only hidden.
void checkBuilt(QDialog& dialog, const std::string& name, const WindowCheck& check) {
    dialog.show();
    QApplication::processEvents();
    check(dialog, name);
    dialog.hide();
}

}  // namespace

bool OpenGridEditor(ui::frmMain& window, ui::MainCommands& commands, ListType type, const std::string& name,
                    const WindowCheck& check) {
    window.ShowGrid(type);
    ui::ListGridView* view = window.grid(type);
    // The double click command receives only the list type, so the row has to be current
    // beforehand.
    view->setCurrentIndex(view->gridModel()->index(0, 1));
    return checkOpened(window, name, [&commands, type] { commands.grids().MSHFlexGrid1_DblClick(type); }, check);
}

WindowsOpened ForEveryWindow(ui::frmMain& window, ui::MainCommands& commands, int languageIndex, const WindowCheck& check) {
    const char* menuWindows[] = {"MnuModelInfo",  "MnuViewSetMode",  "MnuViewAlert",    "MnuSetCom",
                                 "MnuSetLanguage", "MnuToolRec",     "MnuToolIn",       "MnuToolOut",
                                 "MnuToolMode",   "MnuToolExtended", "MnuToolUpdate",   "MnuToolBootImage",
                                 "MnuToolDefaultCH", "MnuToolAnnex", "MnuToolCHPic",    "MnuToolFont",
                                 "MnuViewDTMF",   "MnuView2Tone",    "MnuView5Tone",    "MnuHelpAbout",
                                 "MnuHelpAutoTest"};
    WindowsOpened opened;
    for (const char* name : menuWindows) {
        QAction* action = window.action(name);
        if (!action || !action->isEnabled()) continue;  // not offered in this edition
        // checkOpened returns a bool, which adds 1 for a window that came up and 0 otherwise; a
        // missing window lowers the count but does not stop the walk.
        opened.fromMenus += checkOpened(window, name, [action] { action->trigger(); }, check);
    }
    // Tries the keys N20 to N31 and skips those for which the tree has no item.
    for (int node = 20; node <= 31; ++node) {
        const QString key = QString("N%1").arg(node);
        if (!window.treeItem(key)) continue;
        opened.fromTree += checkOpened(window, key.toStdString(), [&window, key] { window.tvTreeView_NodeClick(key); }, check);
    }
    for (ListType type = 0; type <= 20; ++type) {
        // List 14 is left out by number, and a type without a grid is passed over, so at most 20
        // editors are opened.
        if (type == 14 || !window.grid(type)) continue;
        opened.fromGrids += OpenGridEditor(window, commands, type, "list " + std::to_string(type), check);
    }

    ui::FrmPassWord password;
    checkBuilt(password, "password", check);
    ui::Frm_Comm_Obj target(QString(), false);
    checkBuilt(target, "write target", check);
    ui::FrmContactSel picker(workingCopy(), true, 0);
    checkBuilt(picker, "contact picker", check);
    ui::Frm_Conflict conflict({"Line 3: the name \"Repeater 12\" is used twice"}, QString());
    checkBuilt(conflict, "import conflicts", check);
    ui::FrmProgress progress(0);
    checkBuilt(progress, "progress", check);
    ui::FrmLanguage language(languageIndex, QString());
    checkBuilt(language, "language", check);
    ui::Frm_Font font(QString(), QFontDatabase::families());
    checkBuilt(font, "font", check);
    ui::Frm_AutoTest factoryTest;
    checkBuilt(factoryTest, "factory test", check);
    ui::Frm_ShowLog log(TheCommLog(), QString());
    checkBuilt(log, "communication log", check);
    ui::FrmEMG radioInformation(radioInfo(), ModelIdentity(), languageIndex);
    checkBuilt(radioInformation, "radio information", check);
    // The locals are declared so that each outlives what is built on it: userStandard is destroyed
    // first, then standard, then fiveTone. The load() call comes before record() is read.
    windows::FiveToneDialog fiveTone(workingCopy());
    fiveTone.load();
    windows::UserToneStandard standard(fiveTone.record().DefineTS);
    ui::Frm5ToneDefTS userStandard(standard);
    checkBuilt(userStandard, "user tone standard", check);
    windows::DtmfDialog dtmf(workingCopy());
    dtmf.load();
    windows::DtmfSpecial special(dtmf);
    ui::FrmDTMFSpecial extraCodes(special);
    checkBuilt(extraCodes, "DTMF extra codes", check);
    // checkBuilt reports nothing, so this is a hand-kept count of its calls above. Adding or
    // removing one means changing the number too.
    opened.built = 12;
    return opened;
}

}  // namespace vesparin::test
