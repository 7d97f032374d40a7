// The geometry of an entity as snaps and grips see it: its characteristic points by kind,
// its straight segments and its circles and arcs, read through the engine's properties.
#pragma once

#include "platform/cadengine/lcApi.h"

#include <QLineF>
#include <QPointF>
#include <QPolygonF>

#include <vector>

namespace lcw {

/// Bits of the object snap mask (view value 1384).
enum SnapBit {
    SnapNode = 1,
    SnapEnd = 2,
    SnapMiddle = 4,
    SnapCentre = 8,
    SnapNearest = 16,
    SnapIntersection = 32,
    SnapPerpendicular = 64,
    SnapTangent = 128,
    SnapQuadrant = 256,
    SnapInsertion = 512,
};

struct ShapePoint {
    QPointF at;
    SnapBit kind;
};

struct ShapeArc {
    QPointF centre;
    double radius = 0;
    double start = 0, sweep = 0;  ///< radians; a sweep of 2 pi or more is a full circle
};

struct Shape {
    std::vector<ShapePoint> points;
    std::vector<QLineF> segments;
    std::vector<ShapeArc> arcs;
};

Shape ShapeOf(lcHandle entity);

/// The arc from a to b of that bulge (tan(sweep / 4), positive counter-clockwise).
ShapeArc ArcFromBulge(QPointF a, QPointF b, double bulge);
/// The point of the arc nearest to p (on its circle when the arc is full).
QPointF NearestOnArc(const ShapeArc& a, QPointF p);
/// The point of the segment nearest to p.
QPointF NearestOnSegment(const QLineF& s, QPointF p);
/// Whether the angle of p about the arc's centre lies within the arc.
bool OnArc(const ShapeArc& a, QPointF p);
/// The arc as a polyline of short chords, for highlighting.
QPolygonF ArcPolygon(const ShapeArc& a);
/// The points of the arc where a line from p touches it (none when p is inside the circle).
std::vector<QPointF> TangentPoints(const ShapeArc& a, QPointF p);

}  // namespace lcw
