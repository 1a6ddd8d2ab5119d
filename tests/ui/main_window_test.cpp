/*
 * Drives a real frmMain on top of fake services and checks it from the outside: which grid, help
 * topic, caption or tree node is shown after a click, a key press, a menu command, a language
 * change or a close. The fixture empties the settings, loads the English tips and then builds the
 * window, and tests change the fake services or the notifier's answers to steer it. What the
 * window takes in while it is being constructed, such as the stored position or the edition, has
 * to be set first and needs a second frmMain. Plain tests of the tip text and of the frame fitting
 * need no window at all.
 */
#include "ui/main/frm_main.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <set>
#include <QGroupBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSettings>
#include <QStackedWidget>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QScreen>
#include <QScrollBar>

#include "fake_services.h"
#include "platform/lang_text.h"
#include "ui/common/form_language.h"
#include "qt_app.h"
#include "scripted_notifier.h"
#include "ui/dialogs/frm_com_set.h"
#include "ui/help/help_tree.h"
#include "ui/main/category_tree.h"
#include "ui/main/window_position.h"

namespace vesparin::ui {
namespace {

// Members are destroyed in reverse order of declaration, so the window always goes before the
// services it was built on, and the services before the notifier. Keep that order when adding
// members.
class MainWindowTest : public ::testing::Test {
protected:
    // The order matters: widgets need the application, and EnsureQtApp also points QSettings at a
    // temporary folder, so the clear() after it touches only the test store. Without the clear, a
    // position stored by one test's close would size the window of the next.
    MainWindowTest() {
        test::EnsureQtApp();
        QSettings().clear();
        QuickHelp().setLoaded(QuickHelp().LoadHelpTipFile(HelpTipFilePath(services.helpFolder(), "english.ini")));
        window = std::make_unique<frmMain>(services);
    }
    ~MainWindowTest() override { window.reset(); }

    // Takes the first QStackedWidget found below the window and returns its current page, so a
    // second stack placed ahead of it in the window would mislead every grid check here.
    QWidget* shownGrid() const { return window->findChild<QStackedWidget*>()->currentWidget(); }
    std::string helpText() const { return window->quickHelpText()->toPlainText().toStdString(); }
    // Looks the tag up among the children of help node 0. A negative index means there is no such
    // topic and gives an empty text, so a comparison against an unknown tag passes only when the
    // help pane is empty too.
    std::string topicText(const std::string& tag) const {
        const int node = QuickHelp().FindHelpChild(0, tag);
        return node >= 0 ? QuickHelp().nodes()[static_cast<size_t>(node)].NodeText : "";
    }

