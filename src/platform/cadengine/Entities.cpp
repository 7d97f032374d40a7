// Geometry of the entity types: extents, distance to a point, transforms and measures.
#include "platform/cadengine/Entities.h"

#include <cmath>

namespace lc {
namespace {

// Used for construction lines, which have no finite extents.
Box Unbounded() {
    const double inf = std::numeric_limits<double>::infinity();
    return Box{-inf, -inf, inf, inf};
}

// A missing style falls back to Arial.
QString FontOf(const DrawingObject* style) {
    return style ? static_cast<const TextStyle*>(style)->font : QStringLiteral("Arial");
}

/// The four corners of a text box: width w, height h, anchored at (x, y) by the alignment,
/// turned by angle; lower left first, counter-clockwise.
std::array<QPointF, 4> TextCorners(double x, double y, double w, double h, int align,
                                   double angle) {
    // at.fx and at.fy are the fractions of the width and height that lie left of and below the
    // anchor; with fx 0.5 and w 10, the box starts 5 left of (x, y). The box is built at the
    // origin, rotated, then moved.
    const lcTextAnchor at = lcTextAnchorOf(align);
    const double lx = -at.fx * w, ly = -at.fy * h;
    const Affine t = Affine::rotate(0, 0, angle).then(Affine::move(x, y));
    return {t.map({lx, ly}), t.map({lx + w, ly}), t.map({lx + w, ly + h}), t.map({lx, ly + h})};
}

Box BoxOf(const std::array<QPointF, 4>& c) {
    Box b;
    for (const QPointF& p : c) b.add(p.x(), p.y());
    return b;
}

// The arc fields are meaningful only when arc is true; p0 and p1 always hold the end points.
struct Seg {
    bool arc;
    double cx, cy, r, start, sweep;  // arc
    QPointF p0, p1;
};

/// The segment from p0 to p1 with that bulge.
Seg SegmentOf(QPointF p0, QPointF p1, double bulge) {
    CircularArc a;
    // When BulgeArc finds no arc, the segment is straight.
    if (!BulgeArc(p0.x(), p0.y(), p1.x(), p1.y(), bulge, a))
        return Seg{false, 0, 0, 0, 0, 0, p0, p1};
    return Seg{true, a.cx, a.cy, a.r, a.start, a.sweep, p0, p1};
}

// Calls f once per segment: n - 1 times for an open list and n times for a closed one, where the
// modulo joins the last vertex back to the first. Fewer than two vertices give no segments. Each
// segment takes the bulge of its first vertex.
template <class F>
void ForSegments(const OwnedList<Vertex>& v, bool closed, F f) {
    const std::size_t n = v.items.size();
    const std::size_t segs = closed ? n : (n > 0 ? n - 1 : 0);
    for (std::size_t i = 0; i < segs && n > 1; ++i) {
        const Vertex& a = *v.items[i];
        const Vertex& b = *v.items[(i + 1) % n];
        f(SegmentOf({a.x, a.y}, {b.x, b.y}, a.bulge));
    }
}

// Arc boxes are added because an arc can bulge beyond its two end points.
Box VertexBox(const OwnedList<Vertex>& v, bool closed) {
    Box b;
    for (const auto& p : v.items) b.add(p->x, p->y);
    ForSegments(v, closed, [&](const Seg& s) {
        if (s.arc) b.add(ArcBox(s.cx, s.cy, s.r, s.start, s.sweep));
    });
    return b;
}

double VertexDistance(const OwnedList<Vertex>& v, bool closed, double x, double y) {
    double best = std::numeric_limits<double>::infinity();
    // A single vertex is measured as a point; an empty list answers infinity.
    if (v.items.size() == 1) return std::hypot(x - v.items[0]->x, y - v.items[0]->y);
    ForSegments(v, closed, [&](const Seg& s) {
        const double d = s.arc ? ArcDistance(x, y, s.cx, s.cy, s.r, s.start, s.sweep)
                               : SegmentDistance(x, y, s.p0.x(), s.p0.y(), s.p1.x(), s.p1.y());
        best = std::min(best, d);
    });
    return best;
}

void TransformVertices(OwnedList<Vertex>& v, const Affine& t) {
    for (auto& p : v.items) {
        t.apply(p->x, p->y);
        // A mirror reverses the turning direction of every arc, so each bulge changes sign.
        if (t.mirrored()) p->bulge = -p->bulge;
    }
}

// An empty list answers infinity: n - 1 wraps for zero points, but the n > 1 test keeps the loop
// from running.
double PolygonDistance(const std::vector<QPointF>& pts, bool closed, double x, double y) {
    double best = std::numeric_limits<double>::infinity();
    const std::size_t n = pts.size();
    if (n == 1) return std::hypot(x - pts[0].x(), y - pts[0].y());
    const std::size_t segs = closed ? n : n - 1;
    for (std::size_t i = 0; i < segs && n > 1; ++i) {
        const QPointF a = pts[i], b = pts[(i + 1) % n];
        best = std::min(best, SegmentDistance(x, y, a.x(), a.y(), b.x(), b.y()));
    }
    return best;
}

// Even-odd ray test: each edge that crosses the horizontal through y to the right of x flips the
// answer. The straddle test also ensures a.y != b.y before the division.
bool Inside(const std::vector<QPointF>& poly, double x, double y) {
    bool in = false;
    // For an empty polygon j wraps, but the loop does not run, so the answer is false.
    for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const QPointF a = poly[i], b = poly[j];
        if ((a.y() > y) != (b.y() > y) &&
            x < (b.x() - a.x()) * (y - a.y()) / (b.y() - a.y()) + a.x())
            in = !in;
    }
    return in;
}

Box Around(std::initializer_list<QPointF> pts) {
    Box b;
    for (const QPointF& p : pts) b.add(p.x(), p.y());
    return b;
}

Box PointsBox(const std::vector<QPointF>& pts) {
    Box b;
    for (const QPointF& p : pts) b.add(p.x(), p.y());
    return b;
}

void TransformPoints(std::vector<QPointF>& pts, const Affine& t) {
    for (QPointF& p : pts) p = t.map(p);
}

}  // namespace

