#include "listio/import/import_run.h"

#include <algorithm>
#include <span>

#include "listio/csv_line.h"
#include "listio/export_lines.h"
#include "listio/import/field_store.h"
#include "listio/import/field_values.h"
#include "listio/import/file_lines.h"
#include "listio/import/import_columns.h"
#include "listio/list_index.h"
#include "model/app_options.h"
#include "model/conv/number_text.h"
#include "model/conv/old_group_list.h"
#include "model/conv/radio_text.h"
#include "model/maint/lookups/list_lookups.h"
#include "model/utf16.h"
#include "platform/code_page.h"
#include "platform/file_read.h"
#include "platform/notifier.h"
#include "platform/show_progress.h"

namespace vesparin::listio {
namespace {

constexpr size_t kRecordItems = 7;     // downloaded lists and the line-feed pass
constexpr size_t kDownloadedItems = 100;

// A failure of the file itself, not of a value: "ImportFromFileError---" rather than "...Errorr---".
struct FileFailure {
    std::string reason;
};

// A byte-order mark says the file is UTF-8 whatever the code page of list files.
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

// The file as one text; invalid gets the number of byte sequences read as U+FFFD.
std::u16string decodeFile(std::string_view bytes, size_t& invalid) {
    const bool marked = bytes.starts_with(kUtf8Mark);
    if (marked) bytes.remove_prefix(kUtf8Mark.size());
    std::span<const uint8_t> raw(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    std::u16string text;
    invalid = platform::DecodeTextInto(marked ? platform::kCodePageUtf8 : CurrentRadioTextRule().codePage,
                                       raw, text);
    return text;
}

constexpr char16_t kReplacement = u'\uFFFD';

template <class Text>
bool anyNotEmpty(const std::vector<Text>& fields) {
    return std::any_of(fields.begin(), fields.end(), [](const Text& f) { return !f.empty(); });
}

// Views of the texts of a record read as items.
std::vector<std::u16string_view>& viewsOf(const std::vector<std::u16string>& items,
                                          std::vector<std::u16string_view>& views) {
    views.assign(items.begin(), items.end());
    return views;
}

std::string shortened(std::u16string_view line) {
    constexpr size_t kShown = 200;
    return utf16ToUtf8(line.substr(0, kShown)) + (line.size() > kShown ? "..." : "");
}

}  // namespace

// The reading of one file: its lines, the row counter and the column map. A file read as
// one text (a downloaded list, the line-feed pass) is decoded whole into text.
struct ImportRun::FileReader {
    ImportRun& run;
    PortListType type;
    std::filesystem::path path;
    FileLines& source;
    int codePage = CurrentRadioTextRule().codePage;
    std::u16string lineText{};  // the line being read, decoded, then split in place
    CsvFieldViews split{};
    std::string lineBytes{};  // a database line's bytes, split in place when they are ASCII
    CsvByteFieldViews byteSplit{};
    std::vector<std::u16string_view> itemViews{};
    // Field texts a conflict renamed, by field position: the record's views point here.
    std::array<std::u16string, kMaxCsvFields> renamed{};
    std::u16string text{};
    bool textLoaded = false;
    bool textChanged = false;  // the text read whole held bytes it could not decode
    size_t pos = 0;
    size_t line = 0;        // lines started so far
    size_t recordLine = 0;  // the file's line of the record being read, for the messages
    int32_t leftOut = 0;    // records past the end of the list
    size_t firstLeftOutLine = 0;
    size_t changedTexts = 0;  // texts holding bytes the code page does not decode
    size_t firstChangedLine = 0;
    bool callTypeUnread = false;
    bool afterComma = false;
    int32_t capacity = 0;
    std::vector<int16_t> columns{};
    std::vector<std::u16string> headerTexts{};  // the header's fields, by position
    StoreOptions options{};

    bool atEnd() const { return pos >= text.size(); }

    void loadText() {
        if (textLoaded) return;
        lineText = {};
        size_t invalid = 0;
        text = decodeFile(source.whole(), invalid);
        textChanged = invalid > 0;
        textLoaded = true;
    }