    test::ScriptedNotifier notifier;
    test::FakeServices services;
    std::unique_ptr<frmMain> window;
};

// Counts the grid events it filters, apart by whether the window was whole when they came:
// once the window's own destructor has run, the object is only its Qt base classes.
class GridEventSpy final : public QObject {
public:
    // The window is kept as a plain QObject pointer, because the filter has to ask anew at each
    // event what the object still is.
    explicit GridEventSpy(QObject* window) : window_(window) {}
    int whole = 0;
    int halfDestroyed = 0;

protected:
    // metaObject() is virtual, so once ~frmMain has finished and a base class destructor is
    // running, the cast no longer finds a frmMain and yields null; the event then counts as
    // halfDestroyed. Returning false lets the event go on to the grid, so spying changes nothing.
    bool eventFilter(QObject*, QEvent*) override {
        ++(qobject_cast<frmMain*>(window_) ? whole : halfDestroyed);
        return false;
    }

private:
    QObject* window_;
};

TEST_F(MainWindowTest, AGridFilterSeesTheGridsWhileTheWindowLivesAndIsOffBeforeTheyGo) {
    GridEventSpy spy(window.get());
    window->filterGridEvents(&spy);
    window->show();
    // Showing a list, focusing its grid and running the event loop makes sure that some events
    // reach the filter; otherwise the check for zero after the reset would prove nothing.
    window->tvTreeView_NodeClick("N0");
    window->grid(0)->setFocus();
    QApplication::processEvents();
    EXPECT_GT(spy.whole, 0);
    // The window is destroyed while the spy is still alive, so events sent to the grids during
    // destruction could still be counted.
    window.reset();
    EXPECT_EQ(spy.halfDestroyed, 0);
}

TEST_F(MainWindowTest, TreeMirrorsTheCategoryNodesInOrder) {
    const auto nodes = BuildCategoryNodes([](int id) { return GetLangText(id, "OTHER"); }, false);
    QTreeWidgetItem* root = window->tree()->topLevelItem(0);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->text(0), "VESPARIN");
    std::vector<std::string> keys;
    // Each item carries its node key in the UserRole data of column 0, which is how a tree item is
    // matched with the builder's node.
    for (QTreeWidgetItemIterator it(window->tree()); *it; ++it)
        keys.push_back((*it)->data(0, Qt::UserRole).toString().toStdString());
    // The iterator walks depth first; the builder lists children under their group in order.
    for (const auto& node : nodes)
        EXPECT_NE(std::find(keys.begin(), keys.end(), node.key), keys.end()) << node.key;
    // Every builder key was found above, so equal counts also rule out additional items in the
    // tree, given that the keys are distinct.
    EXPECT_EQ(keys.size(), nodes.size());
    EXPECT_TRUE(window->treeItem("N17")->isExpanded());
    EXPECT_EQ(window->treeItem("N17")->childCount(), 25);
}

TEST_F(MainWindowTest, EveryListNodeShowsItsGridWithHeadersLabelsAndHelp) {
    // The number in each key is the list type, and the fake services build their texts from it:
    // for N5 the first column header must read "H5.1" and the first row label "L1". A grid wired
    // to the wrong list therefore shows in its header.
    for (const auto& [key, type] : std::vector<std::pair<QString, int>>{
             {"N0", 0}, {"N1", 1}, {"N2", 2}, {"N3", 3}, {"N4", 4}, {"N5", 5}, {"N6", 6}, {"N12", 12},
             {"N13", 13}, {"N15", 15}, {"N16", 16}, {"N17", 17}, {"N18", 18}, {"N19", 19}}) {
        window->tvTreeView_NodeClick(key);
        ListGridView* grid = window->grid(type);
        EXPECT_EQ(shownGrid(), grid) << key.toStdString();
        EXPECT_EQ(window->CurListType(), type);
        auto* model = grid->gridModel();
        EXPECT_EQ(model->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString().toStdString(),
                  "H" + std::to_string(type) + ".1");
        EXPECT_EQ(model->headerData(0, Qt::Vertical, Qt::DisplayRole).toString(), "L1");
        EXPECT_EQ(helpText(), topicText(std::string(GridHelpTag(type)))) << key.toStdString();
        // Row moves are offered on the lists whose rows can move.
        EXPECT_EQ(window->action("T_Up")->isVisible(), type == 0 || type == 2 || type == 19);
    }
}

// The keyboard walks the whole tree: every list node it reaches shows that list as a click
// does, a window node opens nothing until Return, and the tree and the grid always agree.
TEST_F(MainWindowTest, KeyboardNavigationOfTheTreeShowsEachList) {
    int settingsOpened = 0;
    // Gives node 21 a window that only counts its openings, so the walk can tell passing the node
    // from opening it.
    window->setNodeWindow(21, [&] { ++settingsOpened; });
    window->show();
    QTreeWidget* tree = window->tree();
    tree->setFocus();
    // sendEvent delivers the key synchronously, so the tree has already moved and the grid has
    // changed when press() returns; no event loop is needed between a key and its checks.
    const auto press = [&](int key) {
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(tree, &down);
    };
    const auto currentKey = [&] { return tree->currentItem()->data(0, Qt::UserRole).toString(); };

    press(Qt::Key_Home);
    ASSERT_EQ(currentKey(), "NR");
    std::set<int> listsShown;
    // The loop normally ends at the break, when Down no longer moves the current item. The limit
    // of 100 only stops it if the selection never settles.
    for (int step = 0; step < 100; ++step) {
        const QString before = currentKey();
        press(Qt::Key_Down);
        if (currentKey() == before) break;  // the last node
        SCOPED_TRACE(currentKey().toStdString());
        // The expected list comes from the same decision that a click on this node uses, so the
        // walk needs no table of its own and follows changes to the tree.
        const NodeAction act = DecideNodeClick(currentKey().toStdString());
        if (act.kind == NodeAction::Kind::ShowList || act.kind == NodeAction::Kind::ShowContactDbPage) {
            EXPECT_EQ(shownGrid(), window->grid(act.listType));
            EXPECT_EQ(window->CurListType(), act.listType);
            // A list without a help tag has no topic to compare with, so the help pane is left
            // unchecked for it.
            if (const std::string tag(GridHelpTag(act.listType)); !tag.empty()) {
                EXPECT_EQ(helpText(), topicText(tag));
            }
            if (act.kind == NodeAction::Kind::ShowContactDbPage) {
                EXPECT_EQ(window->ContactDbPage(), act.page);
            }
            listsShown.insert(act.listType);
        }
    }
    // The set proves that the walk really got to the lists; without it, a tree that stopped
    // responding to Down would pass with no checks made. List 7 is reached here although the click
    // test above does not name it.
    EXPECT_EQ(listsShown, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 12, 13, 15, 16, 17, 18, 19}));
    EXPECT_EQ(settingsOpened, 0);  // walking past a window node opens nothing

    press(Qt::Key_End);
    press(Qt::Key_Home);
    // Changing the current item from code has to show the list as well, and selecting N21 the same
    // way must leave grid 5 in place until Return opens the window.
    tree->setCurrentItem(window->treeItem("N5"));
    EXPECT_EQ(shownGrid(), window->grid(5));
    tree->setCurrentItem(window->treeItem("N21"));
    press(Qt::Key_Return);
    EXPECT_EQ(settingsOpened, 1);
    // The window closed: the tree stays on its node, the grid still shows the contacts.
    EXPECT_EQ(currentKey(), "N21");
    EXPECT_EQ(shownGrid(), window->grid(5));
    window->tvTreeView_NodeClick("N13");  // a list chosen from code selects its node too
    EXPECT_EQ(currentKey(), "N13");
}

