#pragma once
// The temporary file a save writes before it is renamed over its target, and the ones saves
// killed half-way left behind. A name of the form ".<target's name>.XXXXXX" (six letters or
// digits) in the target's folder is a temporary file of that target; its writer holds a lock
// on it for as long as the file is open, so that only files nobody writes are removed.
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace vesparin::platform {

struct TemporaryFile {
    int fd = -1;       // -1: none could be made
    std::string name;  // its path; empty while it has no name
    mode_t mode = 0;   // the permissions it was made with, as this file system keeps them
};

// A new temporary file for target, open for reading and writing with mode 0600 and locked:
// without a name where the file system allows (nothing is left if the writer dies), else with
// a temporary name.
TemporaryFile OpenTemporaryFile(const std::filesystem::path& target);

// Links an unnamed temporary file in under a fresh temporary name of target; false when the
// system refuses. A named one is left as it is.
bool NameTemporaryFile(TemporaryFile& file, const std::filesystem::path& target);

// Removes target's temporary files that no writer holds, left by saves that were killed:
// those with the permissions a temporary file is made with here (freshMode), so that a file
// the user gave such a name is kept wherever the file system keeps permissions.
void RemoveLeftTemporaryFiles(const std::filesystem::path& target, mode_t freshMode);

bool IsTemporaryNameOf(std::string_view fileName, std::string_view targetName);

}  // namespace vesparin::platform
