#pragma once
// Window geometry is designed in twips (1440 to the inch); the screen wants
// device-independent pixels at its logical DPI.
#include <cmath>

class QWidget;

namespace vesparin::ui {

inline int TwipsToPixels(double twips, double logicalDpi) {
    return static_cast<int>(std::lround(twips * logicalDpi / 1440.0));
}

// At the logical DPI of the screen the widget is on (96 when it has none yet).
int Twips(const QWidget* widget, double twips);

}  // namespace vesparin::ui
