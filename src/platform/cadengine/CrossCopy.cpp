// Object matching and copying between drawings.
#include "platform/cadengine/CrossCopy.h"

#include "platform/cadengine/Entities.h"

#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace lc {

namespace {

/// The blocks a block references directly, each once.
std::vector<const Block*> Referenced(const Block* b) {
    // Erased references and references without a block are skipped. The set keeps the first
    // appearance of each block, in entity order.
    std::vector<const Block*> out;
    std::unordered_set<const Block*> seen;
    for (const auto& e : b->ents)
        if (e->type() == LC_ENT_BLOCKREF && !e->has(Entity::Erased)) {
            const auto* inner =
                static_cast<const Block*>(static_cast<const BlockRef*>(e.get())->g.block);
            if (inner && seen.insert(inner).second) out.push_back(inner);
        }
    return out;
}

}  // namespace

// Depth-first search over block references starting at `from`. The target test comes before the
// visited test, so from == target answers true at once.
bool BlockReaches(const Block* from, const Block* target) {
    // Each walk marks the blocks it has seen with a number of its own: no set to fill, which
    // keeps a check along a deep chain of blocks cheap.
    static std::uint64_t walk = 0;
    // The counter is a function static shared by every call; walkMark holds, on each block, the
    // number of the last walk that reached it.
    ++walk;
    std::vector<const Block*> stack{from};
    while (!stack.empty()) {
        const Block* b = stack.back();
        stack.pop_back();
        if (b == target) return true;
        // exchange stamps the block and returns its old mark. An equal mark means this walk
        // already expanded the block, so a block reached along several paths, or around a cycle,
        // is expanded only once.
        if (std::exchange(b->walkMark, walk) == walk) continue;
        for (const auto& e : b->ents)
            if (e->type() == LC_ENT_BLOCKREF && !e->has(Entity::Erased))
                if (const auto* inner =
                        static_cast<const Block*>(static_cast<const BlockRef*>(e.get())->g.block))
                    stack.push_back(inner);
    }
    return false;
}

// Keeps its own stack of path entries, each a block with the referenced blocks it still has to
// visit. Grey marks blocks on the current path and Black marks blocks fully explored.
const Block* FindBlockCycle(const Model& m) {
    // Depth-first walk with colours: a block met again while on the path closes a cycle.
    enum Colour { White, Grey, Black };
    std::unordered_map<const Block*, Colour> colour;
    for (const auto& start : m.list(LC_OBJ_BLOCK)) {
        const auto* root = static_cast<const Block*>(start.get());
        // operator[] inserts White for a block not yet met.
        if (colour[root] != White) continue;
        std::vector<std::pair<const Block*, std::vector<const Block*>>> path;
        colour[root] = Grey;
        path.emplace_back(root, Referenced(root));
        while (!path.empty()) {
            // These bindings point into path, so they must not be used after a new entry is
            // pushed, because the push may reallocate it.
            auto& [b, next] = path.back();
            if (next.empty()) {
                colour[b] = Black;
                path.pop_back();
                continue;
            }
            const Block* inner = next.back();
            next.pop_back();
            // A Grey block is on the current path, so reaching it closes a cycle; a block that
            // references itself is returned on its first step. Black blocks have no cycle below
            // them and are skipped.
            if (colour[inner] == Grey) return inner;
            if (colour[inner] == White) {
                colour[inner] = Grey;
                path.emplace_back(inner, Referenced(inner));
            }
        }
    }
    return nullptr;
}

// Answers the destination's counterpart of src. That is src itself if it is already in the
// destination, the earlier result if it was mapped before, a block through mapBlock, or else the
// same-named object of the same kind, created when missing.
DrawingObject* ObjectMapper::map(DrawingObject* src) {
    if (!src) return nullptr;
    if (src->model == &m_dst) return src;
    if (DrawingObject* done = m_done.value(src, nullptr)) return done;
    if (src->kind() == Kind::Block) return mapBlock(static_cast<Block*>(src));
    DrawingObject* found = m_dst.find(src->kindNo(), src->name);
    if (!found) found = create(src);
    m_done.insert(src, found);
    return found;
}

DrawingObject* ObjectMapper::create(DrawingObject* src) {
    std::unique_ptr<DrawingObject> copy;
    switch (src->kind()) {
        case Kind::Layer: {
            auto l = std::make_unique<Layer>(*static_cast<Layer*>(src));
            // The line type is mapped first, so the copied layer points into the destination
            // drawing.
            l->ltype = static_cast<LineType*>(map(l->ltype));
            copy = std::move(l);
            break;
        }
        case Kind::LineType:
            copy = std::make_unique<LineType>(*static_cast<LineType*>(src));
            break;
        case Kind::TextStyle:
            copy = std::make_unique<TextStyle>(*static_cast<TextStyle*>(src));
            break;
        case Kind::Image:
            copy = std::make_unique<Image>(*static_cast<Image*>(src));
            break;
        default:
            // Other kinds are not copied and map to null.
            return nullptr;
    }
    // The copy is repointed at the destination and its id cleared before the destination model
    // takes ownership of it.
    copy->model = &m_dst;
    copy->id = 0;
    return m_dst.add(std::move(copy));
}

Block* ObjectMapper::mapBlock(Block* src) {
    auto* found = static_cast<Block*>(m_dst.find(LC_OBJ_BLOCK, src->name));
    // Mode 0 keeps any same-named block as it is; a block with a layout is kept in every mode.
    if (found && (m_blockMode == 0 || found->layout)) {
        m_done.insert(src, found);
        return found;
    }
    if (found) {
        std::vector<Entity*> old;
        // The entities are gathered first and handed to destroy in one call.
        for (const auto& e : found->ents) old.push_back(e.get());
        m_dst.destroy(old);
    } else {
        auto b = std::make_unique<Block>(&m_dst);
        b->name = src->name;
        found = static_cast<Block*>(m_dst.add(std::move(b)));
        if (!found) return nullptr;
    }
    found->desc = src->desc;
    found->xdata = src->xdata;
    found->int1 = src->int1;
    found->int2 = src->int2;
    found->int3 = src->int3;
    found->bx = src->bx;
    found->by = src->by;
    found->ex = src->ex;
    found->ey = src->ey;
    found->blockKind = src->blockKind;
    found->hidden = src->hidden;
    // Recorded before the entities are copied, so a reference back to this block inside its own
    // content maps to it instead of copying the block again.
    m_done.insert(src, found);
    copyEntities(*src, *found);
    return found;
}

std::unique_ptr<Entity> ObjectMapper::copy(const Entity& src) {
    std::unique_ptr<Entity> c = src.clone();
    c->layer = static_cast<Layer*>(map(src.layer));
    c->ltype = static_cast<LineType*>(map(src.ltype));
    // Every object reference the entity reports is remapped, so copying a block reference can copy
    // its block and everything that block uses.
    for (DrawingObject** r : c->objectRefs()) *r = map(*r);
    return c;
}

void ObjectMapper::copyEntities(const Block& src, Block& dst) {
    // Erased entities are not copied.
    for (const auto& e : src.ents)
        if (!e->has(Entity::Erased)) m_dst.addEntity(&dst, copy(*e), false);
}

}  // namespace lc
