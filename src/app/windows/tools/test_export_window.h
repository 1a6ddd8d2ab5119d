#pragma once
// Rules of the production-test export window (Frm_AutoTest). While it is open the codec is in
// test-export mode: the encoders mark what they write in the test-export marks, and only for
// the sections whose flag is on. The export encodes the working copy (other data only) into
// the image and shows the marked units and the channel test rows; the data set is not
// changed, and the normal mode comes back when the window closes.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/channel_record.h"
#include "model/dataset.h"
#include "radio/codec/codec_state.h"
#include "radio/codec/comm_data.h"

namespace vesparin::tools {

// One channel the channel encoder wrote during the export.
struct ChannelTestRow {
    int number = 0;  // the channel's 1-based number
    std::string name;
    double rxMHz = 0;
    int displayOffset = 0;
    int linkOffset = 0;
};

// Adds the channel's row to the export's table; nothing outside test-export mode.
void AddChannelTestRow(const CHData& channel, int displayOffset, int linkOffset);
std::vector<ChannelTestRow>& ChannelTestRows();

class TestExportWindow {
public:
    TestExportWindow();   // switches the codec into test-export mode
    ~TestExportWindow();  // and back to normal mode
    TestExportWindow(const TestExportWindow&) = delete;
    TestExportWindow& operator=(const TestExportWindow&) = delete;

    // The section check boxes act on the program's TestSectionFlags at once.
    bool sectionOn(int section) const;
    void setSection(int section, bool on);

    // Encodes the data; false when an encoder failed (it has said why).
    bool exportData(const DataSet& data, CommImage& image);
    uint32_t markedUnits() const;
    const std::vector<ChannelTestRow>& channelRows() const { return ChannelTestRows(); }

private:
    bool savedNormal_;
    bool savedTest_;
};

}  // namespace vesparin::tools
