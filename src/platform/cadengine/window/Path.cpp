// Paths of pieces: their geometry, their edits and their entities.
#include "platform/cadengine/window/Path.h"

#include "platform/cadengine/render/Renderer.h"

#include <QLineF>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lcw {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
/// Fractions closer than this are one position.
constexpr double kEps = 1e-9;
/// End points closer than this (drawing units) are one point.
constexpr double kSamePoint = 1e-6;

// The test is inclusive, so end points exactly kSamePoint apart still count as one; chaining,
// offset joins and the circle tests below all lean on this tolerance.
bool Same(QPointF a, QPointF b) {
    return QLineF(a, b).length() <= kSamePoint;
}

double Dot(QPointF a, QPointF b) {
    return a.x() * b.x() + a.y() * b.y();
}

// Solves |a + t·d − c|² = r² as qa·t² + qb·t + qc = 0 on the infinite line through a and b,
// leaving callers to clip with fractions. Example: a=(-2,0), b=(2,0), c=(0,0), r=1 gives qa=16,
// qb=-16, qc=3, disc=64, root=8, so t=0.25 and 0.75, the points (-1,0) and (1,0).
std::vector<QPointF> LineCircle(QPointF a, QPointF b, QPointF c, double r) {
    const QPointF d = b - a, f = a - c;
    const double qa = Dot(d, d), qb = 2 * Dot(f, d), qc = Dot(f, f) - r * r;
    const double disc = qb * qb - 4 * qa * qc;
    // A degenerate or non-finite segment meets nothing, while a discriminant only slightly
    // negative relative to qb² is taken as a tangent rather than a miss.
    if (!(qa > 0) || disc < -kEps * qb * qb) return {};
    const double root = std::sqrt(std::max(disc, 0.0));
    if (root == 0) return {a + d * (-qb / (2 * qa))};
    return {a + d * ((-qb - root) / (2 * qa)), a + d * ((-qb + root) / (2 * qa))};
}

// along is the distance from c0 to the chord's midpoint and h is half the chord. Example:
// c0=(0,0), c1=(6,0), both radii 5: d=6, along=3, h=4, mid=(3,0), across=(0,4), giving (3,4) and
// (3,-4).
std::vector<QPointF> CircleCircle(QPointF c0, double r0, QPointF c1, double r1) {
    const QPointF v = c1 - c0;
    const double d = std::hypot(v.x(), v.y());
    // Concentric circles meet nowhere, even when equal; circles that miss by no more than
    // kSamePoint still pass and get h clamped to 0, a single touching point.
    if (!(d > 0) || d > r0 + r1 + kSamePoint || d < std::fabs(r0 - r1) - kSamePoint) return {};
    const double along = (r0 * r0 - r1 * r1 + d * d) / (2 * d);
    const double h = std::sqrt(std::max(r0 * r0 - along * along, 0.0));
    const QPointF mid = c0 + v * (along / d), across = QPointF(-v.y(), v.x()) * (h / d);
    if (h == 0) return {mid};
    return {mid + across, mid - across};
}

/// Where the line or circle of one piece meets that of another.
std::vector<QPointF> Meet(const Piece& p, const Piece& q) {
    if (p.straight() && q.straight()) {
        QPointF x;
        // Only parallel lines are rejected; a bounded or unbounded intersection is kept, so the
        // point may lie off both segments and callers must check the fractions.
        if (QLineF(p.a, p.b).intersects(QLineF(q.a, q.b), &x) == QLineF::NoIntersection) return {};
        return {x};
    }
    if (p.straight()) return LineCircle(p.a, p.b, q.arc().centre, q.arc().radius);
    if (q.straight()) return LineCircle(q.a, q.b, p.arc().centre, p.arc().radius);
    return CircleCircle(p.arc().centre, p.arc().radius, q.arc().centre, q.arc().radius);
}

// The tolerance lets a crossing exactly at a piece's end count for that piece.
bool Within(double t) {
    return t >= -kEps && t <= 1 + kEps;
}

Path Reversed(Path p) {
    std::reverse(p.pieces.begin(), p.pieces.end());
    // Swapping the ends and negating the bulge keeps the same points on the same arc while
    // reversing the direction of travel.
    for (Piece& q : p.pieces) q = {q.b, q.a, -q.bulge};
    return p;
}

