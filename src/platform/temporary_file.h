#pragma once
// The temporary file a save writes before it is renamed over its target, and the ones saves
// killed half-way left behind. Its name, ".<target's name>.XXXXXX.vesparin-save" (six letters
// or digits) in the target's folder, is of this program's own form, not the one every tool
// makes temporary files with: the cleanup touches no file without it, whatever its mode. The
// writer holds a lock on the file for as long as it is open, so that only files nobody
// writes are removed.
#include <filesystem>
#include <string>
#include <string_view>

namespace vesparin::platform {

struct TemporaryFile {
    int fd = -1;       // -1: none could be made
    std::string name;  // its path; empty while it has no name
};

// A new temporary file for target, open for reading and writing with mode 0600 and locked:
// without a name where the file system allows (nothing is left if the writer dies), else with
// a temporary name.
TemporaryFile OpenTemporaryFile(const std::filesystem::path& target);

// Gives an unnamed temporary file a fresh temporary name of target: linked in where the
// system allows, else copied into a named temporary file and flushed, which then takes its
// place in file (the unnamed one is closed). False, with file as it was, when neither works.
// A named one is left as it is.
bool NameTemporaryFile(TemporaryFile& file, const std::filesystem::path& target);

// Removes target's temporary files left by saves that were killed: only files of the
// temporary name form, plain files of this user with one link, on which nobody holds a lock.
void RemoveLeftTemporaryFiles(const std::filesystem::path& target);

bool IsTemporaryNameOf(std::string_view fileName, std::string_view targetName);

}  // namespace vesparin::platform
