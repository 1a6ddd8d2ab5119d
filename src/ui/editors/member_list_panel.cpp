/*
 * Shows a member picker's model in two tree views and writes the user's selection back to it. Data
 * goes one way at a time: refresh() rebuilds both views from the model with their signals blocked,
 * and readSelection() copies the selection into the model when a view signals. A button press runs
 * a rule on the model and then refresh(), so the rule finds the selection last reported. Model
 * rows count from 1 with 0 for none, tree rows from 0.
 */
#include "ui/editors/member_list_panel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "ui/common/form_language.h"
#include "ui/common/model_binding.h"

namespace vesparin::ui {
namespace {

QString toQt(std::u16string_view s) { return QString::fromUtf16(s.data(), static_cast<qsizetype>(s.size())); }

QTreeWidget* makeView(const char* objectName, const QStringList& headers, bool multiSelect, QWidget* parent) {
    auto* view = new QTreeWidget(parent);
    view->setObjectName(QString::fromLatin1(objectName));
    view->setHeaderLabels(headers);
    view->setRootIsDecorated(false);
    view->setUniformRowHeights(true);
    view->setSortingEnabled(false);  // sorting is the order buttons' one-time rule
    view->setSelectionMode(multiSelect ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
    view->header()->setStretchLastSection(true);
    view->setMinimumSize(220, 260);
    return view;
}

QPushButton* makeButton(const QString& name, const QString& caption, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    // A push button in a dialog is auto-default unless told otherwise, and Enter could then move a
    // member instead of confirming.
    button->setAutoDefault(false);
    return button;
}

// "Order By" and its buttons, in a row.
QWidget* orderRow(const std::vector<QPushButton*>& buttons, QWidget* parent) {
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(QStringLiteral("Order By"), row));
    for (QPushButton* b : buttons) layout->addWidget(b);
    layout->addStretch();
    return row;
}

constexpr int kTextNumberHeader = 10000;
constexpr int kTextChannelNameHeader = 10008;

}  // namespace

// Headers and columns pair up by position: the first header stands over model column 0, the second
// over kMemberNameColumn.
MemberColumns NumberAndNameColumns() {
    // Worded as the channel grid's headers: the number, then the channel name.
    return {{LangText(kTextNumberHeader), LangText(kTextChannelNameHeader)}, {0, windows::kMemberNameColumn}};
}

MemberListPanel::MemberListPanel(windows::MemberList& model, ModelBinder& binder, const MemberColumns& columns,
                                 int availableTitleText, int membersTitleText, MemberButtons buttons,
                                 QWidget* parent)
    : QWidget(parent), model_(model), columns_(columns) {
    available_ = makeView("ListView1_0", columns.headers, true, this);
    members_ = makeView("ListView1_1", columns.headers, false, this);
    auto* in = makeButton(QStringLiteral("CommandIn"), QStringLiteral(">>"), this);
    auto* out = makeButton(QStringLiteral("CommandOut"), QStringLiteral("<<"), this);
    // The rule, then both views again; the binder re-shows the other controls.
    const auto bindRule = [this, &binder](QPushButton* button, std::function<int32_t()> rule) {
        // The rule is copied into the handler, since the buttons parameter is gone once the
        // constructor returns.
        binder.bindButton(button, [this, rule] {
            rule();
            refresh();
        });
    };
    bindRule(in, buttons.moveIn);
    bindRule(out, buttons.moveOut);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(new QLabel(LangText(availableTitleText), this), 0, 0);
    grid->addWidget(new QLabel(LangText(membersTitleText), this), 0, 2);
    grid->addWidget(available_, 1, 0);
    auto* moves = new QVBoxLayout;
    moves->addStretch();
    moves->addWidget(in);
    moves->addWidget(out);
    moves->addStretch();
    grid->addLayout(moves, 1, 1);
    grid->addWidget(members_, 1, 2);
    if (buttons.order) {
        static const char* const kCaptions[] = {"&ID", "&Name", "&Up", "&Down", "&ID", "&Name"};
        std::vector<QPushButton*> order;
        for (int i = 0; i < 6; ++i) {
            order.push_back(makeButton(QStringLiteral("Command_Order_%1").arg(i), QString::fromLatin1(kCaptions[i]), this));
            // i is both the object name's suffix and the number given to the rule. Captions
            // repeat, so the number tells the buttons apart: the &Name button under the members
            // calls order(1), the one under the available entries order(5).
            bindRule(order.back(), [rule = buttons.order, i] { return rule(i); });
        }
        grid->addWidget(orderRow({order[4], order[5]}, this), 2, 0);
        grid->addWidget(orderRow({order[0], order[1], order[2], order[3]}, this), 2, 2);
    }
    // Both signals are needed, as the current row can move without the selection changing.
    // readSelection() reads everything anew, so a second call for one click changes nothing.
    connect(available_, &QTreeWidget::itemSelectionChanged, this, [this] { readSelection(); });
    connect(members_, &QTreeWidget::itemSelectionChanged, this, [this] { readSelection(); });
    connect(available_, &QTreeWidget::currentItemChanged, this, [this] { readSelection(); });
    connect(members_, &QTreeWidget::currentItemChanged, this, [this] { readSelection(); });
}

// Adds one row per model item in the model's order, which lets refresh() and readSelection() match
// model row r with tree row r - 1.
void MemberListPanel::fill(QTreeWidget* view, const ListViewModel& model) const {
    view->clear();
    QList<QTreeWidgetItem*> items;
    items.reserve(model.count());
    for (const ListViewItem& entry : model.items) {
        QStringList texts;
        for (int c : columns_.columns) texts << toQt(entry.column(c));
        items << new QTreeWidgetItem(texts);
    }
    view->addTopLevelItems(items);
}

void MemberListPanel::refresh() {
    // Clearing and refilling the views would otherwise signal a changed selection, and
    // readSelection() would overwrite the model's selection before it is shown.
    const QSignalBlocker blockAvailable(available_);
    const QSignalBlocker blockMembers(members_);
    fill(available_, model_.available);
    fill(members_, model_.members);
    for (int32_t r = 1; r <= model_.available.count(); ++r)
        if (model_.available.item(r).selected) available_->topLevelItem(r - 1)->setSelected(true);
    // NoUpdate makes the row current without replacing the multiple selection just set. With 5
    // entries and current 3, tree row 2 is taken; a current of 0 or 6 is skipped.
    if (model_.available.current >= 1 && model_.available.current <= model_.available.count())
        available_->setCurrentItem(available_->topLevelItem(model_.available.current - 1), 0,
                                   QItemSelectionModel::NoUpdate);
    if (model_.members.current >= 1 && model_.members.current <= model_.members.count())
        members_->setCurrentItem(members_->topLevelItem(model_.members.current - 1));
}

void MemberListPanel::readSelection() {
    for (int32_t r = 1; r <= model_.available.count(); ++r) {
        QTreeWidgetItem* item = available_->topLevelItem(r - 1);
        model_.available.item(r).selected = item && item->isSelected();
    }
    model_.available.current = available_->currentItem() ? available_->indexOfTopLevelItem(available_->currentItem()) + 1 : 0;
    // The members side goes by selection, not by the current row, which can be set with nothing
    // selected. Choosing the third member gives 2 + 1 = 3, no choice gives 0.
    const QList<QTreeWidgetItem*> chosen = members_->selectedItems();
    model_.members.current = chosen.isEmpty() ? 0 : members_->indexOfTopLevelItem(chosen.front()) + 1;
}

}  // namespace vesparin::ui
