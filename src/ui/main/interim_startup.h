#pragma once
// The start-up state the main window needs, until the program's full start-up sequence
// takes its place: edition and language, model identity, feature flags, the configuration
// keys the window reads, Setting.ini and a default data set.
namespace vesparin::ui {

void PrepareRunState();

}  // namespace vesparin::ui
