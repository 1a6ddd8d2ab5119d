/*
 * Builds the main window and steers it. Menu items and toolbar buttons trigger runAction, which
 * looks up their name in commands_; a tree node goes through DecideNodeClick to a grid or a
 * window. The order in the constructor matters: the toolbar reuses actions the menus have made,
 * and the grids go into the stack made with the centre. Form_ReLoad brings texts, tree and grids
 * to a new language, and closeEvent asks about unsaved changes before the shutdown.
 */
#include "ui/main/frm_main.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSettings>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "model/app_options.h"
#include "model/dataset.h"
#include "model/maint/lists/list_state.h"
#include "platform/lang_text.h"
#include "platform/notifier.h"
#include "platform/show_progress.h"
#include "ui/common/form_language.h"
#include "ui/common/qt_translations.h"
#include "ui/common/twips.h"
#include "ui/dialogs/frm_about.h"
#include "ui/dialogs/frm_com_set.h"
#include "ui/dialogs/frm_font.h"
#include "ui/dialogs/frm_language.h"
#include "ui/dialogs/frm_normal.h"
#include "ui/settings/aprs_dialog.h"
#include "ui/settings/frm_opt.h"
#include "ui/settings/talker_alias_dialog.h"
#include "ui/main/category_tree.h"
#include "ui/main/main_caption.h"
#include "ui/main/main_menus.h"
#include "ui/main/toolbar_icons.h"
#include "ui/main/window_position.h"

