// Drawer of hatches: "SOLID" fills its boundary loops, a named pattern draws the pattern's
// line families cut to them, a pattern the file lacks draws the boundary.
#include "platform/cadengine/render/DrawContext.h"

#include "platform/cadengine/Geom.h"
#include "platform/cadengine/render/HatchPatterns.h"

#include <algorithm>
#include <cmath>
#include <vector>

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

/// The stretches of the line base + t u that lie inside the loops (odd-even rule), as pairs
/// of t: the pattern is cut to its boundary here, so every output (SVG too) shows it clipped.
std::vector<std::pair<double, double>> Inside(const QList<QPolygonF>& loops, QPointF base,
                                              QPointF u) {
    const QPointF n(-u.y(), u.x());
    std::vector<double> ts;
    for (const QPolygonF& p : loops)
        for (qsizetype i = 0; i < p.size(); ++i) {
            const QPointF a = p[i], b = p[(i + 1) % p.size()];
            const double da = Dot(a - base, n), db = Dot(b - base, n);
            if ((da < 0) == (db < 0)) continue;  // both on one side (a point on the line: above)
            ts.push_back(Dot(a + (b - a) * (da / (da - db)) - base, u));
        }
    std::sort(ts.begin(), ts.end());
    std::vector<std::pair<double, double>> out;
    for (size_t i = 0; i + 1 < ts.size(); i += 2) out.emplace_back(ts[i], ts[i + 1]);
    return out;
}

/// Draws one family of lines inside the loops (drawing co-ordinates), each line's dashes
/// starting at its own base point; false when it would be too dense to draw.
bool DrawFamily(Pass& pass, const Frame& frame, const QList<QPolygonF>& loops,
                const lc::PatternLine& fam, double scale, double angle, const Style& style) {
    if (std::fabs(fam.dy) < 1e-12) return true;  // a family without spacing draws nothing
    const double a = fam.angle * kPi / 180 + angle;
    const QPointF u(std::cos(a), std::sin(a)), n(-u.y(), u.x());
    const double co = std::cos(angle), si = std::sin(angle);
    const QPointF origin(scale * (fam.x * co - fam.y * si), scale * (fam.x * si + fam.y * co));
    const double spacing = std::fabs(fam.dy * scale);
    const QPointF step = u * fam.dx * scale + n * fam.dy * scale;
    const double across = Dot(step, n);  // signed spacing
    QRectF box;
    for (const QPolygonF& p : loops) box |= p.boundingRect();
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
    const auto piece = [&](QPointF base, double from, double to) {
        if (to > from)
            pass.canvas.stroke(QPolygonF{t.map(base + u * from), t.map(base + u * to)}, style,
                               frame.scale);
    };
    for (double k = kmin; k <= kmax; ++k) {
        const QPointF base = origin + step * k;
        for (const auto& [from, to] : Inside(loops, base, u)) {
            if (period <= 0) {
                piece(base, from, to);
                continue;
            }
            double pos = std::floor(from / period) * period;
            for (qsizetype i = 0; pos < to; i = (i + 1) % fam.dashes.size()) {
                const double d = fam.dashes[i] * scale;
                if (d >= 0 && pos + d >= from) {
                    const double len = std::max(d, 0.5 * pass.canvas.pixel() / frame.scale);
                    piece(base, std::max(pos, from), std::min(pos + len, to));
                }
                pos += std::fabs(d);
            }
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
    const QList<QPolygonF> rings = loops.toSubpathPolygons();
    for (const lc::PatternLine& fam : pattern->lines) {
        if (!DrawFamily(pass, frame, rings, fam, scale, angle, lines)) {
            pass.canvas.fill(device, style.color);
            break;
        }
    }
}

}  // namespace render
