#include "ui/signalling/signalling_registration.h"

#include "ui/main/frm_main.h"
#include "ui/signalling/frm_5tone.h"

namespace vesparin::ui {
namespace {

constexpr int kFiveToneNode = 22;

}  // namespace

void RegisterSignallingWindows(frmMain& window) {
    window.setNodeWindow(kFiveToneNode, [&window] { OpenFiveToneDialog(&window); });
    window.setCommand("MnuView5Tone", [&window] { OpenFiveToneDialog(&window); });
}

}  // namespace vesparin::ui