namespace vesparin::ui {
namespace {

constexpr int kKeyRole = Qt::UserRole;
// These sizes are in twips and pass through Twips() before use. At 96 dpi, with 15 twips to the
// pixel, 2760 is 184 pixels.
constexpr int kTreeWidthTwips = 2760;
constexpr int kQuickHelpHeightTwips = 2055;
constexpr int kMinWindowWidthTwips = 3000;
constexpr int kTreeMinWidthTwips = 30;
// Positions in AppOptions().ExtFlags, not bit masks.
constexpr int kAprsFlag = 8;
constexpr int kBluetoothFlag = 6;
constexpr const char* kAppTitle = "VESPARIN";

QString q(const std::string& s) { return QString::fromStdString(s); }

// Lists whose rows the toolbar moves up and down.
bool hasRowMoves(int listType) { return listType == 0 || listType == 2 || listType == 19; }

}  // namespace

frmMain::frmMain(MainWindowServices& services, QWidget* parent) : QMainWindow(parent), services_(services) {
    setObjectName("frmMain");
    // Bluetooth is not offered, whatever the feature file says.
    AppOptions().ExtFlags[kBluetoothFlag] = 0;

    buildMenus();
    buildToolBar();
    buildCentre();
    statusBar()->setObjectName("sbStatusBar");
    statusBar()->setSizeGripEnabled(true);

    const bool russian = services_.editionWord() == "Soft_Russian";
    action("MnuToolFont")->setVisible(russian);
    action("MnuSetLanguage")->setVisible(russian);
    action("MnuHelpAutoTest")->setVisible(services_.factoryTestMode());

    ApplySoftFont(this, q(services_.softFont()));
    SetFormLanguage(this);
    setMinimumWidth(Twips(this, kMinWindowWidthTwips));

    QSettings store;
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen a fixed area stands in, so LoadWindowPosition still has something to place
    // the window in.
    const QRect whole = screen ? screen->availableGeometry() : QRect(0, 0, 1280, 800);
    const QRect stored = LoadWindowPosition(store, whole);
    resize(stored.size());
    move(stored.topLeft());

    // The grids have to exist first, since ShowListByData goes through the models and ShowGrid
    // through the views.
    buildGrids();
    LoadShowTree();
    ShowListByData();
    ShowGrid(0);

    // The window becomes the pane before the state is applied, because applyQuickHelpState shows
    // the main topic through it.
    QuickHelp().setPane(this);
    applyQuickHelpState();
}

// A filter that was destroyed before the window reads as null through its QPointer and is skipped.
frmMain::~frmMain() {
    // The grids die with the base class's children, after this class has gone.
    for (const QPointer<QObject>& filter : gridFilters_)
        if (filter)
            for (ListGridView* view : grids_) view->removeEventFilter(filter);
    // QuickHelp() lives until the program ends, so it must not keep a pointer to this window.
    QuickHelp().setPane(nullptr);
}

// Installing a filter does not take ownership of it. A QPointer is kept so that the destructor can
// take it off the grids.
void frmMain::filterGridEvents(QObject* filter) {
    for (ListGridView* view : grids_) view->installEventFilter(filter);
    gridFilters_.append(filter);
}

// ----- building -------------------------------------------------------------------------

void frmMain::buildMenus() {
    // Titles start empty and each entry carries its text id, which lets Form_ReLoad change the
    // language without building the menus again.
    for (const TopMenuEntry& top : MainMenuTable()) {
        QMenu* menu = menuBar()->addMenu(QString());
        menu->setObjectName(q(std::string(top.name)));
        SetLangIds(menu, top.textId);
        menu->menuAction()->setVisible(!top.hidden);
        for (const MenuItemEntry& item : top.items) {
            if (item.name == "-") {
                menu->addSeparator();
                continue;
            }
            QAction* a = menu->addAction(QString());
            const QString name = q(std::string(item.name));
            const QString help = q(std::string(item.helpKey));
            a->setObjectName(name);
            SetLangIds(a, item.textId);
            if (!item.shortcut.empty()) a->setShortcut(QKeySequence(q(std::string(item.shortcut))));
            // An item stays disabled until setCommand gives its name a command.
            a->setEnabled(false);
            connect(a, &QAction::triggered, this, [this, name, help] { runAction(name, help); });
            actions_.insert(name, a);
        }
    }
    // The row menu hangs on no menu bar entry, but its actions go into actions_ as well, so
    // setCommand and runAction treat them like the others.
    const TopMenuEntry& row = RowMenuEntry();
    rowMenu_ = new QMenu(this);
    rowMenu_->setObjectName(q(std::string(row.name)));
    SetLangIds(rowMenu_, row.textId);
    for (const MenuItemEntry& item : row.items) {
        QAction* a = rowMenu_->addAction(QString());
        const QString name = q(std::string(item.name));
        a->setObjectName(name);
        SetLangIds(a, item.textId);
        a->setShortcut(QKeySequence(q(std::string(item.shortcut))));
        a->setEnabled(false);
        connect(a, &QAction::triggered, this, [this, name] { runAction(name, {}); });
        actions_.insert(name, a);
    }

    // The commands this window carries itself; the others arrive through setCommand().
    setCommand("mnuFileExit", [this] { close(); });
    setCommand("MnuSetCom", [this] { MnuSetCom_Click(); });
    setCommand("MnuSetLanguage", [this] { MnuSetLanguage_Click(); });
    setCommand("MnuToolFont", [this] { MnuToolFont_Click(); });
    setCommand("MnuHelpAbout", [this] { MnuHelpAbout_Click(); });
    setCommand("MnuViewToolBar", [this] { MnuViewToolBar_Click(); });
    setCommand("MnuViewStatusBar", [this] { MnuViewStatusBar_Click(); });
    setCommand("MnuViewQuickHelp", [this] { MnuViewQuickHelp_Click(); });
    setCommand("MnuViewSetMode", [this] { openGeneralSettings(); });
    setNodeWindow(21, [this] { openGeneralSettings(); });
    setNodeWindow(29, [this] { openAprsSettings(); });
    setNodeWindow(31, [this] { openTalkerAlias(); });
    // A checkable action changes its mark before it reports the click, so the three view handlers
    // just read isChecked().
    for (const char* name : {"MnuViewToolBar", "MnuViewStatusBar", "MnuViewQuickHelp"}) {
        action(name)->setCheckable(true);
        action(name)->setChecked(true);
    }
}

void frmMain::buildToolBar() {
    toolBar_ = addToolBar(QString());
    toolBar_->setObjectName("tbToolBar");
    toolBar_->setMovable(false);
    toolBar_->setIconSize(QSize(24, 24));
    // The main window's own context menu would otherwise offer to hide the toolbar, and the mark
    // of MnuViewToolBar would no longer agree with it.
    toolBar_->toggleViewAction()->setVisible(false);
    const auto icon = [this](const std::string_view key) {
        const QColor ink = palette().color(QPalette::ButtonText);
        if (key == "TCommRead") return RadioTransferIcon(TransferDirection::FromRadio, ink);
        if (key == "TCommWrite") return RadioTransferIcon(TransferDirection::ToRadio, ink);
        static const QHash<QString, QStyle::StandardPixmap> icons = {
            {"TNewFile", QStyle::SP_FileIcon},          {"TOpenFile", QStyle::SP_DialogOpenButton},
            {"TSaveFile", QStyle::SP_DialogSaveButton}, {"TCommPort", QStyle::SP_DriveNetIcon},
            {"TAbout", QStyle::SP_MessageBoxInformation}, {"T_Up", QStyle::SP_ArrowUp},
            {"T_Down", QStyle::SP_ArrowDown}};
        // A key that is not in the table gets the plain file icon.
        return style()->standardIcon(icons.value(q(std::string(key)), QStyle::SP_FileIcon));
    };
    for (const ToolButtonEntry& b : ToolbarTable()) {
        if (b.key == "-") {
            QAction* sep = toolBar_->addSeparator();
            // A separator with a name is kept like a button, so setUpDownVisible can hide it
            // together with the row moves.
            if (!b.actionName.empty()) {
                sep->setObjectName(q(std::string(b.actionName)));
                actions_.insert(sep->objectName(), sep);
            }
            continue;
        }
        const QString name = q(std::string(b.actionName));
        // A button whose name belongs to a menu item shares that item's action, so one setCommand
        // enables both.
        QAction* a = actions_.value(name);
        if (!a) {  // a button of its own (row moves)
            a = new QAction(this);
            a->setObjectName(name);
            a->setText(q(std::string(b.tipText)));
            a->setEnabled(false);
            connect(a, &QAction::triggered, this, [this, name] { runAction(name, {}); });
            actions_.insert(name, a);
        }
        a->setIcon(icon(b.key));
        toolBar_->addAction(a);
        // The key and the tip id go on the button, because the action may be shared with a menu
        // item and keeps that item's name.
        if (QWidget* button = toolBar_->widgetForAction(a)) {
            button->setObjectName(q(std::string(b.key)));
            button->setProperty(kLangTipProperty, b.tipId);
            if (b.tipId == 0 && b.tipText.empty()) button->setToolTip(QString());
        }
    }
}

void frmMain::buildCentre() {
    tree_ = new QTreeWidget;
    tree_->setObjectName("tvTreeView");
    tree_->setHeaderHidden(true);
    tree_->setRootIsDecorated(true);
    connect(tree_, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { tvTreeView_NodeClick(item->data(0, kKeyRole).toString()); });
    // The keyboard moves the selection: a list node shows its list as a click does; a node
    // that opens a window waits for Return, so walking past it opens nothing.
    connect(tree_, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* item) { treeCurrentChanged(item); });
    // Brings Return and Enter to eventFilter, which treats them as a click on the current node.
    tree_->installEventFilter(this);

