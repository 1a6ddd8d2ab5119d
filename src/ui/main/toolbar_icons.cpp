/*
 * Paints the transfer icons with QPainter on a 24 x 24 grid that is scaled to each pixel size.
 * RadioTransferIcon calls draw once per size, and draw paints the radio first and then the arrow.
 */
#include "ui/main/toolbar_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace vesparin::ui {
namespace {

// On a 24 x 24 grid: the radio on the left, the arrow on the right.
void drawRadio(QPainter& p, const QColor& ink) {
    p.setPen(QPen(ink, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(2.5, 7.5, 8, 14), 1.5, 1.5);   // body
    p.drawLine(QPointF(4.5, 7.5), QPointF(4.5, 1.5));          // antenna
    p.drawRect(QRectF(4.5, 10, 4, 3));                        // display
}

void drawArrow(QPainter& p, const QColor& ink, bool pointsLeft) {
    // Pointing left, the tip is at 12.5, the tail at 22.5 and the base of the head at 17.5;
    // pointing right, they are 22.5, 12.5 and 17.5.
    const qreal tip = pointsLeft ? 12.5 : 22.5, tail = pointsLeft ? 22.5 : 12.5;
    const qreal head = pointsLeft ? tip + 5 : tip - 5;
    p.setPen(QPen(ink, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(tail, 14), QPointF(tip, 14));
    QPainterPath arrow;
    arrow.moveTo(tip, 14);
    arrow.lineTo(head, 9.5);
    arrow.lineTo(head, 18.5);
    arrow.closeSubpath();
    p.setBrush(ink);
    p.drawPath(arrow);
}

QPixmap draw(TransferDirection direction, const QColor& ink, int size) {
    QPixmap pixmap(size, size);
    // A new pixmap has undefined contents, so it is cleared before painting.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Pen widths scale too: at size 48 the factor is 2 and the 1.5 outline becomes 3 pixels.
    p.scale(size / 24.0, size / 24.0);
    drawRadio(p, ink);
    drawArrow(p, ink, direction == TransferDirection::ToRadio);
    return pixmap;
}

}  // namespace

QIcon RadioTransferIcon(TransferDirection direction, const QColor& ink) {
    QIcon icon;
    for (int size : {16, 24, 32, 48}) icon.addPixmap(draw(direction, ink, size));
    return icon;
}

}  // namespace vesparin::ui
