#include "ui/common/screen_fit.h"

#include <QComboBox>
#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTabWidget>
#include <QWidget>
#include <utility>
#include <vector>

#include "ui/common/value_fit.h"

namespace vesparin::ui {

namespace {

// The screen a window opens on, as a dialog is placed: over its parent, else where the pointer is.
const QScreen* screenOpeningOn(const QWidget* window) {
    if (!window) return QGuiApplication::primaryScreen();
    if (const QWidget* parent = window->parentWidget()) return parent->window()->screen();
    if (const QScreen* pointer = QGuiApplication::screenAt(QCursor::pos())) return pointer;
    return window->screen();
}

}  // namespace

QSize ScreenRoomFor(const QWidget* window) {
    const QScreen* screen = screenOpeningOn(window);
    if (!screen) return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
    const QSize available = screen->availableGeometry().size();
    return {available.width() - kWindowFrameWidth, available.height() - kWindowFrameHeight};
}

void ResizeWithinScreen(QWidget* window, QSize wanted) {
    window->resize(wanted.boundedTo(ScreenRoomFor(window)));
}

QScrollArea* MakeScrollingBody(QWidget* body, QWidget* window) {
    auto* scroll = new QScrollArea(window);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(body);
    return scroll;
}

void RemeasureContent(QWidget* top) {
    // Lists that measured their items on being shown have not told their layouts yet, and a
    // list's minimum may have been measured before its items came.
    for (QWidget* w : top->findChildren<QWidget*>()) {
        const bool inLayout = w->parentWidget() && w->parentWidget()->layout();
        if (auto* list = qobject_cast<QComboBox*>(w); list && inLayout) FitComboToItems(list);
        if (auto* box = qobject_cast<QLineEdit*>(w); box && inLayout) FitBoxToText(box);
        w->updateGeometry();
    }
    for (QLayout* layout : top->findChildren<QLayout*>()) layout->invalidate();
}

void FitWindowToContent(QWidget* window) {
    RemeasureContent(window);
    if (QLayout* layout = window->layout()) layout->activate();
    // Qt's own first size stops at two thirds of the screen; the content's size is wanted.
    const QSize wanted = window->sizeHint().expandedTo(window->minimumSizeHint()).expandedTo(window->size());
    ResizeWithinScreen(window, wanted);
    // Rows that wrap on a narrow screen need more height than the layout asks for at its width.
    if (QLayout* layout = window->layout(); layout && layout->hasHeightForWidth()) {
        const int height = layout->totalHeightForWidth(window->width());
        if (height > window->height()) ResizeWithinScreen(window, QSize(window->width(), height));
    }
}

namespace {

// The scroll areas are one window's bodies of which one shows at a time (the pages of its
// tabs), or its one body: the window shows the largest of them whole.
void resizeToShowBodies(QWidget* window, const std::vector<QScrollArea*>& scrolls, const ArrangeForWidth& arrange,
                        bool growOnly = false) {
    // The window's other rows and frames, as laid out now around the body that shows.
    if (QLayout* layout = window->layout()) layout->activate();
    const QScrollArea* shown = scrolls.front();
    for (const QScrollArea* scroll : scrolls)
        if (scroll->isVisibleTo(window)) shown = scroll;
    const QSize rest = window->size() - shown->size();
    const int bar = window->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, window);
    if (arrange) arrange(ScreenRoomFor(window).width() - rest.width() - bar);
    QSize wanted;
    for (QScrollArea* scroll : scrolls) {
        QWidget* body = scroll->widget();
        body->setMinimumSize(QSize());
        RemeasureContent(body);
        if (QLayout* layout = body->layout()) layout->activate();
        wanted = wanted.expandedTo(body->sizeHint());
        // The body scrolls rather than squeezing its lists below their values' width.
        body->setMinimumSize(body->minimumSizeHint());
    }
    const QSize whole = rest + wanted + QSize(bar, bar);
    ResizeWithinScreen(window, growOnly ? whole.expandedTo(window->size()) : whole);
    // A body that scrolls down only would otherwise also scroll sideways by the width of the
    // bar that appeared; it scrolls sideways only when the window is narrower than its minimum.
    for (QScrollArea* scroll : scrolls) {
        const bool narrow = window->width() - rest.width() - bar < scroll->widget()->minimumWidth();
        scroll->setHorizontalScrollBarPolicy(narrow ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    }
}

class BodyFitOnShow final : public QObject {
public:
    BodyFitOnShow(QWidget* window, std::vector<QScrollArea*> scrolls, ArrangeForWidth arrange)
        : QObject(window), scrolls_(std::move(scrolls)), arrange_(std::move(arrange)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) resizeToShowBodies(static_cast<QWidget*>(watched), scrolls_, arrange_);
        return QObject::eventFilter(watched, event);
    }

private:
    std::vector<QScrollArea*> scrolls_;
    ArrangeForWidth arrange_;
};

}  // namespace

void ResizeToShowBodyWhenShown(QWidget* window, QScrollArea* scroll, ArrangeForWidth arrange) {
    window->installEventFilter(new BodyFitOnShow(window, {scroll}, std::move(arrange)));
}

void ResizeToShowPagesWhenShown(QWidget* window, QTabWidget* tabs) {
    std::vector<QScrollArea*> pages;
    for (int page = 0; page < tabs->count(); ++page)
        if (auto* scroll = qobject_cast<QScrollArea*>(tabs->widget(page))) pages.push_back(scroll);
    if (pages.empty()) return;
    window->installEventFilter(new BodyFitOnShow(window, pages, {}));
    // A page may show more once it is chosen; the window then grows for it, without jumping smaller.
    QObject::connect(tabs, &QTabWidget::currentChanged, window, [window, pages] {
        if (window->isVisible()) resizeToShowBodies(window, pages, {}, true);
    });
}

}  // namespace vesparin::ui
