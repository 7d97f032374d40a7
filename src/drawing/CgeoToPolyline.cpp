// Conversion of lines, arcs, circles and rectangles to polylines.
#include "drawing/Cgeo.h"

#include <cmath>
#include <numbers>

// Creates the polyline in block and adds every vertex in order. Returns null when the engine
// refuses the polyline, and then no vertex is added. When baseFrom is given, its base properties
// are copied onto the new polyline.
lcHandle AddPolyline(lcHandle block, const QList<cPlineVertex>& vertices, bool closed,
                     lcHandle baseFrom) {
    const lcHandle pline = lcBlockAddPolyline(block, 0, closed, 0);
    if (!pline) return nullptr;
    for (const cPlineVertex& v : vertices) {
        // The call passes only x, y and bulge, so the vertex's z and its gap flag are put on the
        // vertex as properties afterwards.
        const lcHandle ver = lcPlineAddVer2(pline, nullptr, v.x, v.y, v.bulge);
        lcPropPutFloat(ver, LC_PROP_VER_Z, v.z);
        if (v.gap) lcPropPutBool(ver, LC_PROP_VER_GAP, true);
    }
    // Copying the base and updating come after all the vertices exist, so one update covers the
    // geometry and the copied properties.
    if (baseFrom) cPline(pline).CopyBaseFrom(baseFrom);
    lcEntUpdate(pline);
    return pline;
}

namespace {
/// Puts the polyline in place of the entity: the entity is erased once the polyline exists.
lcHandle Replace(lcHandle ent, lcHandle block, const QList<cPlineVertex>& vertices, bool closed) {
    const lcHandle pline = AddPolyline(block, vertices, closed, ent);
    // The entity is erased only when the polyline was made; on failure the original stays and the
    // caller gets null.
    if (pline) lcEntErase(ent, true);
    return pline;
}

/// Bulge of the arc from start to end about (cx, cy): twice the sagitta over the chord, with
/// the sign of the sweep.
double ArcBulge(QPointF start, QPointF end, QPointF centre, double r, double sweep) {
    const double chord = std::hypot(end.x() - start.x(), end.y() - start.y());
    // A zero chord (start equal to end) gives bulge 0 instead of a division by zero.
    if (chord == 0) return 0;
    // The cross product of the chord with the vector to the centre, divided by the chord length,
    // gives d, the distance from the centre to the chord's line.
    const double cross = (end.x() - start.x()) * (centre.y() - start.y()) -
                         (end.y() - start.y()) * (centre.x() - start.x());
    const double d = std::abs(cross) / chord;
    // A sweep over pi puts the centre inside the arc, so the sagitta is r + d, otherwise r - d.
    // For r = 1 and a quarter arc, the chord is 1.414 and d is 0.707, so the sagitta is 0.293 and
    // the bulge is 0.414. A half circle gives sagitta 1, chord 2 and bulge 1.
    const double sagitta = std::abs(sweep) > std::numbers::pi ? r + d : r - d;
    return sagitta / chord * 2 * (sweep < 0 ? -1 : 1);
}
}  // namespace

lcHandle cLine::ToPolyline() {
    if (!Ok()) return nullptr;
    const QList<cEntPoint> ends = Points();
    return Replace(m_h, Block(),
                   {{ends[0].x, ends[0].y, ends[0].z}, {ends[1].x, ends[1].y, ends[1].z}}, false);
}

lcHandle cArc::ToPolyline() {
    if (!Ok()) return nullptr;
    // Points 1 and 2 are the start and end. The bulge sits on the start vertex and shapes the
    // segment to the end; both vertices get z 0.
    const QList<cEntPoint> p = Points();  // centre, start, end
    const double bulge = ArcBulge({p[1].x, p[1].y}, {p[2].x, p[2].y}, {p[0].x, p[0].y},
                                  Float(LC_PROP_ARC_R), Float(LC_PROP_ARC_ANGARC));
    return Replace(m_h, Block(), {{p[1].x, p[1].y, 0, bulge}, {p[2].x, p[2].y}}, false);
}

lcHandle cCercle::ToPolyline() {
    if (!Ok()) return nullptr;
    const double cx = Float(LC_PROP_CIRCLE_X), cy = Float(LC_PROP_CIRCLE_Y);
    const double r = Float(LC_PROP_CIRCLE_R);
    // Two vertices at the circle's left and right extremes, each with bulge -1 (a half circle,
    // with the sign ArcBulge gives a negative sweep), closed so the two halves make the full
    // circle. For centre (0, 0) and r 2, the vertices are (-2, 0) and (2, 0).
    return Replace(m_h, Block(), {{cx - r, cy, 0, -1}, {cx + r, cy, 0, -1}}, true);
}

QList<QPointF> cRect::Corners() const {
    if (!Ok()) return {};
    const QPointF centre(Float(LC_PROP_RECT_X), Float(LC_PROP_RECT_Y));
    const double hw = Float(LC_PROP_RECT_W) / 2, hh = Float(LC_PROP_RECT_H) / 2;
    // The angle goes straight to cos and sin, so it is in radians.
    const double a = Float(LC_PROP_RECT_ANGLE), c = std::cos(a), s = std::sin(a);
    QList<QPointF> corners;
    // The half sizes are rotated by the angle about the centre, in the order lower left, lower
    // right, upper right, upper left of the rectangle's own frame. For a 4 by 2 rectangle at (0,
    // 0) with angle 0, that gives (-2, -1), (2, -1), (2, 1), (-2, 1).
    for (const QPointF& d :
         {QPointF(-hw, -hh), QPointF(hw, -hh), QPointF(hw, hh), QPointF(-hw, hh)})
        corners << centre + QPointF(d.x() * c - d.y() * s, d.x() * s + d.y() * c);
    return corners;
}

// The axis-aligned box of the rotated corners; false when the wrapper holds no valid entity.
bool cRect::GetExtents(double& xmin, double& ymin, double& xmax, double& ymax) const {
    const QList<QPointF> corners = Corners();
    if (corners.isEmpty()) return false;
    xmin = xmax = corners[0].x();
    ymin = ymax = corners[0].y();
    for (const QPointF& c : corners) {
        xmin = std::min(xmin, c.x()), xmax = std::max(xmax, c.x());
        ymin = std::min(ymin, c.y()), ymax = std::max(ymax, c.y());
    }
    return true;
}

lcHandle cRect::ToPolyline() {
    QList<cPlineVertex> vertices;
    for (const QPointF& c : Corners()) vertices << cPlineVertex{c.x(), c.y()};
    // The corners are empty only when the wrapper is not Ok, and then nothing is replaced.
    return vertices.isEmpty() ? nullptr : Replace(m_h, Block(), vertices, true);
}
