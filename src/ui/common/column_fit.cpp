/*
 * Computes table column widths from designed widths and content, and computes them again as the
 * view changes size. The designed widths are stored as a property on the view, where both the
 * first fit and the later ones from the event filter read them.
 */
#include "ui/common/column_fit.h"

#include <QEvent>
#include <QHeaderView>
#include <QTableView>
#include <algorithm>
#include <numeric>

namespace vesparin::ui {
namespace {

// QTableView narrows the access to sizeHintForColumn, hence the base pointer; the call is virtual
// and still measures as the table does.
int contentWidth(const QTableView* view, int column) {
    const QAbstractItemView* cells = view;  // the widest cell, as the base class offers it
    return std::max(view->horizontalHeader()->sectionSizeHint(column), cells->sizeHintForColumn(column));
}

constexpr char kDesignedProperty[] = "vesparinDesignedColumns";

void fitColumns(QTableView* view) {
    const QList<int> designed = view->property(kDesignedProperty).value<QList<int>>();
    std::vector<int> content, wanted;
    for (int c = 0; c < designed.size(); ++c) {
        const bool shown = !view->isColumnHidden(c);
        // Hidden columns count as 0 but keep their place, so the indexes match those of the
        // designed widths.
        content.push_back(shown ? contentWidth(view, c) : 0);
        wanted.push_back(shown ? std::max(designed[c], content.back()) : 0);
    }
    const int room = view->viewport()->width();
    const int wantedTotal = std::accumulate(wanted.begin(), wanted.end(), 0);
    const int contentTotal = std::accumulate(content.begin(), content.end(), 0);
    // Laid out but too narrow: the room beyond the content is shared in the designed proportion.
    const bool squeezed = view->isVisible() && room < wantedTotal;
    // Example: designed 100 and 200, content 60 and 80, room 220. Wanted is 300, content 140,
    // spare 80; the extras 40 and 120 get 20 and 60, giving widths 80 and 140. With less room than
    // content, spare is 0 and the columns keep their content widths.
    const int spare = std::max(room - contentTotal, 0);
    for (int c = 0; c < designed.size(); ++c) {
        if (view->isColumnHidden(c)) continue;
        const int extra = wanted[c] - content[c];
        // Equal totals mean there is no extra to share, and the test avoids a division by zero.
        const int width = squeezed ? content[c] + (wantedTotal == contentTotal ? 0 : extra * spare / (wantedTotal - contentTotal))
                                   : wanted[c];
        view->setColumnWidth(c, width);
    }
}

class RefitOnResize final : public QObject {
public:
    explicit RefitOnResize(QTableView* view) : QObject(view), view_(view) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize || event->type() == QEvent::Show) fitColumns(view_);
        return QObject::eventFilter(watched, event);
    }

private:
    QTableView* view_;
};

}  // namespace

void FitColumnToContent(QTableView* view, int column, int designedPixels) {
    view->setColumnWidth(column, std::max(designedPixels, contentWidth(view, column)));
}

void FitColumnsToView(QTableView* view, const std::vector<int>& designedPixels) {
    // The property also marks that the filter is installed, so it must be tested before it is set;
    // otherwise each call would add another filter. The view owns the filter.
    if (!view->property(kDesignedProperty).isValid()) view->viewport()->installEventFilter(new RefitOnResize(view));
    view->setProperty(kDesignedProperty, QVariant::fromValue(QList<int>(designedPixels.begin(), designedPixels.end())));
    fitColumns(view);
}

}  // namespace vesparin::ui
