// One DXF record's values by group code, and the parsers of the records with a structure.
#include "platform/cadengine/dxf/DxfRecord.h"

#include "platform/cadengine/dxf/DxfWriter.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace dxf {
namespace {

// Degrees to radians; the angles read from groups 50, 51, 52 and 53 are in degrees in the file and
// in radians once parsed.
constexpr double kRad = std::numbers::pi / 180.0;
// Bound used by numbersSane on every real group, not only on coordinates.
constexpr double kMaxCoordinate = 1e12;

/// Reads groups one by one, taking a group only when it has the code asked for.
class Cursor {
public:
    // Starts at 1 to step over group 0, the record's type. Each reader below takes a group only
    // when its code matches the current one, so an absent optional group leaves the position
    // unchanged and the next read tries the same group.
    explicit Cursor(std::span<const Group> g, size_t from = 1) : m_g(g), m_i(from) {}
    bool done() const { return m_i >= m_g.size(); }
    // -9999 matches no code, so past the end every take, real and integer fall back to their
    // defaults.
    int code() const { return done() ? -9999 : m_g[m_i].code; }
    void skip() { ++m_i; }
    bool take(int code, double& out) {
        if (code != this->code()) return false;
        // A group of the right code whose text is not a number is still consumed, giving 0.
        out = ToReal(m_g[m_i++].value).value_or(0);
        return true;
    }
    double real(int code, double def = 0) {
        double v = def;
        take(code, v);
        return v;
    }
    long long integer(int code, long long def = 0) {
        if (code != this->code()) return def;
        // An unparsable value is consumed too and yields def.
        return ToInt(m_g[m_i++].value).value_or(def);
    }
    /// Moves to the next group of that code; false when there is none.
    bool seek(int code) {
        while (!done() && m_g[m_i].code != code) ++m_i;
        return !done();
    }

private:
    std::span<const Group> m_g;
    size_t m_i;
};

/// One edge of a boundary as a vertex chain from its start to its end point (bulges allowed).
using Piece = QList<Vertex>;

/// An arc from a0 to a1 (radians): its bulged start and its end point.
Piece ArcPiece(double cx, double cy, double r, double a0, double a1, bool ccw) {
    // The sweep is brought into (0, 2π], so equal start and end angles make a full turn.
    double sweep = ccw ? a1 - a0 : a0 - a1;
    while (sweep <= 0) sweep += 2 * std::numbers::pi;
    while (sweep > 2 * std::numbers::pi) sweep -= 2 * std::numbers::pi;
    // The bulge is the tangent of a quarter of the swept angle, negative when the run is
    // clockwise: a counterclockwise quarter circle gives tan(π/8) ≈ 0.414.
    const double bulge = std::tan(sweep / 4) * (ccw ? 1 : -1);
    return {{cx + r * std::cos(a0), cy + r * std::sin(a0), 0, bulge},
            {cx + r * std::cos(a1), cy + r * std::sin(a1)}};
}

Piece ParseEdge(Cursor& c) {
    // The edge type defaults to 1, a line; any type other than 1, 2 or 3 is read as a spline.
    const long long type = c.integer(72, 1);
    Piece piece;
    if (type == 1) {  // line
        const double x0 = c.real(10), y0 = c.real(20), x1 = c.real(11), y1 = c.real(21);
        piece = {{x0, y0}, {x1, y1}};
    } else if (type == 2) {  // circular arc
        const double cx = c.real(10), cy = c.real(20), r = c.real(40);
        const double a0 = c.real(50) * kRad, a1 = c.real(51) * kRad;
        const bool ccw = c.integer(73, 1) != 0;
        // A clockwise edge passes its angles negated: 50=0 and 51=90 give a0=0, a1=-π/2, sweep
        // π/2, bulge ≈ -0.414, running from (cx+r, cy) to (cx, cy-r).
        piece = ccw ? ArcPiece(cx, cy, r, a0, a1, true) : ArcPiece(cx, cy, r, -a0, -a1, false);
    } else if (type == 3) {  // elliptic arc, as points
        const double cx = c.real(10), cy = c.real(20), mx = c.real(11), my = c.real(21);
        // Group 40 is the axis ratio; the minor axis is the major vector (mx, my) turned a quarter
        // counterclockwise and scaled by it, so each point is centre + major·cos t + minor·sin t.
        const double ratio = c.real(40, 1);
        double t0 = c.real(50) * kRad, t1 = c.real(51) * kRad;
        const bool ccw = c.integer(73, 1) != 0;
        // Clockwise arcs negate the parameters and step backwards; the sweep is only made
        // positive, not capped at a full turn.
        if (!ccw) t0 = -t0, t1 = -t1;
        double sweep = ccw ? t1 - t0 : t0 - t1;
        while (sweep <= 0) sweep += 2 * std::numbers::pi;
        // 17 points at equal parameter steps, both ends included.
        constexpr int kSteps = 16;
        for (int i = 0; i <= kSteps; ++i) {
            const double t = t0 + (ccw ? 1 : -1) * sweep * i / kSteps;
            piece.push_back({cx + mx * std::cos(t) - my * ratio * std::sin(t),
                             cy + my * std::cos(t) + mx * ratio * std::sin(t)});
        }
    } else {  // spline: its control points
        double v = 0;
        // Only 10/20 pairs are kept; every other group is skipped until the next edge (72), the
        // source count (97) or the next loop (92).
        while (!c.done() && c.code() != 72 && c.code() != 97 && c.code() != 92) {
            if (c.code() == 10 && c.take(10, v)) {
                const double y = c.real(20);
                piece.push_back({v, y});
            } else {
                c.skip();
            }
        }
    }
    return piece;
}

double Gap(const Vertex& a, const Vertex& b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

/// The piece run the other way: its vertices reversed, each bulge turned.
Piece Reversed(const Piece& p) {
    Piece r;
    for (qsizetype i = p.size() - 1; i >= 0; --i)
        r.push_back({p[i].x, p[i].y, p[i].z, i > 0 ? -p[i - 1].bulge : 0});
    return r;
}

/// Longest edge list chained by its end points; longer lists are taken in the file's order.
constexpr qsizetype kMaxChained = 4096;

/// The edges of a loop as one ring: each edge followed by the one whose start (or end, the edge
/// then turned) is nearest to its end, since some programs list them neither in order nor head
/// to tail.
HatchLoop ChainEdges(QList<Piece> pieces) {
    HatchLoop loop;
    while (!pieces.isEmpty()) {
        qsizetype best = 0;
        bool turn = false;
        // The first remaining piece always starts the ring, unturned.
        if (!loop.isEmpty() && pieces.size() <= kMaxChained) {
            double nearest = Gap(loop.back(), pieces[0].front());
            // The search stops early on an exact match; ties keep the earliest piece and prefer
            // its unturned start, since only a strictly smaller gap replaces the current choice.
            for (qsizetype i = 0; i < pieces.size() && nearest > 0; ++i)
                for (const bool t : {false, true})
                    if (const double d = Gap(loop.back(), t ? pieces[i].back() : pieces[i].front());
                        d < nearest)
                        nearest = d, best = i, turn = t;
        }
        const Piece next = turn ? Reversed(pieces.takeAt(best)) : pieces.takeAt(best);
        // The removed point carries no bulge, while the next edge's start carries its own, so arcs
        // keep their bulge when joined.
        if (!loop.isEmpty()) loop.removeLast();  // the end point the next edge starts from
        loop += next;
    }
    // The tolerance grows with the first point's size: at (1000, 0) it is about 1.001e-6.
    if (loop.size() > 2 && Gap(loop.front(), loop.back()) <=
                               1e-9 * (1 + std::abs(loop.front().x) + std::abs(loop.front().y)))
        loop.removeLast();  // the ring closes on its first point
    return loop;
}

HatchLoop ParseLoop(Cursor& c) {
    HatchLoop loop;
    // Bit 2 of the flags marks a polyline boundary; otherwise the loop is a list of edges.
    const long long flags = c.integer(92);
    if (flags & 2) {  // polyline loop
        const bool bulges = c.integer(72) != 0;
        // The closed flag is consumed but not used.
        c.integer(73);
        const long long n = c.integer(93);
        // Reading stops at the vertex count or at the first group that is not 10, whichever comes
        // first; group 42 is read only when group 72 says bulges are present.
        for (long long i = 0; i < n && c.code() == 10; ++i) {
            Vertex v;
            v.x = c.real(10);
            v.y = c.real(20);
            if (bulges) v.bulge = c.real(42);
            loop.push_back(v);
        }
    } else {
        const long long edges = c.integer(93);
        QList<Piece> pieces;
        for (long long i = 0; i < edges && c.code() == 72; ++i)
            if (Piece p = ParseEdge(c); !p.isEmpty()) pieces.push_back(std::move(p));
        loop = ChainEdges(std::move(pieces));
    }
    const long long sources = c.integer(97);
    // Source handles are stepped over so the cursor lands on the next loop's group 92.
    for (long long i = 0; i < sources && c.code() == 330; ++i) c.skip();
    return loop;
}

}  // namespace

// Extended data starts at the first code of 1000 or more; value lookups search only before it, so
// application data never shadows entity values.
size_t Record::dataEnd() const {
    for (size_t i = 0; i < m_groups.size(); ++i)
        if (m_groups[i].code >= 1000) return i;
    return m_groups.size();
}

bool Record::has(int code) const {
    const size_t end = dataEnd();
    // Index 0 is the record's type and every lookup skips it.
    for (size_t i = 1; i < end; ++i)
        if (m_groups[i].code == code) return true;
    return false;
}

QString Record::str(int code, const QString& def) const {
    const size_t end = dataEnd();
    for (size_t i = 1; i < end; ++i)
        if (m_groups[i].code == code) return decode(m_groups[i].value);
    return def;
}

double Record::real(int code, double def) const {
    const size_t end = dataEnd();
    for (size_t i = 1; i < end; ++i)
        if (m_groups[i].code == code) return ToReal(m_groups[i].value).value_or(def);
    return def;
}

long long Record::integer(int code, long long def) const {
    const size_t end = dataEnd();
    for (size_t i = 1; i < end; ++i)
        if (m_groups[i].code == code) return ToInt(m_groups[i].value).value_or(def);
    return def;
}

const Group* Record::last(int code) const {
    // Scans backwards over the whole record, extended data included, stopping before group 0.
    for (size_t i = m_groups.size(); i-- > 1;)
        if (m_groups[i].code == code) return &m_groups[i];
    return nullptr;
}

QString Record::lastStr(int code) const {
    const Group* g = last(code);
    return g ? decode(g->value) : QString();
}

double Record::lastReal(int code, double def) const {
    const Group* g = last(code);
    return g ? LeadingReal(g->value) : def;
}

long long Record::lastInt(int code, long long def) const {
    const Group* g = last(code);
    return g ? LeadingInt(g->value) : def;
}

QList<double> Record::reals(int code) const {
    QList<double> out;
    const size_t end = dataEnd();
    for (size_t i = 1; i < end; ++i)
        if (m_groups[i].code == code) out.push_back(ToReal(m_groups[i].value).value_or(0));
    return out;
}

bool Record::numbersSane() const {
    // Every group is checked, group 0 and the extended data included; one malformed integer also
    // fails the whole record.
    for (const Group& g : m_groups) {
        if (IsRealCode(g.code)) {
            const auto v = ToReal(g.value);
            if (!v || std::abs(*v) > kMaxCoordinate) return false;
        } else if (IsIntCode(g.code) && !ToInt(g.value)) {
            return false;
        }
    }
    return true;
}

Common Record::common() const {
    Common c;
    bool layer = false, lineType = false, color = false, trueColor = false, weight = false,
         scale = false;
    const size_t end = dataEnd();
    for (size_t i = 1; i < end; ++i) {  // one pass, the first value of each code
        const Group& g = m_groups[i];
        switch (g.code) {
            case 8:
                if (!std::exchange(layer, true)) c.layer = decode(g.value);
                break;
            case 6:
                if (!std::exchange(lineType, true)) c.lineType = decode(g.value);
                break;
            case 62:
                if (!std::exchange(color, true)) {
                    const long long v = ToInt(g.value).value_or(kColorByLayer);
                    // Colour numbers outside 0 to 256 fall back to kColorByLayer: 300 becomes
                    // by-layer.
                    c.color = v >= 0 && v <= 256 ? int(v) : kColorByLayer;
                }
                break;
            case 420:
                if (!std::exchange(trueColor, true))
                    c.trueColor = int(ToInt(g.value).value_or(0) & 0xFFFFFF);
                break;
            case 370:
                if (!std::exchange(weight, true))
                    c.lineWeight = int(
                        std::clamp<long long>(ToInt(g.value).value_or(kWeightByLayer), -3, 211));
                break;
            case 48:
                if (!std::exchange(scale, true)) c.ltScale = ToReal(g.value).value_or(1);
                break;
            default:
                break;
        }
    }
    // A record with no layer, or an empty one, goes on layer 0.
    if (c.layer.isEmpty()) c.layer = QStringLiteral("0");
    c.own = own();
    return c;
}

QMap<QString, QString> Record::own() const {
    QMap<QString, QString> items;
    // Searches only the extended data for the 1001 group naming kAppName; its items end at the
    // next 1001 group.
    size_t i = dataEnd();
    while (i < m_groups.size() &&
           !(m_groups[i].code == 1001 && decode(m_groups[i].value) == kAppName))
        ++i;
    if (i >= m_groups.size()) return items;
    QString name;
    QByteArray value;
    bool inValue = false;
    for (++i; i < m_groups.size() && m_groups[i].code != 1001; ++i) {
        const Group& g = m_groups[i];
        if (g.code == 1002) {
            // A 1002 group containing '{' opens a value; any other 1002 closes it and stores the
            // pending name.
            inValue = g.value.find('{') != std::string_view::npos;
            if (!inValue && !name.isEmpty()) {
                items.insert(name,
                             decode(std::string_view(value.constData(), size_t(value.size()))));
                name.clear();
            }
            value.clear();
        } else if (g.code == 1000) {
            // Value bytes of several 1000 groups are joined without separator and decoded once on
            // closing, so a multi-byte character split across groups decodes whole: 1000 note,
            // 1002 {, 1000 ab, 1000 cd, 1002 } gives note → abcd.
            if (inValue)
                value.append(g.value.data(), qsizetype(g.value.size()));
            else
                name = decode(g.value);
        }
    }
    return items;
}

Hatch ParseHatch(const Record& r) {
    Hatch h;
    // Solidity comes from group 70 alone, not from the pattern name.
    h.pattern = r.str(2, QStringLiteral("SOLID"));
    h.solid = r.integer(70) != 0;
    Cursor c(r.groups());
    // Loops start at the first 91 group, and each must begin with a 92 group or reading stops.
    if (c.seek(91)) {
        const long long loops = c.integer(91);
        for (long long i = 0; i < loops && c.code() == 92; ++i) {
            HatchLoop loop = ParseLoop(c);
            // Loops of fewer than two vertices are dropped.
            if (loop.size() >= 2) h.loops.push_back(loop);
        }
    }
    if (!h.solid) {
        // The pattern groups are sought after the boundary; when there is no 52 group the cursor
        // ends at the record's end, so the scale stays 1 and no pattern lines are read.
        h.angle = c.seek(52) ? c.real(52) * kRad : 0;
        // Group 41 is taken only when it directly follows the angle.
        h.scale = c.real(41, 1);
        if (c.seek(78)) {
            const long long lines = c.integer(78);
            for (long long i = 0; i < lines && c.code() == 53; ++i) {
                PatternLine l;
                l.angle = c.real(53) * kRad;
                // Base point 43/44 and offset 45/46 of each line; the dash lengths follow the
                // count in group 79.
                l.x = c.real(43), l.y = c.real(44), l.dx = c.real(45), l.dy = c.real(46);
                const long long dashes = c.integer(79);
                for (long long k = 0; k < dashes && c.code() == 49; ++k)
                    l.dashes.push_back(c.real(49));
                h.lines.push_back(l);
            }
        }
    }
    return h;
}

AttDef ParseAttDef(const Record& r) {
    AttDef a;
    a.t.text = DecodeTextSpecials(r.str(1));
    a.t.style = r.str(7, QStringLiteral("Standard"));
    a.t.p = r.vec(10);
    a.t.align = r.vec(11);
    a.t.height = r.real(40, 1);
    a.t.wscale = r.real(41, 1);
    a.t.angle = r.real(50) * kRad;
    a.t.oblique = r.real(51) * kRad;
    // Alignment codes are clamped: horizontal into 0..5, vertical into 0..3.
    a.t.hAlign = int(std::clamp<long long>(r.integer(72), 0, 5));
    a.t.vAlign = int(std::clamp<long long>(r.integer(74), 0, 3));
    a.tag = r.str(2);
    a.prompt = r.str(3);
    // Bit 1 of the flags marks the definition hidden.
    a.hidden = r.integer(70) & 1;
    return a;
}

Dimension ParseDimension(const Record& r) {
    Dimension d;
    d.block = r.str(2);
    // Only the low three bits give the type: flags 33 give type 1.
    d.type = int(r.integer(70) & 7);
    // vec reads code, code+10 and code+20 as x, y and z.
    d.def = r.vec(10);
    d.textMid = r.vec(11);
    d.p13 = r.vec(13);
    d.p14 = r.vec(14);
    d.p15 = r.vec(15);
    d.p16 = r.vec(16);
    d.text = r.str(1);
    d.measure = r.real(42);
    return d;
}

Image ParseImage(const Record& r) {
    Image i;
    i.p = r.vec(10);
    i.u = r.vec(11);
    i.v = r.vec(12);
    // The pixel size defaults to 1 when group 13 or 23 is absent.
    i.pixelsW = r.real(13, 1);
    i.pixelsH = r.real(23, 1);
    i.imageDef = r.str(340);
    return i;
}

LineType ParseLineType(const Record& r) {
    return {r.str(2), r.str(3), r.reals(49)};
}

Layout ParseLayout(const Record& r) {
    Layout l;
    double w = r.real(44), h = r.real(45);
    // The paper size is in millimetres whatever the plot units (group 72) say.
    if (r.integer(73) % 2 == 1) std::swap(w, h);  // turned a quarter
    // The name, limits and block record follow the AcDbLayout marker.
    const auto groups = r.groups();
    // part stays past the end when no AcDbLayout marker exists, so no name, block or limits are
    // read; with several markers the last wins.
    size_t part = groups.size();
    for (size_t i = 0; i < groups.size(); ++i)
        if (groups[i].code == 100 && groups[i].value == "AcDbLayout") part = i;
    double limits[4] = {0, 0, 0, 0};
    // Reading stops at the extended data.
    for (size_t i = part; i < groups.size() && groups[i].code < 1000; ++i) {
        const Group& g = groups[i];
        if (g.code == 1 && l.name.isEmpty())
            l.name = r.decode(g.value);
        else if (g.code == 330)
            l.block = r.decode(g.value);
        else if (g.code == 10 || g.code == 20 || g.code == 11 || g.code == 21)
            limits[(g.code % 10 == 0 ? 0 : 2) + (g.code >= 20 ? 1 : 0)] =
                ToReal(g.value).value_or(0);
    }
    // A missing or non-positive paper size falls back to the limits, then to 297 by 210.
    if (w <= 0 || h <= 0) w = limits[2] - limits[0], h = limits[3] - limits[1];
    l.paperW = w > 0 ? w : 297;
    l.paperH = h > 0 ? h : 210;
    // The print scale: paper units (142) for drawing units (143).
    if (const double paper = r.real(142), units = r.real(143); paper > 0 && units > 0)
        l.paperScale = units / paper;
    l.own = r.own();
    return l;
}

}  // namespace dxf
