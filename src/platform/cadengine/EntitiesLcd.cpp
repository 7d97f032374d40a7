// The parts of entities that the field tables do not cover, in the native format:
// vertices, attributes, hatch loops, leader and triangulation points.
#include "platform/cadengine/Entities.h"

namespace lc {
namespace {

// Each vertex is stored as a six-item array in the order x, y, z, bulge, gap, tag, and
// ReadVertices refuses any other length.
constexpr int kVertexFields = 6;

// Writes under the key "v" one array per vertex, by position and not by key, so the order here
// must match the indices ReadVertices uses; a vertex at (1, 2, 0) with bulge 0.5, no gap and tag 7
// becomes [1, 2, 0, 0.5, false, 7].
void WriteVertices(JsonOut& out, const OwnedList<Vertex>& vers) {
    out.key("v");
    out.beginArray();
    for (const auto& v : vers.items) {
        out.beginArray();
        out.value(v->x);
        out.value(v->y);
        out.value(v->z);
        out.value(v->bulge);
        out.value(v->gap);
        out.value(v->tag);
        out.endArray();
    }
    out.endArray();
}

// Appends to `vers` without clearing it and stops at the first bad vertex, so on failure the
// vertices read before it stay in the list; each new vertex gets `owner` so it knows its entity.
bool ReadVertices(const JObject& o, LoadContext& ctx, OwnedList<Vertex>& vers, Entity* owner) {
    JArray list;
    if (!ctx.array(o, "v", list)) return false;
    for (const JValue& item : list) {
        const JArray a = item.toArray();
        // The gap at index 4 is the only non-number of the six, so its type is tested here; the
        // numbers go through ctx.number with its own checks.
        if (!item.isArray() || a.size() != kVertexFields || !a[4].isBool())
            return ctx.fail(QStringLiteral("sommet mal formé"));
        auto v = std::make_unique<Vertex>();
        // JSON numbers arrive as doubles, so the tag is read as one and only narrowed to int once
        // it is whole and within int32: 7.0 gives 7, while 3.5 or 3e9 is refused.
        double tag = 0;
        if (!ctx.number(a[0], v->x) || !ctx.number(a[1], v->y) || !ctx.number(a[2], v->z) ||
            !ctx.number(a[3], v->bulge) || !ctx.number(a[5], tag))
            return false;
        if (tag != std::floor(tag) || std::fabs(tag) > 2147483647.0)
            return ctx.fail(QStringLiteral("sommet mal formé"));
        v->gap = a[4].toBool();
        v->tag = int(tag);
        v->owner = owner;
        vers.items.push_back(std::move(v));
    }
    return true;
}

// Points are written through JsonOut::point, the form that LoadContext::points reads back as [x,
// y] pairs.
void WritePoints(JsonOut& out, const char* key, const std::vector<QPointF>& pts) {
    out.key(key);
    out.beginArray();
    for (const QPointF& p : pts) out.point(p.x(), p.y());
    out.endArray();
}

}  // namespace

// Polylines and multilines share one vertex format, with the entity itself given as each vertex's
// owner.
void Polyline::writeExtra(JsonOut& out) const {
    WriteVertices(out, g.vers);
}
bool Polyline::readExtra(const JObject& o, LoadContext& ctx) {
    return ReadVertices(o, ctx, g.vers, this);
}
void Mline::writeExtra(JsonOut& out) const {
    WriteVertices(out, g.vers);
}
bool Mline::readExtra(const JObject& o, LoadContext& ctx) {
    return ReadVertices(o, ctx, g.vers, this);
}

// Attributes are written as objects keyed "tag", "value" and "visible", unlike vertices, which are
// positional arrays.
void BlockRef::writeExtra(JsonOut& out) const {
    out.key("atts");
    out.beginArray();
    for (const auto& a : g.atts.items) {
        out.beginObject();
        out.key("tag");
        out.value(a->tag);
        out.key("value");
        out.value(a->value);
        out.key("visible");
        out.value(a->visible);
        out.endObject();
    }
    out.endArray();
}

bool BlockRef::readExtra(const JObject& o, LoadContext& ctx) {
    // readGeometry reads every field before it calls readExtra, so cols and rows are already
    // loaded here; their product is taken in long long so that, for example, 40000 x 40000 = 1.6e9
    // cannot overflow int before the comparison.
    if (static_cast<long long>(g.cols) * g.rows > LC_MAX_ARRAY_COPIES)
        return ctx.fail(QStringLiteral("réseau de %1 x %2 copies d'un bloc (%3 au plus)")
                            .arg(g.cols)
                            .arg(g.rows)
                            .arg(LC_MAX_ARRAY_COPIES));
    JArray list;
    if (!ctx.array(o, "atts", list)) return false;
    for (const JValue& item : list) {
        if (!item.isObject()) return ctx.fail(QStringLiteral("attribut mal formé"));
        auto a = std::make_unique<Attrib>();
        const JObject ao = item.toObject();
        if (!ctx.string(ao, "tag", a->tag) || !ctx.string(ao, "value", a->value) ||
            !ctx.boolean(ao, "visible", a->visible))
            return false;
        // Each attribute points back at this reference, as vertices do at their polyline.
        a->owner = this;
        g.atts.items.push_back(std::move(a));
    }
    return true;
}

// Each loop is its own array of points, so the loops' boundaries survive a round trip.
void Hatch::writeExtra(JsonOut& out) const {
    out.key("loops");
    out.beginArray();
    for (const auto& loop : g.loops) {
        out.beginArray();
        for (const QPointF& p : loop) out.point(p.x(), p.y());
        out.endArray();
    }
    out.endArray();
}

bool Hatch::readExtra(const JObject& o, LoadContext& ctx) {
    JArray list;
    if (!ctx.array(o, "loops", list)) return false;
    for (const JValue& item : list) {
        std::vector<QPointF> loop;
        // A bad loop stops the read, keeping the loops already appended.
        if (!ctx.points(item, loop, "contour de hachure")) return false;
        g.loops.push_back(std::move(loop));
    }
    return true;
}

void Leader::writeExtra(JsonOut& out) const {
    WritePoints(out, "pts", g.pts);
}
bool Leader::readExtra(const JObject& o, LoadContext& ctx) {
    // Unlike the hatch, a leader has a single list of points directly under "pts", with no outer
    // list of loops.
    return ctx.points(o.value(QLatin1String("pts")), g.pts, "points de la ligne de rappel");
}

// Triangulation points carry z, so they are written as [x, y, z] arrays and not through
// JsonOut::point.
void Tin::writeExtra(JsonOut& out) const {
    out.key("pts");
    out.beginArray();
    for (const auto& p : g.pts.items) {
        out.beginArray();
        out.value(p->x);
        out.value(p->y);
        out.value(p->z);
        out.endArray();
    }
    out.endArray();
}

bool Tin::readExtra(const JObject& o, LoadContext& ctx) {
    JArray list;
    if (!ctx.array(o, "pts", list)) return false;
    for (const JValue& item : list) {
        const JArray a = item.toArray();
        auto p = std::make_unique<TinPoint>();
        // Exactly three numbers are required; a point without z is refused.
        if (!item.isArray() || a.size() != 3)
            return ctx.fail(QStringLiteral("point de triangulation mal formé"));
        if (!ctx.number(a[0], p->x) || !ctx.number(a[1], p->y) || !ctx.number(a[2], p->z))
            return false;
        p->owner = this;
        g.pts.items.push_back(std::move(p));
    }
    return true;
}

}  // namespace lc
