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

}  // namespace vesparin::ui
