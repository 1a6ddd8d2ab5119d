/*
 * Builds the default data set in the working copy and duplicates it into the file image. The
 * program-wide entry runs the installed preparer, gathers the inputs from program state and hands
 * both to the explicit form. That form resets the records list by list, writes two channels and
 * both VFO rows from the template, applies the edition and GPS overrides, and takes the snapshot
 * last so the image includes everything.
 */
#include "model/new_data.h"

#include <string>
#include <utility>

#include "model/app_options.h"
#include "model/dataset.h"
#include "model/grid_labels.h"
#include "model/identity/model_identity.h"
#include "model/list_resets.h"
#include "model/list_types.h"
#include "model/program_records.h"
#include "model/settings_resets.h"
#include "platform/lang_text.h"

namespace vesparin {

void StampOwnHeader(InfoData& info, int16_t bandSet) {
    info.Model.assignUtf8(kDefaultModelText);
    info.Version.assignUtf8(kDefaultVersionText);
    info.Band = bandSet;
}

void TakeFileSnapshot(DataSet& working, DataSet& image, int16_t bandSet) {
    // Stamping before the copy gives both data sets the same header.
    StampOwnHeader(working.Header.Info, bandSet);
    image = working;
}

void SetChannelFromDefault(DataSet& data, const CHData& channelTemplate, int32_t number, double rxFre,
                           int16_t dup, double offsetFre) {
    if (number < 1 || number > kChannelEntries) return;
    CHData& ch = data.Channels[static_cast<size_t>(number - 1)];
    // The whole record is overwritten here, so the fields particular to this entry have to be set
    // afterwards.
    ch = channelTemplate;
    ch.ID = static_cast<int16_t>(number);
    ch.RX_Fre = rxFre;
    ch.Dup = dup;
    ch.Offset_Fre = offsetFre;
    ch.Name.assignUtf8("Channel " + GetRowLabel(kListChannels, number, 0));
    ch.Valid = 1;
}

void InitChannelDefaults(DataSet& data, const NewDataInputs& inputs) {
    // The reset goes first so that the four entries written below survive it.
    InitChannelData(data);
    const BandRxLimits& b = inputs.Limits;
    const CHData& t = inputs.ChannelTemplate;
    SetChannelFromDefault(data, t, 1, b.mid(kBandUhf), 0, 0.0);
    SetChannelFromDefault(data, t, 2, b.mid(kBandVhf), 0, 0.0);
    SetVfoDefault(data, inputs, kVfoAEntry);
    SetVfoDefault(data, inputs, kVfoBEntry);
}

void SetVfoDefault(DataSet& data, const NewDataInputs& inputs, int entry) {
    const int band = entry == kVfoAEntry ? kBandUhf : kBandVhf;
    // entry is 0-based while the callee takes a 1-based number and subtracts 1 again, hence the +
    // 1.
    SetChannelFromDefault(data, inputs.ChannelTemplate, entry + 1, inputs.Limits.mid(band), 0, 0.0);
}

void InitNewData(DataSet& working, DataSet& image, const NewDataInputs& inputs) {
    StampOwnHeader(working.Header.Info, inputs.BandSet);
    InitFiveToneData(working);
    InitDTMFData(working);
    InitTwoToneData(working);
    InitOptionData(working, inputs.Limits);
    InitAlertData(working);
    InitOneKeyData(working);
    InitEMGCode1Data(working);
    InitEMGCodeData(working);
    InitChannelDefaults(working, inputs);
    InitPersonData(working);
    InitZoneData(working);
    InitScanData(working);
    InitCBData(working);
    InitContactData(working);
    InitCallRecords(working);
    InitSMSData(working);
    InitFMData(working);
    InitLegacyList(working);
    InitRecordingList();
    InitGCallData(working);
    InitAutoRepFreqData(working);
    // These two overrides must follow InitOptionData, which zeroes the option record and rebuilds
    // APRS; set earlier, they would be lost.
    if (inputs.ChineseEdition) working.Header.Option.Language = 1;
    if (!inputs.GpsSwitchOn) working.APRS.FixPoinsion = 1;
    TakeFileSnapshot(working, image, inputs.BandSet);
}

namespace {

// The function-local static is constructed on first use, so a preparer can be installed even
// during static initialization.
std::function<void()>& preparer() {
    static std::function<void()> instance;
    return instance;
}

}  // namespace

void SetNewDataPreparer(std::function<void()> p) { preparer() = std::move(p); }

NewDataInputs CurrentNewDataInputs() {
    NewDataInputs inputs;
    inputs.Limits = bandRxLimitsOf(ModelIdentity());
    inputs.BandSet = ModelIdentity().BandSet;
    inputs.ChannelTemplate = DefaultChannel();
    inputs.ChineseEdition = LangState().IsChineseEdition;
    inputs.GpsSwitchOn = AppOptions().ExtFlags[5] != 0;  // the GPS/APRS switch
    return inputs;
}

void InitNewData() {
    // Has to run before CurrentNewDataInputs copies DefaultChannel(), or a template reloaded by
    // the preparer would miss this data set. With none installed the step is skipped, since
    // calling an empty std::function throws.
    if (preparer()) preparer()();
    InitNewData(workingCopy(), fileImage(), CurrentNewDataInputs());
}

}  // namespace vesparin