// ---- Line ----
Box Line::extents() const {
    return Around({{g.x0, g.y0}, {g.x1, g.y1}});
}
double Line::distance(double x, double y) const {
    return SegmentDistance(x, y, g.x0, g.y0, g.x1, g.y1);
}
void Line::transform(const Affine& t) {
    t.apply(g.x0, g.y0);
    t.apply(g.x1, g.y1);
}
Value Line::derived(int prop) const {
    if (prop == LC_PROP_LINE_LEN) return std::hypot(g.x1 - g.x0, g.y1 - g.y0);
    if (prop == LC_PROP_LINE_ANGLE) return NormAngle(std::atan2(g.y1 - g.y0, g.x1 - g.x0));
    return {};
}

// ---- Point ----
Box Point::extents() const {
    return Around({{g.x, g.y}});
}
void Point::transform(const Affine& t) {
    t.apply(g.x, g.y);
}

// ---- Construction line ----
Box Xline::extents() const {
    return Unbounded();
}
// Distance from the infinite line, or from the ray starting at (g.x, g.y). For base (0, 0),
// direction (1, 0) and point (3, 4), along is 3 and the cross product gives 4.
double Xline::distance(double x, double y) const {
    const double len = std::hypot(g.dx, g.dy);
    // A zero direction leaves only the base point to measure to.
    if (len == 0) return std::hypot(x - g.x, y - g.y);
    const double ux = g.dx / len, uy = g.dy / len;
    const double along = (x - g.x) * ux + (y - g.y) * uy;
    // A point behind the start of a ray is measured to the start.
    if (g.ray && along < 0) return std::hypot(x - g.x, y - g.y);
    return std::fabs((x - g.x) * uy - (y - g.y) * ux);
}
// Liang-Barsky clipping of the parametric line against the four box edges. The line crosses the
// box when the allowed range of t stays non-empty.
bool Xline::crosses(const Box& b) const {
    // Clips the line (or ray) x + t d against the box, t in [t0, t1].
    double t0 = g.ray ? 0 : -std::numeric_limits<double>::infinity();
    double t1 = std::numeric_limits<double>::infinity();
    auto clip = [&](double p, double q) {
        // The line is parallel to this edge, so it passes only if it lies on the inner side.
        if (p == 0) return q >= 0;
        const double r = q / p;
        if (p < 0)
            t0 = std::max(t0, r);
        else
            t1 = std::min(t1, r);
        return t0 <= t1;
    };
    // For a ray from (0, 0) along (1, 0) and a box with x 5..10 and y -1..1, the left edge raises
    // t0 to 5 and the right edge lowers t1 to 10. Both y edges pass as parallel with the line
    // inside, so the answer is true.
    return clip(-g.dx, g.x - b.x0) && clip(g.dx, b.x1 - g.x) && clip(-g.dy, g.y - b.y0) &&
           clip(g.dy, b.y1 - g.y);
}

