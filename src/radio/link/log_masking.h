#pragma once
// Which bytes of a logged frame are secrets: the programming password in the information
// block, the power-on password and the encryption codes and keys. Such bytes (and the sum
// that would give them away) are written to the communication log as "**".
#include <cstdint>
#include <span>
#include <vector>

namespace vesparin {

struct SecretArea {
    uint32_t address;
    uint32_t length;
};

std::span<const SecretArea> SecretAreas();
bool IsSecretAddress(uint32_t address);

// One flag per byte: true = mask. A unit frame ('W', address, length, data, sum, ...) is
// looked for at position 0 and at replyOffset (the reply after an echo); its data bytes at
// secret addresses are masked, and its sum when any was.
std::vector<bool> SecretBytesOf(std::span<const uint8_t> bytes, size_t replyOffset);

}  // namespace vesparin