// Walking the window nodes with Down and Return: each window closes back onto its own node
// with the tree scrolled as it was, so the next Down goes on to the next node.
TEST_F(MainWindowTest, TreeKeepsItsPlaceWhenAWindowOfANodeCloses) {
    std::vector<int> opened;
    // The node number is captured by copy because the loop variable is gone by the time the window
    // opens, while the opened list is shared by reference so that the order of openings is
    // recorded.
    for (int node : {21, 26, 28, 30, 31}) window->setNodeWindow(node, [&opened, node] { opened.push_back(node); });
    window->resize(640, 300);  // the tree scrolls
    window->show();
    QTreeWidget* tree = window->tree();
    tree->setFocus();
    const auto press = [&](int key) {
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(tree, &down);
    };
    window->tvTreeView_NodeClick("N0");  // the channel grid is shown from the top of the tree
    tree->scrollToBottom();
    const int scrolled = tree->verticalScrollBar()->value();
    // With a scroll value of 0 the later comparison would hold even if closing a window threw the
    // tree back to its top, so the test stops here instead.
    ASSERT_GT(scrolled, 0) << "the tree does not scroll at this size";
    tree->setCurrentItem(window->treeItem("N30"));
    // Making N30 current can scroll the tree by itself, so the recorded value is put back before
    // Return; a later difference then comes from opening and closing the window.
    tree->verticalScrollBar()->setValue(scrolled);
    press(Qt::Key_Return);
    EXPECT_EQ(opened, std::vector<int>{30});
    EXPECT_EQ(tree->currentItem(), window->treeItem("N30"));
    EXPECT_TRUE(tree->currentItem()->isSelected());
    EXPECT_EQ(tree->verticalScrollBar()->value(), scrolled);
    // The channel grid chosen at the start stays shown: its node N0 lies far above N30, and going
    // back to it would be what moves the tree.
    EXPECT_EQ(shownGrid(), window->grid(0));
    press(Qt::Key_Down);
    EXPECT_EQ(tree->currentItem(), window->treeItem("N31"));
    press(Qt::Key_Return);
    EXPECT_EQ(opened, (std::vector<int>{30, 31}));
    EXPECT_EQ(tree->currentItem(), window->treeItem("N31"));
}

