/*
 * Drives the two progress bars through a view that logs each call. A run starts with
 * Init_Show_Progress, adds its stages, opens the window with StartShow_Progress and then reports
 * items until the plan is used up, which closes it. Bar 0 follows the finished stages and bar 1
 * the items of the current stage. Plan and window state are shared by the whole process, so each
 * test begins with Init_Show_Progress.
 */
#include "platform/show_progress.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vesparin::platform {
namespace {

// Records what the window was asked to do, one entry a call.
class RecordingView final : public ProgressView {
public:
    RecordingView() : previous_(setProgressView(this)) {}
    ~RecordingView() override {
        // Done while this view is still installed, so a window the test left open is closed here
        // and does not carry over into the next test.
        EndShow_Progress();
        setProgressView(previous_);
    }
    void open(std::string_view text) override { log.push_back("open " + std::string(text)); }
    void setBar(int level, int percent) override {
        log.push_back("bar" + std::to_string(level) + "=" + std::to_string(percent));
    }
    void processEvents() override { ++eventPasses; }
    void close() override { log.push_back("close"); }
    std::vector<std::string> log;
    int eventPasses = 0;

private:
    // Declared last because its initializer installs this view; log and eventPasses already exist
    // by then.
    ProgressView* previous_;
};

TEST(ShowProgress, TwoStagesOfThreeAndTwoItems) {
    RecordingView view;
    Init_Show_Progress();
    Add_Show_Progress_Stage(3);
    Add_Show_Progress_Stage(0);  // no stage
    Add_Show_Progress_Stage(-4);
    Add_Show_Progress_Stage(2);
    StartShow_Progress("Importing");
    EXPECT_TRUE(Show_Progress_On());
    view.log.clear();
    for (int i = 0; i < 5; ++i) Next_Show_Progress_Item();
    // Items 1 and 2 of 3 give 33 and 67. The third ends the stage, so bar 0 goes to 1 of 2 and bar
    // 1 restarts; with the two rejected stages counted, bar 0 would show 25. The last item closes
    // the window without moving a bar.
    EXPECT_EQ(view.log, (std::vector<std::string>{"bar1=33", "bar1=67", "bar0=50", "bar1=0", "bar1=50", "close"}));
    EXPECT_FALSE(Show_Progress_On());
    Next_Show_Progress_Item();  // past the plan: nothing
    EXPECT_EQ(view.log.back(), "close");
}

TEST(ShowProgress, BarMovesOnlyWhenTheRoundedPercentChanges) {
    RecordingView view;
    Init_Show_Progress();
    Add_Show_Progress_Stage(200);
    StartShow_Progress("Filling");
    view.log.clear();
    Next_Show_Progress_Item();  // 0.5 -> 0: no change
    Next_Show_Progress_Item();  // 1
    Next_Show_Progress_Item();  // 1.5 -> 2
    EXPECT_EQ(view.log, (std::vector<std::string>{"bar1=1", "bar1=2"}));
    // One pass for each bar move, none for the unchanged item.
    EXPECT_EQ(view.eventPasses, 2);
    for (int i = 3; i < 199; ++i) Next_Show_Progress_Item();
    EXPECT_LE(view.eventPasses, 100);
    EXPECT_TRUE(Show_Progress_On());  // never shows 100: the last item closes the window
    Next_Show_Progress_Item();
    EXPECT_FALSE(Show_Progress_On());
}

TEST(ShowProgress, EarlyStageEndAndEarlyClose) {
    RecordingView view;
    Init_Show_Progress();
    Add_Show_Progress_Stage(10);
    Add_Show_Progress_Stage(10);
    StartShow_Progress("Importing");
    Next_Show_Progress_Item();
    // Drops the other nine items, so the next one counts as 1 of 10 in the second stage.
    Next_Show_Progress_Index();  // the first file ended early
    EXPECT_EQ(view.log.back(), "bar1=0");
    Next_Show_Progress_Item();
    EXPECT_EQ(view.log.back(), "bar1=10");
    EndShow_Progress();
    EXPECT_EQ(view.log.back(), "close");
    view.log.clear();
    EndShow_Progress();  // not shown: nothing
    EXPECT_TRUE(view.log.empty());
}

TEST(ShowProgress, PlanLongerThanTheTableAndNoPlanAreSafe) {
    RecordingView view;
    Init_Show_Progress();
    for (int i = 0; i < 150; ++i) Add_Show_Progress_Stage(1);
    StartShow_Progress("x");
    // The window must be closed by now, so at most 101 of the 150 one-item stages were kept; items
    // past the end do nothing.
    for (int i = 0; i < 101; ++i) Next_Show_Progress_Item();
    EXPECT_FALSE(Show_Progress_On());

    Init_Show_Progress();
    StartShow_Progress("y");
    Next_Show_Progress_Item();
    Next_Show_Progress_Index();
    EXPECT_TRUE(Show_Progress_On());  // nothing planned: stays until closed
    EndShow_Progress();
}

TEST(ShowProgress, RestartWhileShownKeepsTheBarsAndReplacesTheText) {
    RecordingView view;
    Init_Show_Progress();
    Add_Show_Progress_Stage(4);
    StartShow_Progress("first");
    Next_Show_Progress_Item();
    view.log.clear();
    StartShow_Progress("second");
    // One of four items was done, hence 25. A second start shows the current bars again without
    // closing the window first.
    EXPECT_EQ(view.log, (std::vector<std::string>{"open second", "bar0=0", "bar1=25"}));
}

}  // namespace
}  // namespace vesparin::platform
