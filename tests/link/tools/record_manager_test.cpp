// The recording manager's rules over the recording conversation: the list read fills the
// table and leaves the radio in play mode; play and stop are sent and answered; the list
// button then leaves play mode.
#include "app/windows/tools/record_window.h"

#include <gtest/gtest.h>

#include "../link_fixture.h"

namespace vesparin::test {
namespace {

// Runs the recording manager against a simulated radio and judges it by three things: the
// manager's own state, the frames the radio received and the texts the notifier collected. Each
// test starts the radio with chosen options and then passes its device path to the manager's
// buttons. The recording list is shared state outside the fixture, so it is reset before each
// test. The list button has to come first, because play is accepted only in play mode.
class RecordManagerLink : public LinkTest {
protected:
    void SetUp() override {
        LinkTest::SetUp();
        RecordList() = RecordListData{};
    }
    sim::RadioSimOptions withRecordings(size_t n) {
        sim::RadioSimOptions options;
        options.recordings.resize(n);
        // Each recording gets its own byte value, so a mixed-up row shows: recording 1 is all 0xA1
        // and must appear as "A1" 32 times.
        for (size_t i = 0; i < n; ++i) options.recordings[i].fill(static_cast<uint8_t>(0xA0 + i));
        return options;
    }
    tools::RecordManager manager;
};

TEST_F(RecordManagerLink, ListsPlaysStopsAndLeavesPlayMode) {
    startRadio(withRecordings(2));
    manager.listButton(radio->devicePath());
    ASSERT_EQ(manager.rows().size(), 2u);
    EXPECT_EQ(manager.rows()[1].position, 1);
    std::string expectedRaw;
    for (int i = 0; i < 32; ++i) expectedRaw += "A1";
    EXPECT_EQ(manager.rows()[1].rawText, expectedRaw);
    EXPECT_TRUE(manager.inPlayMode());
    EXPECT_EQ(manager.listCaption(), "Quit Play Mode");
    EXPECT_EQ(notifier.texts(), std::vector<std::string>{"Read Completed."});

    struct Step {
        bool start;
        bool playingAfter;
    };
    // The order matters: the stop step ends the playing that the start step began.
    for (const Step& s : {Step{true, true}, Step{false, false}}) {
        SCOPED_TRACE(s.start);
        // Counting before the call proves that one play or stop sends exactly one command.
        const size_t before = radio->commandCount();
        manager.play(radio->devicePath(), 1, s.start);
        ASSERT_EQ(radio->commandCount(), before + 1);
        EXPECT_EQ(radio->commands().back(), MakePlayFrame(1, s.start));
        EXPECT_EQ(manager.playing(), s.playingAfter);
        // Port and operation must be back to zero after each exchange, not just at the end.
        EXPECT_EQ(CommPortHandle(), 0);
        EXPECT_EQ(Link().CommOperation, 0);
    }

    manager.listButton(radio->devicePath());
    EXPECT_EQ(radio->commands().back(), MakeEndFrame());
    EXPECT_FALSE(manager.inPlayMode());
    EXPECT_EQ(manager.listCaption(), "Get File List");
}

TEST_F(RecordManagerLink, PlayRefusedOrOutOfPlayModeSendsNothingFurther) {
    sim::RadioSimOptions options = withRecordings(1);
    options.busyPlaying = true;
    startRadio(options);
    manager.play(radio->devicePath(), 0, true);  // no list read yet: not in play mode
    EXPECT_EQ(radio->commandCount(), 0u);

    manager.listButton(radio->devicePath());
    // Drops the text of the list read, so that the comparison below sees only the refusal.
    notifier.clear();
    manager.play(radio->devicePath(), 0, true);
    EXPECT_EQ(radio->commands().back(), MakePlayFrame(0, true));
    EXPECT_EQ(notifier.texts(), std::vector<std::string>{"Is Playing!"});
    EXPECT_FALSE(manager.playing());
    EXPECT_EQ(CommPortHandle(), 0);
    const size_t sent = radio->commandCount();
    // The single recording is row 0, so row 5 must be turned down before anything is sent.
    manager.play(radio->devicePath(), 5, true);  // no such row
    EXPECT_EQ(radio->commandCount(), sent);
}

TEST_F(RecordManagerLink, EmptyRadioStaysOutOfPlayMode) {
    startRadio();
    manager.listButton(radio->devicePath());
    EXPECT_TRUE(manager.rows().empty());
    EXPECT_FALSE(manager.inPlayMode());
    EXPECT_EQ(notifier.texts(), std::vector<std::string>{"Read Completed."});
}

}  // namespace
}  // namespace vesparin::test
