// The program-wide save: kept apart from data_file.cpp because the model identity's header
// and the data model's band header declare the same band constants.
#include "datafile/data_file.h"
#include "datafile/payload.h"
#include "model/dataset.h"
#include "model/identity/model_identity.h"
#include "platform/lang_text.h"
#include "platform/notifier.h"

namespace vesparin::datafile {

bool SaveCurAllData() {
    DocumentState& doc = CurrentDocument();
    const ModelIdentityData& id = ModelIdentity();
    SaveSettings settings;
    settings.bandSet = id.BandSet;
    settings.fileEdition = FileEditionFor(LangState().EditionWord);
    if (!SaveCurAllData(doc.CurrentFile, workingCopy(), fileImage(), settings)) return false;
    if (doc.SetCaption) doc.SetCaption(SaveCaption(id.ModelName, id.BandText, doc.CurrentFile));
    doc.IsUntitled = false;
    platform::notify("Save File OK");
    return true;
}

}  // namespace vesparin::datafile
