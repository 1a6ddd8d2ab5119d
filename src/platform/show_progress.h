#pragma once
// The two-level progress of long work done on the user-interface thread: stages of a known
// number of items; an upper bar for stages, a lower bar for items of the current stage.
// The logic lives here; the window is a ProgressView that the user interface installs.
#include <string_view>

namespace vesparin::platform {

class ProgressView {
public:
    virtual ~ProgressView() = default;
    virtual void open(std::string_view text) = 0;        // show (or retitle) the window
    virtual void setBar(int level, int percent) = 0;     // level 0 stages, 1 items
    virtual void processEvents() = 0;                    // let the window repaint once
    virtual void close() = 0;
};

// Installs the view (nullptr: none, the calls only keep count); returns the previous one.
ProgressView* setProgressView(ProgressView* view);

void Init_Show_Progress();
void Add_Show_Progress_Stage(int items);
void StartShow_Progress(std::string_view text);
void Next_Show_Progress_Item();
void Next_Show_Progress_Index();
void EndShow_Progress();
bool Show_Progress_On();
// The current stage index (the import readers advance it only when a file did not).
int Show_Progress_Stage();

}  // namespace vesparin::platform
