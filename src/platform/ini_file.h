#pragma once
// INI profile files with the semantics the program relies on: sections and keys compare
// without regard to letter case, the value is trimmed of blanks (and of one pair of
// enclosing quotes), a missing key gives the default, the first of duplicate sections or
// keys wins, and a write changes one line, keeping every other line as it was (the file
// and the section are created when missing). Values are read into a buffer of a stated
// size, so a value holds at most size - 1 bytes.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/file_read.h"

namespace vesparin::platform {

// The buffer of most profile reads.
inline constexpr std::size_t kProfileBufferSize = 512;

class IniDocument {
public:
    static IniDocument parse(std::string_view text);
    // An empty document (and, when asked, why) when the file is missing or unreadable.
    static IniDocument load(const std::filesystem::path& path, FileReadFailure* why = nullptr);

    std::optional<std::string> get(std::string_view section, std::string_view key) const;
    // Every section and key that get finds, in file order, as the file spells them.
    struct Entry {
        std::string section;
        std::string key;
    };
    std::vector<Entry> entries() const;
    // False (nothing changed) when section, key or value holds a line break, or the key
    // is empty or holds "=", or the section holds "]".
    bool set(std::string_view section, std::string_view key, std::string_view value);

    std::string text() const;
    bool save(const std::filesystem::path& path) const;

private:
    struct Line {
        std::string raw;          // as in the file, without the line end
        std::string section;      // lower-case name when this line is a section header
        std::string key;          // lower-case key when this line is a key line
        std::string value;        // trimmed value of a key line
        bool isSection = false;
        bool isKey = false;
    };
    static Line classify(std::string raw);
    void buildIndex() const;
    std::vector<Line> lines_;
    // "section\0key" -> line of the value, for the first section of a name only
    mutable std::unordered_map<std::string, std::size_t> index_;
    mutable bool indexed_ = false;
    std::string eol_ = "\n";
    bool bom_ = false;
};

// Cut to at most bufferSize - 1 bytes, never inside a UTF-8 character.
std::string CutToProfileBuffer(std::string value, std::size_t bufferSize);

// Reads a key; the default (trimmed) when the key or file is missing.
std::string GetPrivateProfileString(std::string_view section, std::string_view key, std::string_view defaultValue,
                                    std::size_t bufferSize, const std::filesystem::path& file);
// Writes a key; false when the file could not be written, or is there but could not be read
// (writing it then would lose every other line).
bool WritePrivateProfileString(std::string_view section, std::string_view key, std::string_view value,
                               const std::filesystem::path& file);

}  // namespace vesparin::platform