/// Joins two consecutive offset pieces: straight ones at the meeting point of their lines,
/// others by a straight piece when their ends part.
std::optional<Piece> Join(Piece& prev, Piece& next) {
    // The references are edited in place: two straight pieces are shortened or stretched to the
    // meeting point of their lines; parallel lines and arcs that do not meet get a straight bridge
    // instead.
    if (Same(prev.b, next.a)) return std::nullopt;
    QPointF x;
    if (prev.straight() && next.straight() &&
        QLineF(prev.a, prev.b).intersects(QLineF(next.a, next.b), &x) != QLineF::NoIntersection) {
        prev.b = next.a = x;
        return std::nullopt;
    }
    return Piece{prev.b, next.a, 0};
}

Piece Moved(const Piece& p, double d) {
    if (p.straight()) {
        const QPointF dir = p.b - p.a;
        // The unit left normal is the direction turned a quarter counter-clockwise; example
        // a=(0,0), b=(2,0), d=1 gives (0,1) to (2,1).
        const QPointF left = QPointF(-dir.y(), dir.x()) / std::hypot(dir.x(), dir.y());
        return {p.a + left * d, p.b + left * d, 0};
    }
    const ShapeArc arc = p.arc();
    // A counter-clockwise arc has its centre on its left, so moving left shrinks the radius;
    // scaling both ends about the centre keeps the angles and the bulge.
    const double r = arc.radius - (arc.sweep > 0 ? d : -d);
    // A collapsed radius returns a default piece whose ends are equal, which offset treats as
    // failure.
    if (!(r > kSamePoint)) return {};
    const double k = r / arc.radius;
    return {arc.centre + (p.a - arc.centre) * k, arc.centre + (p.b - arc.centre) * k, p.bulge};
}

QPointF At(lcHandle e, int px, int py) {
    return {lcPropGetFloat(e, px), lcPropGetFloat(e, py)};
}

Path CirclePath(QPointF c, double r) {
    if (!(r > 0)) return {};
    const QPointF east = c + QPointF(r, 0), west = c - QPointF(r, 0);
    // Two half-circles of bulge 1 (a sweep of pi each, counter-clockwise), east to west and back.
    return {{{east, west, 1}, {west, east, 1}}, true};
}

Path PolylinePath(lcHandle e) {
    Path p;
    p.closed = lcPropGetBool(e, LC_PROP_PLINE_CLOSED);
    const int n = lcPropGetInt(e, LC_PROP_PLINE_NVERS);
    // n vertices give n − 1 segments when open and n when closed, the last returning to the first;
    // fewer than two open vertices give an empty path.
    for (int i = 0; i < (p.closed ? n : n - 1); ++i) {
        double x0, y0, x1, y1, bulge;
        // A bulge too small to bend the segment is a straight one (as the snaps see it).
        if (lcPlineGetSeg(e, i, &x0, &y0, &x1, &y1, &bulge) && QPointF(x0, y0) != QPointF(x1, y1))
            p.pieces.push_back({{x0, y0}, {x1, y1}, std::fabs(bulge) < 1e-12 ? 0 : bulge});
    }
    return p;
}

/// The arc pieces of one circle as (centre, radius, start, total sweep); none otherwise.
std::optional<ShapeArc> OneCircle(const Path& p) {
    if (p.empty() || p.pieces.front().straight()) return std::nullopt;
    // The start is the first piece's; the sweeps add up, so a CirclePath's two halves give 2·pi.
    ShapeArc all = p.pieces.front().arc();
    all.sweep = 0;
    for (const Piece& q : p.pieces) {
        if (q.straight()) return std::nullopt;
        const ShapeArc a = q.arc();
        if (!Same(a.centre, all.centre) || std::fabs(a.radius - all.radius) > kSamePoint)
            return std::nullopt;
        all.sweep += a.sweep;
    }
    return all;
}

int KindFor(int type, const Path& p) {
    // A line or arc/circle keeps its own kind only when the path still fits it, and an arc and a
    // circle can turn into each other; everything else becomes a polyline.
    if (type == LC_ENT_LINE && !p.closed && p.pieces.size() == 1 && p.pieces[0].straight())
        return LC_ENT_LINE;
    if ((type == LC_ENT_ARC || type == LC_ENT_CIRCLE) && OneCircle(p))
        return p.closed ? LC_ENT_CIRCLE : LC_ENT_ARC;
    return LC_ENT_POLYLINE;
}

