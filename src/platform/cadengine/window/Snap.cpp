// The search of object snaps among the entities under the cursor.
#include "platform/cadengine/window/Snap.h"

#include "platform/cadengine/window/Shape.h"

#include <vector>

namespace lcw {

namespace {

struct Best {
    QPointF cursor;
    double tol;
    std::optional<SnapHit> hit;
    double dist = 0;

    void offer(QPointF p, int kind) { offer(p, kind, QLineF(cursor, p).length()); }
    /// A point found at distance d from the cursor (a centre counts from its outline).
    void offer(QPointF p, int kind, double d) {
        if (d <= tol && (!hit || d < dist)) hit = SnapHit{p, kind}, dist = d;
    }
};

/// The centre of a circle or arc whose outline or centre is under the cursor.
void OfferCentres(Best& best, const std::vector<Shape>& shapes) {
    for (const Shape& s : shapes) {
        for (const ShapeArc& a : s.arcs)
            best.offer(a.centre, SnapCentre,
                       std::min(QLineF(best.cursor, NearestOnArc(a, best.cursor)).length(),
                                QLineF(best.cursor, a.centre).length()));
        for (const ShapePoint& p : s.points)
            if (p.kind == SnapCentre && s.arcs.empty()) best.offer(p.at, SnapCentre);
    }
}

void OfferIntersections(Best& best, const std::vector<Shape>& shapes) {
    std::vector<QLineF> segs;
    for (const Shape& s : shapes) segs.insert(segs.end(), s.segments.begin(), s.segments.end());
    for (std::size_t i = 0; i < segs.size(); ++i)
        for (std::size_t j = i + 1; j < segs.size(); ++j) {
            QPointF p;
            if (segs[i].intersects(segs[j], &p) == QLineF::BoundedIntersection)
                best.offer(p, SnapIntersection);
        }
}

void OfferPerpendiculars(Best& best, const std::vector<Shape>& shapes, QPointF from) {
    for (const Shape& s : shapes) {
        for (const QLineF& l : s.segments) {
            const QLineF normal(from, from + QPointF(-l.dy(), l.dx()));
            QPointF foot;
            if (l.intersects(normal, &foot) != QLineF::NoIntersection &&
                NearestOnSegment(l, foot) == foot)
                best.offer(foot, SnapPerpendicular);
        }
        for (const ShapeArc& a : s.arcs) best.offer(NearestOnArc(a, from), SnapPerpendicular);
    }
}

void OfferNearest(Best& best, const std::vector<Shape>& shapes) {
    for (const Shape& s : shapes) {
        for (const QLineF& l : s.segments)
            best.offer(NearestOnSegment(l, best.cursor), SnapNearest);
        for (const ShapeArc& a : s.arcs) best.offer(NearestOnArc(a, best.cursor), SnapNearest);
    }
}

}  // namespace

std::optional<SnapHit> FindSnap(lcHandle block, QPointF cursor, double tol, int mask,
                                std::optional<QPointF> from) {
    if (!block || mask == 0 || !(tol > 0)) return std::nullopt;
    std::vector<Shape> shapes;
    for (lcHandle e : lcBlockGetEntsByRect(block, cursor.x() - tol, cursor.y() - tol,
                                           cursor.x() + tol, cursor.y() + tol))
        shapes.push_back(ShapeOf(e));
    Best best{cursor, tol, std::nullopt};
    for (const Shape& s : shapes)
        for (const ShapePoint& p : s.points)
            if ((mask & p.kind) && p.kind != SnapCentre) best.offer(p.at, p.kind);
    if (mask & SnapCentre) OfferCentres(best, shapes);
    if (mask & SnapIntersection) OfferIntersections(best, shapes);
    if ((mask & SnapPerpendicular) && from) OfferPerpendiculars(best, shapes, *from);
    if (!best.hit && (mask & SnapNearest)) OfferNearest(best, shapes);
    return best.hit;
}

}  // namespace lcw
