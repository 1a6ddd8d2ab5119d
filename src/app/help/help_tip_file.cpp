/*
 * Turns the text of a tip file into a vector of nodes in one pass. TipFileReader cuts the text
 * into values and keeps the position; ParseHelpTipFile asks it for the two counts and then for
 * eight values per record, in file order. A failure at any point drops the whole result, so a
 * caller gets either all the records or nothing.
 */
#include "app/help/help_tip_file.h"

#include <charconv>

namespace vesparin {
namespace {

// Reads the values of a tip file one after another. A value ends at a comma or a line
// end; a text in double quotes may hold commas and blanks but not a quote or a line end.
class TipFileReader {
public:
    explicit TipFileReader(std::string_view text) : text_(text) {}

    // Nothing means the end of the text or a malformed quoted value; an empty value is still a
    // value. The text "a,,b" gives "a", "" and "b".
    std::optional<std::string> nextValue() {
        skipBlanksAndEmptyLines();
        if (pos_ >= text_.size()) return std::nullopt;
        std::string value;
        if (text_[pos_] == '"') {
            // The search also stops at a line feed, so a quote left open fails on its own line
            // instead of swallowing the records after it.
            const size_t close = text_.find_first_of("\"\n", pos_ + 1);
            if (close == std::string_view::npos || text_[close] != '"') return std::nullopt;
            value = std::string(text_.substr(pos_ + 1, close - pos_ - 1));
            pos_ = close + 1;
            skipBlanks();
            // After the closing quote only blanks may come before the separator or the end of the
            // text: "a" followed by x is refused.
            if (pos_ < text_.size() && !isSeparator(text_[pos_])) return std::nullopt;
        } else {
            const size_t end = text_.find_first_of(",\r\n", pos_);
            value = std::string(text_.substr(pos_, (end == std::string_view::npos ? text_.size() : end) - pos_));
            while (!value.empty() && isBlank(value.back())) value.pop_back();
            pos_ = end == std::string_view::npos ? text_.size() : end;
        }
        // Only a comma is consumed here. A line end is left for the next call, which skips it
        // together with blank lines.
        if (pos_ < text_.size() && text_[pos_] == ',') ++pos_;
        return value;
    }

    std::optional<int32_t> nextNumber() {
        auto v = nextValue();
        if (!v || v->empty()) return std::nullopt;
        int32_t n = 0;
        const char* first = v->data();
        // std::from_chars takes a minus sign but no plus sign, so the plus is stepped over first.
        if (*first == '+') ++first;
        auto [end, ec] = std::from_chars(first, v->data() + v->size(), n);
        // The number must fill the whole value and fit 32 bits: "12x" and "3000000000" both give
        // nothing.
        if (ec != std::errc() || end != v->data() + v->size()) return std::nullopt;
        return n;
    }

private:
    static bool isBlank(char c) { return c == ' ' || c == '\t'; }
    static bool isSeparator(char c) { return c == ',' || c == '\r' || c == '\n'; }
    void skipBlanks() {
        while (pos_ < text_.size() && isBlank(text_[pos_])) ++pos_;
    }
    void skipBlanksAndEmptyLines() {
        while (pos_ < text_.size() && (isBlank(text_[pos_]) || text_[pos_] == '\r' || text_[pos_] == '\n'))
            ++pos_;
    }
    // A view, not a copy: the text must outlive the reader.
    std::string_view text_;
    size_t pos_ = 0;
};

// A record holds eight values, each at least one byte with its separator.
constexpr size_t kMinRecordBytes = 8;

}  // namespace

std::optional<std::vector<HelpNode>> ParseHelpTipFile(std::string_view bytes) {
    TipFileReader reader(bytes);
    const auto count = reader.nextNumber();
    const auto records = reader.nextNumber();
    if (!count || !records || *count <= 0 || *records < 0) return std::nullopt;
    // Both counts are known not to be negative here, so the casts keep their values. A file of 80
    // bytes may state at most 80 nodes and 10 records; this is checked before the vector is
    // allocated.
    if (static_cast<size_t>(*count) > bytes.size() || static_cast<size_t>(*records) > bytes.size() / kMinRecordBytes)
        return std::nullopt;
    std::vector<HelpNode> nodes(static_cast<size_t>(*count));
    for (int32_t r = 0; r < *records; ++r) {
        const auto index = reader.nextNumber();
        if (!index || *index < 0 || *index >= *count) return std::nullopt;
        HelpNode& node = nodes[static_cast<size_t>(*index)];
        // Records may come in any order. A node without a record keeps SelfIndex -1, and a
        // repeated index overwrites the earlier record.
        node.SelfIndex = *index;
        auto name = reader.nextValue();
        auto text = reader.nextValue();
        if (!name || !text) return std::nullopt;
        node.NodeName = std::move(*name);
        node.NodeText = std::move(*text);
        // The list gives the order of the five numbers in the file, so it must not be rearranged.
        // Links are stored as read; only the record's own index is compared with the node count.
        for (int32_t* field : {&node.Spare1, &node.NextNode, &node.Spare2, &node.FirstChild, &node.Spare3}) {
            const auto n = reader.nextNumber();
            if (!n) return std::nullopt;
            *field = *n;
        }
    }
    return nodes;
}

}  // namespace vesparin
