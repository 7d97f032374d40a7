// Operations on one entity through the API: erasing, transforms, explode, base-property
// copy, and the sub-objects of polylines, multilines, references, hatches, leaders and
// triangulations.
#include "platform/cadengine/CrossCopy.h"
#include "platform/cadengine/Engine.h"

using namespace lc;

namespace {

// Bracketing the transform with beginChange and endChange lets the model record the change. The
// event then receives dx and dy as its two values. A handle that AsLive rejects returns false
// before anything is touched.
bool Transform(lcHandle h, const Affine& t, int eventId, double dx, double dy) {
    ClearError();
    Entity* e = AsLive(h);
    if (!e) return false;
    Model& m = *e->block->model;
    m.beginChange(e);
    e->transform(t);
    m.endChange(e);
    RaiseEntityEvent(eventId, e, dx, dy);
    return true;
}

// Each value must be finite and at most kMaxCoord in magnitude. The first value that fails sets
// LC_ERR_BAD_ARG and returns Fail's result. For example, {1.0, NAN} stops at NAN, and an empty
// list passes.
bool Finite(std::initializer_list<double> values) {
    for (double v : values)
        if (!std::isfinite(v) || std::fabs(v) > kMaxCoord)
            return Fail(LC_ERR_BAD_ARG, Str(6, "Valeur hors limites"));
    return true;
}

/// Runs a change of an entity's sub-objects between beginChange and endChange.
template <class F>
auto Change(Entity* e, F f) {
    // The lambda's result, such as a handle or a bool, is held across endChange and returned
    // unchanged. The return type is deduced from f.
    Model& m = *e->block->model;
    m.beginChange(e);
    auto result = f();
    m.endChange(e);
    return result;
}

/// Index of a vertex in its list, with a hint for walks.
int VertexIndex(const OwnedList<Vertex>& list, const Vertex* v) {
    // These statics are shared by every call and every list. They remember the last vertex asked
    // for and its index, so a repeated query skips the scan. The hint counts only if the list
    // still holds that vertex at lastI. A hint left by another list, or by a list that has since
    // changed, falls back to indexOf.
    static const Vertex* lastV = nullptr;
    static std::size_t lastI = 0;
    int i = -1;
    if (lastV == v && lastI < list.items.size() && list.items[lastI].get() == v)
        i = int(lastI);
    else
        i = list.indexOf(v);
    lastV = v;
    // A miss (-1) stores 0 as the hint. The pointer comparison on the next call still decides
    // whether the hint is used.
    lastI = std::size_t(i < 0 ? 0 : i);
    return i;
}

// Only a Vertex whose owner is e is accepted. Any other object, including a vertex of another
// entity, sets LC_ERR_BAD_HANDLE and gives null.
Vertex* VertexOf(Entity* e, lcHandle hVer) {
    Object* o = Resolve(hVer);
    if (!o || o->kind() != Kind::Vertex || static_cast<Vertex*>(o)->owner != e) {
        Fail(LC_ERR_BAD_HANDLE, Str(1, "Handle invalide"));
        return nullptr;
    }
    return static_cast<Vertex*>(o);
}

lcHandle AddVertex(Entity* e, lcHandle hVerAfter, double x, double y, double bulge) {
    // VerticesOf gives null for entities without a vertex list. Coordinates and bulge are checked
    // before any change starts.
    OwnedList<Vertex>* list = VerticesOf(e);
    if (!list || !Finite({x, y, bulge})) return nullptr;
    // With no hVerAfter the vertex is appended. Otherwise it goes right after the named vertex, so
    // after index 2 it lands at index 3.
    std::size_t at = list->items.size();
    if (hVerAfter) {
        Vertex* after = VertexOf(e, hVerAfter);
        if (!after) return nullptr;
        at = std::size_t(VertexIndex(*list, after)) + 1;
    }
    // The insert runs inside Change, so the model sees it between beginChange and endChange. The
    // raw pointer is taken before the move because the list owns the vertex afterwards and
    // supplies its handle.
    return Change(e, [&] {
        auto v = std::make_unique<Vertex>();
        v->x = x, v->y = y, v->bulge = bulge, v->owner = e;
        Vertex* raw = v.get();
        list->items.insert(list->items.begin() + std::ptrdiff_t(at), std::move(v));
        return raw->handle();
    });
}

// Either output pointer may be null and is then skipped. An index outside pts returns false and
// leaves both outputs untouched.
bool PointAt(const std::vector<QPointF>& pts, int index, double* x, double* y) {
    if (index < 0 || std::size_t(index) >= pts.size()) return false;
    if (x) *x = pts[size_t(index)].x();
    if (y) *y = pts[size_t(index)].y();
    return true;
}

/// The item after the one a handle names, in an entity's own list.
template <class T>
lcHandle NextIn(const OwnedList<T>& list, lcHandle hItem, Kind kind) {
    // Null comes back when the handle is not of the given kind, is not in this list, or names the
    // last item. That null is how a walk ends.
    Object* o = Resolve(hItem);
    if (!o || o->kind() != kind) return nullptr;
    const int i = list.indexOf(static_cast<T*>(o));
    if (i < 0 || std::size_t(i + 1) >= list.items.size()) return nullptr;
    return list.items[size_t(i + 1)]->handle();
}

lcHandle VertexAt(Entity* e, int index) {
    // A null entity from a failed AsEntityOf passes through as null, with that call's error still
    // set.
    OwnedList<Vertex>* list = e ? VerticesOf(e) : nullptr;
    if (!list || index < 0 || std::size_t(index) >= list->items.size()) return nullptr;
    return list->items[size_t(index)]->handle();
}

}  // namespace

