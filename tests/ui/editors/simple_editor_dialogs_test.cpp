// The simple record editors opened from their grids of the main window: a double click or
// Enter opens the editor on the current row, OK changes that grid row, Cancel changes nothing.
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "../../app/windows/editors/list_bytes.h"
#include "../commands/commands_fixture.h"
#include "user_input.h"
#include "model/dataset.h"
#include "model/maint/lists/list_state.h"
#include "model/maint/render/row_texts.h"
#include "model/maint/values/derived_code.h"
#include "ui/commands/grid_commands.h"

namespace vesparin::test {
namespace {

// Selects the whole text and sends one Delete key, so the box empties through its own key handling
// as it would for a user. A widget of another kind gets the Delete key without a selection.
void clearBox(QWidget* box) {
    if (auto* line = qobject_cast<QLineEdit*>(box)) line->selectAll();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(box)) plain->selectAll();
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(box, &del);
}

// One round of the table test. The row counts from 1, as the window title shows it, and column
// indexes the cells that ShowGridRowByData returns. The typed text and the expected cell are kept
// apart because the grid may format a value: "99.5" comes back as "99.50".
struct EditorCase {
    ListType list;
    int row;
    const char* box;
    QString typed;
    int column;
    QString cell;  // the start of the grid cell after OK
};

class SimpleEditorDialogsTest : public CommandsFixture {
protected:
    // Makes the row current before an editor is opened on it. Rows count from 1 here and from 0 in
    // the model, so row 3 selects model index 2.
    void showGrid(ListType t, int row) {
        window->ShowGrid(t);
        ui::ListGridView* view = window->grid(t);
        view->setCurrentIndex(view->gridModel()->index(row - 1, 0));
    }
    // The row's cell as the grid renders it from the working copy.
    static QString cell(ListType t, int row, int column) {
        const auto cells = ShowGridRowByData(workingCopy(), t, row);
        // A row that renders fewer cells than asked for gives an empty string instead of a read
        // past the end.
        return static_cast<size_t>(column) < cells.size() ? QString::fromStdU16String(cells[static_cast<size_t>(column)])
                                                          : QString();
    }
    // Model rows (1-based) of the grid's redraws from now on.
    std::shared_ptr<std::vector<int>> watchRedraws(ListType t) {
        // The vector is shared with the connected lambda, so it stays valid for as long as either
        // the test or the connection needs it.
        auto rows = std::make_shared<std::vector<int>>();
        // With the window as context object the connection ends when the window does. Each signal
        // adds one entry, its first row, however many rows it spans.
        QObject::connect(window->grid(t)->gridModel(), &QAbstractItemModel::dataChanged, window.get(),
                         [rows](const QModelIndex& first) { rows->push_back(first.row() + 1); });
        return rows;
    }
    // Opens the editor of the current row by double click (or Enter) and runs fn on it.
    void openEditor(ListType t, bool byEnter, std::function<void(QDialog*)> fn) {
        // The handler is registered before the editor is opened, because the opening call does not
        // return until the dialog has closed.
        bool ran = false;
        onNextDialog([&](QDialog* d) {
            ran = true;
            fn(d);
        });
        if (byEnter) {
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(window->grid(t), &enter);
        } else {
            commands->grids().MSHFlexGrid1_DblClick(t);
        }
        // Without this check a dialog that never opened would pass unnoticed, since the
        // expectations inside fn would not run at all.
        EXPECT_TRUE(ran) << t;
    }
};

TEST_F(SimpleEditorDialogsTest, OkChangesTheGridRowAndCancelChangesNothing) {
    const EditorCase cases[] = {
        {kListRadioIds, 3, "Text1_0", "1234", 1, "1234"},
        {kListCallBook, 2, "Text1_0", "0012", 1, "0012"},
        {kListEncryptCodes, 4, "Text1_0", "7fff", 1, "7FFF"},
        {kListPreSMS, 1, "Text1_1", "Hi there", 4, "Hi there"},
        {kListFM, 3, "Text1_0", "99.5", 1, "99.50"},
        {kListEncryptKeys, 2, "txtText1_0", "ab12", 2, "****"},  // the grid masks keys
        {kListAutoRepFreqs, 5, "Text1_0", "5", 1, "5.00000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        showGrid(c.list, c.row);
        // The watch starts after showGrid, so redraws caused by showing the list are not counted
        // as the editor's.
        const auto redrawn = watchRedraws(c.list);
        openEditor(c.list, false, [&](QDialog* d) {
            EXPECT_TRUE(d->windowTitle().endsWith(QStringLiteral("---%1").arg(c.row)));
            auto* box = d->findChild<QWidget*>(QString::fromLatin1(c.box));
            ASSERT_NE(box, nullptr);
            clearBox(box);
            type(box, c.typed);
            d->findChild<QPushButton*>(QStringLiteral("CommandOK"))->click();
            EXPECT_EQ(d->result(), QDialog::Accepted);
        });
        EXPECT_TRUE(cell(c.list, c.row, c.column).startsWith(c.cell)) << cell(c.list, c.row, c.column).toStdString();
        // The equality demands exactly one redraw signal, starting at the edited row: for row 3
        // the list must be {3}. A second signal would add an entry and fail.
        EXPECT_EQ(*redrawn, std::vector<int>{c.row});

        // This snapshot is taken after OK has stored its change, so the Cancel round is measured
        // against the edited data and not against the starting state.
        const auto before = EditedListBytes(workingCopy());
        const QString shown = cell(c.list, c.row, c.column);
        openEditor(c.list, true, [&](QDialog* d) {
            auto* box = d->findChild<QWidget*>(QString::fromLatin1(c.box));
            clearBox(box);
            type(box, QStringLiteral("1"));
            d->findChild<QPushButton*>(QStringLiteral("CommandCancel"))->click();
        });
        EXPECT_EQ(EditedListBytes(workingCopy()), before);
        EXPECT_EQ(cell(c.list, c.row, c.column), shown);
    }
}

TEST_F(SimpleEditorDialogsTest, TheEncryptionCodeGridShowsTheDerivedCodeText) {
    // Index 1 in the array is grid row 2; row 1 keeps its initial value for comparison.
    workingCopy().EncryptCodes[1].Code_E = 0x1234;
    showGrid(kListEncryptCodes, 1);
    // The untouched first entry is expected to show the text derived from 65535.
    EXPECT_EQ(cell(kListEncryptCodes, 1, 2), QString::fromStdU16String(MakeDefaultCode(65535)));
    EXPECT_EQ(cell(kListEncryptCodes, 2, 2), QString::fromStdU16String(MakeDefaultCode(0x1234)));
    EXPECT_EQ(cell(kListEncryptCodes, 2, 2).size(), 30);
}

TEST_F(SimpleEditorDialogsTest, NextStoresAndRedrawsTheRowAndARefusalKeepsTheWindowOnIt) {
    showGrid(kListCallBook, 1);
    const auto redrawn = watchRedraws(kListCallBook);
    openEditor(kListCallBook, false, [&](QDialog* d) {
        // The box is looked up once and used again after Next, because the same dialog moves on to
        // the next row.
        auto* number = d->findChild<QWidget*>(QStringLiteral("Text1_0"));
        type(number, QStringLiteral("77"));
        d->findChild<QPushButton*>(QStringLiteral("Command_Next"))->click();
        EXPECT_TRUE(d->windowTitle().endsWith(QStringLiteral("---2")));
        EXPECT_EQ(cell(kListCallBook, 1, 1), QStringLiteral("77"));
        EXPECT_EQ(*redrawn, std::vector<int>{1});  // redrawn before the next row shows
        type(number, QStringLiteral("77"));
        d->findChild<QPushButton*>(QStringLiteral("CommandOK"))->click();  // the same number: refused
        EXPECT_TRUE(d->isVisible());
        EXPECT_TRUE(d->windowTitle().endsWith(QStringLiteral("---2")));
        d->findChild<QPushButton*>(QStringLiteral("CommandCancel"))->click();
    });
    EXPECT_EQ(notifier.messages().size(), 1u);
    // Index 1 is row 2. It is still unused, so the refused number did not reach the working copy.
    EXPECT_EQ(workingCopy().CallBook[1].Valid, 0);
    // The current row follows the editor: it was opened on row 1, Next moved it to 2, and Cancel
    // does not move it back.
    EXPECT_EQ(listState().CurRow[kListCallBook], 2);
}

TEST_F(SimpleEditorDialogsTest, TheKeyIsMaskedUntilShownAndViewOnlyMessagesOfferClose) {
    showGrid(kListEncryptKeys, 1);
    openEditor(kListEncryptKeys, false, [&](QDialog* d) {
        auto* key = d->findChild<QLineEdit*>(QStringLiteral("txtText1_0"));
        EXPECT_EQ(key->echoMode(), QLineEdit::Password);
        // Searched as QAbstractButton, so the lookup holds for whatever kind of button carries
        // that name.
        d->findChild<QAbstractButton*>(QStringLiteral("CheckReveal"))->click();
        EXPECT_EQ(key->echoMode(), QLineEdit::Normal);
        d->reject();
    });
    showGrid(kListMessages1, 1);
    openEditor(kListMessages1, false, [&](QDialog* d) {
        // The OK button must exist even here, since findChild also returns hidden children; only
        // its visibility differs.
        EXPECT_FALSE(d->findChild<QPushButton*>(QStringLiteral("CommandOK"))->isVisible());
        auto* close = d->findChild<QPushButton*>(QStringLiteral("CommandClose"));
        EXPECT_TRUE(close->isVisible());
        EXPECT_TRUE(d->findChild<QLineEdit*>(QStringLiteral("Text1_0"))->isReadOnly());
        close->click();
    });
}

}  // namespace
}  // namespace vesparin::test
