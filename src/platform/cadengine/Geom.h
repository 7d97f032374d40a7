// Small plane geometry of the engine: boxes, the similarity transforms that entities undergo
// (move, rotate, scale, mirror) and circular arcs, bulged polyline segments included.
#pragma once

#include <QPointF>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace lc {

inline constexpr double kPi = std::numbers::pi;

struct Box {
    double x0 = std::numeric_limits<double>::infinity();
    double y0 = std::numeric_limits<double>::infinity();
    double x1 = -std::numeric_limits<double>::infinity();
    double y1 = -std::numeric_limits<double>::infinity();

    bool valid() const { return x0 <= x1 && y0 <= y1; }
    bool bounded() const {
        return valid() && std::isfinite(x0) && std::isfinite(x1) && std::isfinite(y0) &&
               std::isfinite(y1);
    }
    void add(double x, double y) {
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
    }
    void add(const Box& b) {
        if (!b.valid()) return;
        x0 = std::min(x0, b.x0);
        y0 = std::min(y0, b.y0);
        x1 = std::max(x1, b.x1);
        y1 = std::max(y1, b.y1);
    }
    bool intersects(const Box& b) const {
        return x0 <= b.x1 && b.x0 <= x1 && y0 <= b.y1 && b.y0 <= y1;
    }
    bool inside(const Box& b) const { return x0 >= b.x0 && x1 <= b.x1 && y0 >= b.y0 && y1 <= b.y1; }
    /// Distance from a point to the box (0 inside).
    double distance(double x, double y) const {
        const double dx = std::max({x0 - x, 0.0, x - x1});
        const double dy = std::max({y0 - y, 0.0, y - y1});
        return std::hypot(dx, dy);
    }
};

/// x' = a x + b y + e, y' = c x + d y + f; always a similarity here.
struct Affine {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

    static Affine move(double dx, double dy) { return {1, 0, 0, 1, dx, dy}; }
    static Affine rotate(double x0, double y0, double angle) {
        const double co = std::cos(angle), si = std::sin(angle);
        return {co, -si, si, co, x0 - co * x0 + si * y0, y0 - si * x0 - co * y0};
    }
    static Affine scale(double x0, double y0, double s) {
        return {s, 0, 0, s, x0 - s * x0, y0 - s * y0};
    }
    static Affine mirror(double x0, double y0, double x1, double y1) {
        const double ang = std::atan2(y1 - y0, x1 - x0);
        const double co = std::cos(2 * ang), si = std::sin(2 * ang);
        return {co, si, si, -co, x0 - co * x0 - si * y0, y0 - si * x0 + co * y0};
    }
    /// Then `next` after this one.
    Affine then(const Affine& n) const {
        return {n.a * a + n.b * c, n.a * b + n.b * d,       n.c * a + n.d * c,
                n.c * b + n.d * d, n.a * e + n.b * f + n.e, n.c * e + n.d * f + n.f};
    }

    void apply(double& x, double& y) const {
        const double nx = a * x + b * y + e;
        y = c * x + d * y + f;
        x = nx;
    }
    QPointF map(QPointF p) const {
        double x = p.x(), y = p.y();
        apply(x, y);
        return {x, y};
    }
    double factor() const { return std::sqrt(std::fabs(a * d - b * c)); }
    bool mirrored() const { return a * d - b * c < 0; }
    /// The direction of an angle after the transform.
    double angle(double ang) const {
        const double dx = std::cos(ang), dy = std::sin(ang);
        return std::atan2(c * dx + d * dy, a * dx + b * dy);
    }
};

/// Distance from (px, py) to the segment (x0, y0)-(x1, y1).
inline double SegmentDistance(double px, double py, double x0, double y0, double x1, double y1) {
    const double dx = x1 - x0, dy = y1 - y0;
    const double len2 = dx * dx + dy * dy;
    double t = len2 > 0 ? ((px - x0) * dx + (py - y0) * dy) / len2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(px - (x0 + t * dx), py - (y0 + t * dy));
}

/// Angle normalised to [0, 2 pi).
inline double NormAngle(double a) {
    a = std::fmod(a, 2 * kPi);
    return a < 0 ? a + 2 * kPi : a;
}

/// Whether the angle lies on the arc that starts at `start` and sweeps `sweep` (signed).
inline bool AngleOnArc(double ang, double start, double sweep) {
    if (std::fabs(sweep) >= 2 * kPi) return true;
    const double rel = sweep >= 0 ? NormAngle(ang - start) : NormAngle(start - ang);
    return rel <= std::fabs(sweep);
}

/// Extents of a circular arc.
inline Box ArcBox(double cx, double cy, double r, double start, double sweep) {
    Box b;
    b.add(cx + r * std::cos(start), cy + r * std::sin(start));
    b.add(cx + r * std::cos(start + sweep), cy + r * std::sin(start + sweep));
    for (int q = 0; q < 4; ++q) {
        const double ang = q * kPi / 2;
        if (AngleOnArc(ang, start, sweep)) b.add(cx + r * std::cos(ang), cy + r * std::sin(ang));
    }
    return b;
}

/// A circular arc: centre, radius, start angle and sweep in radians (counter-clockwise when
/// positive).
struct CircularArc {
    double cx = 0, cy = 0, r = 0, start = 0, sweep = 0;
};

/// The arc of the polyline segment from (x0, y0) to (x1, y1) whose bulge is the tangent of a
/// quarter of its sweep; false for a straight segment (a bulge of about 0, or equal ends).
inline bool BulgeArc(double x0, double y0, double x1, double y1, double bulge, CircularArc& arc) {
    const double chord = std::hypot(x1 - x0, y1 - y0);
    if (std::fabs(bulge) < 1e-12 || chord == 0) return false;
    // The centre lies on the chord's bisector, at half the chord times cot(sweep / 2).
    const double k = (1 - bulge * bulge) / (4 * bulge);
    arc.cx = (x0 + x1) / 2 - (y1 - y0) * k;
    arc.cy = (y0 + y1) / 2 + (x1 - x0) * k;
    arc.r = std::hypot(x0 - arc.cx, y0 - arc.cy);
    arc.start = std::atan2(y0 - arc.cy, x0 - arc.cx);
    arc.sweep = 4 * std::atan(bulge);
    return true;
}

/// Distance from a point to a circular arc.
inline double ArcDistance(double px, double py, double cx, double cy, double r, double start,
                          double sweep) {
    const double ang = std::atan2(py - cy, px - cx);
    if (AngleOnArc(ang, start, sweep)) return std::fabs(std::hypot(px - cx, py - cy) - r);
    const double d0 = std::hypot(px - cx - r * std::cos(start), py - cy - r * std::sin(start));
    const double d1 =
        std::hypot(px - cx - r * std::cos(start + sweep), py - cy - r * std::sin(start + sweep));
    return std::min(d0, d1);
}

}  // namespace lc
