/*
 * Builds a tabbed dialog of grids and keeps it in step with a rules object that holds the cell
 * texts, the enabled states and the choice of open editor. A double click asks the rules to open a
 * cell; if they agree, the frame of the matching editor is laid over that cell, and the binder
 * links its control to the rules. A tab change, or focus on a grid, the tab bar or a bottom
 * button, writes the open editor back and redraws. The rules are loaded once, in the constructor,
 * and reach the data set when OK stores them. Rule row 0 is the header, so a table row is one less
 * than its rule row.
 */
#include "ui/alarm_keys/frm_one_key.h"

#include <vector>

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "model/dataset.h"
#include "ui/common/cell_editor_frame.h"
#include "ui/common/column_fit.h"
#include "ui/common/form_language.h"
#include "ui/common/twips.h"
#include "ui/editors/contact_picker_dialog.h"
#include "ui/help/help_tree.h"
#include "ui/help/dialog_help_strip.h"

namespace vesparin::ui {
namespace {

using special::CellEditor;

constexpr const char* kFormHelpTag = "FrmHotKey";
constexpr int kCaptionText = 30300;
constexpr int kTabText = 30301;  // + tab
// These sizes are in twips, 1440 to the inch, and go through Twips() before they reach a widget.
constexpr int kHeaderRowTwips = 500;
constexpr int kLabelColumnTwips = 600;
constexpr int kKeyLabelColumnTwips = 900;
constexpr int kWideColumnTwips = 5000;
constexpr int kColumnTwips = 1500;

// The length is passed along because fromUtf16 without one reads up to the first null character.
QString q(const std::u16string& text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

// Columns count from the label column, which is 0, so column 1 of the status texts is the first
// one that holds data.
bool isWideColumn(int tab, int column) {
    return (tab == special::kStatusTextTab && column == 1) ||
           (tab == special::kHotKeyTab && column == special::kContentColumn);
}

// Width before the columns are fitted to the view. On the hot key tab column 0 gives 900, the
// content column 5000 and the others 1500; on the quick call tab column 0 gives 600 and the rest
// 1500.
int designedColumnTwips(int tab, int column) {
    if (column == 0) return tab == special::kHotKeyTab ? kKeyLabelColumnTwips : kLabelColumnTwips;
    return isWideColumn(tab, column) ? kWideColumnTwips : kColumnTwips;
}

}  // namespace

FrmOneKey::FrmOneKey(DataSet& data, QWidget* parent) : EditorDialog(parent), data_(data) {
    setObjectName("Frm_OneKey");
    SetDialogHelpForm(this, kFormHelpTag);
    SetLangIds(this, kCaptionText);
    // Must come before buildGrid, which takes the size of each table from the loaded rules.
    rules_.load(data);

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName("SSTab1");
    // The tab bar, not the tab widget around it, is what eventFilter compares with when the focus
    // arrives.
    tabs_->tabBar()->installEventFilter(this);
    // The pages have to exist before the editors, because addFrame hangs each frame on the page of
    // its tab.
    for (int tab = 0; tab < special::kOneTouchTabs; ++tab) buildGrid(tab);

    // The number given here both names the combo box and picks its model in
    // rules_.editors().combo1, so the two cannot be renumbered apart. Number 6 has no list in this
    // dialog.
    addListEditor(special::kQuickCallTab, 0, CellEditor::QuickCallKind);
    addListEditor(special::kQuickCallTab, 1, CellEditor::QuickCallCode);
    auto* text = new QLineEdit;
    text->setObjectName("TextBox1");
    text->setMaxLength(special::kStatusTextBytes);
    addFrame(special::kStatusTextTab, "Frame_Text1", CellEditor::StatusText, text);
    binder().bind(text, rules_.editors().text);
    addListEditor(special::kHotKeyTab, 2, CellEditor::KeyKind);
    addListEditor(special::kHotKeyTab, 3, CellEditor::KeyMenu);
    addListEditor(special::kHotKeyTab, 4, CellEditor::KeyCallAttr);
    addListEditor(special::kHotKeyTab, 5, CellEditor::KeyCallList);
    addListEditor(special::kHotKeyTab, 7, CellEditor::KeyContent);
    auto* callKinds = new QComboBox;
    callKinds->setObjectName("ComboBox2");
    addFrame(special::kHotKeyTab, "Frame_Combo2", CellEditor::KeyCallKind, callKinds);
    binder().bind(callKinds, rules_.editors().combo2);
    contactButton_ = new QPushButton;
    contactButton_->setObjectName("Command_Contact");
    // Push buttons in a dialog are auto-default, so Enter could otherwise press this one while the
    // user is editing.
    contactButton_->setAutoDefault(false);
    addFrame(special::kHotKeyTab, "Frame_Command_Contact", CellEditor::KeyContact, contactButton_);
    binder().bindButton(contactButton_, [this] { pickContact(); });

    for (int tab = 0; tab < special::kOneTouchTabs; ++tab) tabs_->setTabText(tab, LangText(kTabText + tab));
    // Connected after the pages are added, since adding the first page already emits
    // currentChanged. The save works on the tab the rules name as current, not on the tab passed
    // in here.
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int tab) {
        QuickHelp().ShowHelpByControl({special::OneTouchTabHelpTag(tab)});
        saveEditValue();
    });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    QPushButton* ok = addButton("CommandOK", LangText(90000), [this] {
        rules_.store(data_);
        accept();
    });
    QPushButton* cancel = addButton("CommandCancel", LangText(90001), [this] { reject(); });
    // The filter lets eventFilter see either button take the focus, which writes the open editor
    // back before the click is handled.
    for (QPushButton* b : {ok, cancel}) {
        b->installEventFilter(this);
        buttons->addWidget(b);
    }
    layout->addLayout(buttons);

