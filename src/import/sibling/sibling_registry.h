#pragma once
// The one table of the readers of other models' files: it sits above every sibling importer,
// so that no importer includes what includes it.
namespace vesparin::import {

// Registers the sibling importers and the older K240RBE format with the data file.
void RegisterSiblingImporters();

}  // namespace vesparin::import
