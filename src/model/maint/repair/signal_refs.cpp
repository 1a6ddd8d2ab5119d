// The repair after a signalling dialog stored its codes: a reference to a code that is no
// longer in use becomes none (0) rather than another code the user never chose.
#include <cstdint>

#include "model/dataset.h"
#include "model/maint/repair/grid_redraw.h"
#include "model/maint/repair/ref_checks.h"
#include "model/maint/repair/update_refs.h"

namespace vesparin {
namespace {

// A 0-based code index: kept when that code is in use, else 0.
template <class InUse>
int16_t usedOrNone(int16_t index, int32_t count, InUse inUse) {
    return index >= 0 && index < count && inUse(index) ? index : 0;
}

int16_t dtmfRef(const DataSet& d, int16_t index) {
    const auto& codes = d.Header.DTMF.EncInfo;
    return usedOrNone(index, static_cast<int32_t>(codes.size()),
                      [&](int32_t i) { return codes[static_cast<size_t>(i)].Length > 0; });
}

int16_t twoToneRef(const DataSet& d, int16_t index) {
    const auto& codes = d.Header.TwoTone.Inf;
    return usedOrNone(index, static_cast<int32_t>(codes.size()),
                      [&](int32_t i) { return codes[i + codes.first].Valid > 0; });
}

int16_t fiveToneRef(const DataSet& d, int16_t index) {
    const auto& codes = d.Header.FiveTone.Info;
    return usedOrNone(index, static_cast<int32_t>(codes.size()),
                      [&](int32_t i) { return codes[i + codes.first].Valid > 0; });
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
        ch.DTMFCode = dtmfRef(d, ch.DTMFCode);
        ch.RPGRCODE_2T = twoToneRef(d, ch.RPGRCODE_2T);
        ch.RPGRCODE_5T = fiveToneRef(d, ch.RPGRCODE_5T);
        ch.R2ToneDecGroup = decodeRef(d, ch.R2ToneDecGroup);
    }
    AlertData& alert = d.Header.Alert;
    if (alert.ToneType == 1) alert.Tone_ID = dtmfRef(d, alert.Tone_ID);
    if (alert.ToneType == 2) alert.Tone_ID = fiveToneRef(d, alert.Tone_ID);
    for (QuickCallData& call : d.Header.OneKey.Q_Call) call.Call_ID = CheckQuickCallCode(d, call.Kind, call.Call_ID);
    ReShow_GridData(kListChannels);
}

void Update_SignalRefs() { Update_SignalRefs(workingCopy()); }

}  // namespace vesparin