    // An action in one editor can change which editor is open or what the contact button says, so
    // the frames are brought up to date after each.
    binder().afterUserAction = [this] { showEditors(); };
    for (int tab = 0; tab < special::kOneTouchTabs; ++tab) showGrid(tab);
    binder().refresh();
    showEditors();
}

// Makes the table for one tab, with one row less than the rules because their header row becomes
// the table's own header. The cells stay without items until showGrid creates them.
void FrmOneKey::buildGrid(int tab) {
    const special::OneTouchGrid& cells = rules_.grid(tab);
    auto* page = new QWidget(tabs_);
    auto* grid = new QTableWidget(cells.rows() - 1, cells.cols(), page);
    grid->setObjectName(ControlArrayName("MSHFlexGrid1", tab));
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    // The header row is the grid's header; the label column is its first column of cells,
    // shown like a header, so the grid's columns count as the rules count them.
    grid->horizontalHeader()->setFixedHeight(Twips(this, kHeaderRowTwips));
    grid->verticalHeader()->hide();
    // As large as all of its columns and rows, so the window opens showing them.
    grid->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    grid->installEventFilter(this);
    // The table counts its rows from 0 below the header, so table row 0 is passed on as rule row
    // 1. Columns need no shift, as the label column is an ordinary column 0.
    connect(grid, &QTableWidget::cellDoubleClicked, this,
            [this, tab](int row, int column) { doubleClickCell(tab, row + 1, column); });
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(grid);
    grids_[static_cast<size_t>(tab)] = grid;
    // The page index has to equal the tab number, which holds because the constructor builds the
    // tabs in ascending order. The title is set later.
    tabs_->addTab(page, QString());
}

// The frame becomes a sibling of the grid on the tab's page and starts hidden. Qt's parent chain
// owns the frame and its control; frames_ only points to them, with one frame for each editor.
QFrame* FrmOneKey::addFrame(int tab, const char* name, CellEditor editor, QWidget* control) {
    auto* frame = new QFrame(tabs_->widget(tab));
    frame->setObjectName(name);
    control->setParent(frame);
    frame->hide();
    frames_[editor] = frame;
    return frame;
}

void FrmOneKey::addListEditor(int tab, int comboIndex, CellEditor editor) {
    auto* list = new QComboBox;
    list->setObjectName(ControlArrayName("ComboBox1", comboIndex));
    // The temporary byte array lives until addFrame returns, and by then the name has been copied
    // into the frame.
    addFrame(tab, ControlArrayName("Frame_Combo1", comboIndex).toLatin1().constData(), editor, list);
    binder().bind(list, rules_.editors().combo1[static_cast<size_t>(comboIndex)]);
}

QFrame* FrmOneKey::frameOf(CellEditor editor) const {
    const auto it = frames_.find(editor);
    return it == frames_.end() ? nullptr : it->second;
}

// Opens the editor for a cell given in rule coordinates. When the rules refuse the cell, the grid
// and frames are still shown afresh, but no frame is placed.
void FrmOneKey::doubleClickCell(int tab, int row, int column) {
    if (!rules_.openCell(tab, row, column)) {
        showGrid(tab);
        showEditors();
        return;
    }
    QTableWidget* grid = grids_[static_cast<size_t>(tab)];
    grid->setCurrentCell(row - 1, column);
    // Fills the controls from the models of the newly opened cell before its frame becomes
    // visible.
    binder().refresh();
    showGrid(tab);
    showEditors();
    QFrame* frame = frameOf(rules_.openEditor());
    // Placed only after showGrid, because fitting the columns there can shift the cell the frame
    // must cover.
    MoveEditFrameToGridCell(frame, grid);
    // Frame and grid share a parent, so the frame has to be on top to be seen.
    frame->raise();
    frame->show();
    // The frame holds the single control that addFrame put there. That control is not one of the
    // widgets eventFilter saves on, so focusing it leaves the editor open.
    if (QWidget* control = frame->findChild<QWidget*>()) control->setFocus(Qt::OtherFocusReason);
}

