#include "datafile/reader_defaults.h"

#include "datafile/data_set_members.h"
#include "model/band_rx_limits.h"
#include "model/dataset.h"
#include "model/list_resets.h"
#include "model/settings_resets.h"

namespace vesparin::datafile {

namespace {

// The resets of a new data set, without the default channels (the channel section resets
// every channel) and without band limits (the file carries what depends on them), on data
// that is all zero. The contact database is the caller's.
void resetAllButContactDb(DataSet& d) {
    InitFiveToneData(d);
    InitDTMFData(d);
    InitTwoToneData(d);
    InitOptionData(d, BandRxLimits{});
    InitAlertData(d);
    InitOneKeyData(d);
    InitEMGCode1Data(d);
    InitEMGCodeData(d);
    InitChannelData(d);
    InitPersonData(d);
    InitZoneData(d);
    InitScanData(d);
    InitCBData(d);
    InitContactList(d);
    InitCallRecords(d);
    InitSMSData(d);
    InitFMData(d);
    InitLegacyList(d);
    InitGCallData(d);
    InitAutoRepFreqData(d);
}

}  // namespace

std::unique_ptr<DataSet> MakeReaderDefaults() {
    auto d = makeDataSet();
    resetAllButContactDb(*d);
    InitContactDatabase(*d);
    return d;
}

void ResetToReaderDefaultsButContactDb(DataSet& d) {
    ZeroMembersButContactDb(d);
    resetAllButContactDb(d);
}

}  // namespace vesparin::datafile
