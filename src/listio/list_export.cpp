/*
 * Turns port lists into list files, one at a time or as a whole set with its index. The lines come
 * from a ListLineWriter, are encoded in the radio-text code page and pass in blocks to a callable,
 * so the build in memory and the export to disk share one loop. Entries whose text came out
 * altered are gathered on the way and, once their file is committed, moved into the caller's
 * ExportRun. ShowChangedTexts turns that run into one message after the exports.
 */
#include "listio/list_export.h"

#include "listio/columns/export_values.h"
#include "listio/export_lines.h"
#include "model/conv/radio_text.h"
#include "model/maint/render/value_text.h"
#include "model/utf16.h"
#include "platform/atomic_file.h"
#include "platform/code_page.h"
#include "platform/notifier.h"
#include "platform/text_encoder.h"

namespace vesparin::listio {
namespace {

// Entries named in the message per list; the rest are counted.
constexpr size_t kEntriesNamed = 20;

// The line's bytes and its CR LF; gives the characters written as '?'.
size_t appendLine(std::vector<uint8_t>& bytes, std::u16string_view line, const platform::TextEncoder& encoder) {
    const size_t unmappable = encoder.append(line, bytes);
    bytes.push_back('\r');
    bytes.push_back('\n');
    return unmappable;
}

// Lines are gathered into blocks of about this size before they are handed on: few writes,
// and a buffer that stays in the cache instead of one as big as the file.
constexpr size_t kBlockBytes = size_t{1} << 20;

// The bytes of the list file, block by block to put; false as soon as put fails.
template <class Put>
bool writeListFile(const DataSet& data, PortListType type, const ColumnSwitches& switches, ChangedEntries* changed,
                   Put&& put) {
    ListLineWriter writer(&data, type, switches);
    const platform::TextEncoder encoder(CurrentRadioTextRule().codePage);
    std::vector<uint8_t> block;
    // The size is tested only after a whole line is in, so a block may pass the limit by one line.
    // The extra quarter (262,144 bytes) takes that line without a reallocation.
    block.reserve(kBlockBytes + kBlockBytes / 4);
    // The header's count of replaced characters is dropped, as it has no entry number to report.
    appendLine(block, writer.header(), encoder);
    for (int32_t entry = 1; entry <= writer.capacity(); ++entry) {
        // Entry numbers start at 1; an entry that yields no line leaves no gap in the file.
        if (!writer.buildDataLine(entry, changed ? &changed->standInNames : nullptr)) continue;
        // The line is encoded before the test below, so it is written whether or not a caller
        // asked for the changes. Both kinds of change add the entry just once.
        const bool unmappable = appendLine(block, writer.line(), encoder) > 0;
        if ((writer.lineChanged() || unmappable) && changed) changed->entries.push_back(entry);
        if (block.size() < kBlockBytes) continue;
        if (!put(std::span<const uint8_t>(block))) return false;
        block.clear();
    }
    // This may be an empty block, when the last line has just filled and flushed one.
    return put(std::span<const uint8_t>(block));
}

void showFileError(PortListType type, const std::filesystem::path& path) {
    platform::notify("ExportToFileError---" + std::to_string(type) + "--" + path.string(), platform::Buttons::Ok,
                     platform::Icon::Critical);
}

}  // namespace

std::vector<uint8_t> BuildListFile(const DataSet& data, PortListType type, const ColumnSwitches& switches,
                                   ChangedEntries* changed) {
    std::vector<uint8_t> bytes;
    // The callable always gives true here, so the result of the loop carries nothing and is
    // ignored.
    writeListFile(data, type, switches, changed, [&bytes](std::span<const uint8_t> block) {
        bytes.insert(bytes.end(), block.begin(), block.end());
        return true;
    });
    return bytes;
}

bool ExportToFile(const DataSet& data, PortListType type, const std::filesystem::path& path, ExportRun& run) {
    // Tested before the temporary file is opened, so an unknown type touches nothing on disk.
    if (!IsPortListType(type)) {
        showFileError(type, path);
        // The flag only ever goes to false here, so one ExportRun can gather several exports and
        // still remember an early failure.
        run.allWritten = false;
        return false;
    }
    ChangedEntries changed{type, {}, {}};
    platform::AtomicFileWriter file(path);
    const auto put = [&file](std::span<const uint8_t> block) { return file.write(block); };
    // The commit is reached only when every block was taken; a failed write skips it.
    if (!writeListFile(data, type, CurrentColumnSwitches(), &changed, put) || !file.commit()) {
        showFileError(type, path);
        run.allWritten = false;
        return false;
    }
    // Added after the commit, so a list that could not be written is not reported as changed.
    if (!changed.entries.empty()) run.changed.push_back(std::move(changed));
    return true;
}

bool ExportToFileList(const DataSet& data, const std::filesystem::path& indexPath,
                      std::span<const ListFileEntry> entries, ExportRun& run) {
    const std::filesystem::path folder = indexPath.parent_path();
    bool listsWritten = true;
    // A failed list does not end the loop: the others are still written and each failure shows its
    // own message.
    for (const ListFileEntry& e : entries) {
        const auto path = ResolveListFileName(folder, e.fileName);
        if (!path) {
            showFileError(e.type, folder / utf16ToUtf8(e.fileName));
            listsWritten = false;
            continue;
        }
        if (!ExportToFile(data, e.type, *path, run)) listsWritten = false;
    }
    std::vector<uint8_t> index;
    const std::u16string text = FormatListIndex(entries);
    // A name the code page cannot hold would name another file: the index is refused then.
    platform::EncodedText encoded = platform::EncodeText(CurrentRadioTextRule().codePage, text);
    // The index goes last and only after every list succeeded, so a new index never names a list
    // that failed in this run.
    if (listsWritten && encoded.ok() && platform::WriteFileAtomically(indexPath, encoded.bytes)) return true;
    run.allWritten = false;
    platform::notify("ExportToFileListError", platform::Buttons::Ok, platform::Icon::Critical);
    return false;
}

void ShowChangedTexts(const ExportRun& run) {
    if (run.changed.empty()) return;
    std::u16string text = LangText16(kTextChangedTexts);
    for (const ChangedEntries& c : run.changed) {
        text += u"\r\n" + GetListButtonCaption(c.type) + u":";
        // With 25 entries the first 20 are named and " (+5)" follows.
        for (size_t i = 0; i < c.entries.size() && i < kEntriesNamed; ++i)
            text += u' ' + utf8ToUtf16(std::to_string(c.entries[i]));
        if (c.entries.size() > kEntriesNamed)
            text += u" (+" + utf8ToUtf16(std::to_string(c.entries.size() - kEntriesNamed)) + u")";
        if (c.standInNames.empty()) continue;
        text += u"\r\n" + LangText16(kTextStandInNames);
        // Each name is shown with the form that stands in for it in the file, under the same limit
        // of 20.
        for (size_t i = 0; i < c.standInNames.size() && i < kEntriesNamed; ++i)
            text += (i ? u", " : u" ") + c.standInNames[i] + u" \u2192 " + WithMemberStandIn(c.standInNames[i]);
        if (c.standInNames.size() > kEntriesNamed)
            text += u" (+" + utf8ToUtf16(std::to_string(c.standInNames.size() - kEntriesNamed)) + u")";
    }
    platform::notify(utf16ToUtf8(text), platform::Buttons::Ok, platform::Icon::Warning);
}

}  // namespace vesparin::listio