    // Texts read with bytes the code page does not decode are counted; the user is told once.
    template <class Texts>
    void countChangedTexts(const Texts& texts, size_t atLine) {
        for (const auto& t : texts)
            if (std::u16string_view(t).find(kReplacement) != std::u16string_view::npos && changedTexts++ == 0)
                firstChangedLine = atLine;
    }

    // One comma-separated item (readItem), counted when it holds a byte that was not decoded.
    std::optional<std::u16string> nextItem() {
        const size_t atLine = line;
        std::optional<std::u16string> item = readItem();
        if (textChanged && item) countChangedTexts(std::span(&*item, 1), atLine);
        return item;
    }

    // One comma-separated item: it ends at a comma or a CR (a following LF is taken with it);
    // inside quotes commas belong to the item and two quotes are one. Nothing at the end.
    std::optional<std::u16string> readItem() {
        if (atEnd()) {
            // A comma at the very end still ends one item before the empty last one.
            if (!afterComma) return std::nullopt;
            afterComma = false;
            return std::u16string();
        }
        afterComma = false;
        std::u16string item;
        bool quoted = false;
        while (pos < text.size()) {
            const char16_t c = text[pos++];
            if (c == u'"') {
                if (quoted && pos < text.size() && text[pos] == u'"') item += c, ++pos;
                else quoted = !quoted;
            } else if (!quoted && c == u',') {
                afterComma = true;
                return item;
            } else if (!quoted && c == u'\r') {
                if (pos < text.size() && text[pos] == u'\n') ++pos;
                ++line;
                return item;
            } else {
                if (c == u'\n') ++line;
                item += c;
            }
        }
        return item;
    }

    void mapColumns(const std::vector<std::u16string_view>& fields) {
        headerTexts.assign(fields.begin(), fields.end());
        for (size_t i = 0; i < columns.size() && i < fields.size(); ++i)
            columns[i] = GetImportColumnId(type, fields[i], options.newGroupHeader, run.texts_);
        // An earlier edition's own channel file, its two headers exchanged: read its columns as written.
        if (type == kPortChannels && IsExchangedChannelHeader(fields))
            for (int16_t& c : columns)
                if (c == kChannelRoamForbidColumn || c == kChannelTdmaSettingColumn)
                    c = c == kChannelRoamForbidColumn ? kChannelTdmaSettingColumn : kChannelRoamForbidColumn;
    }
    // A column's name for a message: its header in the file, or the export's for a file without.
    std::u16string columnName(int16_t column) {
        for (size_t i = 0; i < columns.size() && i < headerTexts.size(); ++i)
            if (columns[i] == column) return ImportTrim(headerTexts[i]);
        const ListColumnSet& set = GetListColumnSet(type);
        for (const ListColumn& c : set.columns)
            if (c.id == column && (c.value || c.write)) return HeaderText(c.header, set.section, run.texts_);
        return {};
    }
    // The reason of a failure, with the field it came from when that is known.
    std::string failureReason(const ImportFailure& f) {
        if (f.column < 0) return f.reason;
        return utf16ToUtf8(columnName(f.column)) + " \"" + shortened(f.value) + "\": " + f.reason;
    }
    bool anyMapped() const {
        return std::any_of(columns.begin(), columns.end(), [](int16_t c) { return c > 0; });
    }
    void defaultContactColumns() {
        headerTexts.clear();
        std::fill(columns.begin(), columns.end(), int16_t{-1});
        for (size_t i = 0; i < kRecordItems && i < columns.size(); ++i) columns[i] = static_cast<int16_t>(i + 1);
    }
    void begin() {
        ImportStageList(run.staging_, type);
        run.conflicts_.clear(type);
        run.staging_.imported[static_cast<size_t>(type)] = true;
        ColumnsRead& read = run.staging_.columnsRead[static_cast<size_t>(type)];
        read.reset();
        for (int16_t c : columns)
            if (c > 0 && static_cast<size_t>(c) < read.size()) read.set(static_cast<size_t>(c));
        // Without the call-type column every contact becomes a private call: said once.
        constexpr size_t kCallTypeColumn = 8;
        callTypeUnread = (type == kPortContacts || type == kPortContactDb) && !read.test(kCallTypeColumn);
        options.fieldsOfWholeContact = type == kPortContactDb ? FieldsOfWholeContact(columns) : 0;
        options.contactColumnsInOrder =
            (type == kPortContacts || type == kPortContactDb) && ContactColumnsInOrder(columns);
    }
    // A record past the end of the list is left out; the user is told how many, once.
    void leaveOut() {
        if (leftOut++ == 0) firstLeftOutLine = recordLine;
    }
    void showNotes() {
        const std::string where = path.string() + "\r\n";
        if (callTypeUnread)
            platform::notify(where + utf16ToUtf8(run.texts_.get(kTextDefaultCallType)), platform::Buttons::Ok,
                             platform::Icon::Warning);
        if (leftOut > 0)
            platform::notify(where + utf16ToUtf8(run.texts_.get(kTextEntriesLeftOut)) + "\r\n" +
                                 utf16ToUtf8(run.texts_.get(kTextLeftOutCount)) + " " + std::to_string(leftOut) + ", " +
                                 utf16ToUtf8(run.texts_.get(kTextFromLine)) + " " + std::to_string(firstLeftOutLine),
                             platform::Buttons::Ok, platform::Icon::Warning);
        if (changedTexts > 0)
            platform::notify(where + utf16ToUtf8(run.texts_.get(kTextUndecodedBytes)) + "\r\n" +
                                 utf16ToUtf8(run.texts_.get(kTextUndecodedCount)) + " " +
                                 std::to_string(changedTexts) + ", " +
                                 utf16ToUtf8(run.texts_.get(kTextFromLine)) + " " +
                                 std::to_string(firstChangedLine),
                             platform::Buttons::Ok, platform::Icon::Warning);
    }