void Xline::transform(const Affine& t) {
    t.apply(g.x, g.y);
    // Only the linear part acts on the direction. The result is normalised again, and a zero
    // result keeps the old direction.
    const double dx = t.a * g.dx + t.b * g.dy, dy = t.c * g.dx + t.d * g.dy;
    const double len = std::hypot(dx, dy);
    if (len > 0) {
        g.dx = dx / len;
        g.dy = dy / len;
    }
}

// ---- Circle ----
Box Circle::extents() const {
    return Box{g.x - g.r, g.y - g.r, g.x + g.r, g.y + g.r};
}
double Circle::distance(double x, double y) const {
    return std::fabs(std::hypot(x - g.x, y - g.y) - g.r);
}
void Circle::transform(const Affine& t) {
    t.apply(g.x, g.y);
    // The radius is scaled by t.factor() alone, so a circle stays a circle.
    g.r *= t.factor();
}
Value Circle::derived(int prop) const {
    if (prop == LC_PROP_CIRCLE_LEN) return 2 * kPi * g.r;
    if (prop == LC_PROP_CIRCLE_AREA) return kPi * g.r * g.r;
    return {};
}

// ---- Arc ----
Box Arc::extents() const {
    return ArcBox(g.x, g.y, g.r, g.start, g.sweep);
}
double Arc::distance(double x, double y) const {
    return ArcDistance(x, y, g.x, g.y, g.r, g.start, g.sweep);
}
void Arc::transform(const Affine& t) {
    t.apply(g.x, g.y);
    g.r *= t.factor();
    g.start = t.angle(g.start);
    // A mirror reverses the arc's direction.
    if (t.mirrored()) g.sweep = -g.sweep;
}
Value Arc::derived(int prop) const {
    const double end = g.start + g.sweep, sw = std::fabs(g.sweep);
    switch (prop) {
        case LC_PROP_ARC_XSTART:
            return g.x + g.r * std::cos(g.start);
        case LC_PROP_ARC_YSTART:
            return g.y + g.r * std::sin(g.start);
        case LC_PROP_ARC_XEND:
            return g.x + g.r * std::cos(end);
        case LC_PROP_ARC_YEND:
            return g.y + g.r * std::sin(end);
        case LC_PROP_ARC_LEN:
            return sw * g.r;
        case LC_PROP_ARC_CHORD:
            // The chord comes from the absolute sweep, capped at a full turn, whose chord is 0.
            return 2 * g.r * std::sin(std::min(sw, 2 * kPi) / 2);
        case LC_PROP_ARC_AREA:
            // Area of the circular segment between arc and chord; r 1 and sweep pi give pi / 2, a
            // half disc.
            return 0.5 * g.r * g.r * (sw - std::sin(sw));
        default:
            return {};
    }
}

// Rebuilds both end points, replaces one coordinate, then derives the arc again around the
// unchanged centre. Moving a start coordinate changes the radius and the start angle. Moving an
// end coordinate changes only the sweep, with the end point projected onto the circle by its
// angle.
bool Arc::putSpecial(int prop, const Value& v) {
    double d = 0;
    // Non-numeric values and magnitudes beyond kMaxCoord are refused.
    if (!ToDouble(v, d) || std::fabs(d) > kMaxCoord) return false;
    const double end = g.start + g.sweep;
    double sx = g.x + g.r * std::cos(g.start), sy = g.y + g.r * std::sin(g.start);
    double ex = g.x + g.r * std::cos(end), ey = g.y + g.r * std::sin(end);
    switch (prop) {
        case LC_PROP_ARC_XSTART:
            sx = d;
            break;
        case LC_PROP_ARC_YSTART:
            sy = d;
            break;
        case LC_PROP_ARC_XEND:
            ex = d;
            break;
        case LC_PROP_ARC_YEND:
            ey = d;
            break;
        default:
            return false;
    }
    const double start = std::atan2(sy - g.y, sx - g.x);
    const double turn = NormAngle(std::atan2(ey - g.y, ex - g.x) - start);
    if (prop == LC_PROP_ARC_XSTART || prop == LC_PROP_ARC_YSTART)
        g.r = std::hypot(sx - g.x, sy - g.y);
    // The sweep keeps its sign: a clockwise arc takes the turn minus a full circle.
    g.sweep = g.sweep >= 0 ? turn : turn - 2 * kPi;
    g.start = start;
    return true;
}

