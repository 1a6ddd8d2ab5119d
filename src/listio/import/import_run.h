#pragma once
// One import run: files read into a fresh staging, conflicts asked about once per run, and the
// commit into the working copy only when every file of the run was read cleanly. A file that
// fails in any way (missing, unreadable, a header that maps nothing, a value that cannot be
// stored, a hostile line) is reported with its line and ends the run with nothing changed.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "listio/columns/column_set.h"
#include "listio/import/conflicts.h"
#include "listio/import/staging.h"

namespace vesparin {
class DataSet;
}

namespace vesparin::listio {

class FileLines;

inline constexpr int kTextImportProgress = 30603;
inline constexpr int kTextLine = 29106;
inline constexpr int kTextEntriesLeftOut = 29107;
inline constexpr int kTextLeftOutCount = 29108;
inline constexpr int kTextFromLine = 29109;
inline constexpr int kTextDefaultCallType = 29141;
inline constexpr int kTextUndecodedBytes = 70200;
inline constexpr int kTextUndecodedCount = 70201;
// Files larger than this are not list files of this radio.
inline constexpr size_t kMaxListFileBytes = 512u << 20;

enum class FileResult { Read, Refused, Failed };

class ImportRun {
public:
    // contactDbEntries: the entries of the contact database a run reads and commits, the whole
    // list in the program. A fuzz target passes a few thousand: clearing, copying and
    // re-marking half a million entries would otherwise be the whole cost of each of its runs.
    explicit ImportRun(size_t contactDbEntries = kContactDbCount);

    // A list file of one type (".cgi": a downloaded contact list).
    FileResult importFile(PortListType type, const std::filesystem::path& path);
    // The same over bytes already read; path names the file in messages and chooses the kind.
    FileResult importBytes(PortListType type, const std::filesystem::path& path, const std::string& bytes);
    // Back to the start of a run over the same staging: every list at its defaults, no answer,
    // no log. The program starts each run with a fresh ImportRun; the fuzz target reuses one.
    void restart();
    // Every file the index names, in its folder; false when a file was refused or failed.
    bool importFileList(const std::filesystem::path& indexPath);
    // Replaces the imported lists of the working copy and re-points every reference. Call only
    // after every file of the run was read.
    void commit(DataSet& working);

    bool anyImported() const;
    // A duplicate ID was shown or the duplicate-name question was asked.
    bool conflictsReported() const { return idConflictShown_ || nameConflictAsked_; }
    const std::vector<std::string>& conflictLog() const { return log_; }
    ImportStaging& staging() { return staging_; }

private:
    struct FileReader;
    friend struct FileReader;

    FileResult readFile(PortListType type, const std::filesystem::path& path, FileLines& lines);
    // The record held in fields: target entry, conflicts, store. False when refused.
    bool importRecord(FileReader& r, std::vector<std::u16string_view>& fields, int32_t row);
    // The same for a contact-database record of an ASCII line, its fields the line's bytes.
    bool importRecord(FileReader& r, std::vector<std::string_view>& asciiFields, int32_t row);
    void addConflictLine(std::string line);

    size_t contactDbEntries_;
    ImportStaging staging_;
    ConflictIndex conflicts_;
    ListTexts texts_;
    bool idConflictShown_ = false;
    bool nameConflictAsked_ = false;
    int nameConflictChoice_ = 0;  // 0 not asked, 1 rename, 2 keep
    std::vector<std::string> log_;
};

}  // namespace vesparin::listio
