// Defaults of the alarm and one-touch records.
#include "model/dataset.h"
#include "model/settings_resets.h"

namespace vesparin {

// Of the call target only the five fields in use are set; the rest of the contact record keeps
// what it held.
void InitAlertData(DataSet& data) {
    AlertData& a = data.Header.Alert;
    a.AnaKind = 0;
    a.ToneType = 0;
    a.Tone_ID = 0;
    a.Time = 20;
    a.Tx_Time = 31;
    a.Rx_Time = 31;
    a.AnaChan = 0;
    a.Set = 0;
    a.Cycle = 0;
    a.DigiKind = 0;
    // The digital alarm starts on channel index 1, the analog one on index 0.
    a.DigiChan = 1;
    a.Digi_Time = 20;
    a.Digi_Tx_Time = 31;
    a.Digi_Rx_Time = 31;
    a.Digi_Set = 0;
    a.Digi_Cycle = 0;
    a.AloneTime = 0;
    a.AloneProTime = 0;
    a.AloneAck = 0;
    a.DigiAlarmRevEn = 0;
    a.AlertContact.Call_Type = 0;
    a.AlertContact.Name.setBlank();
    a.AlertContact.City.setBlank();
    a.AlertContact.Code = 0;
    a.AlertContact.Ring = 0;
    for (auto& text : a.AlertText) text.setBlank();
}

void InitOneKeyData(DataSet& data) {
    OneKeyData& k = data.Header.OneKey;
    for (QuickCallData& call : k.Q_Call) call = QuickCallData{0, 0};
    for (size_t i = 0; i < k.S_Content.size(); ++i) {
        k.S_Content[i].Valid = 0;
        // IDs count from 1, so the 32 texts get 1..32.
        k.S_Content[i].ID = static_cast<int16_t>(i + 1);
        k.S_Content[i].Content.setBlank();
    }
    for (size_t n = 0; n < k.OneKeys.size(); ++n) {
        // The menu type wraps after 13: keys 0..12 get 1..13 and keys 13..17 get 1..5. The values
        // are positional and must follow the field order of OneKeyEntry.
        k.OneKeys[n] = OneKeyEntry{1, static_cast<int16_t>(n % 13 + 1), 1, 0, 0, 0, -1, -1};
    }
}

}  // namespace vesparin
