#pragma once
// A fresh folder under the system temporary folder, removed with everything in it.
#include <cstddef>
#include <filesystem>

namespace vesparin::test {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& p) const { return path_ / p; }
    // How many entries the folder holds: a write that failed or was dropped leaves none behind.
    std::size_t entryCount() const;

private:
    std::filesystem::path path_;
};

}  // namespace vesparin::test
