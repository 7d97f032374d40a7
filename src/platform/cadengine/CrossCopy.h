// Copying entities and the objects they use from one drawing into another: layers, line
// types, text styles, images and blocks are matched by name and copied when missing.
#pragma once

#include "platform/cadengine/Model.h"

#include <QHash>

namespace lc {

class ObjectMapper {
public:
    /// blockMode 0 keeps a block of the same name, 1 replaces its content.
    ObjectMapper(Model& dst, int blockMode) : m_dst(dst), m_blockMode(blockMode) {}
    DrawingObject* map(DrawingObject* src);
    /// A copy of the entity whose objects are those of the destination drawing.
    std::unique_ptr<Entity> copy(const Entity& src);
    /// Copies the live entities of src into dst (after its own).
    void copyEntities(const Block& src, Block& dst);

private:
    DrawingObject* create(DrawingObject* src);
    Block* mapBlock(Block* src);

    Model& m_dst;
    int m_blockMode;
    QHash<DrawingObject*, DrawingObject*> m_done;
};

/// Whether `from` is `target` or references it through nested block references; each
/// block is visited once.
bool BlockReaches(const Block* from, const Block* target);
/// A block of the model that contains itself through its references, or null.
const Block* FindBlockCycle(const Model& m);

}  // namespace lc
