#include "ui/help/help_tree.h"

#include <gtest/gtest.h>

#include <fstream>

#include "temp_dir.h"
#include "ui/main/grid_shapes.h"
#include "ui/main/main_menus.h"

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

// The shipped English tips load and hold a topic for every menu key and grid tag.
TEST(ShippedHelpFile, HasATopicForEveryKeyTheMainWindowAsksFor) {
    HelpTopics topics;
    ASSERT_TRUE(topics.LoadHelpTipFile(std::filesystem::path(VESPARIN_SOURCE_DIR) / "resources/Help/english.HPT"));
    std::vector<std::string> keys;
    for (const auto& menu : MainMenuTable())
        for (const auto& item : menu.items)
            if (!item.helpKey.empty()) keys.emplace_back(item.helpKey);
    for (int t = 0; t < kListTypeCount; ++t)
        if (!GridHelpTag(t).empty()) keys.emplace_back(GridHelpTag(t));
    for (const auto& key : keys) EXPECT_GE(topics.FindHelpChild(0, key), 0) << key;

    topics.setLoaded(true);
    for (const char* window : {"FrmComSet", "FrmBaseInformation", "FrmShowProgress", "FrmLocalInformation"}) {
        topics.SetHelpForm(window);
        EXPECT_GT(topics.HelpCurNode, 0) << window;
    }
}

}  // namespace
}  // namespace vesparin::ui
