#include "ui/common/screen_fit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QWidget>

namespace vesparin::ui {

QSize ScreenRoomFor(const QWidget* window) {
    const QScreen* screen = window ? window->screen() : nullptr;
    if (!screen) screen = QGuiApplication::primaryScreen();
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

void ResizeToShowBody(QWidget* window, const QScrollArea* scroll) {
    const QSize rest = window->sizeHint() - scroll->sizeHint();
    const QSize body = scroll->widget()->sizeHint();
    const int bar = scroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll);
    ResizeWithinScreen(window, rest + body + QSize(bar, bar));
}

}  // namespace vesparin::ui
