#include "radio/link/link_frames.h"

namespace vesparin {

uint8_t Sum8(std::span<const uint8_t> bytes, size_t from, size_t to) {
    if (to == 0) {
        if (bytes.size() < 3) return 0;
        to = bytes.size() - 3;  // the last index minus 2
    }
    unsigned sum = 0;
    for (size_t i = from; i <= to && i < bytes.size(); ++i) sum += bytes[i];
    return static_cast<uint8_t>(sum);
}

bool CheckSum8(std::span<const uint8_t> bytes, size_t from, size_t to, size_t at) {
    if (at == 0) {
        if (bytes.size() < 2) return false;
        at = bytes.size() - 2;
    }
    if (at >= bytes.size()) return false;
    return Sum8(bytes, from, to) == bytes[at];
}

uint32_t GetBE32(std::span<const uint8_t> bytes, size_t at) {
    if (at + 4 > bytes.size()) return 0;
    return (uint32_t{bytes[at]} << 24) | (uint32_t{bytes[at + 1]} << 16) | (uint32_t{bytes[at + 2]} << 8) |
           bytes[at + 3];
}

void PutBE32(std::vector<uint8_t>& out, uint32_t value) {
    out.push_back(static_cast<uint8_t>(value >> 24));
    out.push_back(static_cast<uint8_t>(value >> 16));
    out.push_back(static_cast<uint8_t>(value >> 8));
    out.push_back(static_cast<uint8_t>(value));
}

std::vector<uint8_t> FrameOfText(std::string_view letters) { return {letters.begin(), letters.end()}; }

std::vector<uint8_t> MakeProgramFrame() { return FrameOfText("PROGRAM"); }
std::vector<uint8_t> MakeIdentifyFrame() { return {0x02}; }
std::vector<uint8_t> MakeEndFrame() { return FrameOfText("END"); }

std::vector<uint8_t> MakeReadUnitFrame(uint32_t address) {
    std::vector<uint8_t> f{'R'};
    PutBE32(f, address);
    f.push_back(kUnitBytes);
    return f;
}

std::vector<uint8_t> MakeWriteUnitFrame(uint32_t address, std::span<const uint8_t, kUnitBytes> data) {
    std::vector<uint8_t> f{'W'};
    PutBE32(f, address);
    f.push_back(kUnitBytes);
    f.insert(f.end(), data.begin(), data.end());
    f.push_back(0);
    f.push_back(kAck);
    f[22] = Sum8(f, 1, 21);
    return f;
}

std::optional<UnitFrame> ParseUnitFrame(std::span<const uint8_t> bytes, size_t offset) {
    if (offset > bytes.size() || bytes.size() - offset != kUnitFrameLength) return std::nullopt;
    std::span<const uint8_t> f = bytes.subspan(offset);
    if (f[0] != 'W' || f[5] != kUnitBytes || f[23] != kAck || !CheckSum8(f, 1, 21, 22)) return std::nullopt;
    return UnitFrame{GetBE32(f, 1), f[5], f.subspan(kUnitDataOffset, kUnitBytes)};
}

std::vector<uint8_t> MakeRecordModeFrame() { return FrameOfText("kindrecord"); }
std::vector<uint8_t> MakeRecordCountFrame() { return {'X', 0, 0, 0, 0, kAck}; }
std::vector<uint8_t> MakeRecordNameFrame() { return {'h', kAck}; }
std::vector<uint8_t> MakeRecordingFrame() { return FrameOfText("recording"); }

std::vector<uint8_t> MakeRecordInfoFrame(uint32_t position) {
    std::vector<uint8_t> f{'V'};
    PutBE32(f, position);
    f.push_back(kAck);
    return f;
}

std::vector<uint8_t> MakePlayFrame(uint32_t position, bool play) {
    std::vector<uint8_t> f{'Z'};
    PutBE32(f, position);
    f.push_back(play ? 1 : 0);
    f.push_back(Sum8(f, 0, 5));
    f.push_back(kAck);
    return f;
}

}  // namespace vesparin
