/*
 * Reads and writes the window rectangle in a settings store and fits a frame into a screen area.
 * The three functions share no state; the caller passes in the store and the rectangles.
 */
#include "ui/main/window_position.h"

#include <QSettings>

namespace vesparin::ui {
namespace {
// A missing key gives an empty string, which fails to parse and so yields the fallback. Fractions
// are cut: "120.7" gives 120.
int valueOr(QSettings& store, const char* key, int fallback) {
    bool ok = false;
    const double v = store.value(key).toString().toDouble(&ok);
    return ok ? static_cast<int>(v) : fallback;
}
}  // namespace

QRect LoadWindowPosition(QSettings& store, const QRect& fallback) {
    store.beginGroup("Settings");
    const QRect r(valueOr(store, "MainLeft", fallback.x()), valueOr(store, "MainTop", fallback.y()),
                  valueOr(store, "MainWidth", fallback.width()), valueOr(store, "MainHeight", fallback.height()));
    store.endGroup();
    return r;
}

void SaveWindowPosition(QSettings& store, const QRect& rect) {
    store.beginGroup("Settings");
    store.setValue("MainLeft", QString::number(rect.x()));
    store.setValue("MainTop", QString::number(rect.y()));
    store.setValue("MainWidth", QString::number(rect.width()));
    store.setValue("MainHeight", QString::number(rect.height()));
    store.endGroup();
    store.sync();
}

QRect FitFrameInto(const QRect& frame, const QRect& area) {
    if (area.isEmpty()) return frame;
    QRect fitted(frame.topLeft(), frame.size().boundedTo(area.size()));
    // With an area 1920 wide from 0, a frame 400 wide at x 1800 ends at 2199, so it moves back to
    // x 1520.
    if (fitted.right() > area.right()) fitted.moveRight(area.right());
    if (fitted.bottom() > area.bottom()) fitted.moveBottom(area.bottom());
    if (fitted.left() < area.left()) fitted.moveLeft(area.left());
    if (fitted.top() < area.top()) fitted.moveTop(area.top());
    return fitted;
}

}  // namespace vesparin::ui
