#include "datafile/reader_defaults.h"

#include "model/band_rx_limits.h"
#include "model/dataset.h"
#include "model/list_resets.h"
#include "model/settings_resets.h"

namespace vesparin::datafile {

std::unique_ptr<DataSet> MakeReaderDefaults() {
    auto d = makeDataSet();
    // The resets of a new data set, without the default channels (the channel section
    // resets every channel) and without band limits (the file carries what depends on them).
    InitFiveToneData(*d);
    InitDTMFData(*d);
    InitTwoToneData(*d);
    InitOptionData(*d, BandRxLimits{});
    InitAlertData(*d);
    InitOneKeyData(*d);
    InitEMGCode1Data(*d);
    InitEMGCodeData(*d);
    InitChannelData(*d);
    InitPersonData(*d);
    InitZoneData(*d);
    InitScanData(*d);
    InitCBData(*d);
    InitContactData(*d);
    InitCallRecords(*d);
    InitSMSData(*d);
    InitFMData(*d);
    InitLegacyList(*d);
    InitGCallData(*d);
    InitAutoRepFreqData(*d);
    return d;
}

}  // namespace vesparin::datafile
