// Tools > Import Lists over the program's working copy, offscreen: a list index with a
// duplicate name, answered by script, the conflicts window, and the grids afterwards.
#include <QPushButton>
#include <QTableWidget>
#include <fstream>

#include "../commands/commands_fixture.h"
#include "model/dataset.h"
#include "model/list_types.h"
#include "ui/main/list_grid_model.h"
#include "ui/main/list_grid_view.h"

namespace vesparin::test {
namespace {

namespace fs = std::filesystem;

class ImportDialog : public CommandsFixture {};

TEST_F(ImportDialog, ImportsAListIndexWithItsConflictsAndRedrawsTheGrids) {
    TempDir in;
    std::ofstream(in / "ids.csv", std::ios::binary) << "\"No.\",\"Radio ID\",\"Name\"\r\n\"1\",\"7\",\"Base\"\r\n\"2\",\"8\",\"Base\"\r\n";
    std::ofstream(in / "ch.csv", std::ios::binary) << "\"No.\",\"Channel Name\",\"RX Frequency\"\r\n\"1\",\"Imported\",\"145.5\"\r\n";
    std::ofstream(in / "set.LST", std::ios::binary) << "2\r\n1,\"ids.csv\"\r\n0,\"ch.csv\"\r\n";
    paths.answers = {in / "set.LST"};
    // The index question, the name question pair (go on, rename), then "show the conflicts".
    for (auto a : {platform::Answer::Yes, platform::Answer::Yes, platform::Answer::Yes, platform::Answer::Yes})
        notifier.answerNext(a);
    auto* ids = window->grid(vesparin::kListRadioIds)->gridModel();
    auto readRow = [&] { ids->data(ids->index(1, 1), Qt::DisplayRole); };
    readRow();
    const int readsBefore = services.texts.rowReads;
    auto readAfter = [&] {
        readRow();
        return services.texts.rowReads;
    };
    int conflictRows = -1;
    onNextDialog([&](QDialog* dialog) {
        EXPECT_EQ(dialog->objectName(), "Frm_Import");
        // The conflicts window comes up inside the import; it is read and closed there.
        QTimer::singleShot(0, [&] {
            auto* conflicts = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(conflicts, nullptr);
            EXPECT_EQ(conflicts->objectName(), "Frm_Conflict");
            conflictRows = conflicts->findChild<QTableWidget*>("MSHFlexGrid1")->rowCount();
            conflicts->findChild<QPushButton*>("CommandClose")->click();
        });
        dialog->findChild<QPushButton*>("Command_List")->click();
    });
    trigger("MnuToolIn");
    EXPECT_EQ(conflictRows, 1);
    EXPECT_TRUE(notifier.saw("Import Complete!"));
    EXPECT_EQ(workingCopy().RadioIds[1].Name.value(), u"Base1");
    EXPECT_EQ(workingCopy().Channels[0].Name.value(), u"Imported");
    EXPECT_EQ(workingCopy().Channels[0].Own_ID, 0);
    // The grids were refilled: a row read before the import is read again.
    EXPECT_GT(readAfter(), readsBefore);
}

TEST_F(ImportDialog, ARefusedRunKeepsTheWindowOpenAndTheData) {
    TempDir in;
    std::ofstream(in / "k.csv", std::ios::binary)
        << "\"Radio ID\",\"Name\",\"Call Type\"\r\n\"5\",\"A\",\"Group Call\"\r\n\"5\",\"B\",\"Group Call\"\r\n";
    paths.answers = {in / "k.csv"};
    notifier.answerNext(platform::Answer::Ok);
    notifier.answerNext(platform::Answer::No);  // no conflicts window
    const std::u16string before(workingCopy().Contacts[0].Name.value());
    bool stayedOpen = false;
    onNextDialog([&](QDialog* dialog) {
        dialog->findChild<QPushButton*>("CommandButton1_5")->click();
        dialog->findChild<QPushButton*>("Command_Import")->click();
        stayedOpen = dialog->isVisible();
        dialog->findChild<QPushButton*>("Command_Close")->click();
    });
    trigger("MnuToolIn");
    EXPECT_TRUE(stayedOpen);
    EXPECT_FALSE(notifier.saw("Import Complete!"));
    EXPECT_EQ(workingCopy().Contacts[0].Name.value(), before);
}

}  // namespace
}  // namespace vesparin::test
