// The grid and the orthogonal and polar constraints.
#include "platform/cadengine/window/Aids.h"
#include "platform/cadengine/window/lcWindowApi.h"

#include <QLineF>
#include <QPainter>
#include <QPolygonF>

#include <cmath>
#include <numbers>

namespace lcw {

namespace {

/// Least distance between two grid dots on screen, pixels.
constexpr double kGridPixels = 15;
/// Polar directions: every 50 grads, taken when the cursor is within 5 grads of one.
constexpr double kPolarStep = std::numbers::pi / 4;
constexpr double kPolarCatch = std::numbers::pi / 40;

}  // namespace

double GridStep(double scale) {
    if (!(scale > 0) || !std::isfinite(scale)) return 0;
    const double least = kGridPixels / scale;
    const double power = std::pow(10.0, std::floor(std::log10(least)));
    for (const double k : {1.0, 2.0, 5.0, 10.0})
        if (k * power >= least) return k * power;
    return 10 * power;
}

QPointF ToGrid(QPointF p, double step) {
    if (!(step > 0)) return p;
    return {std::round(p.x() / step) * step, std::round(p.y() / step) * step};
}

QPointF Ortho(QPointF from, QPointF p) {
    const QPointF d = p - from;
    return std::fabs(d.x()) >= std::fabs(d.y()) ? QPointF(p.x(), from.y())
                                                : QPointF(from.x(), p.y());
}

QPointF Polar(QPointF from, QPointF p) {
    const QPointF d = p - from;
    const double angle = std::atan2(d.y(), d.x());
    const double nearest = std::round(angle / kPolarStep) * kPolarStep;
    if (std::fabs(angle - nearest) > kPolarCatch) return p;
    const QPointF dir(std::cos(nearest), std::sin(nearest));
    return from + dir * (d.x() * dir.x() + d.y() * dir.y());
}

void PaintGrid(QPainter& painter, const ViewMap& map, const QRect& area, QColor background) {
    const double step = GridStep(map.scale);
    if (!(step > 0)) return;
    const QPointF a = map.toWorld(area.topLeft()),
                  b = map.toWorld(area.bottomRight() + QPoint(1, 1));
    QPolygonF dots;
    // Each dot on the pixel a drawing point rounds to, as lcWndCoordFromDrw rounds it.
    for (double i = std::ceil(a.x() / step); i * step <= b.x(); ++i)
        for (double j = std::ceil(b.y() / step); j * step <= a.y(); ++j) {
            const QPointF px = map.toPixel(QPointF(i * step, j * step));
            dots << QPointF(std::round(px.x()), std::round(px.y()));
        }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(
        QPen(background.lightness() < 128 ? QColor(110, 110, 110) : QColor(150, 150, 150), 0));
    painter.drawPoints(dots);
    painter.restore();
}

}  // namespace lcw
