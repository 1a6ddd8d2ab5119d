#include "ui/help/help_tree.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <optional>
#include <sstream>

namespace vesparin::ui {
namespace {

// Trailing blanks removed, then cut before the first NUL: how fixed texts are compared.
std::string_view trimmedName(std::string_view s) {
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    if (auto nul = s.find('\0'); nul != std::string_view::npos) s = s.substr(0, nul);
    return s;
}

// Reads the values of a tip file one after another. A value ends at a comma or a line
// end; a text in double quotes may hold commas and blanks but not a quote or a line end.
class TipFileReader {
public:
    explicit TipFileReader(std::string text) : text_(std::move(text)) {}

    std::optional<std::string> nextValue() {
        skipBlanksAndEmptyLines();
        if (pos_ >= text_.size()) return std::nullopt;
        std::string value;
        if (text_[pos_] == '"') {
            const size_t close = text_.find_first_of("\"\n", pos_ + 1);
            if (close == std::string::npos || text_[close] != '"') return std::nullopt;
            value = text_.substr(pos_ + 1, close - pos_ - 1);
            pos_ = close + 1;
            skipBlanks();
            if (pos_ < text_.size() && !isSeparator(text_[pos_])) return std::nullopt;
        } else {
            const size_t end = text_.find_first_of(",\r\n", pos_);
            value = text_.substr(pos_, (end == std::string::npos ? text_.size() : end) - pos_);
            while (!value.empty() && isBlank(value.back())) value.pop_back();
            pos_ = end == std::string::npos ? text_.size() : end;
        }
        if (pos_ < text_.size() && text_[pos_] == ',') ++pos_;
        return value;
    }

    std::optional<int32_t> nextNumber() {
        auto v = nextValue();
        if (!v || v->empty()) return std::nullopt;
        int32_t n = 0;
        const char* first = v->data();
        if (*first == '+') ++first;
        auto [end, ec] = std::from_chars(first, v->data() + v->size(), n);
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
    std::string text_;
    size_t pos_ = 0;
};

}  // namespace

std::filesystem::path HelpTipFilePath(const std::filesystem::path& helpFolder,
                                      std::string_view languageFile) {
    std::string name(languageFile);
    name = name.substr(0, name.size() >= 3 ? name.size() - 3 : 0) + "HPT";
    return helpFolder / name;
}

bool HelpTopics::ReadHelpTipFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream all;
    all << in.rdbuf();
    TipFileReader reader(all.str());

    const auto count = reader.nextNumber();
    const auto records = reader.nextNumber();
    if (!count || !records || *count <= 0 || *records < 0) return false;
    nodes_.assign(static_cast<size_t>(*count), HelpNode{});
    for (int32_t r = 0; r < *records; ++r) {
        const auto index = reader.nextNumber();
        if (!index || *index < 0 || *index >= *count) return false;
        HelpNode& node = nodes_[static_cast<size_t>(*index)];
        node.SelfIndex = *index;
        auto name = reader.nextValue();
        auto text = reader.nextValue();
        if (!name || !text) return false;
        node.NodeName = *name;
        node.NodeText = *text;
        for (int32_t* field : {&node.Spare1, &node.NextNode, &node.Spare2, &node.FirstChild, &node.Spare3}) {
            const auto n = reader.nextNumber();
            if (!n) return false;
            *field = *n;
        }
    }
    return true;
}

bool HelpTopics::LoadHelpTipFile(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return false;
    return ReadHelpTipFile(path);
}

int HelpTopics::FindHelpChild(int node, std::string_view name) const {
    if (!valid(node)) return -1;
    const std::string_view wanted = trimmedName(name);
    // A malformed file could link children in a circle: never walk more steps than nodes.
    int child = nodes_[static_cast<size_t>(node)].FirstChild;
    for (int steps = 0; valid(child) && steps < HelpNodeCount(); ++steps) {
        const HelpNode& c = nodes_[static_cast<size_t>(child)];
        if (trimmedName(c.NodeName) == wanted) return child;
        child = c.NextNode;
    }
    return -1;
}

void HelpTopics::SetHelpForm(std::string_view windowTag) {
    if (!loaded_) return;
    const std::string_view wanted = trimmedName(windowTag);
    int node = 0;
    for (int steps = 0; valid(node) && steps < HelpNodeCount(); ++steps) {
        if (trimmedName(nodes_[static_cast<size_t>(node)].NodeName) == wanted) {
            HelpCurNode = node;
            ShowHelpTreeNodeText(node, {});
            return;
        }
        node = nodes_[static_cast<size_t>(node)].NextNode;
    }
    HelpCurNode = -1;
}

void HelpTopics::ShowHelpByName(std::string_view key) {
    if (!loaded_ || HelpCurNode < 0) return;
    const int child = FindHelpChild(HelpCurNode, key);
    if (child >= 0) ShowHelpTreeNodeText(child, {});
}

void HelpTopics::ShowHelpByControl(const std::vector<std::string>& tagsInnermostFirst) {
    if (!loaded_ || HelpCurNode < 0) return;
    const size_t used = std::min(tagsInnermostFirst.size(), static_cast<size_t>(kMaxControlTags));
    int node = HelpCurNode;
    for (size_t i = used; i-- > 0;) {
        node = FindHelpChild(node, tagsInnermostFirst[i]);
        if (node < 0) return;
    }
    ShowHelpTreeNodeText(node, {});
}

void HelpTopics::ShowHelpByIndex(int tabIndex) {
    ShowHelpByName("TAB" + std::to_string(tabIndex));
}

void HelpTopics::ShowHelpTreeNodeText(int node, const std::string& caption) {
    if (!loaded_ || node < 0 || !pane_) return;
    if (!caption.empty()) pane_->setHelpCaption(caption);
    if (node < HelpNodeCount()) pane_->setHelpText(nodes_[static_cast<size_t>(node)].NodeText);
}

HelpTopics& QuickHelp() {
    static HelpTopics topics;
    return topics;
}

}  // namespace vesparin::ui
