// Characteristic points and outline pieces of the entity types a drawing window snaps to.
#include "platform/cadengine/window/Shape.h"

#include "platform/cadengine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lcw {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

QPointF At(lcHandle e, int px, int py) {
    return {lcPropGetFloat(e, px), lcPropGetFloat(e, py)};
}

void AddSegment(Shape& s, QPointF a, QPointF b) {
    s.segments.emplace_back(a, b);
    s.points.push_back({a, SnapEnd});
    s.points.push_back({b, SnapEnd});
    s.points.push_back({(a + b) / 2, SnapMiddle});
}

void AddArc(Shape& s, const ShapeArc& a) {
    s.arcs.push_back(a);
    s.points.push_back({a.centre, SnapCentre});
    const auto on = [&](double t) {
        return a.centre + QPointF(std::cos(t), std::sin(t)) * a.radius;
    };
    for (int q = 0; q < 4; ++q)
        if (OnArc(a, on(q * kTwoPi / 4))) s.points.push_back({on(q * kTwoPi / 4), SnapQuadrant});
    if (std::fabs(a.sweep) >= kTwoPi) return;
    s.points.push_back({on(a.start), SnapEnd});
    s.points.push_back({on(a.start + a.sweep), SnapEnd});
    s.points.push_back({on(a.start + a.sweep / 2), SnapMiddle});
}

/// Segment i of a polyline: a straight piece, or an arc for a bulge.
void AddPolylineSegment(Shape& s, lcHandle e, int i) {
    double x0, y0, x1, y1, bulge;
    if (!lcPlineGetSeg(e, i, &x0, &y0, &x1, &y1, &bulge)) return;
    const QPointF a(x0, y0), b(x1, y1);
    if (std::fabs(bulge) < 1e-12 || a == b) return AddSegment(s, a, b);
    AddArc(s, ArcFromBulge(a, b, bulge));
}

void AddPolyline(Shape& s, lcHandle e) {
    const int n = lcPropGetInt(e, LC_PROP_PLINE_NVERS);
    const int segs = lcPropGetBool(e, LC_PROP_PLINE_CLOSED) ? n : n - 1;
    for (int i = 0; i < segs; ++i) AddPolylineSegment(s, e, i);
}

void AddRect(Shape& s, lcHandle e) {
    const QPolygonF outline = render::RectOutline(e);
    for (int i = 0; i + 1 < outline.size(); ++i) AddSegment(s, outline[i], outline[i + 1]);
    s.points.push_back({At(e, LC_PROP_RECT_X, LC_PROP_RECT_Y), SnapCentre});
}

}  // namespace

ShapeArc ArcFromBulge(QPointF a, QPointF b, double bulge) {
    const double sweep = 4 * std::atan(bulge);
    const double chord = QLineF(a, b).length();
    if (!(chord > 0)) return {a, 0, 0, sweep};
    const double r = chord / (2 * std::sin(std::fabs(sweep) / 2));
    const QPointF mid = (a + b) / 2, dir = (b - a) / chord;
    const double h = r * std::cos(sweep / 2) * (sweep > 0 ? 1 : -1);
    const QPointF c = mid + QPointF(-dir.y(), dir.x()) * h;
    return {c, r, std::atan2(a.y() - c.y(), a.x() - c.x()), sweep};
}

bool OnArc(const ShapeArc& a, QPointF p) {
    if (std::fabs(a.sweep) >= kTwoPi) return true;
    double t = std::atan2(p.y() - a.centre.y(), p.x() - a.centre.x()) - a.start;
    if (a.sweep < 0) t = -t;
    t = std::fmod(std::fmod(t, kTwoPi) + kTwoPi, kTwoPi);
    return t <= std::fabs(a.sweep) + 1e-9;
}

QPointF NearestOnArc(const ShapeArc& a, QPointF p) {
    QPointF d = p - a.centre;
    const double len = std::hypot(d.x(), d.y());
    d = len > 0 ? d / len : QPointF(1, 0);
    const QPointF on = a.centre + d * a.radius;
    if (OnArc(a, on)) return on;
    const auto end = [&](double t) {
        return a.centre + QPointF(std::cos(t), std::sin(t)) * a.radius;
    };
    const QPointF e0 = end(a.start), e1 = end(a.start + a.sweep);
    return QLineF(p, e0).length() <= QLineF(p, e1).length() ? e0 : e1;
}

QPolygonF ArcPolygon(const ShapeArc& a) {
    constexpr int kChords = 64;
    const double sweep = std::clamp(a.sweep, -kTwoPi, kTwoPi);
    QPolygonF out;
    for (int i = 0; i <= kChords; ++i) {
        const double t = a.start + sweep * i / kChords;
        out << a.centre + QPointF(std::cos(t), std::sin(t)) * a.radius;
    }
    return out;
}

std::vector<QPointF> TangentPoints(const ShapeArc& a, QPointF p) {
    const QPointF d = p - a.centre;
    const double dist = std::hypot(d.x(), d.y());
    if (!(dist > a.radius)) return {};
    const double base = std::atan2(d.y(), d.x()), half = std::acos(a.radius / dist);
    std::vector<QPointF> out;
    for (const double t : {base + half, base - half}) {
        const QPointF on = a.centre + QPointF(std::cos(t), std::sin(t)) * a.radius;
        if (OnArc(a, on)) out.push_back(on);
    }
    return out;
}

QPointF NearestOnSegment(const QLineF& s, QPointF p) {
    const QPointF d = s.p2() - s.p1();
    const double len2 = d.x() * d.x() + d.y() * d.y();
    if (len2 <= 0) return s.p1();
    const QPointF v = p - s.p1();
    const double t = std::clamp((v.x() * d.x() + v.y() * d.y()) / len2, 0.0, 1.0);
    return s.p1() + d * t;
}

Shape ShapeOf(lcHandle e) {
    Shape s;
    switch (lcPropGetInt(e, LC_PROP_ENT_TYPE)) {
        case LC_ENT_LINE:
            AddSegment(s, At(e, LC_PROP_LINE_X0, LC_PROP_LINE_Y0),
                       At(e, LC_PROP_LINE_X1, LC_PROP_LINE_Y1));
            break;
        case LC_ENT_POLYLINE:
            AddPolyline(s, e);
            break;
        case LC_ENT_CIRCLE:
            AddArc(s, {At(e, LC_PROP_CIRCLE_X, LC_PROP_CIRCLE_Y),
                       lcPropGetFloat(e, LC_PROP_CIRCLE_R), 0, kTwoPi});
            break;
        case LC_ENT_ARC:
            AddArc(s, {At(e, LC_PROP_ARC_X, LC_PROP_ARC_Y), lcPropGetFloat(e, LC_PROP_ARC_R),
                       lcPropGetFloat(e, LC_PROP_ARC_ANG0), lcPropGetFloat(e, LC_PROP_ARC_ANGARC)});
            break;
        case LC_ENT_RECT:
            AddRect(s, e);
            break;
        case LC_ENT_POINT:
            s.points.push_back({At(e, LC_PROP_POINT_X, LC_PROP_POINT_Y), SnapNode});
            break;
        case LC_ENT_TEXT:
            s.points.push_back({At(e, LC_PROP_TEXT_X, LC_PROP_TEXT_Y), SnapInsertion});
            break;
        case LC_ENT_BLOCKREF:
            s.points.push_back({At(e, LC_PROP_BLKREF_X, LC_PROP_BLKREF_Y), SnapInsertion});
            break;
        default:
            break;
    }
    return s;
}

}  // namespace lcw
