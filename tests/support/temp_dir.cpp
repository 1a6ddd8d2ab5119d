/*
 * Creates a uniquely named folder per object and deletes it with the object.
 */
#include "temp_dir.h"

#include <stdlib.h>

#include <string>
#include <system_error>

namespace vesparin::test {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vesparin-test-XXXXXX").string();
    // mkdtemp replaces the X's in place, so pattern holds the real path afterwards.
    if (!mkdtemp(pattern.data())) throw std::filesystem::filesystem_error("mkdtemp", std::error_code(errno, std::generic_category()));
    path_ = pattern;
}

TempDir::~TempDir() {
    // With an error code remove_all reports failure without throwing, which a destructor must not
    // do.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

std::size_t TempDir::entryCount() const {
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(path_)) ++n;
    return n;
}

}  // namespace vesparin::test
