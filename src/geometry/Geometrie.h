// Geometry kernel: named points and point lists indexed by name and by X; bearings in
// grads, straight lines, segments, circles, intersections, projections and rotations.
// Angles are grads (400 to the turn); bearings run clockwise from north (+Y).
#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>
#include "NameIndex.h"
#include "OrderedIndex.h"

#include <memory>
#include <numbers>
#include <span>
#include <utility>
#include <vector>

// ---------------------------------------------------------------------------------------
// Scalar functions

/// Square root of dx squared plus dy squared.
double Distance(double dx, double dy);
/// 0 when |x| < 1e-10, otherwise -1 or +1.
int Sign(double x);
/// 0 when b differs from a by less than 0.00001, -1 when b is below a, +1 otherwise.
int Compare(double a, double b);
/// True when c lies between a and b, bounds included, whatever their order.
bool Between(double a, double b, double c);

// ---------------------------------------------------------------------------------------
// Points

class gNodes;

/// A point with coordinates and a text of fields separated by "|" whose first field is the
/// point's name. Name, X and Y are what a point
/// list indexes: they are set at construction and change only through the list (gNodes::Move
/// and gNodes::Rename), so that its indexes cannot go stale and a point is found in them under
/// its own X and name.
class gPoint {
public:
    gPoint() = default;
    gPoint(double x, double y, double z, QString text = {})
        : Z(z), m_x(x), m_y(y), m_text(std::move(text)) {}
    gPoint(const gPoint&) = default;
    gPoint(gPoint&&) = default;
    /// A listed point must not be overwritten behind its list's back.
    gPoint& operator=(const gPoint&) = delete;
    gPoint& operator=(gPoint&&) = delete;
    /// Lists free their points through gPoint*: derived records (code entries) need this.
    virtual ~gPoint() = default;

    double X() const { return m_x; }
    double Y() const { return m_y; }
    double Z = 0;
    const QString& Text() const { return m_text; }

    /// Field n (from 1): fields 1 to 5 trimmed, field 6 as stored, missing fields empty.
    QString Field(int n) const;
    /// Rebuilds the text as six fields with field n set to value, for n from 2 to 6; the name
    /// (field 1) changes through gNodes::Rename.
    void SetField(int n, const QString& value);
    /// Field 1, trimmed.
    QString Name() const { return NameView().toString(); }
    /// Field n (from 1), trimmed, as a view into the text (valid while the text is unchanged).
    QStringView FieldView(int n) const;
    QStringView NameView() const { return FieldView(1); }

private:
    friend class gNodes;
    /// The text rebuilt as six fields with field n (1 to 6) set to value.
    QString WithField(int n, const QString& value) const;

    double m_x = 0, m_y = 0;
    QString m_text;
};

/// A bare position, such as the centre of an extent.
struct gXYZ {
    double X = 0, Y = 0, Z = 0;
};

/// One entry of NamesInXOrder: a name with its point.
struct NamedPoint {
    QString name;
    gPoint* point;
};

/// Extent of a point list; minimums 9e99 and maximums -9e99 when empty.
struct gExtent {
    double XMin = 9e99, XMax = -9e99, YMin = 9e99, YMax = -9e99, ZMin = 9e99, ZMax = -9e99;
    int Count = 0;
};

/// An owning list of points in insertion order, indexed by X (ordered, equal X in insertion
/// order) and by non-empty name (hashed: nothing reads points in name order).
/// No two points carry the same non-empty name.
class gNodes {
public:
    gNodes();
    ~gNodes();
    gNodes(const gNodes&) = delete;
    gNodes& operator=(const gNodes&) = delete;

    /// Appends point, unless its name is not empty and already taken: then the offered
    /// point is discarded and null is returned.
    gPoint* Add(std::unique_ptr<gPoint> point);
    /// Appends points in order as Add would one at a time (a point whose name is taken,
    /// earlier in points too, is dropped), building the indexes in one go when the list is
    /// empty: the number of points kept, now the last of the list.
    int AddAll(std::vector<std::unique_ptr<gPoint>> points);
    /// Creates a point with an empty text at X, Y, Z and adds it.
    gPoint* AddNew(double x, double y, double z);
    /// Takes the point out of the list and the indexes and frees it: its former index, or -1.
    int Remove(gPoint* point);
    void RemoveLast();
    void Clear();
    /// Reserves room for n points (a hint for bulk loading).
    void Reserve(std::size_t n) {
        m_points.reserve(n);
        m_byName.reserve(n);
    }

