// Icons of the snap tool bar.
#include "gui/ToolIcons.h"

#include "platform/cadengine/lcCommands.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

// Side of the square pixmap in pixels; every marker's coordinates are laid out within it.
constexpr int kSize = 24;

/// Draws the marker of a tag in a 24-pixel square; false for a tag without a marker.
bool DrawMarker(QPainter& p, int tag) {
    // The common 12-pixel box runs from 6 to 18 on both axes, centred at (12, 12). Markers that
    // need more room use explicit coordinates between 2 and 22.
    const QRectF box(6, 6, 12, 12);
    const QPointF c = box.center();
    switch (tag) {
        case LC_CMD_SNAP_NODE:
            p.drawEllipse(box);
            p.drawLine(box.topLeft(), box.bottomRight());
            p.drawLine(box.topRight(), box.bottomLeft());
            return true;
        case LC_CMD_SNAP_END:
            p.drawRect(box);
            return true;
        case LC_CMD_SNAP_MIDDLE:
            // A triangle with its apex at the top, at y 5, and its base at y 18.
            p.drawPolygon(QPolygonF({QPointF(c.x(), 5), QPointF(19, 18), QPointF(5, 18)}));
            return true;
        case LC_CMD_SNAP_CENTER:
            p.drawEllipse(box);
            p.drawPoint(c);
            return true;
        case LC_CMD_SNAP_QUADRANT:
            // A diamond whose corners sit at the middle of each side of the 5-to-19 square.
            p.drawPolygon(QPolygonF(
                {QPointF(c.x(), 5), QPointF(19, c.y()), QPointF(c.x(), 19), QPointF(5, c.y())}));
            return true;
        case LC_CMD_SNAP_NEAREST:
            // The corners are listed in crossing order, so the polygon is an hourglass rather than
            // a square.
            p.drawPolygon(
                QPolygonF({box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()}));
            return true;
        case LC_CMD_SNAP_INTERSECTION:
            p.drawLine(box.topLeft(), box.bottomRight());
            p.drawLine(box.topRight(), box.bottomLeft());
            return true;
        case LC_CMD_SNAP_PERPENDICULAR:
            // A base line, an upright from its middle, and a small square in the right angle they
            // make.
            p.drawLine(QPointF(5, 19), QPointF(19, 19));
            p.drawLine(QPointF(c.x(), 19), QPointF(c.x(), 5));
            p.drawRect(QRectF(c.x(), 14, 5, 5));
            return true;
        case LC_CMD_SNAP_TANGENT:
            p.drawEllipse(QRectF(7, 9, 10, 10));
            p.drawLine(QPointF(4, 8), QPointF(20, 8));
            return true;
        case LC_CMD_SNAP_INSERTION:
            p.drawRect(QRectF(5, 5, 9, 9));
            p.drawRect(QRectF(10, 10, 9, 9));
            return true;
        case LC_CMD_GRID:
            // i and j take 6, 10, 14 and 18, giving a 4 by 4 array of dots.
            for (int i = 6; i <= 18; i += 4)
                for (int j = 6; j <= 18; j += 4) p.drawPoint(QPointF(i, j));
            return true;
        case LC_CMD_GRID_SNAP:
            // 6, 12 and 18 give a 3 by 3 array, with a circle drawn round the middle dot.
            for (int i = 6; i <= 18; i += 6)
                for (int j = 6; j <= 18; j += 6) p.drawPoint(QPointF(i, j));
            p.drawEllipse(QRectF(9, 9, 6, 6));
            return true;
        case LC_CMD_SNAP_ENABLED:
            p.drawEllipse(QRectF(4, 4, 16, 16));
            p.drawLine(QPointF(12, 2), QPointF(12, 22));
            p.drawLine(QPointF(2, 12), QPointF(22, 12));
            return true;
        case LC_CMD_POLAR:
            // The rectangle is a circle of radius 16 centred on (8, 20), where both lines start.
            // Qt measures angles in sixteenths of a degree, so 90 * 16 draws a quarter arc rising
            // from (24, 20) to (8, 4).
            p.drawArc(QRectF(-8, 4, 32, 32), 0, 90 * 16);
            p.drawLine(QPointF(8, 20), QPointF(20, 8));
            p.drawLine(QPointF(8, 20), QPointF(22, 20));
            return true;
        case LC_CMD_ORTHO:
            p.drawLine(QPointF(6, 4), QPointF(6, 18));
            p.drawLine(QPointF(6, 18), QPointF(20, 18));
            return true;
        case LC_CMD_SNAP_SETTINGS: {
            QPainterPath path;
            path.addEllipse(c, 7, 7);
            path.addEllipse(c, 3, 3);
            p.drawPath(path);
            // Eight ticks, one every 45 degrees. Each is drawn along the x axis after moving to
            // the centre and rotating; save and restore undo that transform before the next tick.
            for (int a = 0; a < 360; a += 45) {
                p.save();
                p.translate(c);
                p.rotate(a);
                p.drawLine(QPointF(7, 0), QPointF(10, 0));
                p.restore();
            }
            return true;
        }
        default:
            return false;
    }
}

}  // namespace

// Paints on a transparent 24-pixel pixmap with an antialiased 2-pixel pen. For a tag without a
// marker the pixmap is discarded and an empty icon is returned.
QIcon SnapIcon(int tag) {
    QPixmap pixmap(kSize, kSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0, 110, 200), 2));
    if (!DrawMarker(painter, tag)) return {};
    // Painting is ended before the pixmap is wrapped into the icon.
    painter.end();
    return QIcon(pixmap);
}