    void storeDownRecord(int32_t row, const std::array<std::u16string, kRecordItems>& items) {
        if (std::all_of(items.begin(), items.end(), [](const std::u16string& t) { return t.empty(); })) return;
        if (row > capacity) return leaveOut();
        for (size_t i = 0; i < kRecordItems && i < columns.size(); ++i)
            if (columns[i] > 0) ImportStoreField(run.staging_, type, row, columns[i], items[i], options, run.texts_);
    }

    template <class Char>
    int32_t recordEntry(std::vector<std::basic_string_view<Char>>& fields, int32_t row) const;
    // A data line's fields, read as the row'th record of the file; false when refused.
    template <class Char>
    bool readDataLine(std::vector<std::basic_string_view<Char>>& fields, int32_t& row) {
        if (row > capacity) {
            if (anyNotEmpty(fields)) leaveOut();
            return true;
        }
        if (anyNotEmpty(fields) && !run.importRecord(*this, fields, row)) return false;
        platform::Next_Show_Progress_Item();
        ++row;
        return true;
    }
    // A contact-database line that is plain ASCII split and stored as its bytes stand, without
    // decoding it: false when the line needs the decoded path. Only the database has lines
    // enough for the decoding to count.
    bool splitAsciiDbLine(std::string_view bytes) {
        if (type != kPortContactDb) return false;
        lineBytes.assign(bytes);
        SplitCsvLineInPlace(std::span(lineBytes), type, byteSplit);
        return !byteSplit.nonAscii && !byteSplit.rawContactMode && !byteSplit.tooLong &&
               !byteSplit.tooManyFields;
    }

