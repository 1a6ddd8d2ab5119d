/*
 * Holds the codec in test-export mode for the life of one window object and gathers a row for each
 * channel reported during an encode. The constructor installs the hook, exportData empties the
 * shared static table and runs the encoders, and the hook fills the table again.
 */
#include "app/windows/tools/test_export_window.h"

#include <exception>

#include "model/app_options.h"
#include "radio/codec/block_marks.h"
#include "radio/codec/driver.h"
#include "radio/codec/lists/list_codecs.h"

namespace vesparin::tools {

std::vector<ChannelTestRow>& ChannelTestRows() {
    static std::vector<ChannelTestRow> rows;
    return rows;
}

void AddChannelTestRow(const CHData& channel, int displayOffset, int linkOffset) {
    if (!CodecState().IsTestExportMode) return;
    ChannelTestRows().push_back(ChannelTestRow{channel.ID, channel.Name.utf8(), channel.RX_Fre, displayOffset, linkOffset});
}

// Both flags are read in the initialiser list, before the body overwrites them, so the destructor
// can put back the values found here.
TestExportWindow::TestExportWindow()
    : savedNormal_(CodecState().IsNormalMode), savedTest_(CodecState().IsTestExportMode) {
    CodecState().IsTestExportMode = true;
    CodecState().IsNormalMode = false;
    SetChannelTestRowHook(AddChannelTestRow);
}

TestExportWindow::~TestExportWindow() {
    SetChannelTestRowHook(nullptr);
    CodecState().IsNormalMode = savedNormal_;
    CodecState().IsTestExportMode = savedTest_;
}

bool TestExportWindow::sectionOn(int section) const {
    // The range test stands first, so an index outside 0 to kTestSectionCount - 1 gives false
    // without reading the array.
    return section >= 0 && section < kTestSectionCount && CodecState().TestSectionFlags[section] > 0;
}

void TestExportWindow::setSection(int section, bool on) {
    // A section out of range is ignored.
    if (section >= 0 && section < kTestSectionCount) CodecState().TestSectionFlags[section] = on ? 1 : 0;
}

bool TestExportWindow::exportData(const DataSet& data, CommImage& image) {
    AppOptions().CommObjSel = {0, 1};
    ChannelTestRows().clear();
    ClearCommData(image);  // clears the test-export marks too in this mode
    try {
        return SetAllCommData(data, image);
    } catch (const std::exception&) {
        return false;  // an encoder without a guard of its own: nothing more to show
    }
}

uint32_t TestExportWindow::markedUnits() const { return TestExportMarks().count; }

}  // namespace vesparin::tools
