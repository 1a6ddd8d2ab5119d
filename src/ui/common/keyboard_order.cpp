#include "ui/common/keyboard_order.h"

#include <algorithm>
#include <vector>

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

namespace vesparin::ui {
namespace {

using Stops = std::vector<QWidget*>;

bool takesTab(const QWidget* w) { return (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus; }

// Buttons and tab bars act on the window; the first focus goes to what holds a value.
bool isInput(const QWidget* w) {
    return !qobject_cast<const QPushButton*>(w) && !qobject_cast<const QToolButton*>(w) &&
           !qobject_cast<const QTabBar*>(w);
}

void collectLayout(QLayout* layout, Stops& out);

void collectWidget(QWidget* w, Stops& out) {
    if (!w || w->isWindow()) return;
    if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
        // The tab bar is the stop; the tab widget itself, a second stop handing its focus to
        // the bar, would stay at its old place in the chain.
        tabs->setFocusPolicy(Qt::NoFocus);
        collectWidget(tabs->tabBar(), out);
        for (int i = 0; i < tabs->count(); ++i) collectWidget(tabs->widget(i), out);
        return;
    }
    if (auto* scroll = qobject_cast<QScrollArea*>(w)) {
        // A scrolling body is no control: as a stop it would show no focus and take no key
        // the controls inside lack, and Tab to those scrolls them into view anyway.
        scroll->setFocusPolicy(Qt::NoFocus);
        collectWidget(scroll->widget(), out);
        return;
    }
    if (takesTab(w)) out.push_back(w);
    if (auto* splitter = qobject_cast<QSplitter*>(w)) {
        for (int i = 0; i < splitter->count(); ++i) collectWidget(splitter->widget(i), out);
        return;
    }
    // Lists, tables, spin and combo boxes keep their own parts to themselves.
    if (qobject_cast<QAbstractScrollArea*>(w) || qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QComboBox*>(w))
        return;
    if (w->layout()) collectLayout(w->layout(), out);
}

void collectItem(QLayoutItem* item, Stops& out) {
    if (!item) return;
    if (item->widget()) collectWidget(item->widget(), out);
    else if (item->layout()) collectLayout(item->layout(), out);
}

// A grid reads down each column, then the next; an item across the whole width (a row of
// buttons under two columns) ends the columns above it.
void collectGrid(QGridLayout* grid, Stops& out) {
    struct Cell {
        int band, column, row, index;
    };
    std::vector<Cell> cells;
    std::vector<int> acrossRows;  // rows of the items across the whole width
    for (int i = 0; i < grid->count(); ++i) {
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
        if (column == 0 && columnSpan >= grid->columnCount() && grid->columnCount() > 1) acrossRows.push_back(row);
        cells.push_back({0, column, row, i});
    }
    // Bands: the columns above the first item across, that item, the columns below it, ...
    for (Cell& c : cells) {
        for (int across : acrossRows) {
            if (across < c.row) c.band += 2;
            else if (across == c.row) c.band += 1;
        }
    }
    std::stable_sort(cells.begin(), cells.end(), [](const Cell& a, const Cell& b) {
        if (a.band != b.band) return a.band < b.band;
        if (a.column != b.column) return a.column < b.column;
        return a.row < b.row;
    });
    for (const Cell& c : cells) collectItem(grid->itemAt(c.index), out);
}

void collectLayout(QLayout* layout, Stops& out) {
    if (auto* form = qobject_cast<QFormLayout*>(layout)) {
        for (int r = 0; r < form->rowCount(); ++r)
            for (auto role : {QFormLayout::LabelRole, QFormLayout::FieldRole, QFormLayout::SpanningRole})
                collectItem(form->itemAt(r, role), out);
        return;
    }
    if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
        collectGrid(grid, out);
        return;
    }
    for (int i = 0; i < layout->count(); ++i) collectItem(layout->itemAt(i), out);
}

Stops stopsInLayoutOrder(QWidget* window) {
    Stops stops;
    if (window->layout()) collectLayout(window->layout(), stops);
    return stops;
}

class KeyboardOrderOnShow final : public QObject {
public:
    explicit KeyboardOrderOnShow(QWidget* window) : QObject(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && !event->spontaneous() && watched == parent()) {
            auto* window = static_cast<QWidget*>(watched);
            OrderTabChainByLayout(window);
            if (QWidget* first = FirstInput(window)) first->setFocus(Qt::TabFocusReason);
        }
        return false;
    }
};

}  // namespace

void KeepKeyboardOrder(QWidget* window) {
    static const char* const kKept = "keyboardOrderKept";
    if (window->property(kKept).toBool()) return;
    window->setProperty(kKept, true);
    window->installEventFilter(new KeyboardOrderOnShow(window));
}

void OrderTabChainByLayout(QWidget* window) {
    const Stops stops = stopsInLayoutOrder(window);
    for (size_t i = 1; i < stops.size(); ++i) QWidget::setTabOrder(stops[i - 1], stops[i]);
}

QWidget* FirstInput(QWidget* window) {
    QWidget* firstButton = nullptr;
    for (QWidget* w : stopsInLayoutOrder(window)) {
        if (!w->isVisibleTo(window) || !w->isEnabled()) continue;
        if (isInput(w)) return w;
        if (!firstButton) firstButton = w;
    }
    return firstButton;
}

}  // namespace vesparin::ui
