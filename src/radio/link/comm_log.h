#pragma once
// The communication log: step texts with the time of day and the bytes of every frame sent
// and received, kept in memory for one session, saved as "Log_Str.txt" and paged by the
// viewer. Secrets never enter it (see log_masking.h).
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vesparin {

class CommLog {
public:
    static constexpr size_t kDefaultSlots = 8388609;
    static constexpr int kPageLines = 1000;
    using Clock = std::function<std::string()>;  // the time of day as text

    explicit CommLog(size_t slots = kDefaultSlots);

    void clear();
    // "<text>:<time>"
    void addText(std::string_view text);
    // "PC Tx:" (direction 0) or "PC Rx:" (1) and each byte as two upper-case hex digits and
    // a blank; replyOffset: where the reply starts after an echo (for masking).
    void addBytes(std::span<const uint8_t> bytes, int direction, size_t replyOffset = 0);
    // Writes every line as "\"line\"\r\n", replacing the file only when all was written;
    // false (and the message "Save_Log Error!") otherwise.
    bool save(const std::filesystem::path& file) const;

    size_t count() const { return lines_.size(); }
    const std::vector<std::string>& lines() const { return lines_; }

    // The viewer's pages: 0 .. count / 1000; a page's rows read "<number>--<line>".
    int lastPage() const { return static_cast<int>(lines_.size() / kPageLines); }
    std::vector<std::string> page(int p) const;

    void setClock(Clock clock) { clock_ = std::move(clock); }

private:
    void add(std::string line);

    size_t slots_;
    std::vector<std::string> lines_;
    bool fullReported_ = false;
    Clock clock_;
};

// The program's log and its switch (off at start-up; the About box sets it).
CommLog& TheCommLog();
bool CommLogOn();
void SetCommLogOn(bool on);

void ClearCommLog();
void AddCommLogText(std::string_view text);
void AddCommLogBytes(std::span<const uint8_t> bytes, int direction, size_t replyOffset = 0);
// The application passes the user configuration folder's "Log_Str.txt".
bool SaveCommLog(const std::filesystem::path& file);

}  // namespace vesparin
