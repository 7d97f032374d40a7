// The selection set.
#include "drawing/CentSelect.h"

namespace {
/// Members are entities shown, not locked and not erased.
bool Selectable(lcHandle ent) {
    // Three engine reads are made at the time an entity is taken. The set never checks them again,
    // so a member locked or hidden later stays in it.
    return !lcPropGetBool(ent, LC_PROP_ENT_LOCKED) && lcPropGetBool(ent, LC_PROP_ENT_VISIBLE) &&
           !lcPropGetBool(ent, LC_PROP_ENT_ERASED);
}
}  // namespace

int cSelect::AddUnique(lcHandle ent) {
    // The contains test is a linear search, so taking n entities costs about n² comparisons.
    // Dropping null and duplicate handles keeps every member unique.
    if (!ent || m_items.contains(ent)) return 0;
    m_items << ent;
    return 1;
}

// Members already in the set are kept. The answer is the whole count, not the number just added.
int cSelect::TakeEngineSelection(lcHandle block) {
    for (lcHandle e = lcBlockGetFirstSel(block); e; e = lcBlockGetNextSel(block, e))
        if (Selectable(e)) AddUnique(e);
    return Count();
}

int cSelect::TakeBlockEntities(lcHandle block, lcHandle layer, bool select) {
    for (lcHandle e = lcBlockGetFirstEnt(block); e; e = lcBlockGetNextEnt(block, e)) {
        // The layer filter runs before the other tests. When select is set, each entity that
        // passes is marked, including one that was already a member.
        if ((layer && lcPropGetHandle(e, LC_PROP_ENT_LAYER) != layer) || !Selectable(e)) continue;
        AddUnique(e);
        if (select) lcBlockSelectEnt(block, e, true);
    }
    return Count();
}

void cSelect::AttachBlock(lcHandle block) {
    m_block = block;
    // Only the engine selection of the block is cleared. m_items keeps its members, so call Clear
    // first for a fresh set.
    lcBlockSelectEnt(block, nullptr, false);
}

void cSelect::MarkSelected(bool select) const {
    // Each member is marked in the block named by its own LC_PROP_ENT_BLOCK, not in m_block, so
    // members from several blocks are all reached.
    for (lcHandle e : m_items) lcBlockSelectEnt(lcPropGetHandle(e, LC_PROP_ENT_BLOCK), e, select);
}

lcHandle cSelect::MakeBlock(lcHandle drw, const QString& name, double x, double y) const {
    if (m_items.isEmpty()) return nullptr;
    // Clones are added in member order, and the original entities stay where they were.
    const lcHandle block = lcDrwAddBlock(drw, name, x, y);
    if (block)
        for (lcHandle e : m_items) lcBlockAddClone(block, e);
    return block;
}
