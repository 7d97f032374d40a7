// Drawers of the linear entities: lines, polylines with arcs and gaps, multilines, circles,
// arcs, ellipses, rectangles, construction lines, points, faces, leaders, triangulations.
#include "platform/cadengine/render/DrawContext.h"
#include "platform/cadengine/render/Renderer.h"

#include "platform/cadengine/Geom.h"

#include <algorithm>
#include <cmath>

namespace render {

namespace {

using lc::kPi;
/// Largest distance between an arc and its chords, in screen pixels.
constexpr double kArcTolerancePixels = 0.25;
/// Size of a point marker whose size is 0, in screen pixels.
constexpr double kDefaultPointPixels = 5;

// Reads two numbered float properties of h as x and y; every entity position in this file goes
// through here.
QPointF Pt(lcHandle h, int px, int py) {
    return {lcPropGetFloat(h, px), lcPropGetFloat(h, py)};
}

/// The points of a polyline segment with a bulge (tan of a quarter of its sweep), the start
/// point excluded.
void AppendBulge(QPolygonF& out, QPointF a, QPointF b, double bulge, double scale) {
    lc::CircularArc arc;
    // When BulgeArc gives no arc, the segment is drawn as a straight chord to b.
    if (!lc::BulgeArc(a.x(), a.y(), b.x(), b.y(), bulge, arc)) {
        out << b;
        return;
    }
    // out already ends at a (the caller added it), so AppendArc adds only the points after the
    // start.
    AppendArc(out, QPointF(arc.cx, arc.cy), arc.r, arc.start, arc.sweep, scale);
    // The last arc point comes from cos/sin of the end angle and can differ from b by rounding.
    // Overwriting it keeps the next segment joined exactly.
    out.back() = b;  // land exactly on the vertex
}

/// A polyline offset to its left by d (mitred corners).
QPolygonF Offset(const QPolygonF& p, bool closed, double d) {
    const qsizetype n = p.size();
    QPolygonF out;
    auto normal = [&](qsizetype i, qsizetype j) {
        const QPointF v = p[j] - p[i];
        const double len = std::hypot(v.x(), v.y());
        return len > 0 ? QPointF(-v.y() / len, v.x() / len) : QPointF();
    };
    for (qsizetype i = 0; i < n; ++i) {
        const bool hasPrev = closed || i > 0, hasNext = closed || i + 1 < n;
        // Normal of the edge arriving at vertex i. The first vertex of an open polyline has no
        // such edge and uses its leaving edge.
        const QPointF n0 = hasPrev ? normal((i + n - 1) % n, i) : normal(i, (i + 1) % n);
        // The last vertex of an open polyline has no leaving edge and reuses the arriving normal.
        const QPointF n1 = hasNext ? normal(i, (i + 1) % n) : n0;
        QPointF m = n0 + n1;
        const double dot = m.x() * n1.x() + m.y() * n1.y();
        // The mitre vector is the sum of the normals scaled so its projection on each normal is 1.
        // The offset point is then d from both edges. Example: normals (0,1) and (-1,0) give
        // m=(-1,1), dot 1. When the edges fold back on themselves the sum vanishes, so n1 is used
        // alone.
        m = dot > 1e-6 ? m / dot : n1;
        out << p[i] + m * d;
    }
    // A closed outline repeats its first point so the stroke closes.
    if (closed && n > 0) out << out.front();
    return out;
}

/// The parameters t0 <= t1 of the part of the infinite line (or ray) base + t dir that lies
/// in the rectangle; false when none does.
bool ClipLine(QPointF base, QPointF dir, bool ray, const QRectF& r, double& t0, double& t1) {
    // A line is unbounded both ways; a ray starts at its base (t=0).
    t0 = ray ? 0 : -1e300;
    t1 = 1e300;
    const double p[4] = {-dir.x(), dir.x(), -dir.y(), dir.y()};
    const double q[4] = {base.x() - r.left(), r.right() - base.x(), base.y() - r.top(),
                         r.bottom() - base.y()};
    for (int i = 0; i < 4; ++i) {
        // The direction is parallel to this edge: if the base lies outside it, no part is inside.
        if (std::fabs(p[i]) < 1e-15) {
            if (q[i] < 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        // A negative p marks entering the rectangle (raises t0); a positive one marks leaving it
        // (lowers t1). Example: base (5,5), dir (1,0), rectangle 0..10 gives t0=-5, t1=5.
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
    }
    return t0 <= t1;
}

void Marker(Pass& pass, const Style& solid, QPointF c, int mode, double half) {
    // Markers are always solid and already in device units, hence no dashes and scale 1.
    Style style = solid;
    style.dashes = nullptr;
    auto line = [&](QPointF a, QPointF b) { pass.canvas.stroke(QPolygonF{a, b}, style, 1); };
    // The low three bits pick the figure: 0 a one-pixel dot, 2 a plus, 3 a diagonal cross, 4 a
    // tick of length half toward smaller device y. 1, 5, 6 and 7 draw nothing.
    switch (mode & 7) {
        case 0:
            line(c - QPointF(pass.canvas.pixel() / 2, 0), c + QPointF(pass.canvas.pixel() / 2, 0));
            break;
        case 2:
            line(c - QPointF(half, 0), c + QPointF(half, 0));
            line(c - QPointF(0, half), c + QPointF(0, half));
            break;
        case 3:
            line(c - QPointF(half, half), c + QPointF(half, half));
            line(c - QPointF(half, -half), c + QPointF(half, -half));
            break;
        case 4:
            line(c, c - QPointF(0, half));
            break;
        default:
            break;  // 1: nothing
    }
    // Bit 32 adds a circle of radius half made of 24 chords, each 15 degrees; bit 64 adds a square
    // of side 2*half.
    if (mode & 32) {
        QPolygonF circle;
        for (int i = 0; i <= 24; ++i)
            circle << c + QPointF(std::cos(i * kPi / 12), std::sin(i * kPi / 12)) * half;
        pass.canvas.stroke(circle, style, 1);
    }
    if (mode & 64)
        pass.canvas.stroke(
            QPolygonF{c + QPointF(-half, -half), c + QPointF(half, -half), c + QPointF(half, half),
                      c + QPointF(-half, half), c + QPointF(-half, -half)},
            style, 1);
}

}  // namespace

void AppendArc(QPolygonF& out, QPointF centre, double radius, double start, double sweep,
               double scale) {
    const double rDevice = std::fabs(radius) * scale;
    // The step starts at 45 degrees. It shrinks so the chord's distance from the arc,
    // r(1-cos(step/2)), stays within the tolerance. Example: rDevice 100 gives step about 0.141
    // rad, so a full circle takes 45 chords.
    double step = 2 * kPi / 8;
    if (rDevice > kArcTolerancePixels)
        step = std::min(step, 2 * std::acos(std::max(-1.0, 1 - kArcTolerancePixels / rDevice)));
    // At most 1024 chords per full turn however large the arc is on the device.
    step = std::max(step, 2 * kPi / 1024);
    // Even a zero sweep yields one point after the start, so the result has at least two points.
    const int n = std::max(1, int(std::ceil(std::fabs(sweep) / step)));
    // The start point is added only to an empty polyline, so chained pieces do not repeat their
    // shared point.
    if (out.isEmpty()) out << centre + QPointF(std::cos(start), std::sin(start)) * radius;
    for (int i = 1; i <= n; ++i) {
        const double a = start + sweep * i / n;
        out << centre + QPointF(std::cos(a), std::sin(a)) * radius;
    }
}

void StrokeWorld(Pass& pass, const Frame& frame, const QPolygonF& world, const Style& style) {
    // frame.scale goes with the stroke so that dash lengths, given in drawing units, become device
    // lengths.
    pass.canvas.stroke(frame.toDevice.map(world), style, frame.scale);
}

void DrawLine(Pass& pass, const Frame& frame, lcHandle e, const Style& style) {
    StrokeWorld(
        pass, frame,
        QPolygonF{Pt(e, LC_PROP_LINE_X0, LC_PROP_LINE_Y0), Pt(e, LC_PROP_LINE_X1, LC_PROP_LINE_Y1)},
        style);
}

void DrawPolyline(Pass& pass, const Frame& frame, lcHandle e, const Style& style) {
    struct Ver {
        QPointF p;
        double bulge;
        bool gap;
    };
    std::vector<Ver> vers;
    // Vertices are collected first because each segment needs the following vertex, and a closed
    // polyline wraps to the first.
    for (lcHandle v = lcPlineGetFirstVer(e); v; v = lcPlineGetNextVer(e, v))
        vers.push_back({Pt(v, LC_PROP_VER_X, LC_PROP_VER_Y), lcPropGetFloat(v, LC_PROP_VER_BULGE),
                        lcPropGetBool(v, LC_PROP_VER_GAP)});
    if (vers.empty()) return;
    const bool closed = lcPropGetBool(e, LC_PROP_PLINE_CLOSED);
    // The width becomes device units. Above 1.5 screen pixels it is drawn as a wide stroke of that
    // width without dashes; below, it uses the style's pen.
    const double widthDevice = lcPropGetFloat(e, LC_PROP_PLINE_WIDTH) * frame.scale;
    const bool wide = widthDevice > pass.canvas.pixel() * 1.5;
    // A closed polyline has one more segment, from the last vertex back to the first.
    const std::size_t segments = closed ? vers.size() : vers.size() - 1;
    QPolygonF run;
    auto endRun = [&](bool closes) {
        if (run.size() >= 2) {
            if (wide)
                pass.canvas.strokeWide(frame.toDevice.map(run), style.color, widthDevice, closes);
            else
                StrokeWorld(pass, frame, run, style);
        }
        run.clear();
    };
    bool anyGap = false;
    for (std::size_t i = 0; i < segments; ++i) {
        const Ver& a = vers[i];
        // The segment starting at a gap vertex is skipped, which ends the current run; the runs on
        // either side are stroked separately.
        if (a.gap) {
            anyGap = true;
            endRun(false);
            continue;
        }
        if (run.isEmpty()) run << a.p;
        AppendBulge(run, a.p, vers[(i + 1) % vers.size()].p, a.bulge, frame.scale);
    }
    // A lone vertex becomes a two-point run at one spot, since endRun strokes only runs of two or
    // more points.
    if (vers.size() == 1) run << vers[0].p << vers[0].p;
    // The outline closes only when no gap broke it.
    endRun(closed && !anyGap);
}

void DrawMline(Pass& pass, const Frame& frame, lcHandle e, const Style& style) {
    const int n = lcPropGetInt(e, LC_PROP_MLINE_NVERS);
    QPolygonF axis;
    // Vertices are fetched by index up to the stored count; missing handles are skipped.
    for (int i = 0; i < n; ++i)
        if (lcHandle v = lcMlineGetVer(e, i)) axis << Pt(v, LC_PROP_VER_X, LC_PROP_VER_Y);
    if (axis.size() < 2) return;
    const bool closed = lcPropGetBool(e, LC_PROP_MLINE_CLOSED);
    const double half = lcPropGetFloat(e, LC_PROP_MLINE_WIDTH) / 2;
    // Only the two edges half the width either side of the axis are stroked; the axis itself is
    // not.
    StrokeWorld(pass, frame, Offset(axis, closed, half), style);
    StrokeWorld(pass, frame, Offset(axis, closed, -half), style);
}

void DrawCircle(Pass& pass, const Frame& frame, lcHandle e, const Style& style) {
    QPolygonF p;
    AppendArc(p, Pt(e, LC_PROP_CIRCLE_X, LC_PROP_CIRCLE_Y), lcPropGetFloat(e, LC_PROP_CIRCLE_R), 0,
              2 * kPi, frame.scale);
    StrokeWorld(pass, frame, p, style);
}

void DrawArc(Pass& pass, const Frame& frame, lcHandle e, const Style& style) {
    QPolygonF p;
    // Start angle and sweep are passed as read, in radians; the sign of the sweep sets the
    // direction.
    AppendArc(p, Pt(e, LC_PROP_ARC_X, LC_PROP_ARC_Y), lcPropGetFloat(e, LC_PROP_ARC_R),
              lcPropGetFloat(e, LC_PROP_ARC_ANG0), lcPropGetFloat(e, LC_PROP_ARC_ANGARC),
              frame.scale);
    StrokeWorld(pass, frame, p, style);
}

void DrawEllipse(Pass& pass, const Frame& frame, lcHandle e, const Style& style) {
    const QPointF c = Pt(e, LC_PROP_ELLIPSE_X, LC_PROP_ELLIPSE_Y);
    const double r1 = lcPropGetFloat(e, LC_PROP_ELLIPSE_R1),
                 r2 = lcPropGetFloat(e, LC_PROP_ELLIPSE_R2);
    const double rot = lcPropGetFloat(e, LC_PROP_ELLIPSE_ANGLE);
    const double start = lcPropGetFloat(e, LC_PROP_ELLIPSE_ANG0);
    double sweep = lcPropGetFloat(e, LC_PROP_ELLIPSE_ANGARC);
    // A sweep of 0 means the whole ellipse.
    if (sweep == 0) sweep = 2 * kPi;
    // The parameter circle at the larger radius, then squeezed onto the ellipse.
    QPolygonF unit;
    // Steps are sized for a circle of the larger radius, so the longer axis meets the tolerance.
    AppendArc(unit, {}, 1, start, sweep, std::max(std::fabs(r1), std::fabs(r2)) * frame.scale);
    const double co = std::cos(rot), si = std::sin(rot);
    QPolygonF p;
    for (const QPointF& u : unit) {
        const double x = u.x() * r1, y = u.y() * r2;
        // The unit point is stretched by r1 and r2, then rotated by rot about the centre.
        p << c + QPointF(x * co - y * si, x * si + y * co);
    }
    StrokeWorld(pass, frame, p, style);
}

QPolygonF RectOutline(lcHandle e) {
    const QPointF c = Pt(e, LC_PROP_RECT_X, LC_PROP_RECT_Y);
    const double hw = lcPropGetFloat(e, LC_PROP_RECT_W) / 2,
                 hh = lcPropGetFloat(e, LC_PROP_RECT_H) / 2;
    QTransform t;
    t.translate(c.x(), c.y());
    t.rotateRadians(lcPropGetFloat(e, LC_PROP_RECT_ANGLE));
    // Four corners about the centre, rotated by the angle in radians, with the first repeated to
    // close.
    return t.map(QPolygonF{{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}, {-hw, -hh}});
}

void DrawRect(Pass& pass, const Frame& frame, lcHandle e, const Style& style) {
    const QPolygonF corners = RectOutline(e);
    // The fill goes first so the outline is drawn over it.
    if (lcPropGetBool(e, LC_PROP_RECT_FILLED)) {
        QPainterPath path;
        path.addPolygon(frame.toDevice.map(corners));
        pass.canvas.fill(path, style.color);
    }
    StrokeWorld(pass, frame, corners, style);
}

void DrawXline(Pass& pass, const Frame& frame, lcHandle e, const Style& style) {
    const QPointF base = Pt(e, LC_PROP_XLINE_X, LC_PROP_XLINE_Y);
    const QPointF dir = Pt(e, LC_PROP_XLINE_DX, LC_PROP_XLINE_DY);
    const QPointF b = frame.toDevice.map(base);
    // d is the device image of dir; it is null when dir is zero or the map collapses it.
    const QPointF d = frame.toDevice.map(base + dir) - b;
    double t0 = 0, t1 = 0;  // in drawing units along the line, since d is one unit long
    if (d.isNull() || !ClipLine(b, d, lcPropGetBool(e, LC_PROP_XLINE_RAY), pass.deviceRect, t0, t1))
        return;
    // Dashes start a whole number of periods from the base point, so that they stay in place
    // as the view moves.
    if (style.dashes) {
        const double period = style.dashes->period * style.ltscale;
        // t0 moves back to a whole multiple of the period. Example: period 10 and t0 -37 give -40.
        t0 = std::floor(t0 / period) * period;
    }
    pass.canvas.stroke(QPolygonF{b + d * t0, b + d * t1}, style, frame.scale);
}

void DrawPoint(Pass& pass, const Frame& frame, lcHandle e, const Style& style) {
    const QPointF c = frame.toDevice.map(Pt(e, LC_PROP_POINT_X, LC_PROP_POINT_Y));
    const double size = lcPropGetFloat(e, LC_PROP_POINT_SIZE);
    // With absolute size, the size is in drawing units and scales with the view. Otherwise it is
    // in screen pixels, and 0 means 5 pixels (half 2.5 at 96 dpi).
    const double device = lcPropGetBool(e, LC_PROP_POINT_ABSSIZE)
                              ? size * frame.scale
                              : (size > 0 ? size : kDefaultPointPixels) * pass.canvas.pixel();
    Marker(pass, style, c, lcPropGetInt(e, LC_PROP_POINT_MODE), device / 2);
}

void DrawFace(Pass& pass, const Frame& frame, lcHandle e, const Style& style) {
    const QPointF c[4] = {
        Pt(e, LC_PROP_FACE_X0, LC_PROP_FACE_Y0), Pt(e, LC_PROP_FACE_X1, LC_PROP_FACE_Y1),
        Pt(e, LC_PROP_FACE_X2, LC_PROP_FACE_Y2), Pt(e, LC_PROP_FACE_X3, LC_PROP_FACE_Y3)};
    // A filled face is painted as one quadrilateral and its edge flags are not read.
    if (lcPropGetBool(e, LC_PROP_FACE_FILLED)) {
        QPainterPath area;
        area.addPolygon(frame.toDevice.map(QPolygonF{c[0], c[1], c[2], c[3], c[0]}));
        pass.canvas.fill(area, style.color);
        return;
    }
    const int edge[4] = {LC_PROP_FACE_EDGE0, LC_PROP_FACE_EDGE1, LC_PROP_FACE_EDGE2,
                         LC_PROP_FACE_EDGE3};
    // Each edge flag i strokes the side from corner i to corner i+1, wrapping from 3 to 0.
    for (int i = 0; i < 4; ++i)
        if (lcPropGetBool(e, edge[i]))
            StrokeWorld(pass, frame, QPolygonF{c[i], c[(i + 1) % 4]}, style);
}

void DrawLeader(Pass& pass, const Frame& frame, lcHandle e, const Style& style) {
    QPolygonF p;
    double x = 0, y = 0;
    // Points are read from index 0 until lcLeaderGetPoint fails.
    for (int i = 0; lcLeaderGetPoint(e, i, &x, &y); ++i) p << QPointF(x, y);
    if (p.size() < 2) return;
    StrokeWorld(pass, frame, p, style);
    const double arrow = lcPropGetFloat(e, LC_PROP_LEADER_ARROW);
    const QLineF first(p[0], p[1]);
    // No head for a non-positive arrow size, or for a zero-length first segment, whose direction
    // cannot be found.
    if (arrow <= 0 || first.length() <= 0) return;
    const QPointF u = (p[1] - p[0]) / first.length(), n(-u.y(), u.x());
    QPainterPath head;
    // A triangle with its tip at the first point and its base arrow along the first segment,
    // arrow/6 either side. Example: arrow 6 puts the base corners 1 unit off the line.
    head.addPolygon(frame.toDevice.map(
        QPolygonF{p[0], p[0] + u * arrow + n * arrow / 6, p[0] + u * arrow - n * arrow / 6, p[0]}));
    pass.canvas.fill(head, style.color);
}

void DrawTin(Pass& pass, const Frame& frame, lcHandle e, const Style& style) {
    // Each point is a mode-0 marker, a one-pixel dot, so half is not used.
    for (lcHandle p = lcTinPointGetFirst(e); p; p = lcTinPointGetNext(e, p))
        Marker(pass, style, frame.toDevice.map(Pt(p, LC_PROP_TINPT_X, LC_PROP_TINPT_Y)), 0, 0);
}

}  // namespace render