// ---- Ellipse ----
std::vector<QPointF> Ellipse::outline(int n) const {
    // Gives n + 1 points from start to start + sweep, each local point on axes r1 and r2 rotated
    // by angle and moved to the centre. A full ellipse repeats its first point at the end.
    std::vector<QPointF> pts;
    const double co = std::cos(g.angle), si = std::sin(g.angle);
    for (int i = 0; i <= n; ++i) {
        const double p = g.start + g.sweep * i / n;
        const double lx = g.r1 * std::cos(p), ly = g.r2 * std::sin(p);
        pts.emplace_back(g.x + lx * co - ly * si, g.y + lx * si + ly * co);
    }
    return pts;
}
Box Ellipse::extents() const {
    // A full ellipse gets exact half sizes; with angle 0, hw is r1 and hh is r2. A partial ellipse
    // is bounded by a 64-segment sample.
    if (std::fabs(g.sweep) >= 2 * kPi) {
        const double co = std::cos(g.angle), si = std::sin(g.angle);
        const double hw = std::hypot(g.r1 * co, g.r2 * si), hh = std::hypot(g.r1 * si, g.r2 * co);
        return Box{g.x - hw, g.y - hh, g.x + hw, g.y + hh};
    }
    return PointsBox(outline(64));
}
double Ellipse::distance(double x, double y) const {
    // Measured on a 128-segment open outline, so the answer is approximate.
    return PolygonDistance(outline(128), false, x, y);
}
void Ellipse::transform(const Affine& t) {
    t.apply(g.x, g.y);
    g.r1 *= t.factor();
    g.r2 *= t.factor();
    g.angle = t.angle(g.angle);
    // A mirror reverses the parameter direction, so start and sweep change sign.
    if (t.mirrored()) {
        g.start = -g.start;
        g.sweep = -g.sweep;
    }
}
bool Ellipse::putSpecial(int prop, const Value& v) {
    double d = 0;
    if (!ToDouble(v, d) || std::fabs(d) > kMaxCoord) return false;
    const double co = std::cos(g.angle), si = std::sin(g.angle);
    // (x1, y1) is the end of the first axis, and (x2, y2) is the end of the second axis, at a
    // right angle to the first.
    double x1 = g.x + g.r1 * co, y1 = g.y + g.r1 * si, x2 = g.x - g.r2 * si, y2 = g.y + g.r2 * co;
    switch (prop) {
        case LC_PROP_ELLIPSE_XR1:
            x1 = d;
            break;
        case LC_PROP_ELLIPSE_YR1:
            y1 = d;
            break;
        case LC_PROP_ELLIPSE_XR2:
            x2 = d;
            break;
        case LC_PROP_ELLIPSE_YR2:
            y2 = d;
            break;
        default:
            return false;
    }
    // Moving the end of the first axis turns the ellipse and sets r1. Moving the end of the second
    // axis sets only r2, from its distance to the centre, leaving the angle, and so the right
    // angle between the axes, unchanged.
    if (prop == LC_PROP_ELLIPSE_XR1 || prop == LC_PROP_ELLIPSE_YR1) {
        g.angle = std::atan2(y1 - g.y, x1 - g.x);
        g.r1 = std::hypot(x1 - g.x, y1 - g.y);
    } else {
        g.r2 = std::hypot(x2 - g.x, y2 - g.y);
    }
    return true;
}

Value Ellipse::derived(int prop) const {
    const double co = std::cos(g.angle), si = std::sin(g.angle);
    switch (prop) {
        case LC_PROP_ELLIPSE_XR1:
            return g.x + g.r1 * co;
        case LC_PROP_ELLIPSE_YR1:
            return g.y + g.r1 * si;
        case LC_PROP_ELLIPSE_XR2:
            return g.x - g.r2 * si;
        case LC_PROP_ELLIPSE_YR2:
            return g.y + g.r2 * co;
        case LC_PROP_ELLIPSE_LEN: {
            // Ramanujan's second approximation of the perimeter; a circle of radius 1 has h = 0
            // and gives 2 pi.
            const double a = g.r1, b = g.r2,
                         h = (a + b) > 0 ? std::pow(a - b, 2) / std::pow(a + b, 2) : 0;
            return kPi * (a + b) * (1 + 3 * h / (10 + std::sqrt(4 - 3 * h)));
        }
        case LC_PROP_ELLIPSE_AREA:
            return kPi * g.r1 * g.r2;
        default:
            return {};
    }
}

