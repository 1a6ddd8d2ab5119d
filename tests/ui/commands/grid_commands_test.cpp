// Row commands on the main window's grids: keys, the row menu, the toolbar moves and the
// double click, each checked on the working copy and its references.
#include <QAction>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMenu>
#include <QTreeWidget>

#include "commands_fixture.h"
#include "model/dataset.h"
#include "model/maint/clipboard/row_clipboard.h"
#include "model/maint/lists/list_state.h"
#include "ui/commands/grid_commands.h"
#include "ui/help/help_tree.h"

namespace vesparin::test {
namespace {

// The shipped English tips loaded for one test; quick help is off again after it.
class QuickHelpShown {
public:
    explicit QuickHelpShown(const FakeServices& services) {
        ui::QuickHelp().setLoaded(
            ui::QuickHelp().LoadHelpTipFile(ui::HelpTipFilePath(services.helpFolder(), "english.ini")));
    }
    ~QuickHelpShown() { ui::QuickHelp().setLoaded(false); }
    QuickHelpShown(const QuickHelpShown&) = delete;
    QuickHelpShown& operator=(const QuickHelpShown&) = delete;
};

class GridCommandsTest : public CommandsFixture {
protected:
    GridCommandsTest() {
        DataSet& d = workingCopy();
        // Channels 1 to 3 in use, zone 1 holding channels 2 and 3.
        for (int c = 0; c < 3; ++c) d.Channels[c].Valid = 1;
        d.Channels[0].Name.assign(u"Alpha");
        d.Channels[1].Name.assign(u"Bravo");
        d.Channels[2].Name.assign(u"Charlie");
        d.Zones[0].Valid = 1;
        d.Zones[0].ZoneName.assign(u"North");
        d.Zones[0].CHs = 2;
        d.Zones[0].CH_Index[0] = 1;
        d.Zones[0].CH_Index[1] = 2;
        d.Zones[1].Valid = 1;
        d.Zones[1].ZoneName.assign(u"South");
        ClearRowClipboardFlags();
    }
    void showGrid(int listType, int row) {
        window->ShowGrid(listType);
        ui::ListGridView* view = window->grid(listType);
        view->setCurrentIndex(view->gridModel()->index(row - 1, 0));
    }
    void press(int listType, int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QKeyEvent event(QEvent::KeyPress, key, mods);
        QApplication::sendEvent(window->grid(listType), &event);
    }
    std::u16string channelName(int entry) const {
        const CHData& ch = workingCopy().Channels[static_cast<size_t>(entry)];
        return ch.Valid > 0 ? std::u16string(ch.Name.value()) : u"";
    }
    // First model rows of the redraws of a grid from now on.
    std::shared_ptr<std::vector<int>> watchRedraws(int listType) {
        auto rows = std::make_shared<std::vector<int>>();
        QObject::connect(window->grid(listType)->gridModel(), &QAbstractItemModel::dataChanged, window.get(),
                         [rows](const QModelIndex& first) { rows->push_back(first.row()); });
        return rows;
    }
    const ZoneData& zone(int z) const { return workingCopy().Zones[static_cast<size_t>(z)]; }
};

TEST_F(GridCommandsTest, CopyThenPasteKeysFillAnEmptyRowAndRedrawIt) {
    showGrid(0, 1);
    press(0, Qt::Key_C, Qt::ControlModifier);
    showGrid(0, 10);
    const auto redrawn = watchRedraws(0);
    press(0, Qt::Key_V, Qt::ControlModifier);
    EXPECT_FALSE(channelName(9).empty());
    EXPECT_NE(channelName(9), u"Alpha");  // the pasted name is made unique
    EXPECT_EQ(*redrawn, std::vector<int>{9});
}

TEST_F(GridCommandsTest, DeletingAChannelTakesItOutOfItsZone) {
    showGrid(0, 2);
    press(0, Qt::Key_Delete);
    EXPECT_TRUE(channelName(1).empty());
    ASSERT_EQ(zone(0).CHs, 1);
    EXPECT_EQ(zone(0).CH_Index[0], 2);
}

TEST_F(GridCommandsTest, InsertShiftsTheChannelsAndTheZoneFollowsThem) {
    showGrid(0, 1);
    press(0, Qt::Key_C, Qt::ControlModifier);
    press(0, Qt::Key_I, Qt::ControlModifier);
    EXPECT_EQ(channelName(2), u"Bravo");
    EXPECT_EQ(channelName(3), u"Charlie");
    ASSERT_EQ(zone(0).CHs, 2);
    EXPECT_EQ(zone(0).CH_Index[0], 2);
    EXPECT_EQ(zone(0).CH_Index[1], 3);
    // Insert is a channel command only.
    showGrid(2, 1);
    press(2, Qt::Key_I, Qt::ControlModifier);
    EXPECT_EQ(std::u16string(zone(0).ZoneName.value()), u"North");
}

TEST_F(GridCommandsTest, CutAZoneFromTheRowMenuAndPasteItElsewhere) {
    showGrid(2, 1);
    commands->grids().SetListEditMenu(2, 1);
    EXPECT_TRUE(window->action("MnuLECut")->isEnabled());
    window->action("MnuLECut")->trigger();
    EXPECT_EQ(zone(0).Valid, 0);
    showGrid(2, 5);
    commands->grids().SetListEditMenu(2, 5);
    EXPECT_TRUE(window->action("MnuLEPaste")->isEnabled());
    EXPECT_FALSE(window->action("MnuLECut")->isEnabled());
    window->action("MnuLEPaste")->trigger();
    EXPECT_GT(zone(4).Valid, 0);
    EXPECT_EQ(zone(4).CHs, 2);
}

TEST_F(GridCommandsTest, RightClickOnAVfoRowOffersOnlyCopy) {
    commands->grids().MSHFlexGrid1_MouseDown(0, 4000, 1, window->mapToGlobal(QPoint(10, 10)));
    EXPECT_EQ(window->grid(0)->currentGridRow(), 4001);
    EXPECT_TRUE(window->action("MnuLECopy")->isEnabled());
    for (const char* off : {"MnuLEPaste", "MnuLECut", "MnuLEDelete", "MnuLEInsert"})
        EXPECT_FALSE(window->action(off)->isEnabled()) << off;
    window->rowMenu()->hide();
}

TEST_F(GridCommandsTest, CtrlAThenDeleteEmptiesEveryChannelButTheVfos) {
    workingCopy().Channels[kVfoAEntry].Valid = 1;
    showGrid(0, 4000);
    press(0, Qt::Key_A, Qt::ControlModifier);  // not from row 4000
    press(0, Qt::Key_Delete);
    EXPECT_FALSE(channelName(0).empty());
    showGrid(0, 5);
    press(0, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(window->grid(0)->currentGridRow(), 1);
    press(0, Qt::Key_Delete, Qt::ShiftModifier);
    for (int c : {0, 1, 2}) EXPECT_TRUE(channelName(c).empty()) << c;
    EXPECT_GT(workingCopy().Channels[kVfoAEntry].Valid, 0);
}

TEST_F(GridCommandsTest, ToolbarMovesSwapZonesAndStopAtTheEnds) {
    showGrid(2, 1);
    window->action("T_Up")->trigger();
    EXPECT_EQ(window->grid(2)->currentGridRow(), 1);
    window->action("T_Down")->trigger();
    EXPECT_EQ(window->grid(2)->currentGridRow(), 2);
    EXPECT_EQ(std::u16string(zone(0).ZoneName.value()), u"South");
    EXPECT_EQ(std::u16string(zone(1).ZoneName.value()), u"North");
    EXPECT_EQ(zone(1).ID, 2);
    showGrid(2, 250);
    window->action("T_Down")->trigger();
    EXPECT_EQ(window->grid(2)->currentGridRow(), 250);
}

TEST_F(GridCommandsTest, DoubleClickAndEnterOpenTheEditorAndRedrawTheRowItEndsOn) {
    int opened = 0;
    commands->grids().setEditor(1, [&] {
        ++opened;
        listState().CurRow[1] = 7;  // the editor stepped on with Next
    });
    showGrid(1, 3);
    const auto redrawn = watchRedraws(1);
    commands->grids().MSHFlexGrid1_DblClick(1);
    press(1, Qt::Key_Return);
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(*redrawn, (std::vector<int>{6, 6}));
    // A list without an editor does nothing.
    showGrid(8, 1);
    commands->grids().MSHFlexGrid1_DblClick(8);
    EXPECT_EQ(listState().CurRow[8], 1);
    EXPECT_EQ(opened, 2);
}

// Tab from the tree: the grid takes the list's current cell (or its first one) at once, so
// Return opens the editor there as a double click would. The quick-help pane is shown, as it
// is whenever the program finds its tip file; one Tab passes it by.
TEST_F(GridCommandsTest, TabFromTheTreeGivesTheGridACurrentCellThatReturnOpens) {
    const QuickHelpShown help(services);
    window->Form_ReLoad();
    ASSERT_TRUE(window->quickHelpFrame()->isVisibleTo(window.get()));
    std::vector<int32_t> openedOn;
    commands->grids().setEditor(1, [&] { openedOn.push_back(listState().CurRow[1]); });
    window->show();
    QApplication::setActiveWindow(window.get());  // focus changes reach the window
    window->tvTreeView_NodeClick("N1");
    ui::ListGridView* grid = window->grid(1);
    ASSERT_FALSE(grid->currentIndex().isValid());
    int column = 1;  // a shown column past the first
    while (grid->isColumnHidden(column)) ++column;
    listState().CurRow[1] = 5;
    listState().CurCol[1] = column + 1;
    window->tree()->setFocus(Qt::OtherFocusReason);
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(window->tree(), &tab);
    ASSERT_EQ(window->focusWidget(), grid);
    EXPECT_EQ(grid->currentIndex(), grid->gridModel()->index(4, column));
    EXPECT_TRUE(grid->selectionModel()->isSelected(grid->currentIndex()));
    press(1, Qt::Key_Return);
    EXPECT_EQ(openedOn, std::vector<int32_t>{5});

    // Nothing chosen before: the first cell; the same with the help pane hidden from the
    // View menu.
    window->action("MnuViewQuickHelp")->trigger();
    ASSERT_FALSE(window->quickHelpFrame()->isVisible());
    window->tvTreeView_NodeClick("N3");
    window->tree()->setFocus(Qt::OtherFocusReason);
    QApplication::sendEvent(window->tree(), &tab);
    ASSERT_EQ(window->focusWidget(), window->grid(3));
    EXPECT_EQ(window->grid(3)->currentIndex(), window->grid(3)->gridModel()->index(0, 0));
}

TEST_F(GridCommandsTest, SaveAsHasTheStandardShortcut) {
    EXPECT_EQ(window->action("mnuFileSaveAs")->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
}

}  // namespace
}  // namespace vesparin::test
