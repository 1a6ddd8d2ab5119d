#pragma once
// The frames of the link: checksums, the command frames of programming sessions and of the
// recording list, and the unit layout ('W', address, length, 16 data bytes, sum, 0x06)
// shared by block reads and block writes. Multi-byte numbers are most significant first.
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace vesparin {

constexpr uint8_t kAck = 0x06;
constexpr uint32_t kUnitBytes = 16;
constexpr size_t kUnitFrameLength = 24;  // 'W', address (4), 0x10, 16 data, sum, 0x06
constexpr size_t kUnitDataOffset = 6;

// Sum of bytes from..to modulo 256; to = 0 means the last index minus 2. Positions outside
// the bytes count as nothing.
uint8_t Sum8(std::span<const uint8_t> bytes, size_t from, size_t to = 0);
// Sum8(bytes, from, to) equals the byte at `at`; at = 0 means the last index minus 1.
bool CheckSum8(std::span<const uint8_t> bytes, size_t from, size_t to = 0, size_t at = 0);

uint32_t GetBE32(std::span<const uint8_t> bytes, size_t at);
void PutBE32(std::vector<uint8_t>& out, uint32_t value);

std::vector<uint8_t> FrameOfText(std::string_view letters);

// Programming session.
std::vector<uint8_t> MakeProgramFrame();   // "PROGRAM", reply 3
std::vector<uint8_t> MakeIdentifyFrame();  // 0x02, reply 16
std::vector<uint8_t> MakeReadUnitFrame(uint32_t address);  // 'R', address, 0x10; reply 24
std::vector<uint8_t> MakeWriteUnitFrame(uint32_t address, std::span<const uint8_t, kUnitBytes> data);  // reply 1
std::vector<uint8_t> MakeEndFrame();       // "END", reply 1

constexpr uint16_t kProgramReplyLength = 3;
constexpr uint16_t kIdentifyReplyLength = 16;
constexpr uint16_t kReadUnitReplyLength = 24;
constexpr uint16_t kWriteUnitReplyLength = 1;
constexpr uint16_t kEndReplyLength = 1;

// A unit frame found at `offset` of bytes: exactly 24 bytes from there on, lead 'W', length
// byte 0x10, its sum over address, length and data, and the closing 0x06.
struct UnitFrame {
    uint32_t address = 0;
    uint8_t length = 0;
    std::span<const uint8_t> data;  // the 16 data bytes, inside the bytes given
};
std::optional<UnitFrame> ParseUnitFrame(std::span<const uint8_t> bytes, size_t offset);

// Recording list and play.
std::vector<uint8_t> MakeRecordModeFrame();   // "kindrecord", reply 3
std::vector<uint8_t> MakeRecordCountFrame();  // 'X', 0, 0, 0, 0, 0x06; reply 6
std::vector<uint8_t> MakeRecordNameFrame();   // 'h', 0x06; reply 18
std::vector<uint8_t> MakeRecordInfoFrame(uint32_t position);  // 'V', position, 0x06; reply 38
std::vector<uint8_t> MakeRecordingFrame();    // "recording", reply 3
std::vector<uint8_t> MakePlayFrame(uint32_t position, bool play);  // 'Z' ... sum of 0..5, 0x06; reply 1

constexpr uint16_t kRecordModeReplyLength = 3;
constexpr uint16_t kRecordCountReplyLength = 6;
constexpr uint16_t kRecordNameReplyLength = 18;
constexpr uint16_t kRecordInfoReplyLength = 38;
constexpr uint16_t kRecordingReplyLength = 3;
constexpr uint16_t kPlayReplyLength = 1;
constexpr size_t kRecordEntryBytes = 32;

}  // namespace vesparin