// ---- Rectangle ----
std::vector<QPointF> Rect::corners() const {
    // Corners of a w by h box centred on (x, y) and turned by angle, counter-clockwise from the
    // lower left.
    const Affine t = Affine::rotate(0, 0, g.angle).then(Affine::move(g.x, g.y));
    const double w = g.w / 2, h = g.h / 2;
    return {t.map({-w, -h}), t.map({w, -h}), t.map({w, h}), t.map({-w, h})};
}
Box Rect::extents() const {
    return PointsBox(corners());
}
double Rect::distance(double x, double y) const {
    const auto c = corners();
    // A filled rectangle answers 0 for any point inside it; an outline rectangle is measured to
    // its edges.
    if (g.filled && Inside(c, x, y)) return 0;
    return PolygonDistance(c, true, x, y);
}
void Rect::transform(const Affine& t) {
    t.apply(g.x, g.y);
    g.w *= t.factor();
    g.h *= t.factor();
    g.angle = t.angle(g.angle);
}
Value Rect::derived(int prop) const {
    if (prop == LC_PROP_RECT_LEN) return 2 * (g.w + g.h);
    if (prop == LC_PROP_RECT_AREA) return g.w * g.h;
    return {};
}

// ---- Texts ----
namespace {

/// Width of a one-line text whose geometry has str, style, h and wscale.
template <class G>
double LineWidth(const G& g) {
    // TextAdvance is taken per unit of height, then scaled by the height and the width factor.
    return TextAdvance(g.str, FontOf(g.style)) * g.h * g.wscale;
}

template <class G>
void TransformAnchored(G& g, const Affine& t) {
    // Position, height and angle follow the transform; the width factor is left unchanged.
    t.apply(g.x, g.y);
    g.h *= t.factor();
    g.angle = t.angle(g.angle);
}

}  // namespace

Box Text::extents() const {
    return BoxOf(TextCorners(g.x, g.y, LineWidth(g), g.h, g.align, g.angle));
}
void Text::transform(const Affine& t) {
    TransformAnchored(g, t);
}
Value Text::derived(int prop) const {
    const double w = LineWidth(g);
    const auto c = TextCorners(g.x, g.y, w, g.h, g.align, g.angle);
    switch (prop) {
        case LC_PROP_TEXT_WIDTH:
            return w;
        // c[0] and c[2] are the lower-left and upper-right corners in the text's own direction;
        // for turned text they are not the smallest and largest coordinates.
        case LC_PROP_TEXT_XMIN:
            return c[0].x();
        case LC_PROP_TEXT_YMIN:
            return c[0].y();
        case LC_PROP_TEXT_XMAX:
            return c[2].x();
        case LC_PROP_TEXT_YMAX:
            return c[2].y();
        default:
            return {};
    }
}

Box TextWin::extents() const {
    return BoxOf(TextCorners(g.x, g.y, LineWidth(g), g.h, g.align, g.angle));
}
void TextWin::transform(const Affine& t) {
    TransformAnchored(g, t);
}
Value TextWin::derived(int prop) const {
    if (prop == LC_PROP_TEXTW_WIDTH) return LineWidth(g);
    return {};
}

Box MText::extents() const {
    const QStringList lines = g.str.split(u'\n');
    // The block is at least boxw wide and widens to fit the longest line.
    double w = g.boxw;
    for (const QString& l : lines)
        w = std::max(w, TextAdvance(l, FontOf(g.style)) * g.h * g.wscale);
    // Lines are 1.5 heights apart, so three lines give h * (4.5 - 0.5) = 4 h.
    const double h = g.h * (1.5 * double(lines.size()) - 0.5);
    // The block from the first line's cap line to the last line's base line.
    return BoxOf(TextCorners(g.x, g.y, w, h, std::clamp(g.align, 0, 8), g.angle));
}
void MText::transform(const Affine& t) {
    TransformAnchored(g, t);
    // boxw scales by the same factor as the height.
    g.boxw *= t.factor();
}

Box AttDef::extents() const {
    // The tag is measured with an empty font name and no width factor.
    const double w = TextAdvance(g.tag, {}) * g.h;
    return BoxOf(TextCorners(g.x, g.y, w, g.h, g.align, g.angle));
}
void AttDef::transform(const Affine& t) {
    TransformAnchored(g, t);
}