TEST_F(MainWindowTest, PageNodeShowsItsPageAndActivationKeepsIt) {
    // Entry 60000 counts from 0, so its row label is L60001. The fake cell text is list, entry and
    // column counted from 1, which makes the first cell "17:60000:1". Node C173 stands for page 3
    // of list 17, and that page has this entry in its first row.
    services.texts.used = {{17, 60000}};
    window->tvTreeView_NodeClick("C173");
    EXPECT_EQ(window->ContactDbPage(), 3);
    auto* model = window->grid(17)->gridModel();
    EXPECT_EQ(model->headerData(0, Qt::Vertical, Qt::DisplayRole).toString(), "L60001");
    EXPECT_EQ(model->data(model->index(0, 0), Qt::DisplayRole).toString(), "17:60000:1");
    window->tvTreeView_NodeClick("N17");  // the list node keeps the page
    EXPECT_EQ(window->ContactDbPage(), 3);
    EXPECT_EQ(model->headerData(0, Qt::Vertical, Qt::DisplayRole).toString(), "L60001");
}

TEST_F(MainWindowTest, QuickHelpFollowsTheSelectedNodeOnActivation) {
    window->tree()->setCurrentItem(window->treeItem("N13"));
    window->Form_Activate();
    EXPECT_EQ(helpText(), topicText("ListFM"));
    // NP has no topic of its own, so activation falls back to the text of the help root, node 0.
    // Coming from N13, the pane must replace the FM topic and not merely keep it.
    window->tree()->setCurrentItem(window->treeItem("NP"));
    window->Form_Activate();
    EXPECT_EQ(helpText(), QuickHelp().nodes()[0].NodeText);
    EXPECT_EQ(window->quickHelpFrame()->title(), "VESPARIN");
}

TEST_F(MainWindowTest, MenuCommandShowsItsTopicFirst) {
    // The handler does nothing, so the topic that appears can only have been shown by the window
    // itself. Setting a command is also what enables an action: MnuProWrite gets none here and
    // stays disabled.
    window->setCommand("mnuFileOpen", [] {});
    window->action("mnuFileOpen")->trigger();
    EXPECT_EQ(helpText(), topicText("FileOpen"));
    EXPECT_FALSE(window->action("MnuProWrite")->isEnabled());  // not built yet: disabled
}

TEST_F(MainWindowTest, LanguageChangeRelocalisesGridsMenusAndTree) {
    window->tvTreeView_NodeClick("N5");
    // The fake services put "lang4:" in front of their grid texts, while menu and tree captions
    // are looked up by number in the language table; both sources have to be read again after the
    // change.
    window->ChangeLanguage(4);
    EXPECT_EQ(window->grid(5)->gridModel()->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(),
              "lang4:H5.1");
    EXPECT_EQ(window->action("mnuFileOpen")->text().toStdString(), GetLangText(1002, "OTHER"));
    EXPECT_EQ(window->treeItem("N5")->text(0).toStdString(), GetLangText(12005, "OTHER"));
    EXPECT_EQ(shownGrid(), window->grid(5));  // the grid shown stays shown
}

TEST_F(MainWindowTest, ClosingWithUnchangedDataAsksNothingAndStoresThePosition) {
    window->resize(900, 600);
    window->move(40, 30);
    window->show();
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(notifier.messages().empty());
    EXPECT_EQ(services.shutDowns, 1);
    QSettings store;
    EXPECT_EQ(store.value("Settings/MainWidth").toString(), "900");
    EXPECT_EQ(store.value("Settings/MainHeight").toString(), "600");
    // The size is compared exactly, but for the left edge only its presence in the store is
    // checked.
    EXPECT_TRUE(store.contains("Settings/MainLeft"));
}

