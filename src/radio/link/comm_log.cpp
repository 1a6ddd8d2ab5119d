/*
 * Collects the link's log as text lines in memory and turns them into a file or into viewer pages
 * on request. Step texts and frames are each formatted into one line and then go through add, the
 * one place that applies the slot limit. The free functions at the end work on one shared log;
 * they don't look at the on/off switch, so a caller tests CommLogOn first, as the pump does.
 */
#include "radio/link/comm_log.h"

#include <time.h>

#include <algorithm>
#include <string>

#include "platform/atomic_file.h"
#include "platform/notifier.h"
#include "radio/codec/hex_dump.h"
#include "radio/link/log_masking.h"

namespace vesparin {
namespace {

std::string timeOfDay() {
    time_t now = time(nullptr);
    tm local{};
    localtime_r(&now, &local);
    char text[16];
    strftime(text, sizeof text, "%H:%M:%S", &local);
    return text;
}

// Each line quoted and ended with CR LF, as the log file has always been written.
std::string fileText(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += '"';
        text += line;
        text += "\"\r\n";
    }
    return text;
}

CommLog g_log;
bool g_logOn = false;

}  // namespace

CommLog::CommLog(size_t slots) : slots_(slots), clock_(timeOfDay) {}

void CommLog::clear() {
    lines_.clear();
    // Lets the next log that fills up give its message again.
    fullReported_ = false;
}

void CommLog::add(std::string line) {
    if (lines_.size() >= slots_) {
        // One message for a full log; the session goes on without logging.
        if (!fullReported_) {
            fullReported_ = true;
            platform::notify("Out Log!", platform::Buttons::Ok, platform::Icon::Warning);
        }
        return;
    }
    lines_.push_back(std::move(line));
}

void CommLog::addText(std::string_view text) {
    std::string line(text);
    line += ':';
    // A clock set to an empty function is allowed: the line then ends with the colon.
    line += clock_ ? clock_() : std::string();
    add(std::move(line));
}

void CommLog::addBytes(std::span<const uint8_t> bytes, int direction, size_t replyOffset) {
    // Indexed by byte position below, so it needs one entry for each byte of the frame.
    const std::vector<bool> secret = SecretBytesOf(bytes, replyOffset);
    std::string line = direction == 0 ? "PC Tx:" : "PC Rx:";
    line.reserve(line.size() + 3 * bytes.size());
    for (size_t i = 0; i < bytes.size(); ++i) {
        line += secret[i] ? std::string("**") : codec::hexByte(bytes[i]);
        line += ' ';
    }
    add(std::move(line));
}

bool CommLog::save(const std::filesystem::path& file) const {
    const bool ok = platform::WriteFileAtomically(file, fileText(lines_));
    if (!ok) {
        platform::notify("Save_Log Error!", platform::Buttons::Ok, platform::Icon::Critical);
    }
    return ok;
}

std::vector<std::string> CommLog::page(int p) const {
    std::vector<std::string> rows;
    if (p < 0) return rows;
    // With 2500 lines, page 2 covers 2000..2499. Page 3 would start at 3000, beyond end, so the
    // loop doesn't run and the page is empty.
    const size_t first = static_cast<size_t>(p) * kPageLines;
    const size_t end = std::min(lines_.size(), first + kPageLines);
    for (size_t i = first; i < end; ++i) rows.push_back(std::to_string(i) + "--" + lines_[i]);
    return rows;
}

CommLog& TheCommLog() { return g_log; }
bool CommLogOn() { return g_logOn; }
void SetCommLogOn(bool on) { g_logOn = on; }

void ClearCommLog() { g_log.clear(); }
void AddCommLogText(std::string_view text) { g_log.addText(text); }
void AddCommLogBytes(std::span<const uint8_t> bytes, int direction, size_t replyOffset) {
    g_log.addBytes(bytes, direction, replyOffset);
}
bool SaveCommLog(const std::filesystem::path& file) { return g_log.save(file); }

}  // namespace vesparin
