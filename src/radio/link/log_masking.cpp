#include "radio/link/log_masking.h"

#include "radio/link/link_frames.h"

namespace vesparin {
namespace {

constexpr SecretArea kSecretAreas[] = {
    {0x02FA0028, 4},     // programming password (information block)
    {0x02500620, 8},     // power-on password
    {0x024C1700, 64},    // encryption codes
    {0x024C1800, 1280},  // encryption codes, second table
    {0x024C4000, 16384}, // encryption keys
};

void maskUnitAt(std::span<const uint8_t> bytes, size_t start, std::vector<bool>& mask) {
    if (bytes.size() <= start + kUnitDataOffset || bytes[start] != 'W') return;
    const uint32_t address = GetBE32(bytes, start + 1);
    bool any = false;
    for (size_t k = 0; k < kUnitBytes; ++k) {
        const size_t pos = start + kUnitDataOffset + k;
        if (pos >= bytes.size()) break;
        if (IsSecretAddress(address + static_cast<uint32_t>(k))) {
            mask[pos] = true;
            any = true;
        }
    }
    const size_t sumPos = start + kUnitDataOffset + kUnitBytes;
    if (any && sumPos < bytes.size()) mask[sumPos] = true;
}

}  // namespace

std::span<const SecretArea> SecretAreas() { return kSecretAreas; }

bool IsSecretAddress(uint32_t address) {
    for (const SecretArea& a : kSecretAreas)
        if (address >= a.address && address - a.address < a.length) return true;
    return false;
}

std::vector<bool> SecretBytesOf(std::span<const uint8_t> bytes, size_t replyOffset) {
    std::vector<bool> mask(bytes.size(), false);
    maskUnitAt(bytes, 0, mask);
    if (replyOffset != 0) maskUnitAt(bytes, replyOffset, mask);
    return mask;
}

}  // namespace vesparin