    FileResult readLines();
    FileResult readDownloaded();
    void lineFeedPass(int32_t row);
};

ImportRun::ImportRun(size_t contactDbEntries)
    : contactDbEntries_(std::min(contactDbEntries, static_cast<size_t>(kContactDbCount))) {}

bool ImportRun::anyImported() const {
    return std::any_of(staging_.imported.begin(), staging_.imported.end(), [](bool b) { return b; });
}

void ImportRun::addConflictLine(std::string line) {
    if (log_.size() < kConflictLogLines) log_.push_back(std::move(line));
}

namespace {

// The entry a row-number field names, -1 for none.
template <class Char>
int32_t rowNumber(PortListType type, std::basic_string_view<Char> text) {
    const auto t = ImportTrimmed(text);
    if (type == kPortOneTouch) {
        for (int32_t n = 1; n <= 18; ++n)
            if (SameText(t, GetKeyNameText(n))) return n;
        return -1;
    }
    if (int32_t entry; ReadPlainDigits(t, entry)) return entry > GetListCapacity(type) ? -1 : entry;
    const auto n = ReadNumber(t);
    if (!n || *n > GetListCapacity(type)) return -1;
    const double r = RoundedWhole(*n);
    return r < INT32_MIN ? -1 : static_cast<int32_t>(r);
}

}  // namespace

// The entry (1-based) a record read as the row'th goes to: the row, unless the row-number
// column names another. The fields beyond the column map are dropped.
template <class Char>
int32_t ImportRun::FileReader::recordEntry(std::vector<std::basic_string_view<Char>>& fields,
                                           int32_t row) const {
    if (fields.size() > columns.size()) fields.resize(columns.size());
    int32_t target = row;
    for (size_t i = 0; i < fields.size(); ++i)
        if (columns[i] == 0) {
            const int32_t n = rowNumber(type, fields[i]);
            if (n >= 0) target = n;
            break;
        }
    if (target < 1 || target > capacity) throw ImportFailure{"entry number outside the list"};
    return target;
}

bool ImportRun::importRecord(FileReader& r, std::vector<std::string_view>& asciiFields, int32_t row) {
    // The database's names and IDs are not checked for conflicts.
    ImportStoreContactRecord(staging_, r.type, r.recordEntry(asciiFields, row), r.columns, asciiFields,
                             r.options, texts_);
    return true;
}

bool ImportRun::importRecord(FileReader& r, std::vector<std::u16string_view>& fields, int32_t row) {
    const int32_t target = r.recordEntry(fields, row);
    const int32_t index = target - 1;

    if (r.type != kPortContactDb) {
        for (size_t i = 0; i < fields.size(); ++i) {
            int32_t other = 0;
            const int code = conflicts_.check(r.type, r.columns[i], fields[i], r.options.sameName, other);
            if (code == kConflictNone) continue;
            addConflictLine(FormatConflictLine(code, r.type, target, other, ImportTrim(fields[i]), texts_));
            if (code == kConflictId) {
                if (!idConflictShown_) {
                    idConflictShown_ = true;
                    platform::notify(utf16ToUtf8(GetConflictMessage(kConflictId, texts_)), platform::Buttons::Ok,
                                     platform::Icon::Warning);
                }
                return false;  // a duplicate ID always ends the run
            }
            if (!nameConflictAsked_) {
                nameConflictAsked_ = true;
                const auto yesNo = [&](int c) {
                    return platform::notify(utf16ToUtf8(GetConflictMessage(c, texts_)), platform::Buttons::YesNo,
                                            platform::Icon::Question) == platform::Answer::Yes;
                };
                if (!yesNo(kConflictName)) return false;
                nameConflictChoice_ = yesNo(kConflictNameKeep) ? 1 : 2;
            }
            if (nameConflictChoice_ == 1) {
                // From the name as it is stored, which is also the name the free-name test sees.
                fields[i] = r.renamed[i] = conflicts_.makeUniqueName(r.type, ImportTrim(fields[i]));
                r.options.fieldsMayHoldNul = true;  // the new name was not in the line
            }
        }
    }
    conflicts_.remove(staging_, r.type, index);
    ImportStoreRecord(staging_, r.type, target, r.columns, fields, r.options, texts_);
    conflicts_.add(staging_, r.type, index);
    return true;
}

FileResult ImportRun::FileReader::readLines() {
    int32_t row = 0;
    while (const std::optional<std::string_view> next = source.next()) {
        ++line;
        std::string_view bytes = *next;
        if (line == 1 && bytes.starts_with(kUtf8Mark)) {
            codePage = platform::kCodePageUtf8;
            bytes.remove_prefix(kUtf8Mark.size());
        }
        if (bytes.empty()) continue;
        recordLine = line;
        if (row > 0 && splitAsciiDbLine(bytes)) {
            options.fieldsMayHoldNul = byteSplit.holdsNul;
            if (!readDataLine(byteSplit.fields, row)) return FileResult::Refused;
            continue;
        }
        const size_t undecoded = DecodeListLine(bytes, codePage, lineText);
        // What the header tells is read before the split rewrites the line.
        const size_t firstLineFeed = row == 0 ? lineText.find(u'\n') : std::u16string::npos;
        const bool lineFeeds = firstLineFeed != std::u16string::npos;
        if (lineFeeds && IsExportHeaderLine(type, std::u16string_view(lineText).substr(0, firstLineFeed))) {
            // The export's own file, its line ends turned into line feeds: read as it was written.
            source.restartWithLineFeedEnds();
            line = 0;
            continue;
        }
        if (row == 0 && type == kPortGroupLists) options.newGroupHeader = IsNewGroupListHeader(utf16ToUtf8(lineText));
        SplitCsvLineInPlace(lineText, type, split);
        options.fieldsMayHoldNul = split.holdsNul;
        if (split.tooManyFields) {
            DecodeListLine(bytes, codePage, lineText);
            throw ImportFailure{"Data Error," + shortened(lineText)};
        }
        if (split.tooLong) throw ImportFailure{"the line is too long"};
        // A line read again as records in the line-feed pass is counted there.
        if (undecoded > 0 && !split.rawContactMode && !lineFeeds) countChangedTexts(split.fields, line);
        if (row == 0) {
            if (type == kPortGroupLists)
                columns.assign(options.newGroupHeader ? ImportNewGroupMapSize(options.sameName)
                                                      : ImportColumnMapSize(type, options.sameName),
                               int16_t{-1});
            if (lineFeeds && type != kPortContactDb) throw FileFailure{"lines end with a line feed alone"};
            if (split.rawContactMode || lineFeeds) {
                // A file of line-feed line ends: one line. It is read again as records.
                defaultContactColumns();
                begin();
                lineFeedPass(1);
                return FileResult::Read;
            }
            if (split.fields.size() > columns.size()) split.fields.resize(columns.size());
            mapColumns(split.fields);
            bool headerIsData = false;
            if (!anyMapped()) {
                if (type != kPortContactDb || split.fields.size() != kRecordItems)
                    throw FileFailure{"the header names no column of this list"};
                defaultContactColumns();
                headerIsData = true;
            }
            begin();
            row = 1;
            if (headerIsData) {
                if (!run.importRecord(*this, split.fields, row)) return FileResult::Refused;
                platform::Next_Show_Progress_Item();
                ++row;
            }
            continue;
        }
        if (split.rawContactMode) {
            lineFeedPass(row);
            return FileResult::Read;
        }
        if (!readDataLine(split.fields, row)) return FileResult::Refused;
    }
    return FileResult::Read;
}

FileResult ImportRun::FileReader::readDownloaded() {
    const std::u16string_view separator = u"<br/>";
    loadText();
    std::vector<std::u16string> fields;
    int32_t row = 0;
    line = 1;  // records run on over lines: the line a record ends on
    for (;;) {
        std::optional<std::u16string> item = nextItem();
        if (!item) break;
        recordLine = line;
        const size_t first = item->find(separator);
        if (first == std::u16string::npos) {
            fields.push_back(std::move(*item));
            if (fields.size() >= kDownloadedItems) throw FileFailure{"100 items without a record separator"};
            continue;
        }
        fields.push_back(item->substr(0, first));
        const size_t second = item->find(separator, first + separator.size());
        std::u16string next = item->substr(first + separator.size(),
                                           second == std::u16string::npos ? std::u16string::npos
                                                                          : second - first - separator.size());
        if (row == 0) {
            if (fields.size() > columns.size()) fields.resize(columns.size());
            mapColumns(viewsOf(fields, itemViews));
            bool raw = false;
            if (!anyMapped()) {
                if (type != kPortContactDb || fields.size() != kRecordItems)
                    throw FileFailure{"the header names no column of this list"};
                defaultContactColumns();
                raw = true;
            }
            begin();
            if (raw) {
                // The first record is data: the whole file is read again as records.
                pos = 0, line = 0;
                lineFeedPass(1);
                return FileResult::Read;
            }
        } else if (row > capacity) {
            if (anyNotEmpty(fields)) leaveOut();
        } else {
            if (!run.importRecord(*this, viewsOf(fields, itemViews), row)) return FileResult::Refused;
            platform::Next_Show_Progress_Item();
        }
        fields.assign(1, std::move(next));
        ++row;
    }
    return FileResult::Read;
}

// Seven items a record, records ended by a line feed inside the seventh item. The end of the
// file ends the last record; fewer than seven items there cannot be read.
void ImportRun::FileReader::lineFeedPass(int32_t row) {
    loadText();
    pos = 0, line = 1, afterComma = false;
    options.fieldsMayHoldNul = true;
    std::u16string carried;
    while (!atEnd()) {
        recordLine = line;
        std::array<std::u16string, kRecordItems> items;
        size_t from = 0;
        if (!carried.empty()) items[0] = std::move(carried), from = 1;
        carried.clear();
        for (size_t i = from; i < kRecordItems; ++i) {
            std::optional<std::u16string> item = nextItem();
            if (!item && row > capacity) return leaveOut();
            if (!item) throw ImportFailure{"a record of fewer than 7 items"};
            items[i] = std::move(*item);
        }
        if (const size_t lf = items[6].find(u'\n'); lf != std::u16string::npos) {
            carried = items[6].substr(lf + 1);
            items[6].resize(lf);
        } else {
            while (std::optional<std::u16string> extra = nextItem()) {
                if (const size_t at = extra->find(u'\n'); at != std::u16string::npos) {
                    carried = extra->substr(at + 1);
                    break;
                }
            }
        }
        storeDownRecord(row, items);
        platform::Next_Show_Progress_Item();
        ++row;
    }
}

void ImportRun::restart() {
    // A list is reset when the next file of its type is read.
    staging_.imported.fill(false);
    conflicts_ = {};
    idConflictShown_ = nameConflictAsked_ = false;
    nameConflictChoice_ = 0;
    log_.clear();
}

namespace {

void showFailure(const char* prefix, const std::string& where, const std::string& lineText, size_t line,
                 const std::string& reason) {
    platform::notify(prefix + where + "\r\n" + lineText + " " + std::to_string(line) + ": " + reason,
                     platform::Buttons::Ok, platform::Icon::Critical);
}

}  // namespace

FileResult ImportRun::importFile(PortListType type, const std::filesystem::path& path) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    const bool fits = !ec && size <= kMaxListFileBytes;
    platform::FileReadFailure why = platform::FileReadFailure::Missing;
    const std::unique_ptr<FileLines> lines =
        fits && std::filesystem::is_regular_file(path, ec) ? FileLines::open(path, &why) : nullptr;
    if (!lines) {
        // No line was read: the refusal says why the file itself was not taken.
        std::string reason = platform::FileReadFailureReason(why, path);
        if (reason.empty())
            reason = !ec && !fits ? "the file is too large for a list file" : "the file is missing or not a plain file";
        platform::notify("ImportFromFileErrorr---" + std::to_string(type) + "--" + path.string() + "\r\n" + reason,
                         platform::Buttons::Ok, platform::Icon::Critical);
        return FileResult::Failed;
    }
    return readFile(type, path, *lines);
}

FileResult ImportRun::importBytes(PortListType type, const std::filesystem::path& path, const std::string& bytes) {
    FileLines lines(bytes);
    return readFile(type, path, lines);
}

FileResult ImportRun::readFile(PortListType type, const std::filesystem::path& path, FileLines& lines) {
    const std::string where = std::to_string(type) + "--" + path.string();
    if (GetListCapacity(type) < 0) {
        platform::notify("ImportFromFileError---" + where, platform::Buttons::Ok, platform::Icon::Critical);
        return FileResult::Failed;
    }
    FileReader r{*this, type, path, lines};
    r.capacity = type == kPortContactDb ? static_cast<int32_t>(contactDbEntries_) : GetListCapacity(type);
    r.options.sameName = AppOptions().SameName > 0;
    r.columns.assign(ImportColumnMapSize(type, r.options.sameName), int16_t{-1});
    const std::string lineText = utf16ToUtf8(texts_.get(kTextLine));
    // Whatever ends the file, its staging is complete: the database entries it did not store
    // into at their defaults.
    struct FinishStaging {
        ImportStaging& staging;
        ~FinishStaging() { ImportFinishContactDbReset(staging); }
    } finish{staging_};
    try {
        const std::u16string p = path.u16string();
        const bool downloaded = p.size() >= 4 && p.substr(p.size() - 4) == u".cgi";
        const FileResult result = downloaded ? r.readDownloaded() : r.readLines();
        if (result == FileResult::Read) r.showNotes();
        return result;
    } catch (const FileFailure& f) {
        showFailure("ImportFromFileError---", where, lineText, r.recordLine, f.reason);
    } catch (const ImportFailure& f) {
        showFailure("ImportFromFileErrorr---", where, lineText, r.recordLine, r.failureReason(f));
    }
    return FileResult::Failed;
}

bool ImportRun::importFileList(const std::filesystem::path& indexPath) {
    platform::FileReadFailure why{};
    const auto bytes = platform::ReadWholeFile(indexPath, &why);
    if (!bytes || bytes->size() > kMaxListFileBytes) {
        const std::string reason = platform::FileReadFailureReason(why, indexPath);
        platform::notify("ImportFromFileListError" + (reason.empty() ? "" : "\r\n" + reason), platform::Buttons::Ok,
                         platform::Icon::Critical);
        return false;
    }
    size_t undecoded = 0;
    const std::u16string text = decodeFile(*bytes, undecoded);
    std::vector<std::u16string> lines;
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find_first_of(u"\r\n", start), text.size());
        if (end > start) lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    const auto count = lines.empty() ? std::nullopt : ReadNumber(lines[0]);
    if (!count || *count < 1) {
        platform::notify("ImportFromFileListError\r\n" + utf16ToUtf8(texts_.get(kTextLine)) + " 1: " +
                             "the index names no list file",
                         platform::Buttons::Ok, platform::Icon::Critical);
        return false;
    }
    const std::filesystem::path folder = indexPath.parent_path();
    std::vector<std::pair<PortListType, std::filesystem::path>> files;
    const size_t n = static_cast<size_t>(std::min(*count, 1000.0));
    for (size_t i = 1; i <= n; ++i) {
        const CsvFields entry = i < lines.size() ? SplitCsvLine(lines[i], kPortChannels) : CsvFields{};
        const auto type = entry.fields.size() >= 2 ? ReadNumber(entry.fields[0]) : std::nullopt;
        const auto file = entry.fields.size() >= 2 ? ResolveListFileName(folder, ImportTrim(entry.fields[1])) : std::nullopt;
        if (!type || !file || *type < INT16_MIN || *type > INT16_MAX) {
            platform::notify("ImportFromFileListError\r\n" + utf16ToUtf8(texts_.get(kTextLine)) + " " +
                                 std::to_string(i + 1) + ": " + shortened(i < lines.size() ? lines[i] : u""),
                             platform::Buttons::Ok, platform::Icon::Critical);
            return false;
        }
        files.emplace_back(static_cast<PortListType>(*type), *file);
    }
    platform::Init_Show_Progress();
    for (const auto& [type, file] : files) platform::Add_Show_Progress_Stage(GetListCapacity(type));
    platform::StartShow_Progress(utf16ToUtf8(texts_.get(kTextImportProgress)));
    for (const auto& [type, file] : files) {
        const int stage = platform::Show_Progress_Stage();
        if (importFile(type, file) != FileResult::Read) {
            platform::EndShow_Progress();
            return false;
        }
        if (platform::Show_Progress_Stage() == stage) platform::Next_Show_Progress_Index();
    }
    platform::EndShow_Progress();
    return true;
}

}  // namespace vesparin::listio
