#include "ui/signalling/signalling_registration.h"

#include "ui/main/frm_main.h"
#include "ui/signalling/frm_2tone.h"
#include "ui/signalling/frm_5tone.h"
#include "ui/signalling/frm_dtmf.h"

namespace vesparin::ui {
namespace {

constexpr int kFiveToneNode = 22;
constexpr int kTwoToneNode = 23;
constexpr int kDtmfNode = 24;

}  // namespace

void RegisterSignallingWindows(frmMain& window) {
    window.setNodeWindow(kFiveToneNode, [&window] { OpenFiveToneDialog(&window); });
    window.setCommand("MnuView5Tone", [&window] { OpenFiveToneDialog(&window); });
    window.setNodeWindow(kTwoToneNode, [&window] { OpenTwoToneDialog(&window); });
    window.setCommand("MnuView2Tone", [&window] { OpenTwoToneDialog(&window); });
    window.setNodeWindow(kDtmfNode, [&window] { OpenDtmfDialog(&window); });
    window.setCommand("MnuViewDTMF", [&window] { OpenDtmfDialog(&window); });
}

}  // namespace vesparin::ui