    int Count() const { return int(m_points.size()); }
    gPoint* At(int index) const;
    int IndexOf(const gPoint* point) const;
    /// The point of that name (as given; callers pass it trimmed), or null.
    gPoint* FindByName(QStringView name) const;
    gPoint* FindByName(const QString& name) const { return FindByName(QStringView(name)); }
    /// The point nearest to X, Y within tolerance, visiting only the X strip; of two points
    /// at the same distance the one later in X order wins; exactly at tolerance is accepted.
    gPoint* Nearest(double x, double y, double tolerance) const {
        return NearestWhere(x, y, tolerance, [](const gPoint&) { return true; });
    }
    /// Nearest, considering only the points that accept(const gPoint&) takes. accept is
    /// asked only about a point that would become the best so far, so a costly test runs
    /// on few points.
    template <typename Accept>
    gPoint* NearestWhere(double x, double y, double tolerance, Accept&& accept) const;
    gPoint* AtPosition(double x, double y) const { return Nearest(x, y, 0); }
    /// Calls visit(gPoint&) for every point whose X lies in [xMin, xMax], in X order,
    /// visiting only that strip of the X index.
    template <typename Visit>
    void ForEachInXRange(double xMin, double xMax, Visit&& visit) const;

    /// Walks the X index with the list's cursor; null at the end.
    gPoint* FirstByX();
    gPoint* NextByX();
    /// Every name in X order with its point; with skipNoAltitude, points whose Z is exactly
    /// 0 or 9999.999 are left out. Returns 1.
    int NamesInXOrder(std::vector<NamedPoint>& names, bool skipNoAltitude) const;

    /// Moves a point of the list to X, Y: it is entered again in the X index and widens the
    /// extent.
    void Move(gPoint* point, double x, double y);
    /// Moves every point of the list, point i to places[i] (one a point), as Move would one
    /// after another; the X index is built again once.
    void MoveAll(std::span<const std::pair<double, double>> places);
    /// Gives a point of the list the name (field 1 of its text, as given): false, the point
    /// unchanged, when the trimmed name is not empty and belongs to another point.
    bool Rename(gPoint* point, const QString& name);
    void RebuildIndexes();
    /// The extent of every point: X and Y of all, Z of those whose Z is not 0 (no altitude);
    /// the centre is the middle of each range, 0 for an empty range.
    void ComputeExtent();
    gExtent GetExtent();

    double XMin = 9e99, XMax = -9e99, YMin = 9e99, YMax = -9e99, ZMin = 9e99, ZMax = -9e99;
    /// The middle of the extent, as computed last.
    gXYZ Centre;

private:
    /// Points by X. An entry is the key and the point alone: a nearest-point search reads Y
    /// from the few points of its strip, and a large list keeps 8 bytes a point less.
    using XIndex = OrderedIndex<double, gPoint*>;

    void enterByX(gPoint* point);
    /// Enters the named points of the list in the name index, in order, freeing and taking
    /// out of the list and the X index those whose name is taken.
    void enterNamesDroppingTaken();
    /// Builds the X index of every point at once; the index must be empty.
    void buildXIndex();
    void enter(gPoint* point);
    void leave(gPoint* point);
    /// Widens the extent with one point, by the rule of ComputeExtent.
    void widen(const gPoint& point);
    void centre();

    std::vector<std::unique_ptr<gPoint>> m_points;
    XIndex m_byX;
    NameIndex m_byName;
    XIndex::Iterator m_cursor;
};

