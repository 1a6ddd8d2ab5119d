#include "listio/list_export.h"

#include <algorithm>

#include "listio/columns/export_values.h"
#include "listio/export_lines.h"
#include "model/conv/radio_text.h"
#include "model/maint/render/value_text.h"
#include "model/utf16.h"
#include "platform/atomic_file.h"
#include "platform/code_page.h"
#include "platform/notifier.h"

namespace vesparin::listio {
namespace {

// Entries named in the message per list; the rest are counted.
constexpr size_t kEntriesNamed = 20;

void appendLine(std::vector<uint8_t>& bytes, std::u16string_view line, bool* unmappable) {
    // Every code page of list files spells the ASCII characters as ASCII bytes.
    if (std::all_of(line.begin(), line.end(), [](char16_t c) { return c < 0x80; })) {
        bytes.insert(bytes.end(), line.begin(), line.end());
    } else {
        platform::EncodedText encoded = platform::EncodeText(CurrentRadioTextRule().codePage, line);
        if (!encoded.ok() && unmappable) *unmappable = true;
        bytes.insert(bytes.end(), encoded.bytes.begin(), encoded.bytes.end());
    }
    bytes.push_back('\r');
    bytes.push_back('\n');
}

void showFileError(PortListType type, const std::filesystem::path& path) {
    platform::notify("ExportToFileError---" + std::to_string(type) + "--" + path.string(), platform::Buttons::Ok,
                     platform::Icon::Critical);
}

}  // namespace

std::vector<uint8_t> BuildListFile(const DataSet& data, PortListType type, const ColumnSwitches& switches,
                                   ChangedEntries* changed) {
    ListLineWriter writer(&data, type, switches);
    std::vector<uint8_t> bytes;
    appendLine(bytes, writer.header(), nullptr);
    std::u16string line;
    for (int32_t entry = 1; entry <= writer.capacity(); ++entry) {
        bool entryChanged = false;
        line.clear();
        if (!writer.appendDataLine(entry, line, &entryChanged, changed ? &changed->standInNames : nullptr)) continue;
        // The first line tells about how large the file grows: one allocation for the rest.
        if (bytes.capacity() < bytes.size() + line.size() + 2)
            bytes.reserve(bytes.size() + (line.size() + 2) * writer.linesFrom(entry) * 5 / 4);
        appendLine(bytes, line, &entryChanged);
        if (entryChanged && changed) changed->entries.push_back(entry);
    }
    return bytes;
}

bool ExportToFile(const DataSet& data, PortListType type, const std::filesystem::path& path, ExportRun& run) {
    if (!IsPortListType(type)) {
        showFileError(type, path);
        run.allWritten = false;
        return false;
    }
    ChangedEntries changed{type, {}, {}};
    const std::vector<uint8_t> bytes = BuildListFile(data, type, CurrentColumnSwitches(), &changed);
    if (!platform::WriteFileAtomically(path, bytes)) {
        showFileError(type, path);
        run.allWritten = false;
        return false;
    }
    if (!changed.entries.empty()) run.changed.push_back(std::move(changed));
    return true;
}

bool ExportToFileList(const DataSet& data, const std::filesystem::path& indexPath,
                      std::span<const ListFileEntry> entries, ExportRun& run) {
    const std::filesystem::path folder = indexPath.parent_path();
    bool listsWritten = true;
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
        for (size_t i = 0; i < c.entries.size() && i < kEntriesNamed; ++i)
            text += u" " + utf8ToUtf16(std::to_string(c.entries[i]));
        if (c.entries.size() > kEntriesNamed)
            text += u" (+" + utf8ToUtf16(std::to_string(c.entries.size() - kEntriesNamed)) + u")";
        if (c.standInNames.empty()) continue;
        text += u"\r\n" + LangText16(kTextStandInNames);
        for (size_t i = 0; i < c.standInNames.size() && i < kEntriesNamed; ++i)
            text += (i ? u", " : u" ") + c.standInNames[i] + u" \u2192 " + WithMemberStandIn(c.standInNames[i]);
        if (c.standInNames.size() > kEntriesNamed)
            text += u" (+" + utf8ToUtf16(std::to_string(c.standInNames.size() - kEntriesNamed)) + u")";
    }
    platform::notify(utf16ToUtf8(text), platform::Buttons::Ok, platform::Icon::Warning);
}

}  // namespace vesparin::listio