    gridStack_ = new QStackedWidget;
    horizontal_ = new QSplitter(Qt::Horizontal);
    horizontal_->setObjectName("imgSplitter");
    horizontal_->addWidget(tree_);
    horizontal_->addWidget(gridStack_);
    horizontal_->setStretchFactor(1, 1);
    // Neither side can be dragged shut; how far the tree and the help pane may grow is set in
    // keepSplitterLimits.
    horizontal_->setChildrenCollapsible(false);
    horizontal_->setSizes({Twips(this, kTreeWidthTwips), Twips(this, 12000)});

    helpFrame_ = new QGroupBox;
    helpFrame_->setObjectName("Frame_QH");
    helpText_ = new QPlainTextEdit;
    helpText_->setObjectName("Text_QH");
    helpText_->setReadOnly(true);
    // Read-only text to read, not a control: Tab goes from the tree straight to the grid,
    // while a click still lets the user select and copy the text.
    helpText_->setFocusPolicy(Qt::ClickFocus);
    auto* helpLayout = new QVBoxLayout(helpFrame_);
    helpLayout->setContentsMargins(4, 4, 4, 4);
    helpLayout->addWidget(helpText_);

    vertical_ = new QSplitter(Qt::Vertical);
    vertical_->setObjectName("imgSplitterH");
    vertical_->addWidget(horizontal_);
    vertical_->addWidget(helpFrame_);
    vertical_->setStretchFactor(0, 1);
    vertical_->setChildrenCollapsible(false);
    vertical_->setSizes({Twips(this, 9000), Twips(this, kQuickHelpHeightTwips)});
    // The widgets above were made without a parent. The splitters, the layout and this call take
    // them over, so the window deletes them.
    setCentralWidget(vertical_);
    tree_->setMinimumWidth(Twips(this, kTreeMinWidthTwips));
}

