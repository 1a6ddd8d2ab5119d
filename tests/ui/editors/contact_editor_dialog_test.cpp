// The contact editor opened from the contact list grid and from a page of the contact
// database grid: OK stores the row the window was opened on, Cancel changes nothing, and the
// call-type rules show in the window's controls.
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <cstring>

#include "../commands/commands_fixture.h"
#include "user_input.h"
#include "model/app_options.h"
#include "model/dataset.h"
#include "model/maint/lists/list_state.h"
#include "ui/commands/grid_commands.h"

namespace vesparin::test {
namespace {

// Drives the contact editor through the real window. Each test names a tree node, a list and a
// row, and does its checks inside a callback that runs while the dialog is open. What was stored
// is read back from workingCopy() after the dialog has closed.
class ContactEditorDialogTest : public CommandsFixture {
protected:
    // Shows the grid (a database page through its tree node) and opens the editor on row.
    void openOnRow(const QString& node, ListType t, int row, std::function<void(QDialog*)> fn) {
        window->tvTreeView_NodeClick(node);
        ui::ListGridView* view = window->grid(t);
        // Rows are counted from 1 here, as a user sees them, while the grid model counts from 0,
        // so row 4 becomes model row 3.
        view->setCurrentIndex(view->gridModel()->index(row - 1, 0));
        bool ran = false;
        // The callback has to be in place before the double click, because the dialog is handled
        // inside that call. Without the ran flag, a grid that opened nothing would skip every
        // check in fn and still pass.
        onNextDialog([&](QDialog* d) {
            ran = true;
            fn(d);
        });
        commands->grids().MSHFlexGrid1_DblClick(t);
        EXPECT_TRUE(ran);
    }
};

TEST_F(ContactEditorDialogTest, BothGridsOpenTheEditorOnTheirRowAndOkStoresIt) {
    struct Case {
        QString node;
        ListType list;
        int row;
        int32_t entry;
        QString title, id;
        std::u16string name;  // the first free default name
    };
    // A database page holds 20000 rows and the digits after C17 count pages from 0. Node C1724 is
    // page 24, so its row 20000 is entry 24 * 20000 + 19999 = 499999, titled 500000. The order of
    // the cases matters: the second stores Contact 1 in the database, so the third is given
    // Contact 2.
    const Case cases[] = {
        {QStringLiteral("N5"), kListContacts, 4, 3, QStringLiteral("---4"), QStringLiteral("4711"), u"Contact 2"},
        {QStringLiteral("C170"), kListContactDb, 9, 8, QStringLiteral("---9"), QStringLiteral("4712"), u"Contact 1"},
        {QStringLiteral("C1724"), kListContactDb, 20000, 499999, QStringLiteral("---500000"), QStringLiteral("4713"),
         u"Contact 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title.toStdString());
        openOnRow(c.node, c.list, c.row, [&](QDialog* d) {
            EXPECT_EQ(d->objectName(), QStringLiteral("Frm_X_Contact"));
            EXPECT_TRUE(d->windowTitle().endsWith(c.title));
            EXPECT_EQ(d->findChild<QPushButton*>(QStringLiteral("Command_Next"))->isEnabled(), c.row != 20000);
            pick(d->findChild<QComboBox*>(QStringLiteral("ComboBox1_1")), 0);
            type(d->findChild<QLineEdit*>(QStringLiteral("TextBox1_0")), c.id);
            d->findChild<QPushButton*>(QStringLiteral("CommandOK"))->click();
            EXPECT_EQ(d->result(), QDialog::Accepted);
            // If OK was refused, the dialog is still open; closing it lets the double click return
            // so that the failure is reported.
            if (d->isVisible()) d->reject();
        });
        const ContactData& e = c.list == kListContacts ? workingCopy().Contacts[static_cast<size_t>(c.entry)]
                                                       : workingCopy().ContactDb[static_cast<size_t>(c.entry)];
        EXPECT_EQ(e.Valid, 1);
        EXPECT_EQ(QString::number(e.Code), c.id);
        EXPECT_EQ(e.Call_Type, 0);
        EXPECT_EQ(e.Name.value(), c.name);
    }
    EXPECT_TRUE(notifier.messages().empty());
}

TEST_F(ContactEditorDialogTest, AllCallLocksTheIdAndTheAlertAndCancelChangesNothing) {
    // The copy lives on the heap because the database has at least 500000 entries, too much for a
    // stack frame.
    auto database = std::make_unique<decltype(workingCopy().ContactDb)>(workingCopy().ContactDb);
    openOnRow(QStringLiteral("C173"), kListContactDb, 2, [&](QDialog* d) {
        auto* id = d->findChild<QLineEdit*>(QStringLiteral("TextBox1_0"));
        auto* ring = d->findChild<QComboBox*>(QStringLiteral("ComboBox1_0"));
        // Checked before the pick, so that the disabled state below can only come from choosing
        // call type 2.
        EXPECT_TRUE(ring->isEnabled());
        pick(d->findChild<QComboBox*>(QStringLiteral("ComboBox1_1")), 2);
        EXPECT_EQ(id->text(), QStringLiteral("16777215"));
        EXPECT_FALSE(id->isEnabled());
        EXPECT_FALSE(ring->isEnabled());
        d->findChild<QPushButton*>(QStringLiteral("CommandCancel"))->click();
    });
    EXPECT_EQ(std::memcmp(database.get(), &workingCopy().ContactDb, sizeof workingCopy().ContactDb), 0);
}

TEST_F(ContactEditorDialogTest, TheContactListShowsOnlyTheOptionalFieldsTurnedOn) {
    // The options are shared by the whole process, so they are put back at the end for the tests
    // that follow.
    const auto saved = AppOptions().ExtFlags;
    AppOptions().ExtFlags.fill(0);
    AppOptions().ExtFlags[3] = 1;  // country
    openOnRow(QStringLiteral("N5"), kListContacts, 2, [&](QDialog* d) {
        // Flag 3 belongs to TextBox1_5, so that box alone may show among boxes 2 to 6. Visibility
        // is read inside the callback because a child of a closed dialog never counts as visible.
        for (int i = 2; i <= 6; ++i) {
            auto* box = d->findChild<QLineEdit*>(QStringLiteral("TextBox1_%1").arg(i));
            EXPECT_EQ(box->isVisible(), i == 5) << i;
        }
        d->reject();
    });
    AppOptions().ExtFlags = saved;
}

}  // namespace
}  // namespace vesparin::test
