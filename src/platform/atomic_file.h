#pragma once
// Whole-file reads and crash-safe writes: a write goes to a temporary file in the target's
// folder, is flushed, and is renamed over the target, so the old file stays whole on failure.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace vesparin::platform {

// The file's bytes; nullopt when it does not exist or cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

// Replaces (or creates) the file; false, with the old file untouched, on any failure.
bool WriteFileAtomically(const std::filesystem::path& path, std::span<const uint8_t> bytes);
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

}  // namespace vesparin::platform