// Writes the open editor back through the rules. A negative tab means there is no grid to index,
// so nothing is done.
void FrmOneKey::saveEditValue() {
    if (rules_.currentTab() < 0) return;
    rules_.saveEditValue();
    showGrid(rules_.currentTab());
    showEditors();
}

// Without a pick the key keeps its contact. The help form is set back to this dialog once the
// picker has closed.
void FrmOneKey::pickContact() {
    const auto picked = PickContact(this, data_, true, rules_.hotKeys().pickerContact());
    QuickHelp().SetHelpForm(kFormHelpTag);
    if (picked) rules_.hotKeys().chooseContact(rules_.currentRow(), *picked);
    showEditors();
}

// Copies the rule cells into the table. Items are created on the first pass and reused later,
// while header items are replaced each time and the table deletes the old ones. Updates are off
// meanwhile, so the table is painted once.
void FrmOneKey::showGrid(int tab) {
    const special::OneTouchGrid& cells = rules_.grid(tab);
    QTableWidget* grid = grids_[static_cast<size_t>(tab)];
    grid->setUpdatesEnabled(false);
    const QBrush disabledBack = palette().brush(QPalette::Button);
    const QBrush disabledFore = palette().brush(QPalette::Disabled, QPalette::Text);
    for (int c = 0; c < cells.cols(); ++c)
        grid->setHorizontalHeaderItem(c, new QTableWidgetItem(q(cells.text(0, c))));
    for (int r = 1; r < cells.rows(); ++r) {
        for (int c = 0; c < cells.cols(); ++c) {
            QTableWidgetItem* item = grid->item(r - 1, c);
            if (!item) {
                item = new QTableWidgetItem;
                item->setTextAlignment(Qt::AlignCenter);
                if (c == 0) {  // the fixed label column
                    // Enabled but neither selectable nor editable, so a label cannot be picked
                    // like a data cell.
                    item->setFlags(Qt::ItemIsEnabled);
                    item->setBackground(palette().brush(QPalette::Button));
                }
                grid->setItem(r - 1, c, item);
            }
            item->setText(q(cells.text(r, c)));
            if (c == 0) continue;
            // An empty QVariant removes the role, so a cell that becomes enabled again falls back
            // to the view's normal colours.
            item->setData(Qt::BackgroundRole, cells.cell(r, c).enabled ? QVariant() : QVariant(disabledBack));
            item->setData(Qt::ForegroundRole, cells.cell(r, c).enabled ? QVariant() : QVariant(disabledFore));
        }
    }
    std::vector<int> designed;
    for (int c = 0; c < cells.cols(); ++c) designed.push_back(Twips(this, designedColumnTwips(tab, c)));
    FitColumnsToView(grid, designed);
    grid->setUpdatesEnabled(true);
}

// Only hides frames and never shows one; doubleClickCell does that after it has positioned the
// frame.
void FrmOneKey::showEditors() {
    const special::ContactButtonModel& contact = rules_.editors().contact;
    contactButton_->setText(q(contact.caption));
    contactButton_->setToolTip(q(contact.tip));
    for (const auto& [editor, frame] : frames_)
        if (editor != rules_.openEditor()) frame->hide();
}

// Watches focus without consuming it: the event goes on to the base class whatever was saved.
bool FrmOneKey::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        const bool gridOrButton = std::find(grids_.begin(), grids_.end(), watched) != grids_.end() ||
                                  watched == tabs_->tabBar() || watched->objectName() == "CommandOK" ||
                                  watched->objectName() == "CommandCancel";
        if (watched == tabs_->tabBar())
            QuickHelp().ShowHelpByControl({special::OneTouchTabHelpTag(tabs_->currentIndex())});
        if (gridOrButton) saveEditValue();
    }
    return EditorDialog::eventFilter(watched, event);
}

void OpenOneTouchSettings(QWidget* parent, const QString& fontName) {
    FrmOneKey dialog(workingCopy(), parent);
    // Applied after construction, when the dialog's controls exist.
    ApplySoftFont(&dialog, fontName);
    dialog.exec();
}

}  // namespace vesparin::ui
