// The two-level progress logic: bars are redrawn only when their rounded percentage
// changes, so a stage of 500000 items costs at most one redraw and event pass a percent.
#include "platform/show_progress.h"

#include <array>
#include <cmath>

namespace vesparin::platform {
namespace {

constexpr int kMaxStages = 101;

struct ProgressState {
    std::array<int, kMaxStages> items{};
    int count = 0;  // stages planned
    int index = 0;  // current stage
    int item = 0;   // items done in the current stage
    bool on = false;
    std::array<int, 2> bar{};  // what each bar shows
    ProgressView* view = nullptr;
};

ProgressState& state() {
    static ProgressState s;
    return s;
}

int percent(int done, int total) {
    if (total <= 0) return 0;
    const double p = std::nearbyint(static_cast<double>(done) * 100.0 / static_cast<double>(total));
    return p < 0 ? 0 : (p > 100 ? 100 : static_cast<int>(p));
}

void drawItems() {
    ProgressState& s = state();
    const int p = percent(s.item, s.items[static_cast<std::size_t>(s.index)]);
    if (p == s.bar[1]) return;
    s.bar[1] = p;
    if (s.view) {
        s.view->setBar(1, p);
        s.view->processEvents();
    }
}

void drawStages() {
    ProgressState& s = state();
    const int p = percent(s.index, s.count);
    if (p != s.bar[0]) {
        s.bar[0] = p;
        if (s.view) s.view->setBar(0, p);
    }
    s.item = 0;
    drawItems();
}

bool stageInPlan() { return state().index >= 0 && state().index < state().count; }

}  // namespace

ProgressView* setProgressView(ProgressView* view) {
    ProgressView* previous = state().view;
    state().view = view;
    return previous;
}

void Init_Show_Progress() {
    ProgressState& s = state();
    s.index = 0;
    s.count = 0;
    s.item = 0;
}

void Add_Show_Progress_Stage(int items) {
    ProgressState& s = state();
    if (items <= 0 || s.count >= kMaxStages) return;  // a plan longer than the table is cut
    s.items[static_cast<std::size_t>(s.count++)] = items;
}

void StartShow_Progress(std::string_view text) {
    ProgressState& s = state();
    if (!s.on) s.bar = {0, 0};  // a fresh window starts with both bars at 0
    s.on = true;
    if (s.view) {
        s.view->open(text);
        s.view->setBar(0, s.bar[0]);
        s.view->setBar(1, s.bar[1]);
    }
}

void Next_Show_Progress_Item() {
    if (!stageInPlan()) return;  // advancing past the plan does nothing
    ProgressState& s = state();
    ++s.item;
    if (s.item < s.items[static_cast<std::size_t>(s.index)]) drawItems();
    else Next_Show_Progress_Index();
}

void Next_Show_Progress_Index() {
    if (!stageInPlan()) return;
    ProgressState& s = state();
    ++s.index;
    if (s.index < s.count) drawStages();
    else EndShow_Progress();
}

void EndShow_Progress() {
    ProgressState& s = state();
    if (!s.on) return;
    s.on = false;
    if (s.view) s.view->close();
}

bool Show_Progress_On() { return state().on; }

int Show_Progress_Stage() { return state().index; }

}  // namespace vesparin::platform
