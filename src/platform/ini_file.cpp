#include "platform/ini_file.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <span>
#include <unordered_map>
#include <utility>

#include "platform/atomic_file.h"
#include "platform/code_page.h"
#include "platform/file_read.h"

namespace vesparin::platform {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view trim(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && (isBlank(s.back()) || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::string unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    return std::string(v);
}

bool hasLineBreak(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

// Parsed files stay cached while their size and time stamp do not change: language texts
// are looked up hundreds of times while a window opens.
struct CachedDocument {
    struct timespec time {};
    off_t size = 0;
    ino_t inode = 0;
    IniDocument document;
};

std::unordered_map<std::string, CachedDocument>& cache() {
    thread_local std::unordered_map<std::string, CachedDocument> documents;
    return documents;
}

const IniDocument& cachedDocument(const std::filesystem::path& path) {
    static const IniDocument empty;
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        cache().erase(path.native());
        return empty;
    }
    auto it = cache().find(path.native());
    if (it == cache().end() || it->second.time.tv_sec != st.st_mtim.tv_sec ||
        it->second.time.tv_nsec != st.st_mtim.tv_nsec || it->second.size != st.st_size || it->second.inode != st.st_ino) {
        FileReadFailure why{};
        IniDocument document = IniDocument::load(path, &why);
        // A file that could not be read is read again next time, not taken as empty for good.
        if (ThereButNotRead(why)) {
            cache().erase(path.native());
            return empty;
        }
        it = cache().insert_or_assign(path.native(), CachedDocument{st.st_mtim, st.st_size, st.st_ino, std::move(document)}).first;
    }
    return it->second.document;
}

}  // namespace

IniDocument::Line IniDocument::classify(std::string raw) {
    Line line;
    std::string_view t = trim(raw);
    if (!t.empty() && t.front() == '[') {
        auto close = t.find(']');
        line.isSection = true;
        line.section = lower(trim(t.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1)));
    } else if (!t.empty() && t.front() != ';') {
        auto eq = t.find('=');
        if (eq != std::string_view::npos && eq > 0) {
            line.isKey = true;
            line.key = lower(trim(t.substr(0, eq)));
            line.value = unquote(trim(t.substr(eq + 1)));
        }
    }
    line.raw = std::move(raw);
    return line;
}

IniDocument IniDocument::parse(std::string_view text) {
    IniDocument doc;
    if (text.starts_with("\xEF\xBB\xBF")) {
        doc.bom_ = true;
        text.remove_prefix(3);
    }
    auto firstEnd = text.find('\n');
    if (firstEnd != std::string_view::npos && firstEnd > 0 && text[firstEnd - 1] == '\r') doc.eol_ = "\r\n";
    while (!text.empty()) {
        auto end = text.find('\n');
        std::string_view raw = text.substr(0, end);
        if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
        doc.lines_.push_back(classify(std::string(raw)));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return doc;
}

IniDocument IniDocument::load(const std::filesystem::path& path, FileReadFailure* why) {
    auto bytes = ReadWholeFile(path, why);
    return bytes ? parse(*bytes) : IniDocument{};
}

void IniDocument::buildIndex() const {
    index_.clear();
    std::unordered_map<std::string, bool> seenSections;
    bool inFirstOfItsName = false;
    std::string current;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const Line& line = lines_[i];
        if (line.isSection) {
            current = line.section;
            inFirstOfItsName = seenSections.emplace(current, true).second;
        } else if (line.isKey && inFirstOfItsName) {
            index_.emplace(current + '\0' + line.key, i);  // the first of duplicate keys wins
        }
    }
    indexed_ = true;
}

std::optional<std::string> IniDocument::get(std::string_view section, std::string_view key) const {
    if (!indexed_) buildIndex();
    auto it = index_.find(lower(trim(section)) + '\0' + lower(trim(key)));
    if (it == index_.end()) return std::nullopt;
    return lines_[it->second].value;
}

std::vector<IniDocument::Entry> IniDocument::entries() const {
    if (!indexed_) buildIndex();
    std::vector<Entry> out;
    std::string_view sectionName;
    std::string currentSection;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const Line& line = lines_[i];
        if (line.isSection) {
            const std::string_view t = trim(line.raw);
            const auto close = t.find(']');
            sectionName = trim(t.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
            currentSection = line.section;
        } else if (line.isKey) {
            // Only the line get would answer with: the first of its section and key.
            auto it = index_.find(currentSection + '\0' + line.key);
            if (it != index_.end() && it->second == i) {
                const std::string_view raw = line.raw;
                out.push_back({std::string(sectionName), std::string(trim(raw.substr(0, raw.find('='))))});
            }
        }
    }
    return out;
}

bool IniDocument::set(std::string_view section, std::string_view key, std::string_view value) {
    section = trim(section);
    key = trim(key);
    if (key.empty() || hasLineBreak(section) || hasLineBreak(key) || hasLineBreak(value) ||
        key.find('=') != std::string_view::npos || section.find(']') != std::string_view::npos)
        return false;
    indexed_ = false;
    const std::string wantedSection = lower(section);
    const std::string wantedKey = lower(key);
    std::string newLine = std::string(key) + "=" + std::string(value);

    std::size_t i = 0;
    while (i < lines_.size() && !(lines_[i].isSection && lines_[i].section == wantedSection)) ++i;
    if (i == lines_.size()) {
        lines_.push_back(classify('[' + std::string(section) + "]"));
        lines_.push_back(classify(newLine));
        return true;
    }
    std::size_t lastKey = i;  // a new key goes after the section's last key line
    for (std::size_t j = i + 1; j < lines_.size() && !lines_[j].isSection; ++j) {
        if (!lines_[j].isKey) continue;
        if (lines_[j].key == wantedKey) {
            lines_[j] = classify(std::move(newLine));
            return true;
        }
        lastKey = j;
    }
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(lastKey + 1), classify(std::move(newLine)));
    return true;
}

std::string IniDocument::text() const {
    std::string out = bom_ ? "\xEF\xBB\xBF" : "";
    for (const Line& line : lines_) {
        out += line.raw;
        out += eol_;
    }
    return out;
}

bool IniDocument::save(const std::filesystem::path& path) const { return WriteFileAtomically(path, text()); }

std::string CutToProfileBuffer(std::string value, std::size_t bufferSize) {
    const std::size_t limit = bufferSize == 0 ? 0 : bufferSize - 1;
    const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(value.data()), value.size());
    value.resize(WholeCharactersWithin(kCodePageUtf8, bytes, limit));
    return value;
}

std::string GetPrivateProfileString(std::string_view section, std::string_view key, std::string_view defaultValue,
                                    std::size_t bufferSize, const std::filesystem::path& file) {
    auto value = cachedDocument(file).get(section, key);
    return CutToProfileBuffer(value ? *value : std::string(trim(defaultValue)), bufferSize);
}

bool WritePrivateProfileString(std::string_view section, std::string_view key, std::string_view value,
                               const std::filesystem::path& file) {
    FileReadFailure why{};
    IniDocument doc = IniDocument::load(file, &why);
    if (ThereButNotRead(why) || !doc.set(section, key, value)) return false;
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    if (!doc.save(file)) return false;
    cache().erase(file.native());
    return true;
}

}  // namespace vesparin::platform
