#pragma once
// The quick-help topic tree: read from a tip file ("HPT") of the interface language and
// walked by window tags, control tags, tab indexes and command keys (the file itself is
// parsed in app/help). Plain C++ so the topic rules are tested without widgets; the pane that
// shows a topic is a HelpPane.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "app/help/help_tip_file.h"

namespace vesparin::ui {

using vesparin::HelpNode;

// Where a topic is shown (the main window's quick-help frame).
class HelpPane {
public:
    virtual ~HelpPane() = default;
    virtual void setHelpCaption(const std::string& caption) = 0;
    virtual void setHelpText(const std::string& text) = 0;
};

// The tip file of a language file: "<help folder>/<name with its last three characters
// replaced by HPT>", so "German.ini" looks for "German.HPT".
std::filesystem::path HelpTipFilePath(const std::filesystem::path& helpFolder,
                                      std::string_view languageFile);

class HelpTopics {
public:
    // Reads a tip file into the tree; false (quick help off, tree untouched) when it cannot
    // be read or on any format error.
    bool ReadHelpTipFile(const std::filesystem::path& path);
    // Reads the tip file when it exists as a normal file; false otherwise (tree untouched).
    bool LoadHelpTipFile(const std::filesystem::path& path);

    // Every topic operation does nothing while this is false.
    void setLoaded(bool loaded) { loaded_ = loaded; }
    bool loaded() const { return loaded_; }
    void setPane(HelpPane* pane) { pane_ = pane; }
    // Panes that show every topic as well (the help strips of open dialogs); a pane is
    // removed before it goes away.
    void addPane(HelpPane* pane);
    void removePane(HelpPane* pane);
    // The text shown last, for a pane that starts while a topic is already shown.
    const std::string& shownText() const { return shownText_; }

    int FindHelpChild(int node, std::string_view name) const;
    // The text of the topic and of every topic below it: all a window with that topic shows.
    std::vector<std::string_view> TopicTextsFrom(int node) const;
    void SetHelpForm(std::string_view windowTag);
    void ShowHelpByName(std::string_view key);
    // Tags of a control and its containers, innermost first (empty tags already left out).
    void ShowHelpByControl(const std::vector<std::string>& tagsInnermostFirst);
    void ShowHelpByIndex(int tabIndex);
    void ShowHelpTreeNodeText(int node, const std::string& caption);

    int HelpCurNode = 0;  // 0 the main window, -1 no topic
    int HelpNodeCount() const { return static_cast<int>(nodes_.size()); }
    const std::vector<HelpNode>& nodes() const { return nodes_; }

    // Most tags a control path may hold; deeper containers are ignored.
    static constexpr int kMaxControlTags = 6;

private:
    bool valid(int node) const { return node >= 0 && node < HelpNodeCount(); }
    std::vector<HelpNode> nodes_;
    bool loaded_ = false;
    HelpPane* pane_ = nullptr;
    std::vector<HelpPane*> extraPanes_;
    std::string shownText_;
};

// The program's one topic tree.
HelpTopics& QuickHelp();

}  // namespace vesparin::ui