void frmMain::buildGrids() {
    const auto& ext = AppOptions().ExtFlags;
    for (int t = 0; t < kListTypeCount; ++t) {
        // The list type is the index in models_ and grids_ alike. The model belongs to the window,
        // the view to the stack it is added to.
        models_[static_cast<size_t>(t)] = new ListGridModel(t, services_.gridTexts(), ext, this);
        auto* view = new ListGridView;
        view->setObjectName(QString("MSHFlexGrid1_%1").arg(t));
        view->setGridModel(models_[static_cast<size_t>(t)]);
        view->setContextMenuPolicy(Qt::CustomContextMenu);  // the grid commands pop up the row menu
        grids_[static_cast<size_t>(t)] = view;
        gridStack_->addWidget(view);
    }
}

// ----- tree and grids -------------------------------------------------------------------

void frmMain::LoadShowTree() {
    const QSignalBlocker quiet(tree_);  // rebuilding is not a choice of the user
    tree_->clear();
    QHash<QString, QTreeWidgetItem*> items;
    const auto text = [](int id) { return GetLangText(id, "OTHER"); };
    for (const CategoryNode& node : BuildCategoryNodes(text, AppOptions().ExtFlags[kAprsFlag] != 0)) {
        // One pass is enough, because BuildCategoryNodes gives a parent before its children. A
        // node whose parent is not found, such as the root with its empty parent key, becomes a
        // top-level item.
        QTreeWidgetItem* parent = items.value(q(node.parent));
        auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree_);
        item->setText(0, q(node.text));
        item->setData(0, kKeyRole, q(node.key));
        items.insert(q(node.key), item);
    }
    // Expanded after all children exist, so the expansion shows them.
    for (const CategoryNode& node : BuildCategoryNodes(text, AppOptions().ExtFlags[kAprsFlag] != 0))
        if (node.expanded) items.value(q(node.key))->setExpanded(true);
    // No node is current after a rebuild, so Form_Activate stays with the main topic until one is
    // chosen.
    tree_->setCurrentItem(nullptr);
    tree_->clearSelection();
    fitTreeWidth();
}

void frmMain::fitTreeWidth() {
    // The designed width, or wider where this language's node texts need it (up to a third
    // of the window).
    if (!horizontal_ || width() <= 0) return;
    int needed = 0;
    for (QTreeWidgetItemIterator it(tree_); *it; ++it) {
        int depth = 0;
        for (QTreeWidgetItem* p = (*it)->parent(); p; p = p->parent()) ++depth;
        // One indent per level is added to the text width, with the root counting as one level
        // because it has an expander of its own.
        needed = std::max(needed, tree_->fontMetrics().horizontalAdvance((*it)->text(0)) +
                                      (depth + 1) * tree_->indentation());
    }
    const int wanted = std::max(Twips(this, kTreeWidthTwips), needed + 32);
    // The cap is a third of the window but not less than the designed width. With 184 pixels
    // designed, a window 1200 wide and 450 wanted, the tree gets 400 and the grids 800; in a
    // window 450 wide the cap is 184, not 150.
    const int tree = std::min(wanted, std::max(width() / 3, Twips(this, kTreeWidthTwips)));
    horizontal_->setSizes({tree, std::max(0, width() - tree)});
}

