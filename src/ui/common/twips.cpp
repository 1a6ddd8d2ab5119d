/*
 * Converts twips at the widget's screen DPI, or the primary screen's for a null widget: 2880 at 96
 * DPI give 192.
 */
#include "ui/common/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace vesparin::ui {

int Twips(const QWidget* widget, double twips) {
    const QScreen* screen = widget ? widget->screen() : QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInch() : 96.0;
    return TwipsToPixels(twips, dpi);
}

}  // namespace vesparin::ui
