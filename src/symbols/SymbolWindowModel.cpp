// The symbol window's model: lists, list view scrolling and the editors.
#include "SymbolWindowModel.h"

namespace {
/// The list view frames base symbol i in the unit square at height -2.5 i.
constexpr double kListStep = 2.5;
constexpr double kListViewX = 0.5, kListViewSize = 3;
}  // namespace

// m_library is declared before m_composite, so its drawing exists when the composite editor is
// built on it.
SymbolWindowModel::SymbolWindowModel() : m_composite(m_library.Drawing()) {}

bool SymbolWindowModel::LoadSymbols(const QString& file) {
    // The editor lists are refilled whether or not the load succeeded; after a failure they are
    // empty.
    const bool loaded = m_library.LoadSymbols(file);
    m_composite.SetComposites(m_library.Composites());
    QStringList names;
    for (const cNamedObject& b : m_library.BaseSymbols()) names << b.name;
    m_composite.Table().SetBaseChoices(names);
    // The scroll index is reset, but the view is not reframed here.
    m_scroll = 0;
    return loaded;
}

// Returns the first block reference in the list view's model space that points at the block, or
// null when there is none.
lcHandle SymbolWindowModel::referenceOf(lcHandle block) const {
    const lcHandle model = lcPropGetHandle(FindView(m_library.Drawing()), LC_PROP_VIEW_BLOCK);
    for (lcHandle e = lcBlockGetFirstEnt(model); e; e = lcBlockGetNextEnt(model, e))
        if (lcPropGetInt(e, LC_PROP_ENT_TYPE) == LC_ENT_BLOCKREF &&
            lcPropGetHandle(e, LC_PROP_BLKREF_BLOCK) == block)
            return e;
    return nullptr;
}

void SymbolWindowModel::SetScrollPosition(int index) {
    const int last = int(m_library.BaseSymbols().size()) - 1;
    // The index is clamped to the base symbols. With 5 symbols, 7 becomes 4 and the view frames y
    // = -10. An empty list gives 0.
    m_scroll = std::clamp(index, 0, std::max(last, 0));
    const lcHandle view = FindView(m_library.Drawing());
    lcViewSetRect(view, kListViewX, -kListStep * m_scroll, kListViewSize, kListViewSize);
    lcViewRegen(view);
}

void SymbolWindowModel::ChooseBaseSymbol(int index) {
    const QList<cNamedObject>& base = m_library.BaseSymbols();
    // Indexes outside the base list are ignored.
    if (index < 0 || index >= base.size()) return;
    SetScrollPosition(index);
    m_base.Open(base[index].handle, referenceOf(base[index].handle));
}

void SymbolWindowModel::PickFrame(lcHandle frame) {
    const lcHandle block = lcPropGetHandle(frame, LC_PROP_ENT_BLOCK);
    // The frame's key property holds the ID of its reference within the same block. The frame is
    // deselected before the reference's symbol opens.
    const lcHandle ref = lcBlockGetEntByID(block, lcPropGetInt(frame, LC_PROP_ENT_KEY));
    lcBlockSelectEnt(block, frame, false);
    const lcHandle symbol = lcPropGetHandle(ref, LC_PROP_BLKREF_BLOCK);
    if (symbol) m_base.Open(symbol, ref);
}

QString SymbolWindowModel::SwitchCaption() const {
    return m_compositeShown ? QStringLiteral("Symboles de base")
                            : QStringLiteral("Symboles composés");
}
