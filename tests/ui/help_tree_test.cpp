#include "ui/help/help_tree.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "app/help/control_help_keys.h"
#include "app/windows/alarm_keys/one_touch_settings.h"
#include "app/windows/editors/channel_editor.h"
#include "app/windows/settings/option_catalogue.h"
#include "app/windows/settings/option_lists.h"
#include "platform/lang_text.h"
#include "temp_dir.h"
#include "ui/main/grid_shapes.h"
#include "ui/main/main_menus.h"
#include "ui/settings/frm_opt_layout.h"

namespace vesparin::ui {
namespace {

struct RecordingPane : HelpPane {
    void setHelpCaption(const std::string& c) override { caption = c; }
    void setHelpText(const std::string& t) override { text = t; }
    std::string caption, text;
};

class HelpTreeTest : public ::testing::Test {
protected:
    bool load(const std::string& content) {
        const auto path = dir / "english.HPT";
        std::ofstream(path, std::ios::binary) << content;
        topics.setPane(&pane);
        const bool ok = topics.LoadHelpTipFile(path);
        topics.setLoaded(ok);
        topics.HelpCurNode = 0;
        return ok;
    }
    test::TempDir dir;
    HelpTopics topics;
    RecordingPane pane;
};

// Main (0) has children FileOpen (1) and Frame (2); Frame has child Edit (3); a second
// top-level topic Dialog (4) has a child TAB1 (5).
const char* kTree =
    "6,6\n"
    "0,\"Main\",\"main text\",0,4,0,1,0\n"
    "1,\"FileOpen  \",\"open, a file\",0,2,0,-1,0\n"
    "2 , \"Frame\" , \"frame text\" ,0,-1,0,3,0\n"
    "3,\"Edit\",\"edit text\",0,-1,0,-1,0\n"
    "4,\"Dialog\",\"dialog text\",0,-1,0,5,0\n"
    "5,\"TAB1\",\"second page\",0,-1,0,-1,0\n";

TEST_F(HelpTreeTest, TopicsAreFoundByKeyControlPathWindowAndTab) {
    ASSERT_TRUE(load(kTree));
    topics.ShowHelpByName("FileOpen");  // trailing blanks of the stored name do not count
    EXPECT_EQ(pane.text, "open, a file");
    pane.text.clear();
    topics.ShowHelpByName("fileopen");  // exact case only
    topics.ShowHelpByName("FileSave");
    EXPECT_EQ(pane.text, "");

    topics.ShowHelpByControl({"Edit", "Frame"});
    EXPECT_EQ(pane.text, "edit text");
    pane.text = "unchanged";
    topics.ShowHelpByControl({"Missing", "Frame"});
    EXPECT_EQ(pane.text, "unchanged");
    topics.ShowHelpByControl({});
    EXPECT_EQ(pane.text, "main text");

    topics.SetHelpForm("Dialog");
    EXPECT_EQ(topics.HelpCurNode, 4);
    EXPECT_EQ(pane.text, "dialog text");
    topics.ShowHelpByIndex(1);
    EXPECT_EQ(pane.text, "second page");

    topics.SetHelpForm("NoSuchWindow");
    EXPECT_EQ(topics.HelpCurNode, -1);
    pane.text = "kept";
    topics.ShowHelpByName("FileOpen");  // no topic: nothing changes
    EXPECT_EQ(pane.text, "kept");
}

TEST_F(HelpTreeTest, CaptionOnlyChangesWhenGiven) {
    ASSERT_TRUE(load(kTree));
    topics.ShowHelpTreeNodeText(0, "VESPARIN");
    topics.ShowHelpTreeNodeText(1, "");
    EXPECT_EQ(pane.caption, "VESPARIN");
    EXPECT_EQ(pane.text, "open, a file");
}

// A dialog's strip shows every topic beside the main pane, starts from the topic shown last,
// keeps its caption out of the main pane's, and hears nothing once removed.
TEST_F(HelpTreeTest, AddedPanesShowEveryTopicUntilRemoved) {
    ASSERT_TRUE(load(kTree));
    topics.SetHelpForm("Dialog");
    EXPECT_EQ(topics.shownText(), "dialog text");
    RecordingPane strip;
    topics.addPane(&strip);
    topics.ShowHelpByIndex(1);
    EXPECT_EQ(strip.text, "second page");
    EXPECT_EQ(pane.text, "second page");
    topics.ShowHelpTreeNodeText(0, "VESPARIN");
    EXPECT_EQ(strip.caption, "");
    topics.removePane(&strip);
    topics.ShowHelpTreeNodeText(3, "");
    EXPECT_EQ(strip.text, "main text");
    EXPECT_EQ(pane.text, "edit text");
}

TEST_F(HelpTreeTest, NothingIsShownWhileQuickHelpIsOff) {
    ASSERT_TRUE(load(kTree));
    topics.setLoaded(false);
    topics.ShowHelpByName("FileOpen");
    topics.SetHelpForm("Dialog");
    EXPECT_EQ(pane.text, "");
    EXPECT_EQ(topics.HelpCurNode, 0);
}

TEST_F(HelpTreeTest, MalformedFilesSwitchQuickHelpOff) {
    const struct {
        const char* name;
        const char* content;
    } cases[] = {
        {"index one past the end", "2,1\n2,\"A\",\"a\",0,-1,0,-1,0\n"},
        {"no nodes", "0,0\n"},
        {"record cut short", "1,1\n0,\"A\",\"a\",0,-1\n"},
        {"number expected", "1,1\n0,\"A\",\"a\",zero,-1,0,-1,0\n"},
        {"fewer records than announced", "2,2\n0,\"A\",\"a\",0,-1,0,-1,0\n"},
        {"unterminated text", "1,1\n0,\"A,\"a\n"},
        {"empty file", ""},
    };
    for (const auto& c : cases) EXPECT_FALSE(load(c.content)) << c.name;
    EXPECT_FALSE(topics.LoadHelpTipFile(dir / "missing.HPT"));
}

TEST_F(HelpTreeTest, ChildLinksInACircleDoNotHang) {
    ASSERT_TRUE(load("2,2\n0,\"Main\",\"m\",0,-1,0,1,0\n1,\"A\",\"a\",0,1,0,-1,0\n"));
    EXPECT_EQ(topics.FindHelpChild(0, "B"), -1);
}

TEST(HelpTipFilePath, KeepsTheLanguageFileNameCase) {
    EXPECT_EQ(HelpTipFilePath("Help", "German.ini"), std::filesystem::path("Help") / "German.HPT");
    EXPECT_EQ(HelpTipFilePath("Help", "english.ini"), std::filesystem::path("Help") / "english.HPT");
}

// Every quick-help key the program asks for, by the topic it is asked under: the main
// window's menu keys and grid tags under node 0, and every window tag at the top level with
// the control keys and pages of the windows that show topics per control.
struct AskedTopics {
    std::vector<std::string> mainKeys;
    std::vector<std::string> windows;
    std::map<std::string, std::vector<std::string>> controlKeys;  // window tag -> keys
};

std::string readSource(const std::string& relative) {
    std::ifstream in(std::filesystem::path(VESPARIN_SOURCE_DIR) / relative, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> matchesOf(const std::string& text, const std::regex& pattern) {
    std::vector<std::string> found;
    for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it)
        for (size_t g = 1; g < it->size(); ++g)
            if ((*it)[g].matched && (*it)[g].length() > 0) found.push_back((*it)[g]);
    return found;
}

AskedTopics askedTopics() {
    AskedTopics asked;
    for (const auto& menu : MainMenuTable())
        for (const auto& item : menu.items)
            if (!item.helpKey.empty()) asked.mainKeys.emplace_back(item.helpKey);
    for (int t = 0; t < kListTypeCount; ++t)
        if (!GridHelpTag(t).empty()) asked.mainKeys.emplace_back(GridHelpTag(t));

    // Window tags: the literal of each SetHelpForm call and the named topic constants.
    const std::regex literalTag(R"re((?:[Ss]etHelpForm\(|SetDialogHelpForm\(this, )"([^"]+)"\))re");
    const std::regex namedTag(R"re((?:HelpTopic|HelpTag)\s*=\s*"([^"]+)")re");
    std::set<std::string> windowTags;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(std::filesystem::path(VESPARIN_SOURCE_DIR) / "src")) {
        if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
        const std::string text = readSource(std::filesystem::relative(entry.path(), VESPARIN_SOURCE_DIR).string());
        for (const auto& tag : matchesOf(text, literalTag)) windowTags.insert(tag);
        for (const auto& tag : matchesOf(text, namedTag)) windowTags.insert(tag);
    }
    asked.windows.assign(windowTags.begin(), windowTags.end());

    // The channel editor tags its controls from tables and calls in its view.
    const std::string channelView = readSource("src/ui/editors/channel_editor_dialog.cpp");
    auto& channel = asked.controlKeys[windows::kChannelHelpTopic];
    for (const std::regex& pattern :
         {std::regex(R"re(\{k\w+, k(?:Common|Analog|Digital), "([^"]*)"\})re"), std::regex(R"re(\btag\(\w+, "([^"]+)")re"),
          std::regex(R"re(\btag\(\w+, \w+ \? "([^"]+)" : "([^"]+)"\))re"), std::regex(R"re(\{&c\.\w+, "([^"]+)"\})re")})
        for (const auto& key : matchesOf(channelView, pattern)) channel.push_back(key);

    // The windows whose frame tags their controls by name.
    for (const WindowControlHelpKeys& w : ControlHelpKeyTables())
        for (const ControlHelpKeyRow& row : w.controls) asked.controlKeys[std::string(w.topic)].emplace_back(row.key);

    // The one-touch window's pages.
    for (int tab = 0; tab < 3; ++tab) asked.controlKeys["FrmHotKey"].emplace_back(special::OneTouchTabHelpTag(tab));

    // The general settings: every list, text box and tone box, and every page.
    auto& options = asked.controlKeys[std::string(kFormHelpTag)];
    for (const auto& row : settings::OptionCatalogue())
        if (!row.helpKey.empty()) options.emplace_back(row.helpKey);
    for (int box = 0; box < 12; ++box) options.emplace_back(LimitBoxHelpKey(box));
    for (int step = 0; step < 5; ++step) options.emplace_back(ToneStepHelpKey(step));
    for (std::string_view key : {kPowerOnHelpKey, kPasswordHelpKey, kGpsTextHelpKey}) options.emplace_back(key);
    for (int tab = 0; tab < settings::kOptionTabCount; ++tab) options.push_back("TAB" + std::to_string(tab));
    return asked;
}

// Every shipped tip file loads and answers every key the program asks for; a translation
// that lacks a topic of the English file shows up here with its file and key.
TEST(ShippedHelpFile, HasATopicForEveryKeyTheProgramAsksFor) {
    const AskedTopics asked = askedTopics();
    ASSERT_GT(asked.windows.size(), 20u) << "the window tag patterns no longer match the code";
    ASSERT_GT(asked.controlKeys.at(windows::kChannelHelpTopic).size(), 30u) << "the channel editor patterns no longer match";

    const auto helpFolder = std::filesystem::path(VESPARIN_SOURCE_DIR) / "resources/Help";
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(helpFolder)) {
        ++files;
        const std::string name = entry.path().filename().string();
        HelpTopics topics;
        ASSERT_TRUE(topics.LoadHelpTipFile(entry.path())) << name;
        std::vector<std::string> missing;
        for (const auto& key : asked.mainKeys)
            if (topics.FindHelpChild(0, key) < 0) missing.push_back("Main/" + key);
        topics.setLoaded(true);
        for (const auto& window : asked.windows) {
            topics.SetHelpForm(window);
            if (topics.HelpCurNode <= 0) missing.push_back(window);
        }
        for (const auto& [window, keys] : asked.controlKeys) {
            topics.SetHelpForm(window);
            for (const auto& key : keys)
                if (topics.HelpCurNode <= 0 || topics.FindHelpChild(topics.HelpCurNode, key) < 0)
                    missing.push_back(window + "/" + key);
        }
        for (const auto& node : topics.nodes())
            if (node.SelfIndex >= 0 && node.NodeText.empty()) missing.push_back("empty text: " + node.NodeName);
        std::string list;
        for (const auto& m : missing) list += "  " + m + "\n";
        EXPECT_TRUE(missing.empty()) << name << " lacks topics:\n" << list;
    }
    // One tip file per language file, named after it.
    for (int index = 1; index <= 6; ++index) {
        const auto languageFile = LanguageFileForIndex(index);
        if (std::filesystem::exists(std::filesystem::path(VESPARIN_SOURCE_DIR) / "resources/language" / languageFile)) {
            EXPECT_TRUE(std::filesystem::is_regular_file(HelpTipFilePath(helpFolder, languageFile))) << languageFile;
        }
    }
    EXPECT_GE(files, 1);
}

// A control's topic says what the setting does: none of the shipped tip files still holds a
// topic made only of the control's caption and a "choose a value" or "type the value" phrase.
TEST(ShippedHelpFile, NoTopicIsACaptionTemplate) {
    const std::vector<std::string> templateEndings = {
        ": choose a value from the list.", "a value the radio cannot take is refused when you leave the box.",
        ": tick the box to switch it on.", ": the settings of this page.",
        "：从列表中选择一个值。", "电台无法接受的值会被拒绝。", "：勾选此框即开启。", "：本页的设置。",
        "：從清單中選擇一個值。", "電台無法接受的值會被拒絕。", "：勾選此框即開啟。", "：本頁的設定。",
        ": wählen Sie einen Wert aus der Liste.", "wird beim Verlassen abgewiesen.",
        ": Kästchen ankreuzen schaltet es ein.", ": die Einstellungen dieser Seite.",
        ": выберите значение из списка.", "недопустимое значение отклоняется при выходе из поля.",
        ": отметьте, чтобы включить.", ": настройки этой страницы.",
        ": elija un valor de la lista.", "se rechaza al salir de la casilla.",
        ": marque la casilla para activarlo.", ": los ajustes de esta página."};
    const auto helpFolder = std::filesystem::path(VESPARIN_SOURCE_DIR) / "resources/Help";
    for (const auto& entry : std::filesystem::directory_iterator(helpFolder)) {
        HelpTopics topics;
        ASSERT_TRUE(topics.LoadHelpTipFile(entry.path())) << entry.path().filename();
        for (const auto& node : topics.nodes())
            for (const auto& ending : templateEndings)
                if (node.NodeText.size() >= ending.size() &&
                    node.NodeText.compare(node.NodeText.size() - ending.size(), ending.size(), ending) == 0)
                    ADD_FAILURE() << entry.path().filename() << " " << node.NodeName << ": " << node.NodeText;
    }
}

}  // namespace
}  // namespace vesparin::ui
