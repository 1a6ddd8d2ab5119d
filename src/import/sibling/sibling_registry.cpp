/*
 * Gives the data file an importer for each model it can read: two models share one importer class
 * and differ in their SiblingFileModel alone, while the other readers register through functions
 * of their own.
 */
#include "import/sibling/sibling_registry.h"

#include "datafile/file_importers.h"
#include "import/sibling/k410rb_files.h"
#include "import/sibling/k520_tg950_importer.h"
#include "import/sibling/old_k240rb.h"
#include "import/sibling/sibling_importer.h"

namespace vesparin::import {

void RegisterSiblingImporters() {
    using datafile::SiblingModel;
    datafile::RegisterSiblingImporter(SiblingModel::K240RB, MakeSiblingImporter(K240RBFiles()));
    datafile::RegisterSiblingImporter(SiblingModel::VE_SPR, MakeSiblingImporter(VE_SPRFiles()));
    RegisterOldK240RBFormat();
    RegisterK410RBImporters();
    RegisterK520RBAndTG950Importers();
}

}  // namespace vesparin::import
