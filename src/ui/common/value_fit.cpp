#include "ui/common/value_fit.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <algorithm>

namespace vesparin::ui {
namespace {

constexpr char kFittedProperty[] = "vesparinComboFitted";
constexpr char kItemsChangedProperty[] = "vesparinComboItemsChanged";

int textWidth(const QFontMetrics& metrics, const QString& text) {
    return std::max(metrics.horizontalAdvance(text), metrics.boundingRect(text).width());
}

// The list's width that shows text in its edit field, as the style frames it.
int widthShowing(const QComboBox& list, const QString& text) {
    QStyleOptionComboBox option;
    option.initFrom(&list);
    option.editable = list.isEditable();
    option.frame = list.hasFrame();
    const QSize content(textWidth(list.fontMetrics(), text), list.fontMetrics().height());
    return list.style()->sizeFromContents(QStyle::CT_ComboBox, &option, content, &list).width();
}

// The box's width that shows text inside its frame, its text margins and Qt's own margin.
int widthShowing(const QLineEdit& box, const QString& text) {
    constexpr int kLineEditMargin = 2;  // each side, as QLineEdit draws
    QStyleOptionFrame option;
    option.initFrom(&box);
    option.lineWidth = box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &box) : 0;
    const QMargins margins = box.textMargins();
    const QSize content(textWidth(box.fontMetrics(), text) + 2 * kLineEditMargin + margins.left() + margins.right(),
                        box.fontMetrics().height());
    return box.style()->sizeFromContents(QStyle::CT_LineEdit, &option, content, &box).width();
}

// The drop-down list is as wide as the list would be to show its widest item, so every item
// shows whole however narrow the list itself is.
void fitDropDownToItems(QComboBox& list) {
    QString widest;
    int widestWidth = 0;
    for (int i = 0; i < list.count(); ++i) {
        const QString text = list.itemText(i);
        if (const int width = textWidth(list.fontMetrics(), text); width > widestWidth) {
            widest = text;
            widestWidth = width;
        }
    }
    QAbstractItemView* items = list.view();
    const int bar = list.count() > list.maxVisibleItems()
                        ? items->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, items->verticalScrollBar())
                        : 0;
    items->setMinimumWidth(widthShowing(list, widest) + bar);
}

// Measuring every item costs a pass over the list, so it is done again only once they changed.
void watchItems(QComboBox* list) {
    const auto changed = [list] { list->setProperty(kItemsChangedProperty, true); };
    QAbstractItemModel* items = list->model();
    QObject::connect(items, &QAbstractItemModel::rowsInserted, list, changed);
    QObject::connect(items, &QAbstractItemModel::rowsRemoved, list, changed);
    QObject::connect(items, &QAbstractItemModel::modelReset, list, changed);
    QObject::connect(items, &QAbstractItemModel::dataChanged, list, changed);
    QObject::connect(list, &QComboBox::currentIndexChanged, list, [list] { RefitComboToValue(list); });
}

}  // namespace

void FitComboToItems(QComboBox* list) {
    if (!list->property(kFittedProperty).toBool()) {
        list->setProperty(kFittedProperty, true);
        watchItems(list);
    }
    list->setProperty(kItemsChangedProperty, true);  // the font or the style may have changed
    RefitComboToValue(list);
}

void RefitComboToValue(QComboBox* list) {
    if (!list->property(kFittedProperty).toBool()) return;
    list->setMinimumWidth(widthShowing(*list, list->currentText()));
    if (list->property(kItemsChangedProperty).toBool()) {
        fitDropDownToItems(*list);
        list->setProperty(kItemsChangedProperty, false);
    }
}

void FitBoxToText(QLineEdit* box) {
    box->setProperty(kFittedProperty, true);
    RefitBoxToText(box);
}

void RefitBoxToText(QLineEdit* box) {
    if (!box->property(kFittedProperty).toBool()) return;
    box->setMinimumWidth(0);  // below Qt's own minimum only for a longer text
    const int needed = widthShowing(*box, box->displayText());
    if (needed > box->minimumSizeHint().width()) box->setMinimumWidth(needed);
}

}  // namespace vesparin::ui
