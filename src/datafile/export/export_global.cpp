// The program-wide export: kept apart because the model identity's header and the data
// model's band header declare the same band constants.
#include "datafile/export/export_file.h"
#include "model/dataset.h"
#include "model/identity/model_identity.h"
#include "platform/lang_text.h"

namespace vesparin::datafile {

bool ExportFile(const std::filesystem::path& path) {
    const ModelIdentityData& id = ModelIdentity();
    ExportSettings settings;
    settings.bandSet = id.BandSet;
    settings.englishEdition = LangState().EditionWord == "Soft_English";
    settings.rxLimits = {id.RxLow[kBandVhf], id.RxHigh[kBandVhf], id.RxLow[kBandUhf], id.RxHigh[kBandUhf]};
    return ExportFile(path, workingCopy(), settings);
}

}  // namespace vesparin::datafile