void AddVertices(lcHandle pline, const Path& p) {
    // Each vertex carries the bulge of the piece leaving it; only an open path needs its final end
    // point, which assumes at least one piece.
    for (const Piece& q : p.pieces) lcPlineAddVer2(pline, nullptr, q.a.x(), q.a.y(), q.bulge);
    if (!p.closed) lcPlineAddVer(pline, nullptr, p.pieces.back().b.x(), p.pieces.back().b.y());
}

/// Writes the path into an entity of its kind.
void Write(lcHandle e, int kind, const Path& p) {
    switch (kind) {
        case LC_ENT_LINE:
            lcPropPutFloat(e, LC_PROP_LINE_X0, p.pieces[0].a.x());
            lcPropPutFloat(e, LC_PROP_LINE_Y0, p.pieces[0].a.y());
            lcPropPutFloat(e, LC_PROP_LINE_X1, p.pieces[0].b.x());
            lcPropPutFloat(e, LC_PROP_LINE_Y1, p.pieces[0].b.y());
            break;
        case LC_ENT_CIRCLE:
        case LC_ENT_ARC: {
            const ShapeArc a = *OneCircle(p);
            const bool arc = kind == LC_ENT_ARC;
            lcPropPutFloat(e, arc ? LC_PROP_ARC_X : LC_PROP_CIRCLE_X, a.centre.x());
            lcPropPutFloat(e, arc ? LC_PROP_ARC_Y : LC_PROP_CIRCLE_Y, a.centre.y());
            lcPropPutFloat(e, arc ? LC_PROP_ARC_R : LC_PROP_CIRCLE_R, a.radius);
            if (arc) lcPropPutFloat(e, LC_PROP_ARC_ANG0, a.start);
            if (arc) lcPropPutFloat(e, LC_PROP_ARC_ANGARC, a.sweep);
            break;
        }
        default:
            while (const lcHandle v = lcPlineGetFirstVer(e)) lcPlineDeleteVer(e, v);
            AddVertices(e, p);
            lcPropPutBool(e, LC_PROP_PLINE_CLOSED, p.closed);
            break;
    }
    lcEntUpdate(e);
}

}  // namespace

QPointF Piece::at(double t) const {
    // t outside 0..1 runs on along the line or circle.
    if (straight()) return a + (b - a) * t;
    const ShapeArc arc = this->arc();
    const double angle = arc.start + arc.sweep * t;
    return arc.centre + QPointF(std::cos(angle), std::sin(angle)) * arc.radius;
}

double Piece::fraction(QPointF p) const {
    if (straight()) {
        const QPointF d = b - a;
        // The projection parameter: a=(0,0), b=(4,0), p=(1,3) gives 4/16 = 0.25.
        return Dot(p - a, d) / Dot(d, d);
    }
    const ShapeArc arc = this->arc();
    // The angle from the start is measured in the sweep's direction, wrapped into 0..2·pi, then
    // divided by the sweep; an arc starting at 0 with sweep pi/2 puts the point at angle pi at
    // fraction 2.
    double angle = std::atan2(p.y() - arc.centre.y(), p.x() - arc.centre.x()) - arc.start;
    if (arc.sweep < 0) angle = -angle;
    angle = std::fmod(std::fmod(angle, kTwoPi) + kTwoPi, kTwoPi);
    if (angle > kTwoPi - kEps) angle -= kTwoPi;  // just before a: a hair below 0
    return angle / std::fabs(arc.sweep);
}

Piece Piece::sub(double t0, double t1) const {
    // The new sweep is the old one times (t1 − t0), so its bulge is tan of a quarter of it;
    // halving a bulge of 1 gives tan(pi/8), about 0.414, and t1 < t0 gives a reversed arc.
    return {at(t0), at(t1), straight() ? 0 : std::tan(4 * std::atan(bulge) * (t1 - t0) / 4)};
}

