/*
 * Opens the configured serial port for a session, applies line settings and then time-outs, and
 * reports a failure to the user once. First opening and reopening share the same steps; the first
 * also checks the operation, resets the step, restarts the log and arms the pump. The port handle
 * doubles as the sign that a transfer is running: non-zero means busy.
 */
#include "radio/link/session_port.h"

#include <exception>
#include <string>

#include "model/app_options.h"
#include "platform/lang_text.h"
#include "platform/notifier.h"
#include "radio/link/comm_log.h"
#include "radio/link/comm_port.h"
#include "radio/link/link_settings.h"
#include "radio/link/link_state.h"

namespace vesparin {
namespace {
void log(const std::string& text) {
    if (CommLogOn()) AddCommLogText(text);
}

// The port at the configured path with the session's line settings and time-outs.
bool openConfiguredPort() {
    const int32_t handle = OpenCommPort(LinkConfig().comPort);
    WriteCommHandleMirror(handle);
    log("打开串口完毕");
    bool opened = false;
    if (handle != 0) {
        log("设置串口");
        if (SetCommPortState(handle, 921600, 8, 0, 0, 26)) {
            log("设置串口完毕");
            opened = true;
        } else {
            log("关闭串口");
            // The port did open here, so it must be released; a handle left behind would make
            // RefuseWhileTransferRuns turn down the next session.
            CloseCommPort();
        }
    }
    if (!opened) {
        platform::notify(WithCommOpenFailureReason(GetLangText(2002, "OTHER")), platform::Buttons::Ok,
                         platform::Icon::Critical);
        return false;
    }
    SetCommPortTimeouts(handle, LinkConfig().sessionReadMs, LinkConfig().sessionWriteMs);
    return true;
}

bool failedWithException() {
    // The exception may have come before or after the port was opened, so the handle decides
    // whether there is anything to close.
    if (CommPortHandle() != 0) CloseCommPort();
    platform::notify(GetLangText(2002, "OTHER"), platform::Buttons::Ok, platform::Icon::Critical);
    return false;
}

}  // namespace

bool OpenSessionPort() {
    LinkState& L = Link();
    if (L.CommOperation < 1 || L.CommOperation > 8) return false;
    try {
        L.CommStep = 0;
        if (CommLogOn()) {
            ClearCommLog();
            log("数字联系人：" + std::to_string(AppOptions().CommObjSel[0]));
            log("其他数据：" + std::to_string(AppOptions().CommObjSel[1]));
            log("打开串口");
        }
        if (!openConfiguredPort()) return false;
        // Armed only once the port is open and set up; every failure path leaves it untouched.
        L.CommPumpStart = true;
        return true;
    } catch (const std::exception&) {
        return failedWithException();
    }
}

bool RefuseWhileTransferRuns() {
    if (CommPortHandle() == 0) return false;
    platform::notify(GetLangText(kTextTransferUnderWay, "OTHER"), platform::Buttons::Ok, platform::Icon::Warning);
    return true;
}

bool ReopenSessionPort() {
    try {
        log("打开串口");
        return openConfiguredPort();
    } catch (const std::exception&) {
        return failedWithException();
    }
}

}  // namespace vesparin
