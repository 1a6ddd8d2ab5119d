/*
 * Turns double clicks, context menu requests, keys and toolbar commands on the main window's list
 * grids into calls of the row rules, then redraws the rows those calls report. One event filter
 * serves the grids and finds the list type by comparing pointers. Editors share their position
 * with this code through listState(): the current row and column are written before an editor
 * runs, and the row is read back afterwards. The rules and the list state count rows and columns
 * from 1 and the view's model from 0, so each crossing between them adds or subtracts one.
 */
#include "ui/commands/grid_commands.h"

#include <QAction>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>

#include "model/maint/lists/list_state.h"
#include "ui/help/help_tree.h"
#include "ui/main/frm_main.h"
#include "ui/main/grid_shapes.h"

namespace vesparin::ui {
namespace {

using commands::RowCommand;

// Reduces a Qt key event to what the rules look at. Ctrl+C gives ctrlOnly and the letter C;
// Ctrl+Shift+C gives the same letter but not ctrlOnly. The letter is set whatever the modifiers
// are, so it means little without ctrlOnly.
commands::GridKey gridKeyOf(const QKeyEvent& e) {
    commands::GridKey key;
    // Keys on the numeric pad carry an extra modifier, which would otherwise make Ctrl with such a
    // key fail the comparison below.
    const Qt::KeyboardModifiers mods = e.modifiers() & ~Qt::KeypadModifier;
    key.ctrlOnly = mods == Qt::ControlModifier;
    if (e.key() >= Qt::Key_A && e.key() <= Qt::Key_Z) key.letter = static_cast<char>('A' + (e.key() - Qt::Key_A));
    key.deleteKey = e.key() == Qt::Key_Delete;
    return key;
}

}  // namespace

// The window is the QObject parent and so deletes this object. The filter and connections are set
// up for each list type, with the type captured by value.
GridCommands::GridCommands(frmMain& window) : QObject(&window), window_(window) {
    window_.filterGridEvents(this);
    for (int t = 0; t < kListTypeCount; ++t) {
        ListGridView* view = window_.grid(t);
        connect(view, &QAbstractItemView::doubleClicked, this, [this, t] { MSHFlexGrid1_DblClick(t); });
        connect(view, &QWidget::customContextMenuRequested, this, [this, t, view](const QPoint& p) {
            // A scroll area reports this position in viewport coordinates, which is what indexAt
            // and the viewport's mapToGlobal expect. A point outside the cells gives an invalid
            // index and no menu.
            const QModelIndex at = view->indexAt(p);
            if (at.isValid()) MSHFlexGrid1_MouseDown(t, at.row(), at.column(), view->viewport()->mapToGlobal(p));
        });
    }
    const std::pair<const char*, RowCommand> items[] = {{"MnuLECopy", RowCommand::Copy},
                                                        {"MnuLECut", RowCommand::Cut},
                                                        {"MnuLEPaste", RowCommand::Paste},
                                                        {"MnuLEInsert", RowCommand::Insert},
                                                        {"MnuLEDelete", RowCommand::Delete}};
    // The command is copied into a capture of its own, because C++17 does not let a lambda capture
    // a structured binding directly.
    for (const auto& [name, command] : items)
        window_.setCommand(name, [this, command = command] { runRowCommand(command); });
    window_.setCommand("T_Up", [this] { MoveRowUp(); });
    window_.setCommand("T_Down", [this] { MoveRowDown(); });
}

// Setting an editor for a type that already has one replaces it.
void GridCommands::setEditor(int listType, std::function<void()> open) { editors_.insert(listType, std::move(open)); }

// Gives -1 for an object that is not one of the grids, which eventFilter uses to pass foreign
// events on.
int GridCommands::gridIndexOf(QObject* object) const {
    for (int t = 0; t < kListTypeCount; ++t)
        if (window_.grid(t) == object) return t;
    return -1;
}

// Takes an inclusive span of grid rows counted from 1: rows 3 to 5 refresh model rows 2 to 4. An
// empty span, meaning nothing changed, draws nothing.
void GridCommands::redraw(int listType, const commands::RowSpan& rows) {
    if (!rows.empty()) window_.grid(listType)->gridModel()->refreshRows(rows.first - 1, rows.last - 1);
}

// Also reached through Enter. The cell is recorded in the list state first, as the editor is
// called without arguments; model row 4 is stored as row 5. Without a current cell nothing is
// recorded or opened.
void GridCommands::MSHFlexGrid1_DblClick(int index) {
    ListGridView* view = window_.grid(index);
    const QModelIndex cur = view->currentIndex();
    if (!cur.isValid()) return;
    listState().CurRow[static_cast<size_t>(index)] = cur.row() + 1;
    listState().CurCol[static_cast<size_t>(index)] = cur.column() + 1;
    const auto editor = editors_.find(index);
    if (editor == editors_.end()) return;
    (*editor)();
    // The editor's Previous and Next may have moved on; the row it ends on is redrawn.
    const int32_t row = listState().CurRow[static_cast<size_t>(index)];
    redraw(index, {row, row});
}

// The result depends on the working copy, the row clipboard and the contact page at this moment,
// so it has to be asked again before each popup.
void GridCommands::SetListEditMenu(int t, int r) {
    const commands::RowMenuState s = commands::SetListEditMenu(workingCopy(), rowClipboard(), static_cast<ListType>(t),
                                                               r, listState().ContactDbPage);
    window_.action("MnuLECopy")->setEnabled(s.copy);
    window_.action("MnuLEPaste")->setEnabled(s.paste);
    window_.action("MnuLECut")->setEnabled(s.cut);
    window_.action("MnuLEDelete")->setEnabled(s.del);
    window_.action("MnuLEInsert")->setEnabled(s.insert);
}

// The clicked cell is made current before the menu appears, because popup() returns at once and
// runRowCommand later takes its row from the current cell.
void GridCommands::MSHFlexGrid1_MouseDown(int index, int modelRow, int modelColumn, const QPoint& globalPos) {
    ListGridView* view = window_.grid(index);
    // Focus set this way does not count as mouse focus, so the event filter may first choose a
    // cell of its own; the next call replaces it with the clicked one.
    view->setFocus();
    view->setCurrentIndex(view->gridModel()->index(modelRow, modelColumn));
    SetListEditMenu(index, modelRow + 1);
    window_.rowMenu()->popup(globalPos);
}

// Acts on the list the window shows and on its current row; a row below 1 means no current cell,
// and the command is dropped.
void GridCommands::runRowCommand(RowCommand command) {
    const int t = window_.CurListType();
    ListGridView* view = window_.grid(t);
    const int r = view->currentGridRow();
    if (r < 1) return;
    redraw(t, commands::RunRowCommand(command, static_cast<ListType>(t), r, view->gridModel()->rowCount()));
}

// Looks at two signs instead of testing each cell: the current row is the first and the last
// channel's first cell is selected. That is the state selectAllChannels leaves behind.
bool GridCommands::allChannelsSelected(ListGridView* view) const {
    const auto* selection = view->selectionModel();
    return view->currentGridRow() == 1 && selection->isSelected(view->gridModel()->index(kChannelCount - 1, 0));
}

void GridCommands::selectAllChannels(ListGridView* view) {
    ListGridModel* model = view->gridModel();
    // The current cell is set first because setting it changes the selection too; done after the
    // select, it would reduce the block to that cell.
    view->setCurrentIndex(model->index(0, 0));
    view->selectionModel()->select(QItemSelection(model->index(0, 0), model->index(kChannelCount - 1, model->columnCount() - 1)),
                                   QItemSelectionModel::ClearAndSelect);
}

// The result tells eventFilter whether to swallow the key. With no current row the view gets the
// key unchanged.
bool GridCommands::MSHFlexGrid1_KeyDown(int index, const commands::GridKey& key) {
    ListGridView* view = window_.grid(index);
    const int r = view->currentGridRow();
    if (r < 1) return false;
    const auto t = static_cast<ListType>(index);
    const int rows = view->gridModel()->rowCount();
    using commands::GridKeyAction;
    // The type is tested before the selection, so the channel count is not used to index another
    // list's model.
    switch (commands::DecideGridKey(t, r, key, index == kListChannels && allChannelsSelected(view))) {
        // Ctrl+K is swallowed when the rules have no action for it, whereas an arrow key has no
        // letter and goes on to the view to move the cell. Swallowing also keeps the view's
        // built-in Ctrl shortcuts from acting.
        case GridKeyAction::None: return key.ctrlOnly && key.letter != 0;  // other Ctrl letters do nothing either
        // Copying leaves the rows as they are, so the returned span is not redrawn.
        case GridKeyAction::Copy: commands::RunRowCommand(RowCommand::Copy, t, r, rows); return true;
        case GridKeyAction::Paste: redraw(index, commands::RunRowCommand(RowCommand::Paste, t, r, rows)); return true;
        case GridKeyAction::Cut: redraw(index, commands::RunRowCommand(RowCommand::Cut, t, r, rows)); return true;
        case GridKeyAction::Insert: redraw(index, commands::RunRowCommand(RowCommand::Insert, t, r, rows)); return true;
        case GridKeyAction::Delete: redraw(index, commands::RunRowCommand(RowCommand::Delete, t, r, rows)); return true;
        case GridKeyAction::SelectAllChannels: selectAllChannels(view); return true;
        case GridKeyAction::DeleteAllChannels:
            // Rows are cleared one at a time by grid row, from 1, and drawn together once the loop
            // is done.
            for (int row = 1; row <= kChannelCount; ++row) DeleteEntry(kListChannels, row);
            redraw(index, {1, kChannelCount});
            return true;
    }
    return false;
}

// Brings the view after a moved record. A move from row 5 to row 4 redraws rows 4 to 5, then makes
// row 4 current in the same column, or in the first column if no cell was current.
void GridCommands::afterMove(int t, int oldRow, int newRow) {
    ListGridView* view = window_.grid(t);
    redraw(t, {std::min(oldRow, newRow), std::max(oldRow, newRow)});
    const QModelIndex cur = view->currentIndex();
    view->setCurrentIndex(view->gridModel()->index(newRow - 1, cur.isValid() ? cur.column() : 0));
    view->selectRestOfCurrentRow();
    // Scrolls only when the row is out of sight, so short moves do not make the list jump. The
    // extra 1 in the count stands for grid row 0, which has no model row.
    if (!view->isGridRowVisible(newRow))
        view->setTopGridRow(commands::CenterGridRowTop(newRow, window_.VisibleRows(), view->gridModel()->rowCount() + 1));
}

// The rules answer with the new row, or with nothing when the record did not move, and then the
// view is left alone.
void GridCommands::MoveRowUp() {
    const int t = window_.CurListType();
    const int r = window_.grid(t)->currentGridRow();
    if (const auto moved = commands::MoveRowUp(workingCopy(), static_cast<ListType>(t), r)) afterMove(t, r, *moved);
}

// Unlike the upward move, this one also hands over the row count, which gives the rules the lower
// end of the list.
void GridCommands::MoveRowDown() {
    const int t = window_.CurListType();
    ListGridView* view = window_.grid(t);
    const int r = view->currentGridRow();
    if (const auto moved = commands::MoveRowDown(workingCopy(), static_cast<ListType>(t), r, view->gridModel()->rowCount()))
        afterMove(t, r, *moved);
}

// Keeps an existing current cell. Otherwise the remembered position is offered to the rules
// together with the grid's size and a test for visible columns, which takes columns counted from
// 1.
void GridCommands::giveCurrentCell(int index) {
    ListGridView* view = window_.grid(index);
    if (view->currentIndex().isValid()) return;
    ListGridModel* model = view->gridModel();
    const auto i = static_cast<size_t>(index);
    const commands::GridCell cell =
        commands::CellOnGridFocus(listState().CurRow[i], listState().CurCol[i], model->rowCount(), model->columnCount(),
                                  [view](int32_t c) { return !view->isColumnHidden(c - 1); });
    view->setCurrentIndex(model->index(cell.row - 1, cell.column - 1));
}

// Focus events are acted on but still passed on; a key press is consumed when it opened an editor
// or matched a command.
bool GridCommands::eventFilter(QObject* watched, QEvent* event) {
    const int index = gridIndexOf(watched);
    if (index < 0) return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::FocusIn) {
        // A click makes its own cell current; the keyboard needs one to act on.
        if (static_cast<QFocusEvent*>(event)->reason() != Qt::MouseFocusReason) giveCurrentCell(index);
        const std::string_view tag = GridHelpTag(index);
        if (!tag.empty()) QuickHelp().ShowHelpByControl({std::string(tag)});
    } else if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Qt reports the main Enter key as Key_Return and the one on the numeric pad as Key_Enter.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            MSHFlexGrid1_DblClick(index);
            return true;
        }
        if (MSHFlexGrid1_KeyDown(index, gridKeyOf(*key))) return true;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace vesparin::ui