TEST_F(MainWindowTest, ClosingWithChangedData) {
    services.changed = true;
    window->show();
    // close() asks its question before it returns, so each answer has to be queued beforehand.
    // Cancel must stop everything: no shutdown, no stored position, and the window stays for the
    // next attempts.
    notifier.answerNext(platform::Answer::Cancel);
    EXPECT_FALSE(window->close());
    EXPECT_EQ(notifier.messages().size(), 1u);
    EXPECT_EQ(notifier.messages()[0].text, "Save changes?");
    EXPECT_EQ(services.shutDowns, 0);
    EXPECT_FALSE(QSettings().contains("Settings/MainWidth"));

    services.saveSucceeds = false;  // a failed save keeps the window and the data
    notifier.answerNext(platform::Answer::Yes);
    EXPECT_FALSE(window->close());
    EXPECT_EQ(services.saves, 1);
    EXPECT_EQ(services.shutDowns, 0);

    notifier.answerNext(platform::Answer::No);
    EXPECT_TRUE(window->close());
    // Still 1, from the failed attempt before: answering No closes the window without trying to
    // save again.
    EXPECT_EQ(services.saves, 1);
    EXPECT_EQ(services.shutDowns, 1);
}

TEST_F(MainWindowTest, FirstRunCoversTheScreenAndAStoredPositionIsUsed) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The fixture built this window with an empty store, so it takes the available screen area,
    // raised in either direction to the window's minimum where the screen is smaller.
    EXPECT_EQ(window->size(), screen.size().expandedTo(window->minimumSize()));
    QSettings store;
    store.setValue("Settings/MainLeft", "10");
    store.setValue("Settings/MainTop", "20");
    store.setValue("Settings/MainWidth", "800");
    store.setValue("Settings/MainHeight", "junk");  // not a number: the default
    // The position is read during construction, so the values just stored can only be seen by a
    // new window. Width 800 is used, while the unreadable height falls back alone to the screen
    // height.
    frmMain second(services);
    EXPECT_EQ(second.width(), 800);
    EXPECT_EQ(second.height(), screen.height());
}

TEST_F(MainWindowTest, ToolButtonsHavePlainTipsAndTellTransfersFromRowMoves) {
    for (const char* key : {"TNewFile", "TOpenFile", "TSaveFile", "TCommRead", "TCommPort", "TCommWrite", "TAbout"}) {
        auto* button = window->toolBar()->findChild<QWidget*>(key);
        ASSERT_NE(button, nullptr) << key;
        EXPECT_FALSE(button->toolTip().isEmpty()) << key;
        EXPECT_FALSE(button->toolTip().contains('&')) << key << ": " << button->toolTip().toStdString();
        EXPECT_FALSE(button->toolTip().endsWith("...")) << key;
    }
    EXPECT_EQ(window->toolBar()->findChild<QWidget*>("TCommPort")->toolTip(), ToolTipText(LangText(1031)));
    // Renders each icon to an image of the same nominal size, so the comparison below is by
    // pixels; two separate QIcon objects with the same drawing would count as equal.
    const auto picture = [&](const char* action) { return window->action(action)->icon().pixmap(24).toImage(); };
    const QImage read = picture("mnuProRead"), write = picture("MnuProWrite");
    const QImage up = picture("T_Up"), down = picture("T_Down");
    EXPECT_NE(read, write);
    for (const QImage& move : {up, down}) {
        EXPECT_NE(read, move);
        EXPECT_NE(write, move);
    }
}

TEST(ToolTipText, DropsAcceleratorMarksAndTheEllipsis) {
    // A single & is dropped wherever it stands, while a doubled one is a literal ampersand and
    // keeps one: "Fish && Chips" gives "Fish & Chips". A lone & leaves an empty tip.
    const std::pair<const char*, const char*> cases[] = {
        {"&Open...", "Open"}, {"Save &As...", "Save As"}, {"E&xit", "Exit"}, {"Fish && Chips", "Fish & Chips"},
        {"Up", "Up"},         {"&", ""},
    };
    for (const auto& [caption, tip] : cases) EXPECT_EQ(ToolTipText(caption), tip) << caption;
}

