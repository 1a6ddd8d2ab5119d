/*
 * Lays out the friend dialog over windows::FriendListEditor and keeps its list in step with the
 * rules. The search boxes and the result box are bound through the binder, but the list is not: it
 * is refilled from rules_.friends after a search, an add or a delete. The user's selection travels
 * the other way, into rules_.friends.current. OK runs the rules' ok() before the dialog closes,
 * while Cancel only rejects.
 */
#include "ui/editors/friend_list_dialog.h"

#include <algorithm>

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "model/dataset.h"
#include "ui/common/form_language.h"
#include "ui/main/frm_main.h"

namespace vesparin::ui {
namespace {

constexpr int kFriendListNode = 30;

// Column headers of the friend list: entry number, name, radio ID, call sign.
constexpr int kColumnTexts[] = {10500, 10503, 10501, 10506};

}  // namespace

FrmFriend::FrmFriend(windows::FriendListEditor& rules, QWidget* parent) : EditorDialog(parent), rules_(rules) {
    setObjectName(QStringLiteral("Frm_Friend"));
    setWindowTitle(LangText(30900));
    setHelpForm(windows::kFriendHelpTopic);
    build();
    // Loading follows build(), so the controls are already bound when refresh() shows the loaded
    // values; the unbound list needs its own showFriends().
    rules_.load();
    binder().refresh();
    showFriends();
}

void FrmFriend::build() {
    auto* frame = new QGroupBox(LangText(30910), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto* hint = new QLabel(LangText(30911), frame);
    hint->setObjectName(QStringLiteral("Label1"));
    hint->setWordWrap(true);
    auto* criteria = new QFormLayout;
    const std::pair<const char*, windows::TextFieldModel*> boxes[] = {
        {"DMR ID", &rules_.idCriterion}, {"Name", &rules_.nameCriterion}, {"Call Sign", &rules_.callSignCriterion}};
    for (int i = 0; i < 3; ++i) {
        auto* label = new QLabel(QString::fromLatin1(boxes[i].first), frame);
        label->setObjectName(QStringLiteral("Label2_%1").arg(i));
        auto* box = new QLineEdit(frame);
        box->setObjectName(QStringLiteral("TextBox1_%1").arg(i));
        binder().bind(box, *boxes[i].second, label);
        criteria->addRow(label, box);
    }
    auto* search = addButton("Command_Search", LangText(30920), [this] { rules_.search(); });
    auto* found = new QPlainTextEdit(frame);
    found->setObjectName(QStringLiteral("TextBox2"));
    // Tab moves on to the next control instead of being typed into the text.
    found->setTabChangesFocus(true);
    binder().bind(found, rules_.found);
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->addWidget(hint);
    frameLayout->addLayout(criteria);
    frameLayout->addWidget(search);
    frameLayout->addWidget(found);

    // Kept as a member because showFriends() sets its enabled state from the rules; the other
    // buttons stay local to build().
    add_ = addButton("CommandIn", QStringLiteral("&Add"), [this] { rules_.add(); });
    auto* remove = addButton("CommandOut", QStringLiteral("&Del"), [this] { rules_.remove(); });
    auto* moves = new QVBoxLayout;
    moves->addStretch();
    moves->addWidget(add_);
    moves->addWidget(remove);
    moves->addStretch();

    list_ = new QTreeWidget(this);
    list_->setObjectName(QStringLiteral("ListView1_0"));
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    QStringList headers;
    for (const int text : kColumnTexts) headers << LangText(text);
    list_->setHeaderLabels(headers);
    connect(list_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        // The rules count items from 1: the first row is stored as 1, which leaves 0 to mean that
        // nothing is current.
        rules_.friends.current = item ? list_->indexOfTopLevelItem(item) + 1 : 0;
    });

    auto* top = new QHBoxLayout;
    top->addWidget(frame);
    top->addLayout(moves);
    top->addWidget(list_, 1);
    auto* ok = addButton("CommandOK", LangText(90000), [this] {
        rules_.ok();
        accept();
    });
    auto* cancel = addButton("CommandCancel", LangText(90001), [this] { reject(); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);

    // Buttons run their rule through the binder, which re-shows the models afterwards.
    for (QPushButton* button : {search, add_, remove})
        connect(button, &QPushButton::clicked, this, [this] { showFriends(); });
}

// Rebuilds the list from scratch instead of patching rows, then puts the rules' current item back.
void FrmFriend::showFriends() {
    add_->setEnabled(rules_.addEnabled);
    // Clearing and refilling changes the tree's current item. Unblocked, currentItemChanged would
    // overwrite rules_.friends.current before it is read below.
    const QSignalBlocker quiet(list_);
    list_->clear();
    QList<QTreeWidgetItem*> items;
    items.reserve(rules_.friends.count());
    for (const ListViewItem& item : rules_.friends.items) {
        QStringList texts;
        // The four columns must stay in the order of kColumnTexts, which supplies the headers.
        for (int c = 0; c < 4; ++c) texts << QString::fromStdU16String(std::u16string(item.column(c)));
        items << new QTreeWidgetItem(texts);
    }
    list_->addTopLevelItems(items);
    // A current of 3 selects items[2]; 0, or a number past the end of the list, sets no item.
    if (rules_.friends.current > 0 && rules_.friends.current <= items.size())
        list_->setCurrentItem(items[rules_.friends.current - 1]);
    fitColumns();
}

void FrmFriend::fitColumns() {
    // Every column as wide as its header and its texts, and the list wide enough for all.
    QHeaderView* header = list_->header();
    header->setStretchLastSection(false);  // the last column measured too, then it stretches
    header->resizeSections(QHeaderView::ResizeToContents);
    // Summed while stretching is off, since a stretched last column would report the spare width
    // as its own.
    int total = 0;
    for (int c = 0; c < header->count(); ++c) total += header->sectionSize(c);
    header->setStretchLastSection(true);
    const int bar = list_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list_);
    // Both frame edges and a vertical scroll bar are added: columns of 400 with a frame of 1 and a
    // bar of 16 need 418. The maximum lets the list grow for longer texts but never narrows it
    // again when a later list is shorter.
    list_->setMinimumWidth(std::max(list_->minimumWidth(), total + 2 * list_->frameWidth() + bar));
}

void RegisterFriendList(frmMain& window) {
    // The handler holds window by reference, so window must live as long as the node can be
    // opened.
    window.setNodeWindow(kFriendListNode, [&window] { OpenFriendList(&window); });
}

void OpenFriendList(QWidget* parent) {
    // Declared before the dialog, which keeps a reference to it, so it is destroyed after the
    // dialog.
    windows::FriendListEditor rules(workingCopy());
    FrmFriend dialog(rules, parent);
    dialog.exec();
}

}  // namespace vesparin::ui
