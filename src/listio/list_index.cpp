/*
 * Builds and formats the list index and turns a name from it into a path. Names are checked as
 * plain text before they are joined to the folder.
 */
#include "listio/list_index.h"

#include "listio/csv_line.h"
#include "model/utf16.h"

namespace vesparin::listio {

std::vector<ListFileEntry> DefaultListIndex() {
    std::vector<ListFileEntry> entries;
    for (PortListType t = 0; t < kPortListTypeCount; ++t) entries.push_back({t, GetDefaultListFileName(t)});
    return entries;
}

std::u16string FormatListIndex(std::span<const ListFileEntry> entries) {
    std::u16string text = utf8ToUtf16(std::to_string(entries.size())) + u"\r\n";
    for (const ListFileEntry& e : entries) {
        text += utf8ToUtf16(std::to_string(e.type)) + u"," + QuoteCsvField(e.fileName) + u"\r\n";
    }
    return text;
}

std::optional<std::filesystem::path> ResolveListFileName(const std::filesystem::path& folder,
                                                         std::u16string_view fileName) {
    if (fileName.empty() || fileName == u"." || fileName == u"..") return std::nullopt;
    // The colon is refused along with the separators, since "C:x.CSV" would carry a drive on
    // Windows.
    if (fileName.find_first_of(u"/\\:") != std::u16string_view::npos) return std::nullopt;
    // System calls end a name at a NUL, so the file opened would differ from the name checked.
    if (fileName.find(u'\0') != std::u16string_view::npos) return std::nullopt;
    return folder / std::filesystem::path(utf16ToUtf8(fileName));
}

}  // namespace vesparin::listio