bool lcEntErase(lcHandle hEnt, bool erase) {
    ClearError();
    Entity* e = AsEntity(hEnt);
    // The erase flag is handed to the model, which may refuse. Only a successful call with erase
    // true raises LC_EVENT_ENTERASE.
    if (!e || !e->block->model->erase(e, erase)) return false;
    if (erase) RaiseEntityEvent(LC_EVENT_ENTERASE, e);
    return true;
}

bool lcEntMove(lcHandle hEnt, double dx, double dy) {
    // Finite runs first, so a bad delta sets the error and the entity is never touched.
    return Finite({dx, dy}) && Transform(hEnt, Affine::move(dx, dy), LC_EVENT_ENTMOVE, dx, dy);
}

bool lcEntRotate(lcHandle hEnt, double x0, double y0, double angle) {
    // The angle goes to the event as its first value and 0 as its second. The centre and angle
    // must all pass Finite.
    return Finite({x0, y0, angle}) &&
           Transform(hEnt, Affine::rotate(x0, y0, angle), LC_EVENT_ENTROTATE, angle, 0);
}

bool lcEntScale(lcHandle hEnt, double x0, double y0, double scale) {
    // The scale must be strictly positive, and !(scale > 0) also rejects NaN. For example, scale 0
    // or -2 fails here.
    if (!Finite({x0, y0, scale}) || !(scale > 0))
        return Fail(LC_ERR_BAD_ARG, Str(6, "Valeur hors limites"));
    return Transform(hEnt, Affine::scale(x0, y0, scale), LC_EVENT_ENTSCALE, scale, 0);
}

bool lcEntMirror(lcHandle hEnt, double x0, double y0, double x1, double y1) {
    // Two equal points give no mirror axis, so they are refused like out-of-range values.
    if (!Finite({x0, y0, x1, y1}) || (x0 == x1 && y0 == y1))
        return Fail(LC_ERR_BAD_ARG, Str(6, "Valeur hors limites"));
    return Transform(hEnt, Affine::mirror(x0, y0, x1, y1), LC_EVENT_ENTMIRROR, 0, 0);
}