QTreeWidgetItem* frmMain::treeItem(const QString& key) const {
    for (QTreeWidgetItemIterator it(tree_); *it; ++it)
        if ((*it)->data(0, kKeyRole).toString() == key) return *it;
    return nullptr;
}

void frmMain::tvTreeView_NodeClick(const QString& key) {
    // showGridHelp looks for its tag below the current topic, and a dialog may have left its own
    // topic there, so the main window's topic is set again first.
    QuickHelp().HelpCurNode = 0;
    if (platform::Show_Progress_On()) return;
    const NodeAction act = DecideNodeClick(key.toStdString());
    switch (act.kind) {
        case NodeAction::Kind::None: return;
        case NodeAction::Kind::ShowList:
            selectShownListNode(key);
            ShowGrid(act.listType);
            ReShow_GridData(act.listType);
            showGridHelp(act.listType);
            return;
        case NodeAction::Kind::ShowContactDbPage:
            selectShownListNode(key);
            contactDbPage_ = act.page;
            // The page is held by this window, by listState() and by the model. All three are set
            // before the refresh, so the rows drawn are those of the chosen page.
            listState().ContactDbPage = static_cast<int16_t>(act.page);
            ShowGrid(act.listType);
            models_[static_cast<size_t>(act.listType)]->setPage(act.page);
            ReShow_GridData(act.listType);
            showGridHelp(act.listType);
            return;
        // A window node keeps its place in the tree, so the keyboard walks on from it.
        case NodeAction::Kind::RadioInformation:
            // buildMenus sets no command for MnuEMg; until one arrives through setCommand, the
            // click does nothing.
            if (commands_.contains("MnuEMg")) commands_.value("MnuEMg")();
            return;
        case NodeAction::Kind::OpenWindow:
            if (act.node == 20) openModelInformation();
            else if (nodeWindows_.contains(act.node)) nodeWindows_.value(act.node)();
            return;
    }
}

void frmMain::treeCurrentChanged(QTreeWidgetItem* item) {
    // The signal passes null when no item is current any more.
    if (!item) return;
    const QString key = item->data(0, kKeyRole).toString();
    const NodeAction::Kind kind = DecideNodeClick(key.toStdString()).kind;
    if (kind != NodeAction::Kind::ShowList && kind != NodeAction::Kind::ShowContactDbPage) return;
    tvTreeView_NodeClick(key);
}

void frmMain::selectShownListNode(const QString& key) {
    // The node of the list the grid shows is the selected one, however the list was chosen.
    const QSignalBlocker quiet(tree_);
    QTreeWidgetItem* shown = key.isEmpty() ? nullptr : treeItem(key);
    // The blocker above keeps this from raising currentItemChanged, which would lead through
    // treeCurrentChanged back into tvTreeView_NodeClick.
    if (tree_->currentItem() != shown) tree_->setCurrentItem(shown);
    if (!shown) tree_->clearSelection();
}

