#include "ui/common/screen_fit.h"

#include <QComboBox>
#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QWidget>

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
        auto* list = qobject_cast<QComboBox*>(w);
        if (list && list->parentWidget() && list->parentWidget()->layout()) list->setMinimumWidth(list->sizeHint().width());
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
}

namespace {

void resizeToShowBody(QWidget* window, QScrollArea* scroll) {
    const QSize rest = window->sizeHint() - scroll->sizeHint();
    QWidget* body = scroll->widget();
    body->setMinimumSize(QSize());
    RemeasureContent(body);
    const QSize wanted = body->sizeHint();
    // The body scrolls rather than squeezing its lists below their texts' width.
    body->setMinimumSize(body->minimumSizeHint());
    const int bar = scroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll);
    ResizeWithinScreen(window, rest + wanted + QSize(bar, bar));
    // A body that scrolls down only would otherwise also scroll sideways by the width of the
    // bar that appeared; it scrolls sideways only when the window is narrower than its minimum.
    const bool narrow = window->width() - rest.width() - bar < body->minimumWidth();
    scroll->setHorizontalScrollBarPolicy(narrow ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

class BodyFitOnShow final : public QObject {
public:
    BodyFitOnShow(QWidget* window, QScrollArea* scroll) : QObject(window), scroll_(scroll) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) resizeToShowBody(static_cast<QWidget*>(watched), scroll_);
        return QObject::eventFilter(watched, event);
    }

private:
    QScrollArea* scroll_;
};

}  // namespace

void ResizeToShowBodyWhenShown(QWidget* window, QScrollArea* scroll) {
    window->installEventFilter(new BodyFitOnShow(window, scroll));
}

}  // namespace vesparin::ui
