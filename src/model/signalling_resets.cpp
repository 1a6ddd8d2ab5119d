// Defaults of the 5-tone, DTMF and 2-tone records.
#include "model/dataset.h"
#include "model/settings_resets.h"

namespace vesparin {

namespace {

// Tone frequency of digits 0..F of the user-defined standard, 0.1 Hz (the ZVEI1 tones).
constexpr std::array<int16_t, 16> kDefineTSDefaults = {24000, 10600, 11600, 12700, 14000, 15300,
                                                       16700, 18300, 20000, 22000, 28000, 8100,
                                                       9700,  8850,  26000, 9300};

void clearDtmfCode(DTMFCodeData& code) {
    code.Code.setBlank();
    code.Length = 0;
}

}  // namespace

void InitFiveToneData(DataSet& data) {
    FiveToneData& t = data.Header.FiveTone;
    t.Reserved1 = 0;
    t.UncodeAck = 0;
    t.UncodeToneSet = 0;
    t.UncodeToneCount = 0;
    t.UncodeToneLong = 70;
    t.EncodeDelay = 20;
    t.EndTM = 20;
    t.LockOutTM = 10;
    t.UncodeResetTime = 0;
    t.FirstDelay = 20;
    t.Beep = 0;
    t.ANI_InterChar = 13;
    t.StopTimeCode = 0;
    t.StopTime = 20;
    t.DecodeTime = 2;
    t.FirstDelayAfterStop = 0;
    t.UncodeTones2.setNulEmpty();
    for (FiveToneInfoData& info : t.InfoCode) {
        info.CodeType = 0;
        info.UncodeAck = 0;
        info.ToneCount = 0;
        info.Tones.setNulEmpty();
        info.ToneShow.setNulEmpty();
    }
    // The PTT-ID codes are codes like those of the table: period 70 ms in a new data set.
    for (FiveToneCodeData* ptt : {&t.InfoStart, &t.InfoEnd}) {
        ptt->Valid = 0;
        ptt->ToneLong = 70;
    }
    for (int n = t.Info.first; n <= t.Info.last; ++n) {
        FiveToneCodeData& code = t.Info[n];
        code.ID = static_cast<int16_t>(n);
        code.Valid = 0;
        code.CodeType = 0;
        code.ToneSet = 0;
        code.ToneCount = 0;
        code.ToneLong = 70;
        code.Tones.setBlank();  // ToneShow keeps the names of the previous data set
    }
    t.DefineTS = kDefineTSDefaults;
}

void InitDTMFData(DataSet& data) {
    DTMFData& d = data.Header.DTMF;
    clearDtmfCode(d.EncStart);
    clearDtmfCode(d.EncEnd);
    clearDtmfCode(d.Kill);
    clearDtmfCode(d.Stun);
    for (DTMFCodeData& code : d.EncInfo) clearDtmfCode(code);
    d.InterCode = 14;
    d.GroupCode = 10;
    d.UncodeAck = 0;
    d.TM = 20;
    d.EncodeDelay = 20;
    d.DECTM = 0;
    d.ID.assign(u"000");
    d.Beep = 0;
    d.ENDTM = 20;
    // What the radio gets from a new data set; the DTMF dialog shows both as off (its pause
    // list follows the reset time 0.0, its PTT ID box takes 0 or 1) and stores 0 on OK.
    d.LOCKOUTTM = 10;
    d.Speed = 1;
    d.PTTID = 10;
    d.D_Code = 10;
}

void InitTwoToneData(DataSet& data) {
    TwoToneData& t = data.Header.TwoTone;
    t.Decode_FirstTone = 321.7;
    t.Decode_SecondTone = 928.1;
    t.Decode_ACK = 0;
    t.Tone1 = 5;
    t.Tone2 = 5;
    t.LongTone = 10;
    t.Interval = 0;
    t.ResetTime = 0;
    t.Beep = 0;
    t.DecodeType = 0;
    for (int n = t.Inf.first; n <= t.Inf.last; ++n) {
        TwoToneCodeData& code = t.Inf[n];
        code.ID = static_cast<int16_t>(n);
        code.Valid = 0;
        code.FirstTone = 0;
        code.SecondTone = 0;
        code.ToneShow.setBlank();
    }
    for (size_t i = 0; i < data.TwoToneDecodes.size(); ++i) {
        TwoToneDecodeData& dec = data.TwoToneDecodes[i];
        dec.ID = static_cast<int16_t>(i);
        dec.Valid = 0;
        dec.FirstTone = 0;
        dec.SecondTone = 0;
        dec.Decode_ACK = 0;
        dec.ToneShow.setBlank();
    }
}

}  // namespace vesparin
