// The selection set: a list of entity handles taken from the engine's selection or from a
// block, marked selected in the engine on demand, and made into a block.
#pragma once

#include "platform/cadengine/lcApi.h"

#include <QList>
#include <QString>

class cSelect {
public:
    /// 1 when added, 0 when already there (or null).
    int AddUnique(lcHandle ent);
    bool Contains(lcHandle ent) const { return m_items.contains(ent); }
    /// The member at index, null out of range.
    lcHandle Item(int index) const { return m_items.value(index); }
    int Count() const { return int(m_items.size()); }
    void Clear() { m_items.clear(); }

    /// Adds the entities selected in the block that are shown, unlocked and not erased;
    /// answers the number of members.
    int TakeEngineSelection(lcHandle block);
    /// Adds the entities of the block on that layer (any layer when null) that are shown,
    /// unlocked and not erased, then marks them selected when asked; answers the number of
    /// members.
    int TakeBlockEntities(lcHandle block, lcHandle layer, bool select);
    /// Remembers the block and clears its engine selection.
    void AttachBlock(lcHandle block);
    lcHandle AttachedBlock() const { return m_block; }
    /// Marks every member selected (or not) in the engine.
    void MarkSelected(bool select) const;
    /// A new block of the drawing with that name and base point holding a copy of every
    /// member; null when the set is empty or the engine refuses the block.
    lcHandle MakeBlock(lcHandle drw, const QString& name, double x, double y) const;

private:
    QList<lcHandle> m_items;
    lcHandle m_block = nullptr;
};
