// The repair after a signalling dialog stored its codes: a channel or alarm reference to a
// code no longer in use moves to the first code in use of its list (0 when none is); code 0
// is a code like any other, not "none". Quick calls name codes by number, 0 for none.
#include <cstdint>

#include "model/dataset.h"
#include "model/maint/repair/grid_redraw.h"
#include "model/maint/repair/ref_checks.h"
#include "model/maint/repair/update_refs.h"

namespace vesparin {
namespace {

// A decode entry number 1..16: kept when that entry is in use, else the first in use, else 0.
// None (0) and the negative values that stand for it stay as they are.
int16_t decodeRef(const DataSet& d, int16_t number) {
    if (number <= 0) return number;
    const bool inUse = number <= kTwoToneDecodeCount && d.TwoToneDecodes[static_cast<size_t>(number - 1)].Valid > 0;
    return inUse ? number : FirstUsedTwoToneDecode(d);
}

}  // namespace

void Update_SignalRefs(DataSet& d) {
    for (CHData& ch : d.Channels) {
        if (ch.Valid <= 0) continue;
        ch.DTMFCode = CheckDtmfRef(d, ch.DTMFCode);
        ch.RPGRCODE_2T = CheckTwoToneRef(d, ch.RPGRCODE_2T);
        ch.RPGRCODE_5T = CheckFiveToneRef(d, ch.RPGRCODE_5T);
        ch.R2ToneDecGroup = decodeRef(d, ch.R2ToneDecGroup);
    }
    AlertData& alert = d.Header.Alert;
    if (alert.ToneType == 1) alert.Tone_ID = CheckDtmfRef(d, alert.Tone_ID);
    if (alert.ToneType == 2) alert.Tone_ID = CheckFiveToneRef(d, alert.Tone_ID);
    for (QuickCallData& call : d.Header.OneKey.Q_Call) call.Call_ID = CheckQuickCallCode(d, call.Kind, call.Call_ID);
    ReShow_GridData(kListChannels);
}

void Update_SignalRefs() { Update_SignalRefs(workingCopy()); }

}  // namespace vesparin