int lcEntExplode(lcHandle hEnt, bool keepSource) {
    ClearError();
    // Only block references explode. Any other handle yields 0 copies, with the error from
    // AsEntityOf.
    auto* ref = AsEntityOf<BlockRef>(hEnt, LC_ENT_BLOCKREF);
    if (!ref) return 0;
    auto* inner = static_cast<Block*>(ref->g.block);
    Block* target = ref->block;
    Model& m = *target->model;
    const Affine place = ref->placement();
    // The sources are collected before any copy is added, which keeps the walk over inner->ents
    // apart from the additions. Erased entities and attribute definitions (LC_ENT_ATTDEF) are
    // skipped.
    std::vector<Entity*> sources;
    for (const auto& e : inner->ents)
        if (!e->has(Entity::Erased) && e->type() != LC_ENT_ATTDEF) sources.push_back(e.get());
    int made = 0;
    for (Entity* src : sources) {
        std::unique_ptr<Entity> copy = src->clone();
        // Each clone is moved into the reference's placement. A ByBlock color takes the
        // reference's color, while any other color is kept.
        copy->transform(place);
        if (copy->color.mode == ColorSpec::ByBlock) copy->color = ref->color;
        Entity* added = m.addEntity(target, std::move(copy), false);
        RaiseEntityEvent(LC_EVENT_ADDENTITY, added);
        ++made;
    }
    // The source reference is erased only after every copy is made. The count returned includes
    // all copies whether or not that erase succeeds.
    if (!keepSource) lcEntErase(hEnt, true);
    return made;
}

bool lcEntUpdate(lcHandle hEnt) {
    ClearError();
    Entity* e = AsLive(hEnt);
    if (!e) return false;
    // Only endChange runs here, with no beginChange and no event. This lets the model take note of
    // an entity whose fields were set directly.
    e->block->model->endChange(e);
    return true;
}

bool lcEntCopyBase(lcHandle hDst, lcHandle hSrc) {
    ClearError();
    Entity* dst = AsLive(hDst);
    Entity* src = AsEntity(hSrc);
    if (!dst || !src) return false;
    // The destination must be live, but the source may be erased. The mapper, built on dst's
    // model, translates src's layer and line type through map. Color, weight and line-type scale
    // are plain copies.
    ObjectMapper mapper(*dst->block->model, 0);
    return Change(dst, [&] {
        dst->layer = static_cast<Layer*>(mapper.map(src->layer));
        dst->ltype = static_cast<LineType*>(mapper.map(src->ltype));
        dst->color = src->color;
        dst->weight = src->weight;
        dst->ltscale = src->ltscale;
        return true;
    });
}

lcHandle lcPlineAddVer(lcHandle hPline, lcHandle hVerAfter, double x, double y) {
    // A bulge of 0 makes the new vertex start a straight segment.
    return lcPlineAddVer2(hPline, hVerAfter, x, y, 0);
}

lcHandle lcPlineAddVer2(lcHandle hPline, lcHandle hVerAfter, double x, double y, double bulge) {
    ClearError();
    Entity* e = AsEntityOf<Polyline>(hPline, LC_ENT_POLYLINE);
    return e ? AddVertex(e, hVerAfter, x, y, bulge) : nullptr;
}

bool lcPlineDeleteVer(lcHandle hPline, lcHandle hVer) {
    ClearError();
    auto* p = AsEntityOf<Polyline>(hPline, LC_ENT_POLYLINE);
    Vertex* v = p ? VertexOf(p, hVer) : nullptr;
    if (!v) return false;
    return Change(p, [&] {
        auto& items = p->g.vers.items;
        // Erasing the owning entry destroys the vertex, so hVer must not be used afterwards.
        items.erase(items.begin() + VertexIndex(p->g.vers, v));
        return true;
    });
}

lcHandle lcPlineGetVer(lcHandle hPline, int index) {
    ClearError();
    return VertexAt(AsEntityOf<Polyline>(hPline, LC_ENT_POLYLINE), index);
}

lcHandle lcPlineGetFirstVer(lcHandle hPline) {
    return lcPlineGetVer(hPline, 0);
}

