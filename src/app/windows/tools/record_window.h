#pragma once
// Rules of the recording manager (FrmRecord): reads the list of recordings from the radio,
// which then stays in play mode, and queues the play, stop and end commands. The layout of
// the radio's 32 bytes per recording is not known, so the table shows them as they came.
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "radio/link/record_link.h"

namespace vesparin::tools {

struct RecordingRow {
    int32_t position = 0;
    std::string rawText;       // the 32 bytes in hexadecimal
    int32_t durationSeconds = 0;  // not carried by any known field: 0
};

class RecordManager final : public RecordWindow {
public:
    RecordManager();  // takes over the link's recording window; the log is switched off
    ~RecordManager() override;
    RecordManager(const RecordManager&) = delete;
    RecordManager& operator=(const RecordManager&) = delete;

    // The list button: reads the list (not in play mode) or leaves play mode.
    void listButton(const std::string& portPath);
    // Play or stop the recording in row `row` of the table.
    void play(const std::string& portPath, size_t row, bool start);

    const std::vector<RecordingRow>& rows() const { return rows_; }
    bool inPlayMode() const { return playMode_; }
    bool playing() const { return playing_; }
    const std::string& listCaption() const { return caption_; }
    bool logButtonOn() const { return logOn_; }

    // RecordWindow.
    bool MakeRecordList() override;
    void SetListButtonCaption(std::string_view caption) override { caption_ = caption; }
    void PlayStopped() override { playing_ = false; }
    void PlayStarted() override { playing_ = true; }
    bool SendNextPlayCommand() override;  // Digi_Send_Comm_Str
    void ListReadCompleted() override {}
    bool LastPlayCommandWasEnd() const override { return lastWasEnd_; }
    void ShowQuitPlayMode() override;

private:
    void runPlayQueue(const std::string& portPath);

    RecordWindow* previous_;
    std::vector<RecordingRow> rows_;
    std::deque<std::vector<uint8_t>> queue_;
    std::string caption_ = "Get File List";
    bool playMode_ = false;
    bool playing_ = false;
    bool lastWasEnd_ = false;
    bool logOn_ = false;
};

}  // namespace vesparin::tools
