// Block-level operations of the API: clearing, purging, walking, finding by ID and key,
// selection marks, and the spatial queries of blocks and views.
#include "platform/cadengine/Engine.h"

#include <algorithm>

using namespace lc;

namespace {

// Returns the first entity at position `from` or later that is not erased (and, when selectedOnly,
// is selected), or null at the end of the block. Example: erased entities at positions 3 and 4,
// and a live one at 5, with from = 3 → the entity at 5.
lcHandle LiveFrom(const Block& b, std::size_t from, bool selectedOnly) {
    for (std::size_t i = from; i < b.ents.size(); ++i) {
        const auto& e = b.ents[i];
        if (!e->has(Entity::Erased) && (!selectedOnly || e->has(Entity::Selected)))
            return e->handle();
    }
    return nullptr;
}

Entity* InBlock(Block* b, lcHandle hEnt) {
    Entity* e = AsEntity(hEnt);
    // Returns a null handle from AsEntity as null without this error. An entity of another block
    // is refused, so walks never mix blocks.
    if (e && e->block != b) {
        Fail(LC_ERR_BAD_HANDLE, Str(15, "Entité d'un autre bloc"));
        return nullptr;
    }
    return e;
}

lcHandle NextAfter(lcHandle hBlock, lcHandle hEnt, bool selectedOnly) {
    ClearError();
    Block* b = AsBlock(hBlock);
    Entity* e = b ? InBlock(b, hEnt) : nullptr;
    // The walk resumes at index + 1, which treats each entity's index as its position in b->ents.
    // The given entity may itself be erased or unselected.
    return e ? LiveFrom(*b, e->index + 1, selectedOnly) : nullptr;
}

bool Shown(const Entity& e) {
    // An entity with no layer is shown unless it carries the Hidden flag.
    return !e.has(Entity::Hidden) && (!e.layer || e.layer->visible);
}

}  // namespace

bool lcBlockClear(lcHandle hBlock, lcHandle hLayer) {
    ClearError();
    Block* b = AsBlock(hBlock);
    if (!b) return false;
    Layer* only = nullptr;
    // A non-null hLayer that does not resolve fails before anything is erased. A null one means
    // every layer.
    if (hLayer && !(only = AsLayer(hLayer))) return false;
    // Only live entities are erased, each raising its own erase event.
    for (const auto& e : b->ents)
        if (!e->has(Entity::Erased) && (!only || e->layer == only)) {
            b->model->erase(e.get(), true);
            RaiseEntityEvent(LC_EVENT_ENTERASE, e.get());
        }
    return true;
}

int lcBlockPurge(lcHandle hBlock) {
    ClearError();
    Block* b = AsBlock(hBlock);
    // Returns 0 both for a bad handle and when nothing was purged.
    return b ? b->model->purge(b) : 0;
}

lcHandle lcBlockGetFirstEnt(lcHandle hBlock) {
    ClearError();
    Block* b = AsBlock(hBlock);
    return b ? LiveFrom(*b, 0, false) : nullptr;
}

lcHandle lcBlockGetNextEnt(lcHandle hBlock, lcHandle hEnt) {
    return NextAfter(hBlock, hEnt, false);
}

lcHandle lcBlockGetEntByID(lcHandle hBlock, int id) {
    ClearError();
    Block* b = AsBlock(hBlock);
    if (!b) return nullptr;
    Entity* e = b->model->entityById(id);
    // Ids are looked up across the whole model, so an entity of another block, or an erased one,
    // gives null.
    return e && e->block == b && !e->has(Entity::Erased) ? e->handle() : nullptr;
}

lcHandle lcBlockGetEntByKey(lcHandle hBlock, int key) {
    ClearError();
    Block* b = AsBlock(hBlock);
    // Key 0 never matches anything.
    if (!b || key == 0) return nullptr;
    auto [lo, hi] = b->keys.equal_range(key);
    Entity* first = nullptr;
    // Several entities can share a key. The one earliest in the block (lowest index) is returned.
    for (auto it = lo; it != hi; ++it)
        if (!first || it->second->index < first->index) first = it->second;
    return first ? first->handle() : nullptr;
}

bool lcBlockSelectEnt(lcHandle hBlock, lcHandle hEnt, bool select) {
    ClearError();
    Block* b = AsBlock(hBlock);
    if (!b) return false;
    // A null hEnt clears the selection of every entity in the block and ignores `select`. The
    // selection event is still raised, with a null entity.
    if (!hEnt) {
        for (const auto& e : b->ents) e->set(Entity::Selected, false);
    } else {
        Entity* e = InBlock(b, hEnt);
        if (!e || e->has(Entity::Erased)) return false;
        e->set(Entity::Selected, select);
    }
    lcEvent ev;
    ev.id = LC_EVENT_SELECTION;
    // hDrw is null when the model has no shell.
    ev.hDrw = b->model->shell ? b->model->shell->handle() : nullptr;
    ev.hBlock = hBlock;
    ev.hEntity = hEnt;
    lcRaiseEvent(ev);
    return true;
}

