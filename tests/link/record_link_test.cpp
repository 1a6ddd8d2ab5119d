// The recording list conversation against the simulated radio.
#include "radio/link/record_link.h"

#include <gtest/gtest.h>

#include "link_fixture.h"

namespace vesparin::test {
namespace {

// Stands in for the recording window and counts the calls the tests check. It registers itself on
// construction and puts the previous window back on destruction, so nested instances must end in
// reverse order.
class FakeRecordWindow final : public RecordWindow {
public:
    FakeRecordWindow() : previous_(SetRecordWindow(this)) {}
    ~FakeRecordWindow() override { SetRecordWindow(previous_); }
    // Counted even when the list is empty, so a test can tell that no build was attempted.
    bool MakeRecordList() override {
        ++tablesBuilt;
        return !RecordList().RecordRawList.empty();
    }
    void SetListButtonCaption(std::string_view c) override { caption = c; }
    void PlayStopped() override {}
    void PlayStarted() override {}
    bool SendNextPlayCommand() override { return false; }
    void ListReadCompleted() override { ++completed; }
    bool LastPlayCommandWasEnd() const override { return false; }
    void ShowQuitPlayMode() override {}

    int tablesBuilt = 0;
    int completed = 0;
    std::string caption;

private:
    RecordWindow* previous_;
};

class RecordLink : public LinkTest {
protected:
    // Needs a started radio, whose device path it opens. The list and both link fields are set
    // before the port opens. The conversation has ended when this returns, so callers check
    // results at once. A failed open leaves only this helper, not the calling test.
    void readList() {
        RecordList() = RecordListData{};
        Link().CommOperation = 1;
        Link().CommPlayMode = true;
        ASSERT_TRUE(OpenRecordPort(radio->devicePath()));
        SendProgramCmdPlay();
    }
    FakeRecordWindow window;
};

TEST_F(RecordLink, ReadsTheListAndEntersPlayMode) {
    sim::RadioSimOptions options;
    options.recordMode = 1;
    options.recordings.resize(2);
    options.recordings[0].fill(0x11);
    options.recordings[1].fill(0x22);
    startRadio(options);
    readList();
    // One info command goes out per recording, numbered from 0, between the name and the final
    // recording command.
    const std::vector<std::vector<uint8_t>> expected = {MakeProgramFrame(),     MakeRecordModeFrame(),
                                                        MakeRecordCountFrame(), MakeRecordNameFrame(),
                                                        MakeRecordInfoFrame(0), MakeRecordInfoFrame(1),
                                                        MakeRecordingFrame()};
    EXPECT_EQ(radio->commands(), expected);
    // Stops the test here on a wrong count, since the next lines index entry 1.
    ASSERT_EQ(RecordList().RecordCount, 2);
    EXPECT_EQ(RecordList().RecordRawList[1].position, 1);
    EXPECT_EQ(RecordList().RecordRawList[1].raw, options.recordings[1]);
    EXPECT_EQ(RecordList().RecordRadioID, options.radioId);
    EXPECT_EQ(window.caption, "Quit Play Mode");
    EXPECT_EQ(window.completed, 1);
    EXPECT_EQ(notifier.texts(), std::vector<std::string>{"Read Completed."});
    EXPECT_EQ(CommPortHandle(), 0);
    EXPECT_FALSE(Link().CommPlayMode);
}

// With the default options the radio reports no recordings, so the conversation ends after three
// commands, without building a table, and still counts as completed.
TEST_F(RecordLink, NoRecordingsEndsAtTheCount) {
    startRadio();
    readList();
    const std::vector<std::vector<uint8_t>> expected = {MakeProgramFrame(), MakeRecordModeFrame(),
                                                        MakeRecordCountFrame()};
    EXPECT_EQ(radio->commands(), expected);
    EXPECT_EQ(window.tablesBuilt, 0);
    EXPECT_EQ(notifier.texts(), std::vector<std::string>{"Read Completed."});
}

TEST_F(RecordLink, SilenceEndsTheConversation) {
    struct Case {
        size_t silentFrom;
        std::string message;
    };
    // The message depends on where the silence starts: at the first command the read failed, after
    // an answered one the communication did.
    for (const Case& c : {Case{0, "Read Failed."}, Case{1, "Communication failed!"}}) {
        SCOPED_TRACE(c.silentFrom);
        sim::RadioSimOptions options;
        options.faults = {sim::Fault{sim::FaultKind::Silence, c.silentFrom}};
        startRadio(options);
        // The notifier outlives each round, so the previous round's message has to go first.
        notifier.clear();
        readList();
        // For silence from command 1, that is one answered command plus three sends, 4 in all.
        EXPECT_EQ(radio->commandCount(), c.silentFrom + 3);  // the silent command went out three times
        EXPECT_EQ(notifier.texts(), std::vector<std::string>{c.message});
        EXPECT_EQ(CommPortHandle(), 0);
        radio->stop();
    }
}

TEST_F(RecordLink, CountAndEntryRepliesAreChecked) {
    struct Case {
        std::vector<uint8_t> reply;
        bool accepted;
    };
    // The count is four bytes, highest first, between 'X' and the closing 06. The last case is one
    // byte short.
    const Case counts[] = {
        {{'X', 0, 0, 0, 3, 0x06}, true},
        {{'X', 0x80, 0, 0, 0, 0x06}, false},  // highest byte 0x80 or more
        {{'X', 0x01, 0, 0, 0, 0x06}, false},  // more than the list can be sized for
        {{'X', 0, 0, 0, 3, 0x07}, false},
        {{'X', 0, 0, 3, 0x06}, false},
    };
    for (const Case& c : counts) EXPECT_EQ(IsRecordCountReply(c.reply), c.accepted);
    // The check also sizes the list: the accepted reply made 3 entries, and the refused ones after
    // it left them alone. The entry checks below rely on this size.
    ASSERT_EQ(RecordList().RecordRawList.size(), 3u);

    // An entry reply must carry the position now asked for: 'V', four position bytes, 32 data
    // bytes and 06.
    RecordList().RecordIndex = 1;
    std::vector<uint8_t> entry{'V', 0, 0, 0, 1};
    entry.insert(entry.end(), 32, 0x5A);
    entry.push_back(0x06);
    EXPECT_TRUE(IsRecordInfoReply(entry));
    entry[4] = 2;  // not the position asked for
    EXPECT_FALSE(IsRecordInfoReply(entry));
    // Index and reply agree on 7 here, so only the list's size of 3 can refuse it.
    RecordList().RecordIndex = 7;
    entry[4] = 7;  // past the list
    EXPECT_FALSE(IsRecordInfoReply(entry));
}

}  // namespace
}  // namespace vesparin::test
