// The repair after a signalling dialog stored its codes: a reference to a code that is no
// longer in use becomes none (0) rather than another code the user never chose.
#include <cstdint>

#include "model/dataset.h"
#include "model/maint/repair/grid_redraw.h"
#include "model/maint/repair/ref_checks.h"
#include "model/maint/repair/update_refs.h"

namespace vesparin {
namespace {

// The code lists as the quick calls name them.
constexpr int16_t kDtmf = 1, kTwoTone = 2, kFiveTone = 3;

// A 0-based code index: kept when that code of the list is in use, else 0.
int16_t usedOrNone(const DataSet& d, int16_t list, int16_t index) {
    const bool inUse = index >= 0 && index < INT16_MAX && CheckQuickCallCode(d, list, static_cast<int16_t>(index + 1)) > 0;
    return inUse ? index : 0;
}

// A decode entry number 1..16 (0 none): kept when that entry is in use, else 0.
int16_t decodeRef(const DataSet& d, int16_t number) {
    return number >= 1 && number <= kTwoToneDecodeCount && d.TwoToneDecodes[static_cast<size_t>(number - 1)].Valid > 0
               ? number
               : 0;
}

}  // namespace

void Update_SignalRefs(DataSet& d) {
    for (CHData& ch : d.Channels) {
        if (ch.Valid <= 0) continue;
        ch.DTMFCode = usedOrNone(d, kDtmf, ch.DTMFCode);
        ch.RPGRCODE_2T = usedOrNone(d, kTwoTone, ch.RPGRCODE_2T);
        ch.RPGRCODE_5T = usedOrNone(d, kFiveTone, ch.RPGRCODE_5T);
        ch.R2ToneDecGroup = decodeRef(d, ch.R2ToneDecGroup);
    }
    AlertData& alert = d.Header.Alert;
    if (alert.ToneType == 1) alert.Tone_ID = usedOrNone(d, kDtmf, alert.Tone_ID);
    if (alert.ToneType == 2) alert.Tone_ID = usedOrNone(d, kFiveTone, alert.Tone_ID);
    for (QuickCallData& call : d.Header.OneKey.Q_Call) call.Call_ID = CheckQuickCallCode(d, call.Kind, call.Call_ID);
    ReShow_GridData(kListChannels);
}

void Update_SignalRefs() { Update_SignalRefs(workingCopy()); }

}  // namespace vesparin