lcHandle lcBlockGetFirstSel(lcHandle hBlock) {
    ClearError();
    Block* b = AsBlock(hBlock);
    return b ? LiveFrom(*b, 0, true) : nullptr;
}

lcHandle lcBlockGetNextSel(lcHandle hBlock, lcHandle hEnt) {
    return NextAfter(hBlock, hEnt, true);
}

QList<lcHandle> lcBlockGetEntsByRect(lcHandle hBlock, double xmin, double ymin, double xmax,
                                     double ymax, bool inside) {
    ClearError();
    Block* b = AsBlock(hBlock);
    if (!b) return {};
    // The spatial index is brought up to date before every query.
    b->model->ensureIndex(b);
    // Corners are normalised, so reversed bounds select the same area. Example: xmin 10, xmax 0 →
    // x from 0 to 10.
    const Box q{std::min(xmin, xmax), std::min(ymin, ymax), std::max(xmin, xmax),
                std::max(ymin, ymax)};
    std::vector<Entity*> found;
    b->index.query(q, [&](Entity* e, const Box& box) {
        // Inside mode takes only boxes wholly within q. Crossing mode takes entities with a
        // bounded box as found by the query, while the others must actually cross q.
        if (Shown(*e) && (inside ? box.inside(q) : box.bounded() || e->crosses(q)))
            found.push_back(e);
    });
    // Sorting by index returns the hits in block order, whatever order the index visits them in.
    std::sort(found.begin(), found.end(), [](Entity* a, Entity* c) { return a->index < c->index; });
    QList<lcHandle> out;
    out.reserve(qsizetype(found.size()));
    for (Entity* e : found) out.append(e->handle());
    return out;
}

lcHandle lcBlockGetEntByPoint(lcHandle hBlock, double x, double y, double tol) {
    ClearError();
    Block* b = AsBlock(hBlock);
    // !(tol >= 0) rejects both negative and NaN tolerances.
    if (!b || !(tol >= 0)) return nullptr;
    b->model->ensureIndex(b);
    Entity* best = nullptr;
    // Starting at tol keeps only entities within the tolerance. On equal distance, the higher
    // index wins. Example: two hits at 0.5 with indexes 3 and 7 → 7.
    double bestDist = tol;
    b->index.query(Box{x - tol, y - tol, x + tol, y + tol}, [&](Entity* e, const Box&) {
        if (!Shown(*e)) return;
        const double d = e->distance(x, y);
        if (d < bestDist || (d == bestDist && (!best || e->index > best->index))) {
            best = e;
            bestDist = d;
        }
    });
    return best ? best->handle() : nullptr;
}

bool lcViewSetRect(lcHandle hView, double xc, double yc, double w, double h) {
    ClearError();
    View* v = AsView(hView);
    if (!v) return false;
    // Rejects a non-finite centre, and any width or height that is zero, negative, NaN or above
    // kMaxCoord.
    if (!std::isfinite(xc) || !std::isfinite(yc) || !(w > 0) || !(h > 0) || w > kMaxCoord ||
        h > kMaxCoord)
        return Fail(LC_ERR_BAD_ARG, Str(6, "Valeur hors limites"));
    v->xc = xc, v->yc = yc, v->w = w, v->h = h;
    return true;
}

bool lcViewSetPaperSize(lcHandle hView, double width, double height) {
    ClearError();
    View* v = AsView(hView);
    if (!v) return false;
    // Model views take no paper size. Unlike the view rectangle, a change here marks the model
    // modified.
    if (v->isModel || !(width > 0) || !(height > 0) || width > kMaxCoord || height > kMaxCoord)
        return Fail(LC_ERR_BAD_ARG, Str(6, "Valeur hors limites"));
    v->paperW = width, v->paperH = height;
    v->model->modified = true;
    return true;
}

bool lcViewRegen(lcHandle hView) {
    ClearError();
    View* v = AsView(hView);
    if (!v) return false;
    // The revision is bumped before the event, so listeners see the new value.
    ++v->model->revision;
    RaiseDrawingEvent(LC_EVENT_REGEN, *v->model, v, 100);
    return true;
}

QList<lcHandle> lcViewGetEntsByRect(lcHandle hView, double xmin, double ymin, double xmax,
                                    double ymax, bool inside) {
    View* v = AsView(hView);
    // A view's queries run on the block it shows.
    return v ? lcBlockGetEntsByRect(v->block->handle(), xmin, ymin, xmax, ymax, inside)
             : QList<lcHandle>{};
}

lcHandle lcViewGetEntity(lcHandle hView, double x, double y, double tol) {
    View* v = AsView(hView);
    return v ? lcBlockGetEntByPoint(v->block->handle(), x, y, tol) : nullptr;
}
