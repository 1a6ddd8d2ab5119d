#pragma once
// The main window's position and size kept between runs (application "VESPARIN",
// group "Settings", keys MainLeft, MainTop, MainWidth, MainHeight).
#include <QRect>

class QSettings;

namespace vesparin::ui {

// The stored rectangle; a missing or non-numeric value takes its part of the fallback
// (the whole screen on a first run).
QRect LoadWindowPosition(QSettings& store, const QRect& fallback);
void SaveWindowPosition(QSettings& store, const QRect& rect);

// The window's outer rectangle (frame, title bar included) made to fit the screen area:
// no larger than the area and moved inside it. A frame that fits is returned unchanged.
QRect FitFrameInto(const QRect& frame, const QRect& area);

}  // namespace vesparin::ui
