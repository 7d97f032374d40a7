// The outline of a line, arc, circle, rectangle or polyline as a chain of straight and
// circular pieces: positions along it, where it meets another outline, its parts, its offset,
// and the entities that carry a path back into a block.
#pragma once

#include "platform/cadengine/lcApi.h"
#include "platform/cadengine/window/Shape.h"

#include <QPointF>

#include <optional>
#include <vector>

namespace lcw {

/// A straight piece from a to b, or an arc of that bulge (tan(sweep / 4), positive
/// counter-clockwise).
struct Piece {
    QPointF a, b;
    double bulge = 0;
    bool straight() const { return bulge == 0; }
    ShapeArc arc() const { return ArcFromBulge(a, b, bulge); }
    /// The point at fraction t of the piece (of its sweep for an arc); t may lie outside 0..1
    /// on the piece's line or circle.
    QPointF at(double t) const;
    /// The fraction of a point of the piece's line or circle; on a circle the point is reached
    /// going on from a (a value past 1 when beyond b).
    double fraction(QPointF p) const;
    /// The piece between fractions t0 and t1.
    Piece sub(double t0, double t1) const;
    /// The direction of travel at fraction t.
    QPointF tangent(double t) const;
};

/// Positions along a path: piece index plus the fraction within that piece.
struct Path {
    std::vector<Piece> pieces;
    bool closed = false;

    bool empty() const { return pieces.empty(); }
    double end() const { return double(pieces.size()); }
    QPointF at(double s) const;
    /// The position nearest to p.
    double nearest(QPointF p) const;
    /// The positions where the path meets another one.
    std::vector<double> crossings(const Path& other) const;
    /// The part from one position to another; on a closed path it runs on past the end when
    /// from is not before to.
    Path part(double from, double to) const;
    /// What remains when the part between two positions is taken out (at most two paths).
    std::vector<Path> without(double from, double to) const;
    /// The path moved d to its left (negative: right); empty when an arc shrinks to nothing.
    Path offset(double d) const;
    /// The path prolonged at its end (or start) to the first point where that end's line or
    /// circle meets one of the boundaries; none when it meets none.
    std::optional<Path> extended(bool atEnd, const std::vector<Path>& boundaries) const;
    double length() const;
    /// The area enclosed by a closed path (its arcs included), never negative.
    double area() const;
};

/// The outline of an entity; empty for a type that has none.
Path PathOf(lcHandle entity);
struct Chain {
    Path path;
    std::vector<std::size_t> members;  ///< indices of the paths it joins, the first first
};
/// Joins paths that share end points into chains (reversing them as needed); a closed path
/// stays a chain of its own.
std::vector<Chain> Chains(const std::vector<Path>& paths);
/// A new entity of the block with the base properties of `like`, carrying the path: a line,
/// an arc or a circle when `like` is one and the path fits it, else a polyline.
lcHandle AddPath(lcHandle block, lcHandle like, const Path& path);
/// Puts the parts in place of the entity: the first one into it when its type fits, else into
/// a new entity that takes its key and extended data; no part erases it.
void ReplacePath(lcHandle block, lcHandle entity, const std::vector<Path>& parts);

}  // namespace lcw
