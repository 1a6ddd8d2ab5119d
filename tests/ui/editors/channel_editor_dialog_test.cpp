/*
 * Drives the channel editor as a user would, from a double click on a grid row or the Tools menu,
 * and checks what ends up in the working copy, the grid texts and the list of redrawn rows. Each
 * test queues a script with onNextDialog before the step that opens the dialog; the script works
 * the controls by object name and closes the dialog, so its effects can be checked after the
 * opening call. Rows count from one as in the dialog titles, while the channel array and the grid
 * model count from zero.
 */
#include "ui/editors/channel_editor_dialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include "../commands/commands_fixture.h"
#include "model/dataset.h"
#include "model/maint/lists/list_state.h"
#include "model/program_records.h"
#include "platform/config_files.h"
#include "ui/commands/grid_commands.h"
#include "ui/common/form_language.h"
#include "ui/editors/contact_picker_dialog.h"
#include "ui/main/list_grid_model.h"
#include "ui/main/program_grid_texts.h"

namespace vesparin::test {
namespace {

// The search goes through nested children too, so a box inside a frame is found by name alone. A
// wrong name or widget type fails with that name and returns null; EXPECT is used because ASSERT
// cannot stand in a function that returns a value.
template <class W>
W* child(QWidget* dialog, const char* name) {
    W* w = dialog->findChild<W*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

void type(QWidget* dialog, const char* box, const QString& text) {
    auto* edit = child<QLineEdit>(dialog, box);
    edit->setText(text);
    // setText alone does not raise textEdited, which Qt keeps for typing by the user, so it is
    // raised by hand.
    emit edit->textEdited(text);
}

// Only the signal is sent: the list's current index stays as it was, so the dialog has to act on
// the position it is handed.
void pick(QWidget* dialog, const char* list, int position) { emit child<QComboBox>(dialog, list)->activated(position); }

// click() does nothing on a disabled button, so a script can press only what a user could.
void click(QWidget* dialog, const char* button) { child<QPushButton>(dialog, button)->click(); }

class ChannelEditorDialogTest : public CommandsFixture {
protected:
    void openRow(int row) {
        window->ShowGrid(kListChannels);
        ui::ListGridView* view = window->grid(kListChannels);
        // The double-click handler is told only which list it serves, so the row must be made
        // current first. Row 3 is model row 2 and Channels[2].
        view->setCurrentIndex(view->gridModel()->index(row - 1, 0));
        commands->grids().MSHFlexGrid1_DblClick(kListChannels);
    }
    // The rows the channel grid redraws from now on.
    void watchRedraws() {
        QObject::connect(window->grid(kListChannels)->gridModel(), &QAbstractItemModel::dataChanged, window.get(),
                         [this](const QModelIndex& from, const QModelIndex& to) {
                             // One signal may cover a range, both ends included; model rows 2 to 3
                             // are recorded as 3 and 4.
                             for (int r = from.row(); r <= to.row(); ++r) redrawn.push_back(r + 1);
                         });
    }
    // The texts the program's grid shows for a row.
    static std::string rowText(int row) {
        std::vector<std::string> cells;
        ui::ProgramGridTexts().rowTexts(kListChannels, row - 1, cells);
        std::string all;
        // The bar between cells keeps a search from matching text that runs across two of them.
        for (const auto& c : cells) all += c + "|";
        return all;
    }
    // Kept in order and with repeats, so a row redrawn twice appears twice.
    std::vector<int> redrawn;
    static QString text(int id) { return ui::LangText(id); }
};

TEST_F(ChannelEditorDialogTest, ADoubleClickEditsTheChannelAndTheGridRowShowsIt) {
    CHData& ch = workingCopy().Channels[2];
    const int16_t power = ch.Power;
    // Without this flag the test could pass over a dialog that never opened, as the checks in the
    // script would not run.
    bool shown = false;
    onNextDialog([&](QDialog* d) {
        shown = true;
        EXPECT_EQ(d->windowTitle(), text(20000) + "---3");
        EXPECT_FALSE(child<QPushButton>(d, "Command_Prev")->isHidden());
        type(d, "Text3", "Depot");
        // Picks a value that differs from the present one, whatever that is: 0 becomes 1, anything
        // else becomes 0.
        pick(d, "ComboBox1_1", power == 0 ? 1 : 0);
        type(d, "Text1_0", "438.5");
        type(d, "Text1_1", "430.5");  // left for the OK button: the leave rule runs first
        click(d, "CommandOK");
    });
    watchRedraws();
    openRow(3);
    ASSERT_TRUE(shown);
    EXPECT_EQ(redrawn, std::vector<int>{3});
    EXPECT_EQ(ch.Name.value(), u"Depot");
    EXPECT_NE(ch.Power, power);
    EXPECT_DOUBLE_EQ(ch.RX_Fre, 438.5);
    // The typed pair is kept as a direction and a distance: 438.5 - 430.5 = 8.0, with Dup at 2 as
    // the second frequency is the lower. The grid row shows 430.50000 again.
    EXPECT_EQ(ch.Dup, 2);
    EXPECT_DOUBLE_EQ(ch.Offset_Fre, 8.0);
    const std::string row = rowText(3);
    EXPECT_NE(row.find("Depot"), std::string::npos) << row;
    EXPECT_NE(row.find("438.50000"), std::string::npos) << row;
    EXPECT_NE(row.find("430.50000"), std::string::npos) << row;
}

TEST_F(ChannelEditorDialogTest, CancelLeavesTheChannelAndAnEmptyTypeDisablesTheSettings) {
    const CHData before = workingCopy().Channels[0];
    onNextDialog([&](QDialog* d) {
        EXPECT_FALSE(child<QPushButton>(d, "Command_Prev")->isEnabled());
        type(d, "Text3", "");
        EXPECT_FALSE(child<QWidget>(d, "Frame1")->isEnabled());
        type(d, "Text3", "x");
        EXPECT_TRUE(child<QWidget>(d, "Frame1")->isEnabled());
        pick(d, "ComboBox1_0", 0);  // analog: the contact button goes off, tone lists on
        EXPECT_FALSE(child<QPushButton>(d, "Command_Contact")->isEnabled());
        EXPECT_TRUE(child<QComboBox>(d, "ComboBox1_3")->isEnabled());
        pick(d, "ComboBox1_3", 1);
        // isVisibleTo asks whether the list would show inside the dialog, whatever the state of
        // the dialog itself.
        EXPECT_TRUE(child<QComboBox>(d, "ComboBox3_0")->isVisibleTo(d));
        EXPECT_FALSE(child<QComboBox>(d, "ComboBox3_2")->isVisibleTo(d));
        click(d, "CommandCancel");
    });
    openRow(1);
    EXPECT_EQ(std::memcmp(&workingCopy().Channels[0], &before, sizeof before), 0);
}

// The name first, then the common column downwards: Return in a box moves the same way, so
// the first Return no longer steps to the next channel.
TEST_F(ChannelEditorDialogTest, OpensOnTheNameAndTabGoesDownTheFrequencies) {
    std::vector<std::string> order;
    onNextDialog([&](QDialog* d) {
        // The name is noted before each Tab, so four steps give the opening focus and three moves.
        // Return then goes to the box after Text1_2, reached by the fourth Tab.
        for (int step = 0; step < 4 && d->focusWidget(); ++step) {
            order.push_back(d->focusWidget()->objectName().toStdString());
            QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
            QApplication::sendEvent(d, &tab);
        }
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(d->focusWidget(), &enter);
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(listState().CurRow[kListChannels], 1);  // still on the first channel
        click(d, "CommandCancel");
    });
    openRow(1);
    EXPECT_EQ(order, (std::vector<std::string>{"Text3", "Text1_0", "Text1_1", "Text1_2"}));
}

TEST_F(ChannelEditorDialogTest, NextWalksIntoTheVfoRowsAndStopsAtVfoB) {
    std::vector<QString> titles;
    onNextDialog([&](QDialog* d) {
        for (int i = 0; i < 3; ++i) {
            titles.push_back(d->windowTitle());
            click(d, "Command_Next");
        }
        titles.push_back(d->windowTitle());
        EXPECT_FALSE(child<QPushButton>(d, "Command_Next")->isEnabled());
        EXPECT_TRUE(child<QPushButton>(d, "Command_Prev")->isEnabled());
        EXPECT_FALSE(child<QLineEdit>(d, "Text3")->isEnabled());
        click(d, "Command_Prev");
        titles.push_back(d->windowTitle());
        click(d, "CommandCancel");
    });
    watchRedraws();
    // Two rows before the VFO rows, so three presses of Next cross from 4000 to VFO A (row 4001)
    // and end on VFO B (row 4002).
    openRow(3999);
    const QString base = text(20000) + "---";
    EXPECT_EQ(titles, (std::vector<QString>{base + "3999", base + "4000", base + "VFO A", base + "VFO B",
                                            base + "VFO A"}));
    EXPECT_EQ(listState().CurRow[kListChannels], 4001);
    // Rows stored on the way are in use and redrawn as they are stored, the last one on close.
    EXPECT_EQ(workingCopy().Channels[3998].Valid, 1);
    EXPECT_EQ(workingCopy().Channels[3999].Valid, 1);
    // Next stores 3999, 4000 and 4001, Prev stores 4002, and closing on VFO A adds 4001 again,
    // even by Cancel.
    EXPECT_EQ(redrawn, (std::vector<int>{3999, 4000, 4001, 4002, 4001}));
}

TEST_F(ChannelEditorDialogTest, ToolsDefaultChannelEditsTheTemplateAndWritesDefaultIni) {
    ASSERT_TRUE(window->action("MnuToolDefaultCH")->isEnabled());
    const CHData channelsBefore = workingCopy().Channels[0];
    onNextDialog([&](QDialog* d) {
        // The menu text carries an access-key mark that the title leaves out.
        EXPECT_EQ(d->windowTitle(), text(29008).remove('&'));
        EXPECT_TRUE(child<QPushButton>(d, "Command_Prev")->isHidden());
        EXPECT_TRUE(child<QPushButton>(d, "Command_Next")->isHidden());
        pick(d, "ComboBox1_2", 1);
        type(d, "Text3", "Home");
        click(d, "CommandOK");
    });
    trigger("MnuToolDefaultCH");
    ASSERT_TRUE(std::filesystem::exists(platform::DefaultChannelFile()));
    EXPECT_EQ(std::filesystem::file_size(platform::DefaultChannelFile()), 220u);
    EXPECT_EQ(DefaultChannel().WN, 1);
    EXPECT_EQ(DefaultChannel().Name.value(), u"Home");
    EXPECT_EQ(std::memcmp(&workingCopy().Channels[0], &channelsBefore, sizeof channelsBefore), 0);

    // The next new channel starts from it.
    workingCopy().Channels[99].Valid = 0;
    onNextDialog([&](QDialog* d) {
        EXPECT_EQ(child<QComboBox>(d, "ComboBox1_2")->currentIndex(), 1);
        EXPECT_TRUE(child<QLineEdit>(d, "Text3")->text().startsWith("Home"));
        click(d, "CommandOK");
    });
    openRow(100);
    EXPECT_EQ(workingCopy().Channels[99].WN, 1);
    EXPECT_EQ(workingCopy().Channels[99].Valid, 1);
}

TEST_F(ChannelEditorDialogTest, TheContactButtonPicksFromThePicker) {
    DataSet& d = workingCopy();
    for (auto& c : d.Contacts) c.Valid = 0;
    // Chosen to tell the orders apart: the picker puts capitals first, so Alice, Carl and bob fill
    // columns 0, 1 and 2, while their contact indexes are 1, 2 and 0.
    const std::u16string names[] = {u"bob", u"Alice", u"Carl"};
    for (int i = 0; i < 3; ++i) {
        d.Contacts[static_cast<size_t>(i)].Valid = 1;
        d.Contacts[static_cast<size_t>(i)].Name.assignWithNul(names[i]);
        d.Contacts[static_cast<size_t>(i)].Code = 100 + i;
        d.Contacts[static_cast<size_t>(i)].Call_Type = 1;
    }
    // Not analog, which would disable the contact button.
    d.Channels[0].Type = 1;
    d.Channels[0].Call_ID = 0;
    onNextDialog([&](QDialog* editor) {
        auto* button = child<QPushButton>(editor, "Command_Contact");
        EXPECT_EQ(button->text(), "bob");
        EXPECT_EQ(button->toolTip(), "100 " + text(20551));
        // Queued from within the editor's script, before the click that opens the picker; the
        // editor is still open when the choice is checked.
        onNextDialog([&](QDialog* picker) {
            EXPECT_EQ(picker->windowTitle(), text(99119));
            auto* grid = child<QTableView>(picker, "MSHFlexGrid1");
            EXPECT_EQ(grid->model()->data(grid->model()->index(0, 0)).toString(), "Alice");
            EXPECT_EQ(grid->currentIndex().column(), 2);  // bob, spelled out in full
            EXPECT_EQ(grid->model()->data(grid->model()->index(0, 2)).toString(),
                      "bob(100)(" + text(20551) + ")");
            // Only the current cell is spelled out, so moving to Carl shortens bob to the bare
            // name.
            grid->setCurrentIndex(grid->model()->index(0, 1));
            EXPECT_EQ(grid->model()->data(grid->model()->index(0, 2)).toString(), "bob");
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(grid, &enter);
        });
        button->click();
        EXPECT_EQ(button->text(), "Carl");
        click(editor, "CommandOK");
    });
    openRow(1);
    // The contact's index is stored, not its place in the picker: Carl stands in column 1 but is
    // Contacts[2].
    EXPECT_EQ(d.Channels[0].Call_ID, 2);
}

TEST_F(ChannelEditorDialogTest, EscapeLeavesThePickerWithoutAChoice) {
    workingCopy().Contacts[0].Valid = 1;
    workingCopy().Contacts[0].Name.assignWithNul(u"A");
    onNextDialog([](QDialog* picker) {
        auto* grid = child<QTableView>(picker, "MSHFlexGrid1");
        grid->setCurrentIndex(grid->model()->index(0, 3));  // an empty cell picks nothing
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(grid, &enter);
        EXPECT_TRUE(picker->isVisible());
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(picker, &esc);
    });
    // Opened directly, without an editor, so the result itself tells that nothing was chosen.
    EXPECT_FALSE(ui::PickContact(window.get(), workingCopy(), true, windows::kNoContact));
}

}  // namespace
}  // namespace vesparin::test