// ---- Block reference ----
Affine BlockRef::placement() const {
    // Moves the block's base point to the origin, scales by sx and sy, turns by angle, then moves
    // to the insertion point. Without a block, the base point is (0, 0).
    const auto* b = static_cast<const Block*>(g.block);
    const double bx = b ? b->bx : 0, by = b ? b->by : 0;
    return Affine::move(-bx, -by)
        .then(Affine{g.sx, 0, 0, g.sy, 0, 0})
        .then(Affine::rotate(0, 0, g.angle))
        .then(Affine::move(g.x, g.y));
}
QPointF BlockRef::arrayOffset(int col, int row) const {
    // Offset of one array copy: the column and row steps turned by the reference's angle.
    return Affine::rotate(0, 0, g.angle).map(QPointF(col * g.colStep, row * g.rowStep));
}
Box BlockRef::extents() const {
    const auto* b = static_cast<const Block*>(g.block);
    Box inner = b ? b->extents() : Box{};
    // A block with no bounded content is taken as its base point, so the reference still gets
    // extents.
    if (!inner.bounded()) inner.add(b ? b->bx : 0, b ? b->by : 0);
    const Affine t = placement();
    Box out;
    const QPointF corners[4] = {
        {inner.x0, inner.y0}, {inner.x1, inner.y0}, {inner.x1, inner.y1}, {inner.x0, inner.y1}};
    // The copies at the array's corners bound the others.
    for (const QPointF& shift : {arrayOffset(0, 0), arrayOffset(g.cols - 1, 0),
                                 arrayOffset(0, g.rows - 1), arrayOffset(g.cols - 1, g.rows - 1)})
        for (const QPointF& c : corners) {
            // Offsets grow linearly with column and row, so the copies at the four corners bound
            // the whole array. With one column or one row, cols - 1 or rows - 1 is 0 and the
            // corner copies coincide.
            const QPointF m = t.map(c) + shift;
            out.add(m.x(), m.y());
        }
    return out;
}
void BlockRef::transform(const Affine& t) {
    t.apply(g.x, g.y);
    g.angle = t.angle(g.angle);
    g.sx *= t.factor();
    // A mirror is folded into the sign of sy and of rowStep.
    g.sy *= t.mirrored() ? -t.factor() : t.factor();
    g.colStep *= t.factor();
    g.rowStep *= t.mirrored() ? -t.factor() : t.factor();
}
Value BlockRef::derived(int prop) const {
    if (prop == LC_PROP_BLKREF_NATT) return int(g.atts.items.size());
    return {};
}

// ---- Image reference ----
Box ImageRef::extents() const {
    return Around({{g.x0, g.y0}, {g.x1, g.y1}});
}
void ImageRef::transform(const Affine& t) {
    t.apply(g.x0, g.y0);
    t.apply(g.x1, g.y1);
    // After the transform, the corners are put back in order so that x0 <= x1 and y0 <= y1.
    if (g.x0 > g.x1) std::swap(g.x0, g.x1);
    if (g.y0 > g.y1) std::swap(g.y0, g.y1);
}

// ---- Hatch ----
Box Hatch::extents() const {
    Box b;
    for (const auto& loop : g.loops) b.add(PointsBox(loop));
    return b;
}
double Hatch::distance(double x, double y) const {
    // Even-odd over the loops: a point inside an odd number of loops answers 0, while a point
    // inside two loops, as in a hole, is measured to the nearest edge. Loops of fewer than three
    // points are not tested for inside but are still measured.
    int inside = 0;
    double best = std::numeric_limits<double>::infinity();
    for (const auto& loop : g.loops) {
        if (loop.size() > 2 && Inside(loop, x, y)) ++inside;
        best = std::min(best, PolygonDistance(loop, true, x, y));
    }
    return inside % 2 == 1 ? 0 : best;
}
void Hatch::transform(const Affine& t) {
    for (auto& loop : g.loops) TransformPoints(loop, t);
    g.scale *= t.factor();
    g.angle = t.angle(g.angle);
}
Value Hatch::derived(int prop) const {
    if (prop == LC_PROP_HATCH_NLOOPS) return int(g.loops.size());
    return {};
}

