#pragma once
// The main window: menus, toolbar, category tree, one list grid per list type (one shown
// at a time), the quick-help pane and the status bar. Its rules live in the plain helpers
// it calls (category tree, grid shapes, caption, help topics); this class only wires them.
#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <array>
#include <functional>

#include "ui/help/help_tree.h"
#include "ui/main/list_grid_view.h"
#include "ui/main/main_window_services.h"

class QAction;
class QGroupBox;
class QMenu;
class QPlainTextEdit;
class QSplitter;
class QStackedWidget;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;

namespace vesparin::ui {

class frmMain final : public QMainWindow, private HelpPane {
    Q_OBJECT
public:
    explicit frmMain(MainWindowServices& services, QWidget* parent = nullptr);
    ~frmMain() override;

    // Public methods the rest of the program calls.
    void Form_ReLoad();                  // after a language change
    // The language dialog's OK: the language, its quick-help tips, then Form_ReLoad.
    void ChangeLanguage(int languageIndex);
    void LoadShowTree();                 // rebuild the category tree
    void ShowListByData();               // caption and every grid, after the data set is replaced
    void ShowCaption();                  // the caption alone, in its one form (after a save)
    void ReShow_GridData(int listType);  // one grid, after one list changed
    bool GetShowPro_Main(int listType, int threshold) const;
    void ShowGrid(int listType);

    // The command behind a menu item or tool button (by its object name, "mnuFileOpen").
    // An item without a command stays disabled; its quick-help topic is shown first.
    void setCommand(const QString& actionName, std::function<void()> command);
    // The window a tree node opens (21 settings, 22 5-tone, ... 31 talker alias).
    void setNodeWindow(int node, std::function<void()> open);
    QAction* action(const QString& name) const { return actions_.value(name); }
    QMenu* rowMenu() const { return rowMenu_; }
    // Puts filter on the events of every list grid. The window takes it off before its grids
    // go, so a filter that asks the window about a grid never meets a window half destroyed.
    void filterGridEvents(QObject* filter);

    // The state of what is shown.
    int CurListType() const { return curListType_; }
    int ContactDbPage() const { return contactDbPage_; }
    ListGridView* grid(int listType) const { return grids_[static_cast<size_t>(listType)]; }
    QTreeWidget* tree() const { return tree_; }
    QGroupBox* quickHelpFrame() const { return helpFrame_; }
    QPlainTextEdit* quickHelpText() const { return helpText_; }
    QToolBar* toolBar() const { return toolBar_; }
    int VisibleRows() const { return visibleRows_; }

    // Clicking a node of the tree (by key, "N5", "C173").
    void tvTreeView_NodeClick(const QString& key);
    // What the window does each time it becomes active.
    void Form_Activate();
    // The tree item of a key (nullptr when there is none).
    QTreeWidgetItem* treeItem(const QString& key) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void setHelpCaption(const std::string& caption) override;
    void setHelpText(const std::string& text) override;

    void buildMenus();
    void buildToolBar();
    void buildCentre();
    void buildGrids();
    void showMainHelpTopic();
    void applyQuickHelpState();
    void showGridHelp(int listType);
    void runAction(const QString& name, const QString& helpKey);
    void treeCurrentChanged(QTreeWidgetItem* item);
    void selectShownListNode(const QString& key);
    void setUpDownVisible(bool visible);
    void keepSplitterLimits();
    void fitTreeWidth();
    void fitFrameOnScreen();
    bool Form_QueryUnload();
    void Form_Unload();

    // Commands this window carries itself.
    void MnuSetCom_Click();
    void MnuSetLanguage_Click();
    void MnuToolFont_Click();
    void MnuHelpAbout_Click();
    void MnuViewToolBar_Click();
    void MnuViewStatusBar_Click();
    void MnuViewQuickHelp_Click();
    void openModelInformation();
    void openGeneralSettings();
    void openAprsSettings();
    void openTalkerAlias();

    MainWindowServices& services_;
    QHash<QString, QAction*> actions_;
    QHash<QString, std::function<void()>> commands_;
    QHash<int, std::function<void()>> nodeWindows_;
    QMenu* rowMenu_ = nullptr;
    QToolBar* toolBar_ = nullptr;
    QSplitter* vertical_ = nullptr;    // quick-help pane below the rest
    QSplitter* horizontal_ = nullptr;  // tree | grids
    QTreeWidget* tree_ = nullptr;
    QStackedWidget* gridStack_ = nullptr;
    QGroupBox* helpFrame_ = nullptr;
    QPlainTextEdit* helpText_ = nullptr;
    std::array<ListGridModel*, kListTypeCount> models_{};
    std::array<ListGridView*, kListTypeCount> grids_{};
    QList<QPointer<QObject>> gridFilters_;
    int curListType_ = 0;
    int contactDbPage_ = 0;
    int visibleRows_ = 0;
    bool closing_ = false;
    bool treeFitted_ = false;  // the tree takes its width once, when the window first shows
    bool frameFitted_ = false; // the frame is fitted to the screen once, when the window first shows
};

}  // namespace vesparin::ui