template <typename Accept>
gPoint* gNodes::NearestWhere(double x, double y, double tolerance, Accept&& accept) const {
    gPoint* best = nullptr;
    double bestDistance = tolerance;
    for (auto it = m_byX.lowerBound(x - tolerance); !it.atEnd(); ++it) {
        if (it.key() > x + tolerance) break;
        gPoint* point = it.value();
        const double d = Distance(it.key() - x, point->m_y - y);
        if (!(d <= bestDistance) || !accept(std::as_const(*point))) continue;  // NaN too
        best = point;
        bestDistance = d;
        if (d == 0) break;
    }
    return best;
}

template <typename Visit>
void gNodes::ForEachInXRange(double xMin, double xMax, Visit&& visit) const {
    for (auto it = m_byX.lowerBound(xMin); !it.atEnd() && it.key() <= xMax; ++it)
        visit(*it.value());
}

// ---------------------------------------------------------------------------------------
// Bearings, lines, segments and circles

/// Intersection codes.
enum : int {
    kAtFirstPoint = 1,       ///< at the first point of the first segment (within 0.00001)
    kAtSecondPoint = 2,      ///< at the second point of the first segment
    kWithinBoth = 3,         ///< within both segments, bounds included
    kOutside = 4,            ///< the lines meet outside at least one segment
    kBothParallelToAxis = 6  ///< both vertical or both horizontal: nothing computed
};

/// Bearing in grads, 0 to less than 400, with the rounded factor 63.661978.
double Bearing(double dx, double dy);
/// The same with the exact value of pi.
double BearingPrecise(double dx, double dy);

struct gXY {
    double X = 0, Y = 0;
};

/// Intersection of the segments a1-a2 and b1-b2: X, Y and a code (X, Y unset for code 6).
int IntersectSegments(gXY a1, gXY a2, gXY b1, gXY b2, double& x, double& y);

/// Distance from P to the line AB, positive on the right of A to B; the plain distance to B
/// when A and B coincide.
double SignedDistanceToLine(gXY a, gXY b, gXY p);

/// Turns point about centre in plane 1 (XY), 2 (XZ) or 3 (YZ), counter-clockwise from the
/// plane's first axis to its second; other planes leave it unchanged. A point of a list
/// moves to the result through gNodes::Move.
gXYZ Rotate(const gXYZ& point, int plane, double angle, double cx, double cy, double cz);

/// Grads to radians.
inline constexpr double kGradToRad = std::numbers::pi * 0.005;
/// A bearing in grads as the counter-clockwise angle from the X axis, in radians.
inline double BearingToAngle(double grads) {
    return (100 - grads) * kGradToRad;
}

/// A straight line through an origin with a direction.
class gDroite {
public:
    double dx = 0, dy = 0, dz = 0;
    double x0 = 0, y0 = 0, z0 = 0;
    double m = 0, b = 0, s = 0;

    void FromPoints(double x1, double y1, double z1, double x2, double y2, double z2);
    double Length() const;
    /// Moves the line parallel to itself by d to the right of its direction.
    void Offset(double d);
    double SignedDistance(double x, double y) const;
    int Intersect(const gDroite& other, double& x, double& y) const;
    /// Foot of the perpendicular from X, Y; a code 0 or 6 means no foot.
    int PerpendicularFoot(double x, double y, double& fx, double& fy) const;
    /// The point along the line and across to its right; false when the length is 0.
    bool PointAlong(double along, double across, double& x, double& y) const;
};

/// A segment owning its two points.
class gUnSeg {
public:
    gUnSeg() = default;
    gUnSeg(gXY start, gXY end) : Start(start), End(end) {}
    gXY Start, End;

    double Length() const;
    /// Abscissa of the foot of X, Y from Start (negative when the foot is outside), with
    /// the foot and the signed distance (positive on the right of Start to End).
    double Project(double x, double y, double& fx, double& fy, double& signedDistance) const;
};

struct gCircle {
    double X = 0, Y = 0, R = 0;
};

/// Points where the line crosses the circle: 0, 1 or 2; the first has the greater X.
int IntersectLineCircle(const gCircle& circle, const gDroite& line, gXY& p1, gXY& p2);
/// Points common to two circles: 0, 1 (given twice) or 2; the first has the greater X.
int IntersectCircles(const gCircle& c1, const gCircle& c2, gXY& p1, gXY& p2);