bool frmMain::eventFilter(QObject* watched, QEvent* event) {
    if (watched == tree_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // This is how the keyboard opens a window node. Returning true consumes the key, so the
        // tree does not act on it as well.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && tree_->currentItem()) {
            tvTreeView_NodeClick(tree_->currentItem()->data(0, kKeyRole).toString());
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// Brings the grid to the front and notes the list, here and in listState(), but does not refresh
// the rows; callers that need that use ReShow_GridData. A number outside the list types changes
// nothing.
void frmMain::ShowGrid(int listType) {
    if (listType < 0 || listType >= kListTypeCount) return;
    curListType_ = listType;
    listState().CurListType = static_cast<ListType>(listType);
    ListGridView* view = grids_[static_cast<size_t>(listType)];
    gridStack_->setCurrentWidget(view);
    setUpDownVisible(hasRowMoves(listType));
    if (hasRowMoves(listType)) {
        view->selectRestOfCurrentRow();
        // Measured only for the lists with row moves; resizeEvent keeps the count current for the
        // same three.
        visibleRows_ = view->visibleRowCount();
    }
}

void frmMain::setUpDownVisible(bool visible) {
    for (const char* name : {"T_Separator", "T_Up", "T_Down"})
        if (QAction* a = action(name)) a->setVisible(visible);
}

void frmMain::ShowCaption() {
    setWindowTitle(q(MainWindowCaption(services_.bandText(), GetLangText(2012, "OTHER"), services_.currentFilePath(),
                                       GetLangText(2200, "OTHER"))));
}

void frmMain::ShowListByData() {
    ShowCaption();
    // The grids read the data when they paint, so filling them is a refresh of each view;
    // there is no long fill for a progress window to cover.
    models_[17]->setPage(contactDbPage_);
    for (ListGridModel* model : models_) model->refreshAll();
}

void frmMain::ReShow_GridData(int listType) {
    if (listType < 0 || listType >= kListTypeCount) return;
    models_[static_cast<size_t>(listType)]->refreshAll();
}

// Tells whether the current contact page has at least threshold used entries; lists other than 17
// and -1 give false. Counting stops at the threshold, so with 100 wanted and the first 100 rows
// used, no further row is read. A threshold of 0 still needs one used entry, because the
// comparison is made only after a hit.
bool frmMain::GetShowPro_Main(int listType, int threshold) const {
    if (listType != 17 && listType != -1) return false;
    const GridTextSource& texts = services_.gridTexts();
    const int first = contactDbPage_ * ListGridModel::kPageRowsOfDb;
    int used = 0;
    for (int r = 0; r < ListGridModel::kPageRowsOfDb; ++r)
        if (texts.entryUsed(17, first + r) && ++used >= threshold) return true;
    return false;
}

void frmMain::showGridHelp(int listType) {
    const std::string_view tag = GridHelpTag(listType);
    // A list without a tag passes an empty path, which shows the current topic itself.
    QuickHelp().ShowHelpByControl(tag.empty() ? std::vector<std::string>{} : std::vector<std::string>{std::string(tag)});
}

// ----- quick help -----------------------------------------------------------------------

void frmMain::setHelpCaption(const std::string& caption) { helpFrame_->setTitle(q(caption)); }
void frmMain::setHelpText(const std::string& text) { helpText_->setPlainText(q(text)); }

void frmMain::showMainHelpTopic() {
    // ShowHelpTreeNodeText does not move HelpCurNode, so it is set here for the lookups that
    // follow.
    QuickHelp().HelpCurNode = 0;
    QuickHelp().ShowHelpTreeNodeText(0, kAppTitle);
}

// A language without a readable tip file hides both the pane and its menu item. With one, the pane
// is shown and the item checked, even if the user had hidden the pane before.
void frmMain::applyQuickHelpState() {
    const bool on = QuickHelp().loaded();
    QAction* item = action("MnuViewQuickHelp");
    item->setVisible(on);
    item->setChecked(on);
    helpFrame_->setVisible(on);
    if (on) showMainHelpTopic();
}

void frmMain::Form_Activate() {
    if (platform::Show_Progress_On()) return;  // the progress window keeps the focus
    if (!QuickHelp().loaded()) return;
    // A dialog may have put its own topic in the pane, so the main topic is shown first and then
    // narrowed to the selected node.
    showMainHelpTopic();
    QTreeWidgetItem* selected = tree_->currentItem();
    if (!selected || !selected->isSelected()) return;
    const auto help = HelpForSelectedNode(selected->data(0, kKeyRole).toString().toStdString());
    if (!help) return;
    if (help->contactDbPage) {
        contactDbPage_ = *help->contactDbPage;
        listState().ContactDbPage = static_cast<int16_t>(contactDbPage_);
    }
    if (help->kind == NodeHelp::Kind::ListGrid) showGridHelp(help->listType);
    else if (help->kind == NodeHelp::Kind::AprsWindow) QuickHelp().SetHelpForm("Frm_APRS");
}

// ----- commands -------------------------------------------------------------------------

void frmMain::setCommand(const QString& actionName, std::function<void()> command) {
    // insert() replaces an earlier entry, so a caller can take over a command that buildMenus has
    // set.
    commands_.insert(actionName, std::move(command));
    if (QAction* a = action(actionName)) a->setEnabled(true);
}

// Nodes 20 and 27 do not come through here, since tvTreeView_NodeClick handles both itself.
void frmMain::setNodeWindow(int node, std::function<void()> open) {
    nodeWindows_.insert(node, std::move(open));
}

void frmMain::runAction(const QString& name, const QString& helpKey) {
    // The topic comes first, so the pane already shows it while a command keeps a modal dialog
    // open.
    if (!helpKey.isEmpty()) QuickHelp().ShowHelpByName(helpKey.toStdString());
    if (auto it = commands_.find(name); it != commands_.end()) (*it)();
}

void frmMain::openGeneralSettings() {
    FrmOpt dialog(workingCopy(), ModelIdentity(), {AppOptions().ExtFlags, LangState().IsChineseEdition}, this);
    // The dialog's constructor is given no font, so it is applied here, before exec() shows the
    // window.
    ApplySoftFont(&dialog, q(services_.softFont()));
    dialog.exec();
}

void frmMain::openAprsSettings() {
    FrmAPRS dialog(workingCopy(), ModelIdentity(), AppOptions().ExtFlags, this);
    ApplySoftFont(&dialog, q(services_.softFont()));
    dialog.exec();
}

void frmMain::openTalkerAlias() {
    FrmTxAlias dialog(workingCopy().TxAlias, this);
    ApplySoftFont(&dialog, q(services_.softFont()));
    dialog.exec();
}

void frmMain::MnuSetCom_Click() {
    FrmComSet dialog(services_, this);
    dialog.exec();
}

void frmMain::MnuSetLanguage_Click() {
    FrmLanguage dialog(services_.languageIndex(), q(services_.softFont()), this);
    if (dialog.exec() == QDialog::Accepted) ChangeLanguage(dialog.chosenIndex());
}

// The language is chosen first, because languageFile() then names both the Qt translation and the
// tip file. Form_ReLoad comes last, when texts and help tree are those of the new language.
void frmMain::ChangeLanguage(int languageIndex) {
    services_.chooseLanguage(languageIndex);
    UseQtTranslations(services_.languageFile());
    // A failed load leaves the earlier tree in place, so it is the false passed to setLoaded that
    // keeps help in the previous language from showing.
    QuickHelp().setLoaded(
        QuickHelp().LoadHelpTipFile(HelpTipFilePath(services_.helpFolder(), services_.languageFile())));
    Form_ReLoad();
}

void frmMain::MnuToolFont_Click() {
    Frm_Font dialog(q(services_.softFont()), QFontDatabase::families(), this);
    // Accepting the font already in use stores and applies nothing.
    if (dialog.exec() != QDialog::Accepted || !dialog.FontChanged()) return;
    services_.storeSoftFont(dialog.storedFont().toStdString());
    ApplySoftFont(this, dialog.storedFont());
}

void frmMain::MnuHelpAbout_Click() {
    frmAbout about(q(services_.softFont()), this);
    about.exec();
}

void frmMain::openModelInformation() {
    Frm_Normal window(services_, this);
    window.exec();
}

void frmMain::MnuViewToolBar_Click() { toolBar_->setVisible(action("MnuViewToolBar")->isChecked()); }
void frmMain::MnuViewStatusBar_Click() { statusBar()->setVisible(action("MnuViewStatusBar")->isChecked()); }
void frmMain::MnuViewQuickHelp_Click() { helpFrame_->setVisible(action("MnuViewQuickHelp")->isChecked()); }

void frmMain::Form_ReLoad() {
    SetFormLanguage(this);
    // Models and grids are kept and only take up the new texts. The tree is built anew, because
    // the language file also decides which nodes exist.
    for (size_t t = 0; t < models_.size(); ++t) {
        models_[t]->relocalise();
        grids_[t]->updateCorner();
    }
    LoadShowTree();
    ShowListByData();
    applyQuickHelpState();
}

// ----- window events --------------------------------------------------------------------

void frmMain::changeEvent(QEvent* event) {
    // The event comes on losing activation too; the second test picks the gain, such as the return
    // from a closed dialog.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) Form_Activate();
    QMainWindow::changeEvent(event);
}

void frmMain::keepSplitterLimits() {
    // The tree may take at most half the window, the quick-help pane at most half its height.
    tree_->setMaximumWidth(std::max(tree_->minimumWidth(), width() / 2));
    // In a small window the floor wins: the limit does not fall below 600 twips here, nor below
    // the tree's minimum width above.
    helpFrame_->setMaximumHeight(std::max(Twips(this, 600), height() / 2));
}

void frmMain::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Done at the first show only, so a window the user has placed since is not moved when it is
    // shown again.
    if (frameFitted_) return;
    frameFitted_ = true;
    // The size stored (or the whole screen on a first run) is the inner size; with the
    // title bar and borders the window could reach past the screen. The frame is known
    // only once the window manager has framed the window, which may take a moment.
    QTimer::singleShot(0, this, [this] { fitFrameOnScreen(); });
    // A second pass for a frame that arrives late; when FitFrameInto finds nothing to change, it
    // does nothing.
    QTimer::singleShot(400, this, [this] { fitFrameOnScreen(); });
}

void frmMain::fitFrameOnScreen() {
    if (isMinimized() || isMaximized() || isFullScreen() || !screen()) return;
    const QRect frame = frameGeometry();
    const QRect fitted = FitFrameInto(frame, screen()->availableGeometry());
    if (fitted == frame) return;
    // resize() takes the inner size, while the fitted rectangle includes the frame. A frame of
    // 1296 by 839 around 1280 by 800 has a border of 16 by 39, so a fitted frame of 1200 by 700
    // gives an inner size of 1184 by 661. move() places the frame, so its corner needs no
    // correction.
    const QSize border = frame.size() - geometry().size();
    resize(fitted.size() - border);
    move(fitted.topLeft());
}

void frmMain::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    keepSplitterLimits();
    // Waits for the first resize while visible, when the window has a real width to divide; later
    // resizes do not fit the tree again.
    if (!treeFitted_ && isVisible()) {
        treeFitted_ = true;
        fitTreeWidth();
    }
    if (curListType_ == 0 || curListType_ == 2 || curListType_ == 19)
        visibleRows_ = grids_[static_cast<size_t>(curListType_)]->visibleRowCount();
}

