// Placeholder: the two-level progress logic is filled in with the platform layer.
#include "platform/show_progress.h"

namespace vesparin::platform {
namespace {
ProgressView* g_view = nullptr;
bool g_on = false;
}  // namespace
ProgressView* setProgressView(ProgressView* view) {
    ProgressView* previous = g_view;
    g_view = view;
    return previous;
}
void Init_Show_Progress() {}
void Add_Show_Progress_Stage(int) {}
void StartShow_Progress(std::string_view) { g_on = true; }
void Next_Show_Progress_Item() {}
void Next_Show_Progress_Index() {}
void EndShow_Progress() { g_on = false; }
bool Show_Progress_On() { return g_on; }
}  // namespace vesparin::platform