QPointF Piece::tangent(double t) const {
    // Not normalised for a straight piece, while an arc's is a unit vector; callers here use only
    // its sign against another vector.
    if (straight()) return b - a;
    const ShapeArc arc = this->arc();
    const double angle = arc.start + arc.sweep * t;
    return QPointF(-std::sin(angle), std::cos(angle)) * (arc.sweep > 0 ? 1 : -1);
}

QPointF Path::at(double s) const {
    if (empty()) return {};
    // The clamp maps s = end() to the last piece at fraction 1 (s=3 on three pieces is piece 2 at
    // t=1) and sends negative s along the first piece's line or circle; an empty path gives the
    // origin.
    const int i = std::clamp(int(std::floor(s)), 0, int(pieces.size()) - 1);
    return pieces[std::size_t(i)].at(s - i);
}

double Path::nearest(QPointF p) const {
    double best = 0, bestDist = INFINITY;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Piece& q = pieces[i];
        // On a straight piece the fraction of p itself is its projection, so no nearest point is
        // needed first.
        const QPointF on = q.straight() ? p : NearestOnArc(q.arc(), p);
        const double t = std::clamp(q.fraction(on), 0.0, 1.0);
        const double d = QLineF(p, q.at(t)).length();
        // The strict comparison keeps the earlier piece on a tie, and an empty path yields 0.
        if (d < bestDist) bestDist = d, best = double(i) + t;
    }
    return best;
}

std::vector<double> Path::crossings(const Path& other) const {
    std::vector<double> out;
    for (std::size_t i = 0; i < pieces.size(); ++i)
        for (const Piece& q : other.pieces)
            for (const QPointF& x : Meet(pieces[i], q)) {
                const double t = pieces[i].fraction(x);
                // The point must lie on both pieces, not just on their lines or circles.
                if (Within(t) && Within(q.fraction(x)))
                    out.push_back(double(i) + std::clamp(t, 0.0, 1.0));
            }
    std::sort(out.begin(), out.end());
    // A crossing at a shared vertex is found as i + 1 from one piece and (i + 1) + 0 from the
    // next; this merges the two.
    out.erase(std::unique(out.begin(), out.end(),
                          [](double u, double v) { return std::fabs(u - v) < kEps; }),
              out.end());
    return out;
}

Path Path::part(double from, double to) const {
    Path out;
    const int n = int(pieces.size());
    // Example with n=4, from 3.5, to 0.5: to becomes 4.5, so k=3 gives the second half of piece 3
    // and k=4 the first half of piece 0. Equal positions on a closed path give the whole loop
    // starting there.
    if (closed && from >= to) to += n;
    for (int k = std::max(int(std::floor(from)), 0); k < to && k < 2 * n; ++k) {
        const double t0 = std::max(from - k, 0.0), t1 = std::min(to - k, 1.0);
        // Slivers shorter than kEps are dropped; the result is always marked open.
        if (t1 - t0 > kEps) out.pieces.push_back(pieces[std::size_t(k % n)].sub(t0, t1));
    }
    return out;
}

std::vector<Path> Path::without(double from, double to) const {
    if (closed) {
        // The kept part runs from to round to from, so the argument order picks which side
        // survives.
        Path rest = part(to, from);
        return rest.empty() ? std::vector<Path>{} : std::vector<Path>{rest};
    }
    if (from > to) std::swap(from, to);
    std::vector<Path> out;
    // Example on three pieces, without(0.5, 2): parts 0..0.5 and 2..3; a cut touching an end
    // leaves no part on that side.
    if (from > kEps) out.push_back(part(0, from));
    if (to < end() - kEps) out.push_back(part(to, end()));
    return out;
}

// Pieces are moved one at a time and then linked. Example: (0,0)-(2,0) then (2,0)-(2,2), d=1:
// moved to (0,1)-(2,1) and (1,0)-(1,2), whose lines meet at (1,1), so both are cut there.
Path Path::offset(double d) const {
    Path out{{}, closed};
    for (const Piece& p : pieces) {
        Piece m = Moved(p, d);
        if (m.a == m.b) return {};
        if (!out.empty())
            if (const auto link = Join(out.pieces.back(), m)) out.pieces.push_back(*link);
        out.pieces.push_back(m);
    }
    if (closed && !out.empty())
        if (const auto link = Join(out.pieces.back(), out.pieces.front()))
            out.pieces.push_back(*link);
    return out;
}

