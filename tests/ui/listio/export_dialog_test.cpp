// Tools > Export Lists over the program's working copy, offscreen.
#include <QLineEdit>
#include <QPushButton>

#include "../commands/commands_fixture.h"
#include "model/dataset.h"
#include "platform/file_read.h"

namespace vesparin::test {
namespace {

namespace fs = std::filesystem;

// Queues a callback with onNextDialog before triggering the menu entry, so that it can work the
// export window, with file choices and answers scripted beforehand; the files left in a fresh
// folder are then checked. One test exports everything through a list index, the other a single
// list through its own button.
class ExportDialog : public CommandsFixture {};

TEST_F(ExportDialog, ExportsAllListsIntoTheChosenFolder) {
    CHData& ch = workingCopy().Channels[0];
    ch.Valid = 1, ch.RX_Fre = 145.5, ch.Name.assignWithNul(u"Club");
    TempDir out;
    paths.answers = {out / "all.LST"};
    notifier.answerNext(platform::Answer::Yes);
    // Stays false if the callback never runs, so its expectations can't be skipped unnoticed.
    bool shown = false;
    onNextDialog([&](QDialog* dialog) {
        shown = true;
        EXPECT_EQ(dialog->objectName(), "Frm_Export");
        EXPECT_EQ(dialog->findChildren<QLineEdit*>().size(), 20);
        dialog->findChild<QPushButton*>("Command_List")->click();
    });
    trigger("MnuToolOut");
    EXPECT_TRUE(shown);
    EXPECT_TRUE(fs::exists(out / "all.LST"));
    // 20 list files plus the index all.LST make 21 entries.
    EXPECT_EQ(std::distance(fs::directory_iterator(out.path()), fs::directory_iterator()), 21);
    const std::string channels = platform::ReadWholeFile(out / "Channels.CSV").value_or("");
    // Channels[0] is written as number 1, and 145.5 with five decimals.
    EXPECT_NE(channels.find("\"1\",\"Club\",\"145.50000\""), std::string::npos) << channels;
    EXPECT_TRUE(notifier.saw("Export Complete!"));
}

TEST_F(ExportDialog, OneListGoesToTheFileItsButtonChose) {
    TempDir out;
    paths.answers = {out / "ids.csv"};
    onNextDialog([&](QDialog* dialog) {
        dialog->findChild<QPushButton*>("Command1_1")->click();
        EXPECT_EQ(dialog->findChild<QLineEdit*>("TextBox1_1")->text().toStdString(), (out / "ids.csv").string());
        dialog->findChild<QPushButton*>("Command_Export")->click();
    });
    trigger("MnuToolOut");
    // A single entry shows that lists without a chosen file write nothing here.
    EXPECT_EQ(std::distance(fs::directory_iterator(out.path()), fs::directory_iterator()), 1);
    EXPECT_TRUE(fs::exists(out / "ids.csv"));
}

}  // namespace
}  // namespace vesparin::test
