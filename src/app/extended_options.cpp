/*
 * Moves the ExtFlags table between memory and its file, where the flags are the leading bytes, one
 * per flag. Loading always fills the whole table, and saving rewrites the file with only those
 * bytes replaced.
 */
#include "app/extended_options.h"

#include <algorithm>

#include "platform/atomic_file.h"
#include "platform/config_files.h"
#include "platform/file_read.h"

namespace vesparin {

void LoadExtendedOptions(const std::filesystem::path& file, AppOptionsData& options) {
    // Cleared first, so flags that a short or unread file does not supply are 0.
    options.ExtFlags.fill(0);
    if (auto bytes = platform::ReadWholeFile(file)) {
        const std::size_t n = std::min(bytes->size(), options.ExtFlags.size());
        std::copy_n(reinterpret_cast<const uint8_t*>(bytes->data()), n, options.ExtFlags.begin());
    }
    // Set after the file is read, so bytes 5 and 8 start as 1 whatever was stored.
    options.ExtFlags[5] = 1;
    options.ExtFlags[8] = 1;
}

void LoadExtendedOptions() { LoadExtendedOptions(platform::ExtendedOptionsFile(), AppOptions()); }

bool SaveExtendedOptions(const std::filesystem::path& file, const AppOptionsData& options) {
    // What follows the flags in the file is kept: a file there but unreadable is not replaced.
    platform::FileReadFailure why{};
    std::string bytes = platform::ReadWholeFile(file, &why).value_or(std::string());
    if (platform::ThereButNotRead(why)) return false;
    // A new or short file is padded with zero bytes to make room for the copy; a longer one keeps
    // its length.
    if (bytes.size() < options.ExtFlags.size()) bytes.resize(options.ExtFlags.size());
    std::copy(options.ExtFlags.begin(), options.ExtFlags.end(), bytes.begin());
    return platform::WriteFileAtomically(file, bytes);
}

bool SaveExtendedOptions() { return SaveExtendedOptions(platform::ExtendedOptionsFile(), AppOptions()); }

}  // namespace vesparin
