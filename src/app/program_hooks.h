#pragma once
// The start-up hooks and link services the program fills from the core subsystems. The user
// interface adds its own (quick help, the default data set) before it runs the start-up.
#include "app/startup.h"

namespace vesparin {

// Every start-up hook the core has an implementation for: link state of a new run (port
// closed, log off, cable without echo, no session password), production-test export
// selection back to the normal marks, list state, radio information defaults, and the last
// file's loader over the data file's document.
StartupHooks ProgramStartupHooks();

// The link keeps its port handle in mysetup.ini (key CommHandle) whenever it opens or closes.
void InstallCommHandleMirror();

// The link uses the port the configuration chose (after start-up, and after the port dialog).
void ApplyConfiguredPort();

}  // namespace vesparin
