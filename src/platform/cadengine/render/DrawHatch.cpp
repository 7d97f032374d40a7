// Drawer of hatches: "SOLID" fills its boundary loops, a named pattern draws the pattern's
// line families clipped to them, a pattern the file lacks draws the boundary.
#include "platform/cadengine/render/DrawContext.h"

#include "platform/cadengine/Geom.h"
#include "platform/cadengine/render/HatchPatterns.h"

#include <cmath>

namespace render {

namespace {

using lc::kPi;
/// Hatch lines closer than this on the device (screen pixels) are drawn as a fill.
constexpr double kMinSpacingPixels = 1;
/// Most line pieces one hatch may draw before it is drawn as a fill.
constexpr double kMaxPieces = 200000;

double Dot(QPointF a, QPointF b) {
    return a.x() * b.x() + a.y() * b.y();
}

/// Draws one family of lines over the box (drawing co-ordinates), each line's dashes
/// starting at its own base point; false when it would be too dense to draw.
bool DrawFamily(Pass& pass, const Frame& frame, const QRectF& box, const lc::PatternLine& fam,
                double scale, double angle, const Style& style) {
    if (std::fabs(fam.dy) < 1e-12) return true;  // a family without spacing draws nothing
    const double a = fam.angle * kPi / 180 + angle;
    const QPointF u(std::cos(a), std::sin(a)), n(-u.y(), u.x());
    const double co = std::cos(angle), si = std::sin(angle);
    const QPointF origin(scale * (fam.x * co - fam.y * si), scale * (fam.x * si + fam.y * co));
    const double spacing = std::fabs(fam.dy * scale);
    const QPointF step = u * fam.dx * scale + n * fam.dy * scale;
    const double across = Dot(step, n);  // signed spacing
    double smin = 1e300, smax = -1e300, tmin = 1e300, tmax = -1e300;
    for (const QPointF& c : {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()}) {
        smin = std::min(smin, Dot(c - origin, n));
        smax = std::max(smax, Dot(c - origin, n));
        tmin = std::min(tmin, Dot(c - origin, u));
        tmax = std::max(tmax, Dot(c - origin, u));
    }
    const double k0 = std::floor(std::min(smin, smax) / across),
                 k1 = std::ceil(std::max(smin, smax) / across);
    const double kmin = std::min(k0, k1), kmax = std::max(k0, k1);
    double period = 0;
    for (double d : fam.dashes) period += std::fabs(d) * scale;
    const double pieces =
        (kmax - kmin + 1) * (period > 0 ? (tmax - tmin) / period * double(fam.dashes.size()) : 1);
    if (spacing * frame.scale < kMinSpacingPixels * pass.canvas.pixel() || pieces > kMaxPieces)
        return false;
    if (!Spend(pass, qint64(pieces))) return true;
    const QTransform& t = frame.toDevice;
    for (double k = kmin; k <= kmax; ++k) {
        const QPointF base = origin + step * k;
        const double along = Dot(base - origin, u);
        const double from = tmin - along, to = tmax - along;
        if (period <= 0) {
            pass.canvas.stroke(QPolygonF{t.map(base + u * from), t.map(base + u * to)}, style,
                               frame.scale);
            continue;
        }
        double pos = std::floor(from / period) * period;
        for (qsizetype i = 0; pos < to; i = (i + 1) % fam.dashes.size()) {
            const double d = fam.dashes[i] * scale;
            if (d >= 0 && pos + d >= from) {
                const double len = std::max(d, 0.5 * pass.canvas.pixel() / frame.scale);
                pass.canvas.stroke(QPolygonF{t.map(base + u * pos), t.map(base + u * (pos + len))},
                                   style, frame.scale);
            }
            pos += std::fabs(d);
        }
    }
    return true;
}

}  // namespace

void DrawHatch(Pass& pass, const Frame& frame, lcHandle e, const Style& style) {
    QPainterPath loops;
    loops.setFillRule(Qt::OddEvenFill);
    for (int loop = 0;; ++loop) {
        const int size = lcHatchGetLoopSize(e, loop);
        if (size <= 0) break;
        QPolygonF p;
        double x = 0, y = 0;
        for (int i = 0; i < size; ++i)
            if (lcHatchGetPoint(e, loop, i, &x, &y)) p << QPointF(x, y);
        if (p.size() >= 3) loops.addPolygon(p), loops.closeSubpath();
    }
    if (loops.isEmpty()) return;
    const QPainterPath device = frame.toDevice.map(loops);
    const QString name = lcPropGetStr(e, LC_PROP_HATCH_PATNAME).trimmed();
    if (name.compare(QStringLiteral("SOLID"), Qt::CaseInsensitive) == 0) {
        pass.canvas.fill(device, style.color);
        return;
    }
    QString file = lcPropGetStr(e, LC_PROP_HATCH_PATFILE);
    const lc::PatternDef* pattern = FindHatchPattern(file, name);
    if (!pattern) pattern = FindHatchPattern(lcPropGetStr(nullptr, LC_PROP_G_HATCHFILE), name);
    Style lines = style;
    lines.dashes = nullptr;
    if (!pattern) {
        for (const QPolygonF& p : loops.toSubpathPolygons()) StrokeWorld(pass, frame, p, lines);
        return;
    }
    double scale = lcPropGetFloat(e, LC_PROP_HATCH_SCALE);
    if (!(scale > 0)) scale = 1;
    const double angle = lcPropGetFloat(e, LC_PROP_HATCH_ANGLE);
    QPainter& painter = pass.canvas.painter();
    painter.save();
    painter.setClipPath(device, Qt::IntersectClip);
    for (const lc::PatternLine& fam : pattern->lines) {
        if (!DrawFamily(pass, frame, loops.boundingRect(), fam, scale, angle, lines)) {
            pass.canvas.fill(device, style.color);
            break;
        }
    }
    pass.canvas.painter().restore();
}

}  // namespace render
