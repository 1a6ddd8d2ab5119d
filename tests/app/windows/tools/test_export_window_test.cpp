// The production-test export: test-export mode while the window is open, the section flags
// choosing what is marked, and the channel test rows collected only in that mode.
#include "app/windows/tools/test_export_window.h"

#include <gtest/gtest.h>

#include <fstream>

#include "model/new_data.h"
#include "app/tools/service_tools.h"
#include "model/app_options.h"
#include "radio/codec/block_marks.h"
#include "radio/codec/driver.h"
#include "scripted_notifier.h"
#include "temp_dir.h"

namespace vesparin::tools {
namespace {

// Codec state, options and the channel test rows are shared by the whole process, so the fixture
// saves the first two, and its destructor puts them back and empties the rows. Otherwise one
// test's mode would leak into the next.
class TestExport : public ::testing::Test {
protected:
    TestExport() : savedCodec_(CodecState()), savedOptions_(AppOptions()) {
        // The old state is already saved by the initialiser list, so the test can start from the
        // defaults.
        CodecState() = CodecStateData{};
        const NewDataInputs inputs = CurrentNewDataInputs();
        InitNewData(*working, *file, inputs);
        // Slots 0, 1 and 4 become channels 1, 2 and 5, at 430 + slot MHz. The gap shows whether a
        // row carries the channel's number or merely its position.
        for (int i : {0, 1, 4}) {
            SetChannelFromDefault(*working, inputs.ChannelTemplate, i + 1, 430.0 + i, 0, 0.0);
            working->Channels[i].Name.assignUtf8("CH" + std::to_string(i + 1));
        }
    }
    ~TestExport() override {
        CodecState() = savedCodec_;
        AppOptions() = savedOptions_;
        ChannelTestRows().clear();
    }
    test::ScriptedNotifier notifier;
    std::unique_ptr<DataSet> working = makeDataSet();
    std::unique_ptr<DataSet> file = makeDataSet();
    CommImage image;

private:
    CodecStateData savedCodec_;
    AppOptionsData savedOptions_;
};

TEST_F(TestExport, SectionFlagsChooseWhatIsMarkedAndWhichChannelRowsAreShown) {
    struct Case {
        const char* what;
        std::vector<int> sectionsOn;
        bool channelRows;
        bool channelsMarked;
    };
    // Section 0 is the channels; it alone decides both the rows and the channel marks. The last
    // case turns on all the others to show that none of them brings channels along.
    const Case cases[] = {
        {"start-up selection", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}, true, true},
        {"channels only", {0}, true, true},
        {"everything but channels", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The opposite of what the export must leave behind, so the check below cannot pass by
        // accident.
        AppOptions().CommObjSel = {1, 0};
        // Opening the window switches the mode and its destructor switches back, so each case
        // opens its own.
        TestExportWindow window;
        EXPECT_TRUE(CodecState().IsTestExportMode);
        EXPECT_FALSE(CodecState().IsNormalMode);
        // Everything is cleared first, so the result depends on the case's list and not on the
        // window's start-up selection.
        for (int s = 0; s < kTestSectionCount; ++s) window.setSection(s, false);
        for (int s : c.sectionsOn) window.setSection(s, true);
        EXPECT_EQ(window.sectionOn(0), c.channelsMarked);

        ASSERT_TRUE(window.exportData(*working, image)) << (notifier.texts().empty() ? "" : notifier.texts()[0]);
        EXPECT_EQ(AppOptions().CommObjSel, (std::array<int16_t, 2>{0, 1}));

        if (c.channelRows) {
            ASSERT_EQ(window.channelRows().size(), 5u);  // channels 1, 2 and 5, then the two VFO rows
            EXPECT_EQ(window.channelRows()[4].number, 4002);
            // Third row but channel 5, as slots 2 and 3 are not in use; slot 4 gives 434.0 MHz.
            EXPECT_EQ(window.channelRows()[2].number, 5);
            EXPECT_EQ(window.channelRows()[2].name, "CH5");
            EXPECT_DOUBLE_EQ(window.channelRows()[2].rxMHz, 434.0);
            EXPECT_EQ(window.channelRows()[0].displayOffset, 0);
            EXPECT_EQ(window.channelRows()[0].linkOffset, -1);
        } else {
            EXPECT_TRUE(window.channelRows().empty());
        }
        // The channel record of entry 0 is unit 0x80000; only the test-export marks carry it.
        const uint32_t channelUnit = 0x800000 / 16;
        const std::vector<uint8_t>& marks = TestExportMarks().marks;
        // The marks may be empty, so that is tested before indexing.
        EXPECT_EQ(!marks.empty() && marks[channelUnit] != 0, c.channelsMarked);
        // The export keeps its marks apart: the image used for a normal write must not get any.
        EXPECT_EQ(image.mark(channelUnit), 0);
        EXPECT_GT(window.markedUnits(), 0u);
    }
    // The last window was destroyed at the end of the loop, which restores normal mode.
    EXPECT_TRUE(CodecState().IsNormalMode);
    EXPECT_FALSE(CodecState().IsTestExportMode);
}

TEST_F(TestExport, ChannelRowsAreAddedOnlyInTestExportMode) {
    const CHData& channel = working->Channels[0];
    AddChannelTestRow(channel, 0, -1);
    EXPECT_TRUE(ChannelTestRows().empty());
    {
        // The block limits the window's life, and with it the test-export mode.
        TestExportWindow window;
        AddChannelTestRow(channel, 3, 4);
        ASSERT_EQ(ChannelTestRows().size(), 1u);
        EXPECT_EQ(ChannelTestRows()[0].displayOffset, 3);
    }
    AddChannelTestRow(channel, 0, -1);
    // One row proves two things: closing the window keeps the collected rows, and the call after
    // it added nothing.
    EXPECT_EQ(ChannelTestRows().size(), 1u);
    // Back in normal mode a write marks its transfer units again, and no rows are collected.
    ChannelTestRows().clear();
    // The rows were emptied just before, so a row found after this write could only come from it.
    ASSERT_TRUE(SetAllCommData(*working, image));
    EXPECT_TRUE(ChannelTestRows().empty());
    EXPECT_EQ(image.mark(0x800000 / 16), 1);
}

TEST(FactoryTestMarker, TheMarkerFileSwitchesFactoryTestModeOn) {
    test::TempDir dir;
    ReadFactoryTestMarker(dir.path());
    EXPECT_FALSE(FactoryTestMode());
    // The file is empty: its presence counts, not its contents.
    std::ofstream(dir / "TestData.ini") << "";
    ReadFactoryTestMarker(dir.path());
    EXPECT_TRUE(FactoryTestMode());
    // Each call decides anew, so a folder without the file turns the mode off again. This also
    // leaves it off for later tests.
    ReadFactoryTestMarker(dir.path() / "elsewhere");
    EXPECT_FALSE(FactoryTestMode());
}

}  // namespace
}  // namespace vesparin::tools