TEST(WindowFrame, FitsTheScreenAreaWithItsFrame) {
    const QRect area(0, 0, 1024, 700);
    struct Case {
        const char* what;
        QRect frame, fitted;
    };
    // A frame that is too large is cut to the area first, then moved inside with its size kept.
    // For (500, 400, 800, 600) the right side ends at 1300, 276 past 1024, so x becomes 224; the
    // bottom ends at 1000, 300 past 700, so y becomes 100.
    const Case cases[] = {
        {"fits: unchanged", QRect(10, 20, 800, 600), QRect(10, 20, 800, 600)},
        {"first run: the inner size of the area plus a title bar", QRect(0, 0, 1024, 730), QRect(0, 0, 1024, 700)},
        {"reaches past the right and bottom", QRect(500, 400, 800, 600), QRect(224, 100, 800, 600)},
        {"left of and above the area", QRect(-40, -30, 300, 200), QRect(0, 0, 300, 200)},
        {"larger than the area everywhere", QRect(-5, -5, 3000, 2000), QRect(0, 0, 1024, 700)},
    };
    for (const Case& c : cases) EXPECT_EQ(FitFrameInto(c.frame, area), c.fitted) << c.what;
    // A screen area that does not start at the corner (a panel on the left and at the top).
    EXPECT_EQ(FitFrameInto(QRect(0, 0, 1024, 700), QRect(64, 28, 960, 672)), QRect(64, 28, 960, 672));
}

TEST_F(MainWindowTest, AStoredPositionBeyondTheScreenIsBroughtOntoIt) {
    QSettings store;
    for (const auto& [key, value] : {std::pair{"MainLeft", "-300"}, {"MainTop", "5000"}, {"MainWidth", "9000"},
                                     {"MainHeight", "8000"}})
        store.setValue(QString("Settings/") + key, value);
    // This local window hides the fixture's one, which was built before these values were stored
    // and so knows nothing of them.
    frmMain window(services);
    window.show();
    // The window fits itself from timers of its own once it is framed; the bound only
    // guards against a hang.
    QElapsedTimer clock;
    clock.start();
    while (!window.screen()->availableGeometry().contains(window.frameGeometry()) && clock.elapsed() < 10000)
        QCoreApplication::processEvents();
    EXPECT_TRUE(window.screen()->availableGeometry().contains(window.frameGeometry()))
        << window.frameGeometry().x() << "," << window.frameGeometry().y() << " " << window.frameGeometry().width()
        << "x" << window.frameGeometry().height();
}

TEST_F(MainWindowTest, EditionDecidesFontAndLanguageItems) {
    EXPECT_FALSE(window->action("MnuSetLanguage")->isVisible());
    // The fixture's window was built under the fake's default edition and keeps both facts apart:
    // the language item is hidden there, and only the window built after this line shows it.
    services.edition = "Soft_Russian";
    frmMain russian(services);
    EXPECT_TRUE(russian.action("MnuSetLanguage")->isVisible());
    EXPECT_TRUE(russian.action("MnuToolFont")->isVisible());
}

TEST_F(MainWindowTest, PortDialogListsPortsFollowsChangesAndStoresTheChoice) {
    services.portList.present = {"/dev/ttyS0", "/dev/ttyUSB0"};
    services.port = "/dev/ttyUSB0";
    FrmComSet dialog(services, window.get());
    ASSERT_EQ(dialog.List1()->count(), 2);
    // The current port is the second one in the list, so row 1 is preselected when the dialog
    // opens.
    EXPECT_EQ(dialog.List1()->currentRow(), 1);
    EXPECT_EQ(dialog.ReShowComPortTimer()->interval(), 3000);

    services.portList.present.push_back("/dev/ttyACM0");  // a cable plugged in
    // Calls the timer's handler directly, so the test need not wait the three seconds of the
    // interval. The list must pick up the new port while the dialog stays open.
    dialog.ReShowComPortTimer_Timer();
    ASSERT_EQ(dialog.List1()->count(), 3);
    dialog.List1()->setCurrentRow(2);
    dialog.accept();
    // Accepting has two effects: the port in use changes, and the choice is also stored for later.
    EXPECT_EQ(services.port, "/dev/ttyACM0");
    EXPECT_EQ(services.storedPort, "/dev/ttyACM0");
}

TEST_F(MainWindowTest, PortDialogWithoutPortsLeavesTheFileAlone) {
    services.port = "/dev/ttyUSB0";
    FrmComSet dialog(services, window.get());
    EXPECT_EQ(dialog.List1()->count(), 0);
    dialog.accept();
    // With nothing to select, accepting clears the port in use but stores nothing, so the fake's
    // stored value stays "unchanged" and the earlier choice on disk survives a session without a
    // cable.
    EXPECT_EQ(services.port, "");
    EXPECT_EQ(services.storedPort, "unchanged");
}

}  // namespace
}  // namespace vesparin::ui
