#pragma once
// The open road of K520RB and TG950 data files: model and file-version checks, the body
// into a fresh copy, the Standard tree, and the tree applied over the image.
#include <span>
#include <string_view>

#include "import/sibling/k520_tg950_body.h"
#include "model/dataset.h"

namespace vesparin::import {

// 0 this model with an accepted radio data version (K520RB also "V110"); 2 this model with
// another version; 1 another model (texts cut by RTrimNul).
int CheckV10xxModel(V10xxModel model, std::string_view headModel, std::string_view headVersion);
// 0 accepted (V1000 up to the model's newest, V1007 excepted); 3 refused after the message
// naming the newest and the opened version; 1 not a version text.
int CheckV10xxFileVersion(V10xxModel model, std::string_view fileVer);
// False after the message: the damaged-file refusal naming where it failed, the refusal naming
// the value for a failed conversion or apply. A K520RB file whose contact database holds entries from
// position 200000 on, which the tree cannot carry, shows language text 302536 and goes on.
bool ImportV10xxBody(V10xxModel model, std::span<const uint8_t> body, int version, DataSet& image);

void RegisterK520RBAndTG950Importers();

}  // namespace vesparin::import
