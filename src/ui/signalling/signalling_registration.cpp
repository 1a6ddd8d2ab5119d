/*
 * Connects the three signalling dialogs to the main window, each under a tree node and a menu
 * command that open the same dialog. The configuration flags then show or hide the menu items
 * alone.
 */
#include "ui/signalling/signalling_registration.h"

#include <QAction>

#include "app/app_config.h"
#include "ui/main/frm_main.h"
#include "ui/signalling/frm_2tone.h"
#include "ui/signalling/frm_5tone.h"
#include "ui/signalling/frm_dtmf.h"

namespace vesparin::ui {
namespace {

constexpr int kFiveToneNode = 22;
constexpr int kTwoToneNode = 23;
constexpr int kDtmfNode = 24;

// Setting.ini decides which of the menu items show (the tree nodes always open the dialogs).
void showMenuItem(frmMain& window, const char* name, int16_t flag) {
    // A name without an action is skipped. Any flag other than 0 shows the item.
    if (QAction* item = window.action(QString::fromLatin1(name))) item->setVisible(flag != 0);
}

}  // namespace

// The stored handlers capture the window by reference, so it must outlive them. The flags are read
// once, during this call.
void RegisterSignallingWindows(frmMain& window) {
    window.setNodeWindow(kFiveToneNode, [&window] { OpenFiveToneDialog(&window); });
    window.setCommand("MnuView5Tone", [&window] { OpenFiveToneDialog(&window); });
    window.setNodeWindow(kTwoToneNode, [&window] { OpenTwoToneDialog(&window); });
    window.setCommand("MnuView2Tone", [&window] { OpenTwoToneDialog(&window); });
    window.setNodeWindow(kDtmfNode, [&window] { OpenDtmfDialog(&window); });
    window.setCommand("MnuViewDTMF", [&window] { OpenDtmfDialog(&window); });
    const ViewMenuFlagsData& flags = AppConfig().ViewMenuFlags;
    showMenuItem(window, "MnuView5Tone", flags.FiveTone);
    showMenuItem(window, "MnuView2Tone", flags.TwoTone);
    showMenuItem(window, "MnuViewDTMF", flags.DTMF);
}

}  // namespace vesparin::ui