// ---- Angular dimension ----
Box DimAng::extents() const {
    Box b;
    // With lines set, the dimension is given by two lines through four points; otherwise it is
    // given by a centre and two points. When there is an arc, its whole circle, with the radius
    // from the centre to (xa, ya), is added as a bound.
    if (g.lines) {
        b.add(g.x1, g.y1);
        b.add(g.x2, g.y2);
        b.add(g.x3, g.y3);
        b.add(g.x4, g.y4);
    } else {
        b.add(g.xc, g.yc);
        b.add(g.x1, g.y1);
        b.add(g.x2, g.y2);
    }
    if (g.hasArc) {
        const double r = std::hypot(g.xa - g.xc, g.ya - g.yc);
        b.add(Box{g.xc - r, g.yc - r, g.xc + r, g.yc + r});
    }
    return b;
}
void DimAng::transform(const Affine& t) {
    t.apply(g.xc, g.yc);
    t.apply(g.x1, g.y1);
    t.apply(g.x2, g.y2);
    t.apply(g.x3, g.y3);
    t.apply(g.x4, g.y4);
    t.apply(g.xa, g.ya);
}
Value DimAng::derived(int prop) const {
    if (prop != LC_PROP_DIMANG_VALUE) return {};
    double a1, a2;
    if (g.lines) {
        a1 = std::atan2(g.y2 - g.y1, g.x2 - g.x1);
        a2 = std::atan2(g.y4 - g.y3, g.x4 - g.x3);
    } else {
        a1 = std::atan2(g.y1 - g.yc, g.x1 - g.xc);
        a2 = std::atan2(g.y2 - g.yc, g.x2 - g.xc);
    }
    const double d = NormAngle(a2 - a1);
    // The angle between the two directions, folded to at most pi; a difference of 3 pi / 2 gives
    // pi / 2.
    return d > kPi ? 2 * kPi - d : d;
}

// ---- Leader ----
Box Leader::extents() const {
    return PointsBox(g.pts);
}
double Leader::distance(double x, double y) const {
    return PolygonDistance(g.pts, false, x, y);
}
void Leader::transform(const Affine& t) {
    TransformPoints(g.pts, t);
    g.arrow *= t.factor();
}
Value Leader::derived(int prop) const {
    if (prop == LC_PROP_LEADER_NPOINTS) return int(g.pts.size());
    // Properties from LC_PROP_LEADER_X0 on give x and y of the first four points in turn, so k 5
    // is the y of point 2. Points past the fourth, or past the end of the list, have no such
    // property.
    const int k = prop - LC_PROP_LEADER_X0;
    if (k < 0 || k > 7 || std::size_t(k / 2) >= g.pts.size()) return {};
    return k % 2 == 0 ? g.pts[size_t(k / 2)].x() : g.pts[size_t(k / 2)].y();
}
bool Leader::putSpecial(int prop, const Value& v) {
    const int k = prop - LC_PROP_LEADER_X0;
    double d = 0;
    // Uses the same addressing as derived; an index out of range, a non-number or a magnitude
    // beyond kMaxCoord is refused.
    if (k < 0 || k > 7 || std::size_t(k / 2) >= g.pts.size() || !ToDouble(v, d) ||
        std::fabs(d) > kMaxCoord)
        return false;
    QPointF& p = g.pts[size_t(k / 2)];
    if (k % 2 == 0)
        p.setX(d);
    else
        p.setY(d);
    return true;
}

// ---- Face ----
Box Face::extents() const {
    return Around({{g.x0, g.y0}, {g.x1, g.y1}, {g.x2, g.y2}, {g.x3, g.y3}});
}
void Face::transform(const Affine& t) {
    t.apply(g.x0, g.y0);
    t.apply(g.x1, g.y1);
    t.apply(g.x2, g.y2);
    t.apply(g.x3, g.y3);
}

// ---- Polyline ----
Box Polyline::extents() const {
    return VertexBox(g.vers, g.closed);
}
double Polyline::distance(double x, double y) const {
    return VertexDistance(g.vers, g.closed, x, y);
}
void Polyline::transform(const Affine& t) {
    TransformVertices(g.vers, t);
    g.width *= t.factor();
}
double Polyline::length() const {
    double len = 0;
    ForSegments(g.vers, g.closed, [&](const Seg& s) {
        // Arcs count |sweep| times r, and straight segments count their chord.
        len +=
            s.arc ? std::fabs(s.sweep) * s.r : std::hypot(s.p1.x() - s.p0.x(), s.p1.y() - s.p0.y());
    });
    return len;
}
double Polyline::area() const {
    // Open polylines and polylines with fewer than two vertices have no area.
    if (!g.closed || g.vers.items.size() < 2) return 0;
    double a = 0;
    ForSegments(g.vers, true, [&](const Seg& s) {
        // Adds the shoelace term of each chord, plus the circular segment of each arc with its
        // signed sweep, so a bulge adds or removes area according to its side. The absolute value
        // at the end drops the orientation.
        a += s.p0.x() * s.p1.y() - s.p1.x() * s.p0.y();
        if (s.arc) a += s.r * s.r * (s.sweep - std::sin(s.sweep));
    });
    return std::fabs(a / 2);
}
Value Polyline::derived(int prop) const {
    if (prop == LC_PROP_PLINE_NVERS) return int(g.vers.items.size());
    if (prop == LC_PROP_PLINE_LEN) return length();
    if (prop == LC_PROP_PLINE_AREA) return area();
    return {};
}