// True lets the window close: nothing has changed, the answer was No, or the save worked. Cancel
// or a save that gives false keeps it open.
bool frmMain::Form_QueryUnload() {
    if (!services_.isDataChanged()) return true;
    const auto answer = platform::notify(services_.savePrompt(), platform::Buttons::YesNoCancel,
                                         platform::Icon::Warning, kAppTitle);
    if (answer == platform::Answer::Cancel) return false;
    // A save that did not happen keeps the window open, so no change is lost unasked.
    if (answer == platform::Answer::Yes) return services_.saveData();
    return true;
}

void frmMain::Form_Unload() {
    // Passed on as a callback, so closing the other windows and storing the position happen where
    // the shutdown places them.
    services_.shutDown([this] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != this && w->isVisible()) w->close();
        // A minimized window stores nothing, which leaves the position of an earlier run in place.
        if (!isMinimized()) {
            QSettings store;
            const QRect outer = frameGeometry();
            // The corner is that of the frame but the size is the inner one, matching the
            // constructor, which restores them with move() and resize().
            SaveWindowPosition(store, QRect(outer.x(), outer.y(), width(), height()));
        }
    });
}

void frmMain::closeEvent(QCloseEvent* event) {
    // The flag is set before Form_Unload, so a further close event neither asks again nor shuts
    // down twice. A close event starts out accepted, so returning here lets it pass.
    if (closing_) return;
    if (!Form_QueryUnload()) {
        event->ignore();
        return;
    }
    closing_ = true;
    Form_Unload();
    event->accept();
}

}  // namespace vesparin::ui
