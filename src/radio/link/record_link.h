#pragma once
// The recording manager's conversation on the link (operation 1: read the recording list,
// 2: play), its play-loop dispatch, and the port openers of the recording and firmware-update
// windows. The windows themselves are reached through RecordWindow.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vesparin {

// The recording window's own texts, English (language 1) or Chinese (language 2); any other
// language gets the English ones.
enum class RecordTextId { PortFailure, CommFailed, ReadCompleted, ReadFailed };
void SetRecordLanguage(int language);
std::string RecordText(RecordTextId id);

struct RecordRawEntry {
    int32_t position = 0;
    std::array<uint8_t, 32> raw{};
};

struct RecordListData {
    // Counts above this are not taken from the radio: the list is sized by the count.
    static constexpr int32_t kMaxRecords = 65536;

    int32_t RecordCount = 0;
    std::vector<RecordRawEntry> RecordRawList;
    int32_t RecordIndex = 0;
    int16_t RecordModeByte = 0;
    std::string RecordRadioID;  // 16 bytes as the radio sent them
};
RecordListData& RecordList();

// What the conversation needs of the recording window.
class RecordWindow {
public:
    virtual ~RecordWindow() = default;
    // Builds the recording table from the raw entries; true when it is not empty.
    virtual bool MakeRecordList() = 0;
    virtual void SetListButtonCaption(std::string_view caption) = 0;
    virtual void PlayStopped() = 0;  // stop acknowledged
    virtual void PlayStarted() = 0;  // play acknowledged
    // Sends the next command of the play queue; false when nothing was left to send.
    virtual bool SendNextPlayCommand() = 0;
    virtual void ListReadCompleted() = 0;  // stop refreshing ports, redraw the recording grid
    virtual bool LastPlayCommandWasEnd() const = 0;
    virtual void ShowQuitPlayMode() = 0;
};
RecordWindow* SetRecordWindow(RecordWindow* window);

bool OpenRecordPort(const std::string& path);
// speedText is the update window's speed box, read as a number; updateMode 1 read, 2 write.
bool OpenUpdatePort(const std::string& path, std::string_view speedText, int updateMode);

void SendProgramCmdPlay();
void SendRecordModeWord();
void SendRecordCountRequest();
void SendRecordNameRequest();
void SendRecordingCmd();
// Negative position: the one after RecordIndex. False, without sending, past the last entry.
bool SendRecordInfoRequest(int32_t position);

bool IsRecordModeReply(std::span<const uint8_t> reply);
bool IsRecordCountReply(std::span<const uint8_t> reply);
bool IsRecordNameReply(std::span<const uint8_t> reply);
bool IsRecordInfoReply(std::span<const uint8_t> reply);
void StoreRecordInfoReply(std::span<const uint8_t> reply);
// The flag of the last command when it was a play-or-stop frame (0 stop, 1 play), else -1.
int GetPlayReply();

void RecordListStep();
void FinishRecordSession(bool ok);

// Used by the play loop of the pump.
void DispatchPlayReply(std::span<const uint8_t> reply);
void PlayNoReplyRule();

}  // namespace vesparin