lcHandle lcPlineGetNextVer(lcHandle hPline, lcHandle hVer) {
    ClearError();
    auto* p = AsEntityOf<Polyline>(hPline, LC_ENT_POLYLINE);
    Vertex* v = p ? VertexOf(p, hVer) : nullptr;
    // The next vertex is at index+1. Past the last vertex, VertexAt gives null, which ends a walk.
    return v ? VertexAt(p, VertexIndex(p->g.vers, v) + 1) : nullptr;
}

bool lcPlineGetSeg(lcHandle hPline, int index, double* x0, double* y0, double* x1, double* y1,
                   double* bulge) {
    ClearError();
    auto* p = AsEntityOf<Polyline>(hPline, LC_ENT_POLYLINE);
    if (!p) return false;
    const auto& v = p->g.vers.items;
    // Fewer than 2 vertices give 0 segments. An open line with n vertices has n-1 segments and a
    // closed one has n. For example, with 4 vertices a closed line has 4 segments, and segment 3
    // runs from v[3] back to v[0] through the modulo.
    const int segs = int(v.size()) < 2 ? 0 : (p->g.closed ? int(v.size()) : int(v.size()) - 1);
    if (index < 0 || index >= segs) return false;
    const Vertex& a = *v[size_t(index)];
    const Vertex& b = *v[size_t(index + 1) % v.size()];
    if (x0) *x0 = a.x;
    if (y0) *y0 = a.y;
    if (x1) *x1 = b.x;
    if (y1) *y1 = b.y;
    // A segment's bulge is stored on its start vertex.
    if (bulge) *bulge = a.bulge;
    return true;
}

bool lcPlineReverse(lcHandle hPline) {
    ClearError();
    auto* p = AsEntityOf<Polyline>(hPline, LC_ENT_POLYLINE);
    if (!p) return false;
    return Change(p, [&] {
        auto& v = p->g.vers.items;
        const std::size_t n = v.size();
        if (n < 2) return true;
        // Segment j of the reversed line is the old segment n-2-j walked backwards.
        std::vector<double> bulges(n);
        // Bulge and gap values are copied from the old positions before the reverse, because
        // reversing moves the vertices they are read from.
        std::vector<bool> gaps(n);
        for (std::size_t j = 0; j < n; ++j) {
            // Take n = 4: j = 0, 1, 2, 3 read old vertices 2, 1, 0, 3. The last of these is the
            // start of the closing segment from v[3] to v[0]. The bulge is negated because each
            // arc is now walked the other way.
            const std::size_t old = (2 * n - 2 - j) % n;
            bulges[j] = -v[old]->bulge;
            gaps[j] = v[old]->gap;
        }
        // After reversing, new v[j] is old v[n-1-j]. Segment j therefore runs from old v[n-1-j] to
        // old v[n-2-j], which is old segment n-2-j backwards.
        std::reverse(v.begin(), v.end());
        for (std::size_t j = 0; j < n; ++j) {
            v[j]->bulge = bulges[j];
            v[j]->gap = gaps[j];
        }
        // On an open line the last vertex starts no segment, so its bulge and gap are cleared.
        if (!p->g.closed) v[n - 1]->bulge = 0, v[n - 1]->gap = false;
        return true;
    });
}

bool lcPlineSimple(lcHandle hPline, bool simple) {
    ClearError();
    auto* p = AsEntityOf<Polyline>(hPline, LC_ENT_POLYLINE);
    if (!p) return false;
    // The flag is set directly, without Change. The old value is returned rather than a success
    // flag. A bad handle also gives false, with the error set.
    const bool previous = p->g.simple;
    p->g.simple = simple;
    return previous;
}

lcHandle lcMlineAddVer(lcHandle hMline, double x, double y) {
    ClearError();
    Entity* e = AsEntityOf<Mline>(hMline, LC_ENT_MLINE);
    // Multiline vertices are always appended, with bulge 0.
    return e ? AddVertex(e, nullptr, x, y, 0) : nullptr;
}

