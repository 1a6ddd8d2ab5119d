#pragma once
// Inputs of a new data set for the band set "UHF{400 - 480 MHz} VHF{136 - 174 MHz}".
#include "model/new_data.h"

namespace vesparin::test {

inline NewDataInputs standardNewDataInputs() {
    NewDataInputs in;
    in.Limits.RxLow = {400.0, 136.0, -299.0};
    in.Limits.RxHigh = {480.0, 174.0, -299.0};
    in.BandSet = 0;
    CHData& t = in.ChannelTemplate;
    t.Type = 1;
    t.Power = 2;
    t.Dec_DCS = 17;
    t.Enc_DCS = 17;
    t.Define_CTCSS = 2511;
    t.ScanList = 255;
    t.CC = 1;
    t.Valid = 1;
    return in;
}

}  // namespace vesparin::test
