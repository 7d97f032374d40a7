// Block references: insertion point, attribute walk and the dissolving of symbol groups.
#include "drawing/Cprop.h"

#include "drawing/CpropSymbol.h"

#include <array>

namespace {
// Point 0 is the insertion point; the third entry 0 gives it no elevation property.
constexpr std::array<cPointProps, 1> kBlockRef{{{LC_PROP_BLKREF_X, LC_PROP_BLKREF_Y, 0}}};
}  // namespace

std::span<const cPointProps> cBlockRef::PointTable() const {
    return kBlockRef;
}

cEnt* cBlockRef::Rebuild() {
    // Only the group entries are cleared; the same wrapper is answered.
    if (Ok()) DissolveSymbolGroup(m_h);
    return this;
}

lcHandle cBlockRef::GetFirstAtt() {
    return m_att = Ok() ? lcBlkRefGetFirstAtt(m_h) : nullptr;
}

lcHandle cBlockRef::GetNextAtt() {
    // A next attribute needs a previous one: without a GetFirstAtt or GetAtt before, this stays
    // null.
    return m_att = Ok() && m_att ? lcBlkRefGetNextAtt(m_h, m_att) : nullptr;
}

lcHandle cBlockRef::GetAtt(const QString& tag) {
    return m_att = Ok() ? lcBlkRefGetAtt(m_h, tag) : nullptr;
}