std::optional<Path> Path::extended(bool atEnd, const std::vector<Path>& boundaries) const {
    if (closed || empty()) return std::nullopt;
    const Piece& p = atEnd ? pieces.back() : pieces.front();
    // On a circle a position behind the start is reached going the other way round.
    const double turn = p.straight() ? 0 : kTwoPi / std::fabs(p.arc().sweep);
    std::optional<double> best;
    for (const Path& b : boundaries)
        for (const Piece& q : b.pieces)
            for (const QPointF& x : Meet(p, q)) {
                // Only the boundary piece itself must be hit; the end piece's whole line or circle
                // may be used.
                if (!Within(q.fraction(x))) continue;
                double t = p.fraction(x);
                if (!atEnd && t > kEps) t -= turn;
                const bool beyond = atEnd ? t > 1 + kEps : t < -kEps;
                // The nearest beyond wins: the smallest t past 1 at the end, the largest t below 0
                // at the start.
                if (beyond && (!best || (atEnd ? t < *best : t > *best))) best = t;
            }
    if (!best) return std::nullopt;
    Path out = *this;
    if (atEnd)
        out.pieces.back() = p.sub(0, *best);
    else
        out.pieces.front() = p.sub(*best, 1);
    return out;
}

double Path::length() const {
    double sum = 0;
    for (const Piece& p : pieces)
        sum += p.straight() ? QLineF(p.a, p.b).length() : p.arc().radius * std::fabs(p.arc().sweep);
    return sum;
}

double Path::area() const {
    double sum = 0;
    for (const Piece& p : pieces) {
        sum += (p.a.x() * p.b.y() - p.b.x() * p.a.y()) / 2;
        if (p.straight()) continue;
        const ShapeArc a = p.arc();
        // Each arc adds its circular segment, r²/2·(sweep − sin sweep), signed with the sweep. A
        // unit CirclePath's chords cancel and each half adds pi/2, giving pi.
        sum += a.radius * a.radius / 2 * (a.sweep - std::sin(a.sweep));
    }
    return std::fabs(sum);
}

Path PathOf(lcHandle e) {
    switch (lcPropGetInt(e, LC_PROP_ENT_TYPE)) {
        case LC_ENT_LINE: {
            const QPointF a = At(e, LC_PROP_LINE_X0, LC_PROP_LINE_Y0),
                          b = At(e, LC_PROP_LINE_X1, LC_PROP_LINE_Y1);
            return a == b ? Path{} : Path{{{a, b, 0}}, false};
        }
        case LC_ENT_CIRCLE:
            return CirclePath(At(e, LC_PROP_CIRCLE_X, LC_PROP_CIRCLE_Y),
                              lcPropGetFloat(e, LC_PROP_CIRCLE_R));
        case LC_ENT_ARC: {
            const double sweep = lcPropGetFloat(e, LC_PROP_ARC_ANGARC);
            const QPointF c = At(e, LC_PROP_ARC_X, LC_PROP_ARC_Y);
            // A sweep of a full turn or more is read as the whole circle.
            if (std::fabs(sweep) >= kTwoPi) return CirclePath(c, lcPropGetFloat(e, LC_PROP_ARC_R));
            return {{{At(e, LC_PROP_ARC_XSTART, LC_PROP_ARC_YSTART),
                      At(e, LC_PROP_ARC_XEND, LC_PROP_ARC_YEND), std::tan(sweep / 4)}},
                    false};
        }
        case LC_ENT_POLYLINE:
            return PolylinePath(e);
        case LC_ENT_RECT: {
            const QPolygonF outline = render::RectOutline(e);
            Path p{{}, true};
            // Each pair of consecutive outline points becomes one straight piece of a closed path.
            for (int i = 0; i + 1 < outline.size(); ++i)
                p.pieces.push_back({outline[i], outline[i + 1], 0});
            return p;
        }
        default:
            return {};
    }
}