Box Mline::extents() const {
    Box b = VertexBox(g.vers, g.closed);
    // An empty vertex box is left as it is; otherwise the box is widened by half the width on each
    // side.
    if (b.valid())
        b = Box{b.x0 - g.width / 2, b.y0 - g.width / 2, b.x1 + g.width / 2, b.y1 + g.width / 2};
    return b;
}
double Mline::distance(double x, double y) const {
    // Measured from the centre line less half the width, never below 0.
    return std::max(0.0, VertexDistance(g.vers, g.closed, x, y) - g.width / 2);
}
void Mline::transform(const Affine& t) {
    TransformVertices(g.vers, t);
    g.width *= t.factor();
}
Value Mline::derived(int prop) const {
    if (prop == LC_PROP_MLINE_NVERS) return int(g.vers.items.size());
    return {};
}

// ---- Triangulation ----
Box Tin::extents() const {
    Box b;
    for (const auto& p : g.pts.items) b.add(p->x, p->y);
    return b;
}
void Tin::transform(const Affine& t) {
    for (auto& p : g.pts.items) t.apply(p->x, p->y);
}
Value Tin::derived(int prop) const {
    if (prop == LC_PROP_TIN_NPOINTS) return int(g.pts.items.size());
    return {};
}

// ---- Factory and shared questions ----
std::unique_ptr<Entity> MakeEntity(int type) {
    // Unknown types give null.
    switch (type) {
        case LC_ENT_LINE:
            return std::make_unique<Line>();
        case LC_ENT_POLYLINE:
            return std::make_unique<Polyline>();
        case LC_ENT_CIRCLE:
            return std::make_unique<Circle>();
        case LC_ENT_ARC:
            return std::make_unique<Arc>();
        case LC_ENT_BLOCKREF:
            return std::make_unique<BlockRef>();
        case LC_ENT_POINT:
            return std::make_unique<Point>();
        case LC_ENT_XLINE:
            return std::make_unique<Xline>();
        case LC_ENT_ELLIPSE:
            return std::make_unique<Ellipse>();
        case LC_ENT_TEXT:
            return std::make_unique<Text>();
        case LC_ENT_TEXTWIN:
            return std::make_unique<TextWin>();
        case LC_ENT_IMAGEREF:
            return std::make_unique<ImageRef>();
        case LC_ENT_RECT:
            return std::make_unique<Rect>();
        case LC_ENT_ATTDEF:
            return std::make_unique<AttDef>();
        case LC_ENT_MTEXT:
            return std::make_unique<MText>();
        case LC_ENT_HATCH:
            return std::make_unique<Hatch>();
        case LC_ENT_FACE:
            return std::make_unique<Face>();
        case LC_ENT_MLINE:
            return std::make_unique<Mline>();
        case LC_ENT_DIMANG:
            return std::make_unique<DimAng>();
        case LC_ENT_LEADER:
            return std::make_unique<Leader>();
        case LC_ENT_TIN:
            return std::make_unique<Tin>();
        default:
            return nullptr;
    }
}

OwnedList<Vertex>* VerticesOf(Entity* e) {
    // Only polylines and mlines have a vertex list; other types and null give null.
    if (!e) return nullptr;
    if (e->type() == LC_ENT_POLYLINE) return &static_cast<Polyline*>(e)->g.vers;
    if (e->type() == LC_ENT_MLINE) return &static_cast<Mline*>(e)->g.vers;
    return nullptr;
}

bool IsClosed(const Entity* e) {
    // Other types answer false.
    if (e->type() == LC_ENT_POLYLINE) return static_cast<const Polyline*>(e)->g.closed;
    if (e->type() == LC_ENT_MLINE) return static_cast<const Mline*>(e)->g.closed;
    return false;
}

}  // namespace lc
