/*
 * Gives the main window the callbacks that open the alarm and one-touch dialogs, with one alarm
 * callback shared by tree node and menu item.
 */
#include "ui/alarm_keys/alarm_keys_registration.h"

#include "ui/main/frm_main.h"
#include "ui/main/main_window_services.h"
#include "ui/alarm_keys/frm_alert.h"
#include "ui/alarm_keys/frm_one_key.h"

namespace vesparin::ui {
namespace {

constexpr int kAlarmNode = 26;
constexpr int kOneTouchNode = 28;

}  // namespace

void RegisterAlarmAndOneTouchWindows(frmMain& window, const MainWindowServices& services) {
    // The font is asked for at each opening, so a later change is picked up. Services and window
    // are held by reference and must outlive the callbacks.
    const auto font = [&services] { return QString::fromStdString(services.softFont()); };
    const auto openAlarm = [&window, font] { OpenAlarmSettings(&window, font()); };
    window.setNodeWindow(kAlarmNode, openAlarm);
    window.setCommand("MnuViewAlert", openAlarm);
    window.setNodeWindow(kOneTouchNode, [&window, font] { OpenOneTouchSettings(&window, font()); });
}

}  // namespace vesparin::ui
