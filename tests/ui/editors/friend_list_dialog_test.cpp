// The friend list dialog opened from the category tree: it lists the marked entries, finds
// and adds a private call, removes a listed one, and stores the marks on OK only.
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "../../model/maint/contact_db_entries.h"
#include "../commands/commands_fixture.h"
#include "user_input.h"
#include "model/dataset.h"
#include "model/maint/friends/friend_marks.h"

namespace vesparin::test {
namespace {

class FriendListDialogTest : public CommandsFixture {
protected:
    // Puts three entries in the database and marks the first two as friends. Indexes count from 0
    // while the dialog shows numbers from 1, so entries 2, 6 and 9 appear as 3, 7 and 10.
    FriendListDialogTest() {
        entry(2, u"Ann", 100, 1);
        entry(6, u"Bob", 200, 1);
        entry(9, u"Carl", 300, 0);
    }
    // The friend list is shared between tests; clearing it keeps one test's entries from showing
    // up in the next.
    ~FriendListDialogTest() override { FriendList().clear(); }

    static void entry(size_t index, std::u16string_view name, int32_t code, uint8_t mark) {
        PutDatabaseEntry(workingCopy(), index, name, code, {}, 0, mark);
    }
    // Reads the marks from the stored data and not from the dialog, which is how the tests tell a
    // pending change from a saved one.
    static std::vector<size_t> marked() { return MarkedDatabaseEntries(workingCopy()); }
    static QStringList column0(QTreeWidget* list) {
        QStringList out;
        for (int i = 0; i < list->topLevelItemCount(); ++i) out << list->topLevelItem(i)->text(0);
        return out;
    }
    // Clicking the node opens the dialog directly, with no grid in between. The callback is
    // registered first and must have run by the time the click returns, and ran proves that it
    // did.
    void openFromTree(std::function<void(QDialog*)> fn) {
        bool ran = false;
        onNextDialog([&](QDialog* d) {
            ran = true;
            fn(d);
        });
        window->tvTreeView_NodeClick(QStringLiteral("N30"));
        EXPECT_TRUE(ran);
    }
    static QPushButton* button(QDialog* d, const char* name) {
        return d->findChild<QPushButton*>(QString::fromLatin1(name));
    }
};

TEST_F(FriendListDialogTest, FindsAddsRemovesAndStoresOnOk) {
    openFromTree([&](QDialog* d) {
        EXPECT_EQ(d->objectName(), QStringLiteral("Frm_Friend"));
        auto* list = d->findChild<QTreeWidget*>(QStringLiteral("ListView1_0"));
        EXPECT_EQ(column0(list), (QStringList{"3", "7"}));
        EXPECT_EQ(list->topLevelItem(0)->text(1), QStringLiteral("Ann"));
        // There is nothing to add until a search has found an entry.
        EXPECT_FALSE(button(d, "CommandIn")->isEnabled());

        // Typed in lower case on purpose: the search must find Carl whatever the case of the
        // letters.
        type(d->findChild<QLineEdit*>(QStringLiteral("TextBox1_1")), QStringLiteral("carl"));
        button(d, "Command_Search")->click();
        EXPECT_TRUE(d->findChild<QPlainTextEdit*>(QStringLiteral("TextBox2"))->toPlainText().contains("Carl"));
        EXPECT_TRUE(button(d, "CommandIn")->isEnabled());
        button(d, "CommandIn")->click();
        EXPECT_EQ(column0(list), (QStringList{"3", "7", "10"}));
        // The found entry is now listed, so the button is disabled again and the same entry cannot
        // be added twice.
        EXPECT_FALSE(button(d, "CommandIn")->isEnabled());

        list->setCurrentItem(list->topLevelItem(0));
        button(d, "CommandOut")->click();
        EXPECT_EQ(column0(list), (QStringList{"7", "10"}));
        EXPECT_EQ(list->currentItem(), list->topLevelItem(0));  // the next one is selected
        EXPECT_EQ(marked(), (std::vector<size_t>{2, 6}));      // nothing stored before OK
        button(d, "CommandOK")->click();
    });
    // Entry 2 was removed and entry 9 added, so the marks go from 2, 6 to 6, 9 in a single step on
    // OK.
    EXPECT_EQ(marked(), (std::vector<size_t>{6, 9}));
    EXPECT_TRUE(notifier.messages().empty());
}

TEST_F(FriendListDialogTest, CancelKeepsEveryMarkAndASearchWithoutCriteriaSaysSo) {
    openFromTree([&](QDialog* d) {
        button(d, "Command_Search")->click();
        // The search with every field empty gives exactly one message and leaves the dialog open
        // for the steps below.
        EXPECT_EQ(notifier.messages().size(), 1u);
        auto* list = d->findChild<QTreeWidget*>(QStringLiteral("ListView1_0"));
        // Row 1 is Bob. He leaves the dialog's list, yet his mark on entry 6 must survive the
        // Cancel.
        list->setCurrentItem(list->topLevelItem(1));
        button(d, "CommandOut")->click();
        EXPECT_EQ(list->topLevelItemCount(), 1);
        button(d, "CommandCancel")->click();
    });
    EXPECT_EQ(marked(), (std::vector<size_t>{2, 6}));
}

// The longest name, radio ID and call sign are shown whole, every column in view at once.
TEST_F(FriendListDialogTest, EveryColumnShowsItsLongestTextInView) {
    // Added before the dialog opens, so that it is listed with the two marked entries: a name of
    // 16 characters, an ID of 8 digits and a call sign of 10.
    PutDatabaseEntry(workingCopy(), 12, u"Wolfgang-Maximil", 16776415, u"DL1ABCDEFG", 0, 1);
    openFromTree([&](QDialog* d) {
        auto* list = d->findChild<QTreeWidget*>(QStringLiteral("ListView1_0"));
        // Lets pending layout and resize events finish, since the column widths are measured next.
        QApplication::processEvents();
        ASSERT_EQ(list->topLevelItemCount(), 3);
        for (int c = 0; c < list->columnCount(); ++c)
            for (int i = 0; i < list->topLevelItemCount(); ++i) {
                const QString text = list->topLevelItem(i)->text(c);
                EXPECT_GE(list->columnWidth(c), list->fontMetrics().horizontalAdvance(text)) << text.toStdString();
            }
        // The columns together may not be wider than the visible area, otherwise the user would
        // have to scroll sideways. This limits the widths from above while the loop limits them
        // from below.
        EXPECT_LE(list->header()->length(), list->viewport()->width());
        button(d, "CommandCancel")->click();
    });
}

}  // namespace
}  // namespace vesparin::test
