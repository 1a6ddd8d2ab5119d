#pragma once
// The default data set: what start-up, File New and a band-set change build.
#include <cstdint>
#include <functional>

#include "model/band_rx_limits.h"
#include "model/channel_record.h"

namespace vesparin {

class DataSet;
struct InfoData;

// What a new data set is built from.
struct NewDataInputs {
    BandRxLimits Limits;     // receive limits of the current band set
    CHData ChannelTemplate;  // DefaultChannel, freshly loaded
    int16_t BandSet = 0;     // current band-set code
    // What the settings dialogs store whatever the data holds, so a new data set holds it too:
    // the Chinese edition fixes the radio language to 1; without the GPS/APRS switch (byte 5
    // of the extended functions) the fixed location beacon is on.
    bool ChineseEdition = false;
    bool GpsSwitchOn = true;
};

// The own data header: Model "VESPARIN", Version "V100", Band = bandSet.
void StampOwnHeader(InfoData& info, int16_t bandSet);

// The snapshot that makes data clean: stamps the working header, then the file image becomes
// a copy of the working copy.
void TakeFileSnapshot(DataSet& working, DataSet& image, int16_t bandSet);

// Channel entry number - 1 (number 1..4002) becomes the template with ID = number, the given
// frequency, direction and offset, the name "Channel " + row label, in use. Others: nothing.
void SetChannelFromDefault(DataSet& data, const CHData& channelTemplate, int32_t number, double rxFre,
                           int16_t dup, double offsetFre);

// The channel part of a new data set: InitChannelData, then channels 1 and 2 and VFO A and B
// from the template at the middle of band 0, 1, 0, 1.
void InitChannelDefaults(DataSet& data, const NewDataInputs& inputs);

// A VFO row (kVfoAEntry or kVfoBEntry) as a new data set has it: VFO A in the middle of band
// 0, VFO B of band 1. The VFO rows are always in use, so one that did not read gets this.
void SetVfoDefault(DataSet& data, const NewDataInputs& inputs, int entry);

// Builds the default data set in working (header, settings, every list reset in the fixed
// order) and takes the snapshot into image.
void InitNewData(DataSet& working, DataSet& image, const NewDataInputs& inputs);

// The program-wide form over workingCopy() and fileImage(), built from ModelIdentity() and
// DefaultChannel(). The steps that lie outside the data model run first, through the preparer
// that the layer owning them installs: clear the row-clipboard flags, mark the data untitled
// as "new.rdt", reload the channel template (LoadDefaultChannel).
void SetNewDataPreparer(std::function<void()> preparer);
NewDataInputs CurrentNewDataInputs();
void InitNewData();

}  // namespace vesparin
