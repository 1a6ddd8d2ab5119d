#pragma once
// Lets the window repaint while the core waits on the one user-interface thread (for
// instance while a serial read is pending). The user interface installs the hook; until
// then processEvents does nothing.
#include <functional>

namespace vesparin::platform {

using EventLoopHook = std::function<void()>;

// Installs the hook (an empty function removes it); returns the previous one.
EventLoopHook setEventLoopHook(EventLoopHook hook);

// Runs the installed hook once.
void processEvents();

}  // namespace vesparin::platform
