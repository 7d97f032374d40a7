// Entry list of a prototype block and the readings of its entries.
#include "CprotoEntrees.h"

#include "drawing/Cent.h"

void cEntreesProto::Vide() {
    m_lignes.clear();
    m_index.clear();
}

// Clears both containers first, so a second call replaces the previous block's entries. Entities
// whose key is 0 are skipped. When two entities share a key, try_emplace keeps the index of the
// first one, but the later entity is still pushed into m_lignes, so Count includes it.
void cEntreesProto::Indexe(lcHandle block) {
    Vide();
    for (lcHandle e = lcBlockGetFirstEnt(block); e; e = lcBlockGetNextEnt(block, e)) {
        const int key = lcPropGetInt(e, LC_PROP_ENT_KEY);
        if (key == 0) continue;
        m_lignes.push_back({key, e});
        m_index.try_emplace(key, m_lignes.size() - 1);
    }
}

const cLigneProto* cEntreesProto::Entree(int n) const {
    const auto it = m_index.find(n);
    // The pointer points into m_lignes, so it becomes invalid after the next Indexe or Vide.
    return it == m_index.end() ? nullptr : &m_lignes[it->second];
}

lcHandle cEntreesProto::Ent(int n) const {
    const cLigneProto* entry = Entree(n);
    return entry ? entry->Ent : nullptr;
}

QPointF cEntreesProto::Position(int n) const {
    // The result is a default QPointF, (0, 0), when no wrapper is made or when GetPoint reports a
    // negative result.
    const auto wrapper = CreateEntity(Ent(n));
    cEntPoint p;
    if (!wrapper || wrapper->GetPoint(0, p) < 0) return {};
    return {p.x, p.y};
}

lcHandle cEntreesProto::BlocDe(int n) const {
    const lcHandle e = Ent(n);
    // Only a block reference yields a block. An entity of any other type gives null.
    return lcPropGetInt(e, LC_PROP_ENT_TYPE) == LC_ENT_BLOCKREF
               ? lcPropGetHandle(e, LC_PROP_BLKREF_BLOCK)
               : nullptr;
}

double cEntreesProto::HauteurTexte(int n) const {
    const lcHandle e = Ent(n);
    return lcPropGetInt(e, LC_PROP_ENT_TYPE) == LC_ENT_TEXT ? lcPropGetFloat(e, LC_PROP_TEXT_H)
                                                            : 0.0;
}

double cEntreesProto::Largeur(int n) const {
    const lcHandle e = Ent(n);
    return lcPropGetInt(e, LC_PROP_ENT_TYPE) == LC_ENT_POLYLINE
               ? lcPropGetFloat(e, LC_PROP_PLINE_LEN)
               : 0.0;
}