namespace {

/// Adds a path to either end of the chain when they meet; false when they do not.
bool Attach(Path& chain, const Path& p) {
    // ahead is p turned so its start can follow the chain's end, behind is p turned so its end can
    // precede the chain's start; the end is tried first. Example: chain (0,0)-(1,0) and p
    // (2,0)-(1,0) append (1,0)-(2,0).
    if (p.closed || p.empty()) return false;
    const Path ahead = Same(chain.pieces.back().b, p.pieces.back().b) ? Reversed(p) : p;
    const Path behind = Same(chain.pieces.front().a, p.pieces.front().a) ? Reversed(p) : p;
    if (Same(chain.pieces.back().b, ahead.pieces.front().a))
        chain.pieces.insert(chain.pieces.end(), ahead.pieces.begin(), ahead.pieces.end());
    else if (Same(chain.pieces.front().a, behind.pieces.back().b))
        chain.pieces.insert(chain.pieces.begin(), behind.pieces.begin(), behind.pieces.end());
    else
        return false;
    return true;
}

}  // namespace

std::vector<Chain> Chains(const std::vector<Path>& paths) {
    std::vector<Chain> out;
    std::vector<std::size_t> left;
    for (std::size_t i = 0; i < paths.size(); ++i)
        if (!paths[i].empty()) left.push_back(i);
    while (!left.empty()) {
        Chain chain{paths[left.front()], {left.front()}};
        left.erase(left.begin());
        for (std::size_t i = 0; !chain.path.closed && i < left.size();) {
            if (!Attach(chain.path, paths[left[i]])) {
                ++i;
                continue;
            }
            chain.members.push_back(left[i]);
            left.erase(left.begin() + std::ptrdiff_t(i));
            // The scan restarts because the chain's new end may now meet a path passed over
            // earlier; it stops once the ends meet.
            i = 0;
            chain.path.closed = Same(chain.path.pieces.front().a, chain.path.pieces.back().b);
        }
        out.push_back(chain);
    }
    return out;
}

lcHandle AddPath(lcHandle block, lcHandle like, const Path& path) {
    // An empty path makes no entity and returns null, as does a failed creation, which then gets
    // no base properties.
    if (path.empty()) return nullptr;
    const int kind = KindFor(lcPropGetInt(like, LC_PROP_ENT_TYPE), path);
    const Piece& first = path.pieces.front();
    lcHandle e = nullptr;
    switch (kind) {
        case LC_ENT_LINE:
            e = lcBlockAddLine(block, first.a.x(), first.a.y(), first.b.x(), first.b.y());
            break;
        case LC_ENT_CIRCLE:
        case LC_ENT_ARC: {
            const ShapeArc a = *OneCircle(path);
            e = kind == LC_ENT_CIRCLE
                    ? lcBlockAddCircle(block, a.centre.x(), a.centre.y(), a.radius)
                    : lcBlockAddArc(block, a.centre.x(), a.centre.y(), a.radius, a.start, a.sweep);
            break;
        }
        default:
            e = lcBlockAddPolyline(block, 0, path.closed, 0);
            AddVertices(e, path);
            lcEntUpdate(e);
            break;
    }
    if (e) lcEntCopyBase(e, like);
    return e;
}

void ReplacePath(lcHandle block, lcHandle entity, const std::vector<Path>& parts) {
    const int type = lcPropGetInt(entity, LC_PROP_ENT_TYPE);
    bool inPlace = false, placed = false;
    for (const Path& p : parts) {
        if (p.empty()) continue;
        // Only the first non-empty part may go into the entity; later parts always become new
        // entities.
        if (!placed && KindFor(type, p) == type) {
            Write(entity, type, p);
            inPlace = true;
        } else if (const lcHandle e = AddPath(block, entity, p); e && !placed) {
            // The entity of another type that takes the place of the first part keeps what
            // the system attached to the entity.
            lcPropPutInt(e, LC_PROP_ENT_KEY, lcPropGetInt(entity, LC_PROP_ENT_KEY));
            lcPropPutStr(e, LC_PROP_ENT_XDATA, lcPropGetStr(entity, LC_PROP_ENT_XDATA));
        }
        placed = true;
    }
    // Example: trimming a circle leaves one open arc, which does not fit a circle, so a new arc
    // takes the key and the circle is erased; trimming the middle of a line writes the first part
    // into it and adds the second.
    if (!inPlace) lcEntErase(entity, true);
}

}  // namespace lcw
