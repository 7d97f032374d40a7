// Object matching and copying between drawings.
#include "platform/cadengine/CrossCopy.h"

#include "platform/cadengine/Entities.h"

namespace lc {

bool BlockReaches(const Block* from, const Block* target, int depth) {
    if (from == target) return true;
    if (depth > 32) return true;  // deeper than any sane drawing: treat as a cycle
    for (const auto& e : from->ents)
        if (e->type() == LC_ENT_BLOCKREF && !e->has(Entity::Erased)) {
            const auto* inner = static_cast<const Block*>(static_cast<const BlockRef*>(e.get())->g.block);
            if (inner && BlockReaches(inner, target, depth + 1)) return true;
        }
    return false;
}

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
        l->ltype = static_cast<LineType*>(map(l->ltype));
        copy = std::move(l);
        break;
    }
    case Kind::LineType: copy = std::make_unique<LineType>(*static_cast<LineType*>(src)); break;
    case Kind::TextStyle: copy = std::make_unique<TextStyle>(*static_cast<TextStyle*>(src)); break;
    case Kind::Image: copy = std::make_unique<Image>(*static_cast<Image*>(src)); break;
    default: return nullptr;
    }
    copy->model = &m_dst;
    copy->id = 0;
    return m_dst.add(std::move(copy));
}

Block* ObjectMapper::mapBlock(Block* src) {
    auto* found = static_cast<Block*>(m_dst.find(LC_OBJ_BLOCK, src->name));
    if (found && (m_blockMode == 0 || found->layout)) {
        m_done.insert(src, found);
        return found;
    }
    if (found) {
        std::vector<Entity*> old;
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
    m_done.insert(src, found);
    copyEntities(*src, *found);
    return found;
}

std::unique_ptr<Entity> ObjectMapper::copy(const Entity& src) {
    std::unique_ptr<Entity> c = src.clone();
    c->layer = static_cast<Layer*>(map(src.layer));
    c->ltype = static_cast<LineType*>(map(src.ltype));
    for (DrawingObject** r : c->objectRefs()) *r = map(*r);
    return c;
}

void ObjectMapper::copyEntities(const Block& src, Block& dst) {
    for (const auto& e : src.ents)
        if (!e->has(Entity::Erased)) m_dst.addEntity(&dst, copy(*e), false);
}

}  // namespace lc
