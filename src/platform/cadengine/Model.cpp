// The drawing model: objects by kind and name, IDs, entities with their key and spatial
// indexes, erasure, purge and the removal of objects with what depends on them.
#include "platform/cadengine/Model.h"

#include "platform/cadengine/Engine.h"
#include "platform/cadengine/Entities.h"
#include "platform/cadengine/lcApi.h"

#include "app/Tools.h"

#include <algorithm>
#include <unordered_set>

namespace lc {

namespace {

/// Changes of a block whose boxes are kept for the windows.
constexpr std::size_t kRecentChanges = 256;

}  // namespace

// Kinds outside the six listed map to 0, which validKind rejects, so add refuses such objects.
int DrawingObject::kindNo() const {
    switch (kind()) {
        case Kind::Layer:
            return LC_OBJ_LAYER;
        case Kind::LineType:
            return LC_OBJ_LINETYPE;
        case Kind::TextStyle:
            return LC_OBJ_TEXTSTYLE;
        case Kind::Block:
            return LC_OBJ_BLOCK;
        case Kind::Image:
            return LC_OBJ_IMAGE;
        case Kind::View:
            return LC_OBJ_VIEW;
        default:
            return 0;
    }
}

// The cached box is reused while this block's change serial and the model's defChanges are both
// unchanged. touched bumps defChanges on any change to a non-layout block, so that also drops the
// cache.
Box Block::extents() const {
    if (m_extentsKnown && m_extentsAt == changes && m_extentsDefs == model->defChanges)
        return m_extents;
    // depth is static, so it is shared by every nested call through entity extents. Past 32 levels
    // an empty box is returned and nothing is cached.
    static int depth = 0;
    Box b;
    if (depth > 32) return b;  // never reached: block cycles are refused
    ++depth;
    for (const auto& e : ents)
        if (!e->has(Entity::Erased)) {
            const Box eb = e->extents();
            if (eb.bounded()) b.add(eb);
        }
    --depth;
    m_extents = b;
    m_extentsAt = changes;
    m_extentsDefs = model->defChanges;
    m_extentsKnown = true;
    return b;
}

// Each change bumps the block's serial. With watchChanges on, the entity's box is kept under that
// serial; otherwise the history is dropped, so changedSince for any earlier serial returns false.
void Model::touched(Block* b, const Entity* e) {
    ++b->changes;
    if (watchChanges)
        b->noteChange(b->changes, extentsOf(e));
    else
        b->forgetChanges(b->changes);
    if (!b->layout) ++defChanges;
}

void Block::forgetChanges(std::uint64_t serial) {
    recent.clear();
    recentFrom = serial;
}

// At most 256 changes are kept, and dropping the oldest raises recentFrom to its serial. For
// example, after the 257th change, serial 1 is dropped and recentFrom becomes 1, so since=1 still
// succeeds but since=0 returns false.
void Block::noteChange(std::uint64_t serial, const Box& box) {
    recent.emplace_back(serial, box);
    while (recent.size() > kRecentChanges) {
        recentFrom = recent.front().first;
        recent.pop_front();
    }
}

// Adds to out the boxes of all changes after since, without resetting out. It returns false when
// the history does not reach back that far or when any box is unbounded.
bool Block::changedSince(std::uint64_t since, Box& out) const {
    if (since < recentFrom) return false;
    for (const auto& [serial, box] : recent) {
        if (serial <= since) continue;
        if (!box.bounded()) return false;
        out.add(box);
    }
    return true;
}

Model::Model() = default;
Model::~Model() = default;

bool Model::validKind(int kind) {
    return kind == LC_OBJ_LAYER || kind == LC_OBJ_LINETYPE || kind == LC_OBJ_TEXTSTYLE ||
           kind == LC_OBJ_BLOCK || kind == LC_OBJ_IMAGE || kind == LC_OBJ_VIEW;
}

// The creation order matters: later code treats the first layer as layer0, the first text style as
// the standard style, the first block as model space and the first view as the fallback view. Each
// add returns null on a duplicate name, so this expects an empty model.
void Model::initDefaults() {
    auto lt = [&](const char* name) {
        auto o = std::make_unique<LineType>(this);
        o->name = QLatin1String(name);
        return static_cast<LineType*>(add(std::move(o)));
    };
    curLtype = lt("ByLayer");
    lt("ByBlock");
    lt("Continuous");
    auto layer = std::make_unique<Layer>(this);
    layer->name = QStringLiteral("0");
    curLayer = static_cast<Layer*>(add(std::move(layer)));
    auto style = std::make_unique<TextStyle>(this);
    style->name = QStringLiteral("Standard");
    curTstyle = static_cast<TextStyle*>(add(std::move(style)));
    auto ms = std::make_unique<Block>(this);
    ms->name = QStringLiteral("*Model");
    ms->layout = true;
    curBlock = static_cast<Block*>(add(std::move(ms)));
    auto view = std::make_unique<View>(this);
    view->name = QStringLiteral("Model");
    view->isModel = true;
    view->block = curBlock;
    curView = static_cast<View*>(add(std::move(view)));
    curColor = ColorSpec{};
    curWeight = -1;
}

// Names are looked up by lcNameKey, so " Layer1 " and "layer1" find the same object.
DrawingObject* Model::find(int kind, const QString& name) const {
    if (!validKind(kind)) return nullptr;
    return m_names[size_t(kind)].value(lcNameKey(name), nullptr);
}

DrawingObject* Model::findById(int id) const {
    return m_objById.value(id, nullptr);
}

// Objects and entities share one id space, so ids taken by either are skipped.
int Model::newId() {
    while (m_objById.contains(m_nextId) || m_entById.count(m_nextId)) ++m_nextId;
    return m_nextId++;
}

// Accepts only a positive unused id and moves m_nextId past it so newId never reissues it; for
// example, claiming 50 while m_nextId is 10 makes m_nextId 51.
bool Model::claimId(int id) {
    if (id <= 0 || m_objById.contains(id) || m_entById.count(id)) return false;
    if (id >= m_nextId) m_nextId = id + 1;
    return true;
}

// Returns null, and the object is destroyed with its unique_ptr, if the kind is invalid, the
// trimmed name is empty or already used, or the id is taken. The kind list owns the object; both
// indexes hold raw pointers.
DrawingObject* Model::add(std::unique_ptr<DrawingObject> obj) {
    const int kind = obj->kindNo();
    obj->name = TrimBlanks(obj->name);
    if (!validKind(kind) || obj->name.isEmpty() || find(kind, obj->name)) return nullptr;
    if (obj->id == 0)
        obj->id = newId();
    else if (!claimId(obj->id))
        return nullptr;
    DrawingObject* raw = obj.get();
    m_names[size_t(kind)].insert(lcNameKey(raw->name), raw);
    m_objById.insert(raw->id, raw);
    list(kind).push_back(std::move(obj));
    modified = true;
    return raw;
}

// Renaming an object to its own name in another case passes, because the match found is obj
// itself.
bool Model::rename(DrawingObject* obj, const QString& name) {
    const QString n = TrimBlanks(name);
    const int kind = obj->kindNo();
    if (n.isEmpty()) return false;
    DrawingObject* other = find(kind, n);
    if (other && other != obj) return false;
    m_names[size_t(kind)].remove(lcNameKey(obj->name));
    obj->name = n;
    m_names[size_t(kind)].insert(lcNameKey(n), obj);
    modified = true;
    return true;
}

// This relies on initDefaults having created *Model as the first block.
Block* Model::modelSpace() const {
    const auto& blocks = list(LC_OBJ_BLOCK);
    return blocks.empty() ? nullptr : static_cast<Block*>(blocks.front().get());
}

Layer* Model::layer0() const {
    const auto& layers = list(LC_OBJ_LAYER);
    return layers.empty() ? nullptr : static_cast<Layer*>(layers.front().get());
}

LineType* Model::lineTypeByName(const QString& name) const {
    return static_cast<LineType*>(find(LC_OBJ_LINETYPE, name));
}

// currentBase copies the current layer, line type, color and weight into the entity, and a null
// layer then falls back to layer0. Returns null, discarding the entity, if its id is taken.
Entity* Model::addEntity(Block* b, std::unique_ptr<Entity> e, bool currentBase) {
    if (e->id == 0)
        e->id = newId();
    else if (!claimId(e->id))
        return nullptr;
    e->block = b;
    if (currentBase) {
        e->layer = curLayer;
        e->ltype = curLtype;
        e->color = curColor;
        e->weight = std::int16_t(curWeight);
    }
    if (!e->layer) e->layer = layer0();
    e->index = std::uint32_t(b->ents.size());
    Entity* raw = e.get();
    b->ents.push_back(std::move(e));
    m_entById.emplace(raw->id, raw);
    // Marking the entity erased first and then un-erasing it lets setErased do the live count, key
    // and spatial index work, so adding follows the same path as an undelete.
    raw->set(Entity::Erased, true);
    setErased(raw, false);
    undo.recordAdded(raw);
    modified = true;
    return raw;
}

Entity* Model::entityById(int id) const {
    const auto it = m_entById.find(id);
    return it == m_entById.end() ? nullptr : it->second;
}

// Call this before modifying the entity and endChange after. The old box is noted under changes+1,
// the serial the matching endChange gives through touched, so both the old and the new areas show
// as changed.
void Model::beginChange(Entity* e) {
    if (!e->block || e->has(Entity::Erased)) return;
    undo.recordChange(e);
    if (watchChanges) e->block->noteChange(e->block->changes + 1, extentsOf(e));
}

void Model::endChange(Entity* e) {
    modified = true;
    Block* b = e->block;
    if (b) touched(b, e);
    if (b && b->indexed && e->spatial) b->index.update(e->spatial, extentsOf(e));
}

// Returns false and records no undo step when the entity is already in the requested state.
bool Model::erase(Entity* e, bool erase) {
    if (e->has(Entity::Erased) == erase) return false;
    undo.recordErased(e);
    setErased(e, erase);
    modified = true;
    return true;
}

// Keeps the live count, the key multimap and the spatial index in step with the Erased flag. Keys
// may repeat, so only the entry for this entity is removed, and a spatial value of 0 means the
// entity is not indexed.
void Model::setErased(Entity* e, bool erased) {
    if (e->has(Entity::Erased) == erased) return;
    Block* b = e->block;
    e->set(Entity::Erased, erased);
    touched(b, e);
    if (erased) {
        e->set(Entity::Selected, false);
        --b->live;
        if (e->key != 0) {
            auto [lo, hi] = b->keys.equal_range(e->key);
            for (auto it = lo; it != hi; ++it)
                if (it->second == e) {
                    b->keys.erase(it);
                    break;
                }
        }
        if (e->spatial) b->index.remove(e->spatial);
        e->spatial = 0;
    } else {
        ++b->live;
        if (e->key != 0) b->keys.emplace(e->key, e);
        if (b->indexed) e->spatial = b->index.insert(e, extentsOf(e));
    }
}

// Call this after changing e->key, passing the old key. Erased entities are not in the map, and
// key 0 is never stored.
void Model::reindexKey(Entity* e, int oldKey) {
    if (e->has(Entity::Erased) || oldKey == e->key) return;
    Block* b = e->block;
    if (oldKey != 0) {
        auto [lo, hi] = b->keys.equal_range(oldKey);
        for (auto it = lo; it != hi; ++it)
            if (it->second == e) {
                b->keys.erase(it);
                break;
            }
    }
    if (e->key != 0) b->keys.emplace(e->key, e);
}

// The spatial index is built on first need; after that, setErased and endChange keep it current.
void Model::ensureIndex(Block* b) {
    if (b->indexed) return;
    b->indexed = true;
    for (const auto& e : b->ents)
        if (!e->has(Entity::Erased)) e->spatial = b->index.insert(e.get(), extentsOf(e.get()));
}

Box Model::extentsOf(const Entity* e) const {
    return e->extents();
}

// Frees erased entities and renumbers the index field of the kept ones to their new positions. The
// undo history is cleared only when something was freed, since it holds pointers to erased
// entities; with nothing to remove, the block and the undo history are left as they were.
int Model::purge(Block* b) {
    int removed = 0;
    std::vector<std::unique_ptr<Entity>> kept;
    kept.reserve(size_t(b->live));
    for (auto& e : b->ents) {
        if (e->has(Entity::Erased)) {
            m_entById.erase(e->id);
            ++removed;
            continue;
        }
        e->index = std::uint32_t(kept.size());
        kept.push_back(std::move(e));
    }
    if (removed == 0) return 0;
    undo.clear();
    b->ents = std::move(kept);  // the erased ones die here
    modified = true;
    return removed;
}

// Erases every entity, then purges each affected block once.
void Model::destroy(const std::vector<Entity*>& ents) {
    std::unordered_set<Block*> blocks;
    for (Entity* e : ents) {
        setErased(e, true);
        blocks.insert(e->block);
    }
    undo.clear();
    for (Block* b : blocks) purge(b);
}

// Returns false for protected objects: layer0 or the current layer, ByLayer/ByBlock/Continuous,
// the first text style, layout blocks and the model view. Entities on a removed layer, or
// referring to a removed block or image, are destroyed. Line type references are reset to null and
// text style references move to the first style. Removing a view destroys its paper block's
// contents and references, then clears that block's layout flag so the nested remove accepts it.
bool Model::remove(DrawingObject* obj) {
    const int kind = obj->kindNo();
    std::vector<Entity*> doomed;
    auto collect = [&](auto pred) {
        for (const auto& bo : list(LC_OBJ_BLOCK))
            for (const auto& e : static_cast<Block*>(bo.get())->ents)
                if (pred(e.get())) doomed.push_back(e.get());
    };
    auto refersTo = [obj](Entity* e) {
        for (DrawingObject** r : e->objectRefs())
            if (*r == obj) return true;
        return false;
    };
    switch (kind) {
        case LC_OBJ_LAYER:
            if (obj == layer0() || obj == curLayer) return false;
            collect([obj](Entity* e) { return e->layer == obj; });
            break;
        case LC_OBJ_LINETYPE: {
            const QString n = obj->name.toLower();
            if (n == u"bylayer" || n == u"byblock" || n == u"continuous") return false;
            for (const auto& l : list(LC_OBJ_LAYER))
                if (static_cast<Layer*>(l.get())->ltype == obj)
                    static_cast<Layer*>(l.get())->ltype = nullptr;
            for (const auto& bo : list(LC_OBJ_BLOCK))
                for (const auto& e : static_cast<Block*>(bo.get())->ents)
                    if (e->ltype == obj) e->ltype = nullptr;
            if (curLtype == obj) curLtype = lineTypeByName(QStringLiteral("ByLayer"));
            break;
        }
        case LC_OBJ_TEXTSTYLE: {
            auto* standard = static_cast<TextStyle*>(list(LC_OBJ_TEXTSTYLE).front().get());
            if (obj == standard) return false;
            for (const auto& bo : list(LC_OBJ_BLOCK))
                for (const auto& e : static_cast<Block*>(bo.get())->ents)
                    for (DrawingObject** r : e->objectRefs())
                        if (*r == obj) *r = standard;
            if (curTstyle == obj) curTstyle = standard;
            break;
        }
        case LC_OBJ_BLOCK: {
            auto* b = static_cast<Block*>(obj);
            if (b->layout) return false;
            collect(refersTo);
            if (curBlock == b) curBlock = modelSpace();
            break;
        }
        case LC_OBJ_IMAGE:
            collect(refersTo);
            break;
        case LC_OBJ_VIEW: {
            auto* v = static_cast<View*>(obj);
            if (v->isModel) return false;
            if (curView == v) curView = static_cast<View*>(list(LC_OBJ_VIEW).front().get());
            if (curBlock == v->block) curBlock = modelSpace();
            Block* paper = v->block;
            collect([&](Entity* e) { return e->block == paper || refersTo(e); });
            destroy(doomed);
            doomed.clear();
            if (paper) {
                paper->layout = false;
                remove(paper);
            }
            break;
        }
        default:
            return false;
    }
    destroy(doomed);
    undo.clear();
    // add and rename store names already trimmed, so lowercasing alone gives the same key as
    // lcNameKey.
    m_names[size_t(kind)].remove(obj->name.toLower());
    m_objById.remove(obj->id);
    auto& l = list(kind);
    l.erase(std::find_if(l.begin(), l.end(), [obj](const auto& p) { return p.get() == obj; }));
    modified = true;
    return true;
}

Drawing::Drawing() : Object(Kind::Drawing), m_model(std::make_unique<Model>()) {
    m_model->shell = this;
}

Drawing::~Drawing() = default;

// other must hold a model. The model handed back loses its back pointer to this drawing.
void Drawing::swapModel(std::unique_ptr<Model>& other) {
    std::swap(m_model, other);
    m_model->shell = this;
    other->shell = nullptr;
}

}  // namespace lc

// Trims blanks and lowercases; this is the key for every name lookup and insertion in the model.
QString lcNameKey(const QString& name) {
    return TrimBlanks(QStringView(name)).toString().toLower();
}
