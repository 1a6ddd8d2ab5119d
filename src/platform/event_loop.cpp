#include "platform/event_loop.h"

#include <utility>

namespace vesparin::platform {
namespace {
EventLoopHook g_hook;
}  // namespace

EventLoopHook setEventLoopHook(EventLoopHook hook) { return std::exchange(g_hook, std::move(hook)); }

void processEvents() {
    if (g_hook) g_hook();
}

}  // namespace vesparin::platform
