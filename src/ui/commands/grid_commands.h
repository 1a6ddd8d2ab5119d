#pragma once
// What the user does on the list grids: double click or Enter opens the row's editor, the
// right button pops up the row menu with the items its rules enable, the keys run the row
// commands, and the toolbar moves rows. The rules are commands::row_commands; this class
// reads the grid's cell and redraws the rows they name.
#include <QHash>
#include <QObject>
#include <functional>

#include "app/commands/row_commands.h"

class QPoint;

namespace vesparin::ui {

class frmMain;
class ListGridView;

class GridCommands final : public QObject {
    Q_OBJECT
public:
    explicit GridCommands(frmMain& window);

    // The record editor of a list type; a list without one does nothing on a double click.
    void setEditor(int listType, std::function<void()> open);

    void MSHFlexGrid1_DblClick(int index);
    // True when the key was one of the grid's commands.
    bool MSHFlexGrid1_KeyDown(int index, const commands::GridKey& key);
    // The right button on a grid cell (row and column 0-based, as the view counts them).
    void MSHFlexGrid1_MouseDown(int index, int modelRow, int modelColumn, const QPoint& globalPos);
    // Enables the row menu's items for grid row r of list t.
    void SetListEditMenu(int t, int r);
    void runRowCommand(commands::RowCommand command);
    void MoveRowUp();
    void MoveRowDown();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int gridIndexOf(QObject* object) const;
    void redraw(int listType, const commands::RowSpan& rows);
    void selectAllChannels(ListGridView* view);
    bool allChannelsSelected(ListGridView* view) const;
    void afterMove(int listType, int oldRow, int newRow);
    // A grid taking the focus from the keyboard without a current cell gets one.
    void giveCurrentCell(int index);

    frmMain& window_;
    QHash<int, std::function<void()>> editors_;
};

}  // namespace vesparin::ui