lcHandle lcMlineGetVer(lcHandle hMline, int index) {
    ClearError();
    return VertexAt(AsEntityOf<Mline>(hMline, LC_ENT_MLINE), index);
}

lcHandle lcBlkRefGetFirstAtt(lcHandle hRef) {
    ClearError();
    auto* r = AsEntityOf<BlockRef>(hRef, LC_ENT_BLOCKREF);
    return r && !r->g.atts.items.empty() ? r->g.atts.items.front()->handle() : nullptr;
}

lcHandle lcBlkRefGetNextAtt(lcHandle hRef, lcHandle hAtt) {
    ClearError();
    auto* r = AsEntityOf<BlockRef>(hRef, LC_ENT_BLOCKREF);
    return r ? NextIn(r->g.atts, hAtt, Kind::Attrib) : nullptr;
}

lcHandle lcBlkRefGetAtt(lcHandle hRef, const QString& tag) {
    ClearError();
    auto* r = AsEntityOf<BlockRef>(hRef, LC_ENT_BLOCKREF);
    if (!r) return nullptr;
    for (const auto& a : r->g.atts.items)
        if (a->tag.compare(tag.trimmed(), Qt::CaseInsensitive) == 0) return a->handle();
    return nullptr;
}

int lcHatchGetLoopSize(lcHandle hHatch, int loop) {
    ClearError();
    auto* h = AsEntityOf<Hatch>(hHatch, LC_ENT_HATCH);
    // An out-of-range loop index returns 0, the same as an empty loop.
    if (!h || loop < 0 || std::size_t(loop) >= h->g.loops.size()) return 0;
    return int(h->g.loops[size_t(loop)].size());
}

bool lcHatchGetPoint(lcHandle hHatch, int loop, int index, double* x, double* y) {
    ClearError();
    auto* h = AsEntityOf<Hatch>(hHatch, LC_ENT_HATCH);
    if (!h || loop < 0 || std::size_t(loop) >= h->g.loops.size()) return false;
    return PointAt(h->g.loops[size_t(loop)], index, x, y);
}

bool lcLeaderAddPoint(lcHandle hLeader, double x, double y) {
    ClearError();
    auto* l = AsEntityOf<Leader>(hLeader, LC_ENT_LEADER);
    if (!l || !Finite({x, y})) return false;
    return Change(l, [&] {
        // Leader points can only be appended at the end here, inside Change.
        l->g.pts.emplace_back(x, y);
        return true;
    });
}

bool lcLeaderGetPoint(lcHandle hLeader, int index, double* x, double* y) {
    ClearError();
    auto* l = AsEntityOf<Leader>(hLeader, LC_ENT_LEADER);
    // Returns false for a bad handle or an out-of-range index.
    return l && PointAt(l->g.pts, index, x, y);
}

lcHandle lcTinAddPoint(lcHandle hTin, double x, double y, double z) {
    ClearError();
    auto* t = AsEntityOf<Tin>(hTin, LC_ENT_TIN);
    if (!t || !Finite({x, y, z})) return nullptr;
    return Change(t, [&] {
        auto p = std::make_unique<TinPoint>();
        p->x = x, p->y = y, p->z = z, p->owner = t;
        TinPoint* raw = p.get();
        // Points are appended. The raw pointer is taken before the move so the handle can be
        // returned.
        t->g.pts.items.push_back(std::move(p));
        return raw->handle();
    });
}

lcHandle lcTinPointGetFirst(lcHandle hTin) {
    ClearError();
    auto* t = AsEntityOf<Tin>(hTin, LC_ENT_TIN);
    return t && !t->g.pts.items.empty() ? t->g.pts.items.front()->handle() : nullptr;
}

lcHandle lcTinPointGetNext(lcHandle hTin, lcHandle hPoint) {
    ClearError();
    auto* t = AsEntityOf<Tin>(hTin, LC_ENT_TIN);
    // NextIn checks that hPoint is a Kind::TinPoint before looking it up in this triangulation's
    // list.
    return t ? NextIn(t->g.pts, hPoint, Kind::TinPoint) : nullptr;
}
