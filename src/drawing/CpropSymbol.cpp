// Composite symbols: placement of the chain of references and the symbol group entry.
#include "drawing/CpropSymbol.h"

#include "app/Tools.h"
#include "drawing/Cent.h"
#include "drawing/CentXData.h"

#include <QPointF>

#include <algorithm>
#include <cmath>

// Empty pieces are skipped, so the trailing "|" adds no ID; a piece that is not a number gives 0.
QList<int> SymbolGroupIDs(lcHandle ent) {
    QList<int> ids;
    const QString list = cEnt(ent).GetXData(kSymbolGroupKey);
    for (const QString& id : list.split(u'|', Qt::SkipEmptyParts)) ids << id.toInt();
    return ids;
}

void MakeSymbolGroup(const QList<lcHandle>& members) {
    QString list;
    // The whole list is built before it is written, so each member carries every ID, its own
    // included. IDs 12 and 15 give "12|15|" on both members.
    for (lcHandle m : members) list += QString::number(lcPropGetInt(m, LC_PROP_ENT_ID)) + u'|';
    for (lcHandle m : members) {
        lcPropPutInt(m, LC_PROP_ENT_USERINT, 4);
        cEnt(m).SetXData(kSymbolGroupKey, list);
    }
}

void DissolveSymbolGroup(lcHandle ent) {
    const lcHandle drw = lcPropGetHandle(ent, LC_PROP_ENT_DRW);
    // Members are looked up by ID in ent's drawing. ent is then cleared itself, even if its own ID
    // is not in its list.
    for (int id : SymbolGroupIDs(ent)) cEnt(lcDrwGetEntByID(drw, id)).RemoveXData(kSymbolGroupKey);
    cEnt(ent).RemoveXData(kSymbolGroupKey);
}

// Answers xdata unchanged when it has no group entry. Otherwise each ID is passed through newId in
// order and written back with its trailing "|".
QString RenumberSymbolGroup(const QString& xdata, const std::function<int(int)>& newId) {
    cXData data(xdata);
    if (!data.Has(kSymbolGroupKey)) return xdata;
    QString list;
    for (const QString& id : data.Get(kSymbolGroupKey).split(u'|', Qt::SkipEmptyParts))
        list += QString::number(newId(id.toInt())) + u'|';
    data.Set(kSymbolGroupKey, list);
    return data.Text();
}

namespace {
/// One element of a composite definition.
struct Element {
    int blockId = 0;
    double f2 = 0, f3 = 0;
    bool repeat = false;
    // px and py are fractions, e.g. 50 in the definition becomes 0.5.
    double px = 0, py = 0;  ///< fractions (the definition gives percentages)
};

Element ReadElement(const QString& text) {
    // Fields are numbered from 1: field 1 is the block ID, field 4 is the repeat flag (any
    // non-zero value), and fields 5 and 6 are the percentages.
    const auto field = [&text](int n) { return TextToFloat(GetField(text, n, u'|'), 0); };
    return {GetField(text, 1, u'|').toInt(),
            field(2),
            field(3),
            field(4) != 0,
            field(5) / 100,
            field(6) / 100};
}

/// The block of that ID of the source drawing, as the target drawing holds it.
lcHandle TargetBlock(lcHandle srcDrw, lcHandle targetDrw, int id) {
    // Null when the source drawing has no block of that ID, and the element is then skipped.
    // Otherwise the block is found by name in the target and reused, or copied from the source
    // when missing.
    const lcHandle src = lcDrwGetObjectByID(srcDrw, LC_OBJ_BLOCK, id);
    if (!src) return nullptr;
    const QString name = lcPropGetStr(src, LC_PROP_OBJ_NAME);
    const lcHandle there = lcDrwGetObjectByName(targetDrw, LC_OBJ_BLOCK, name);
    return there ? there : lcDrwAddBlockFromDrw(targetDrw, srcDrw, name, 0);
}

/// Places references to one element's block from `at` on, moving `at` past them.
class ElementPlacer {
public:
    // m_q, sx times lengthFactor, scales the length; m_p, sy times heightFactor, scales the
    // height.
    ElementPlacer(lcHandle targetBlock, const CompositeScale& s, QList<lcHandle>& refs)
        : m_target(targetBlock),
          m_z(s.z),
          m_sx(s.sx),
          m_sy(s.sy),
          m_q(s.sx * s.lengthFactor),
          m_p(s.sy * s.heightFactor),
          m_refs(refs) {}

    void Place(const Element& el, lcHandle block, QPointF& at) const {
        // The block's size from its base point to its extent point; each reference moves the
        // running point by this size times its own scales.
        const QPointF extent(
            lcPropGetFloat(block, LC_PROP_BLOCK_XEXT) - lcPropGetFloat(block, LC_PROP_BLOCK_X),
            lcPropGetFloat(block, LC_PROP_BLOCK_YEXT) - lcPropGetFloat(block, LC_PROP_BLOCK_Y));
        const double w = el.f2 * m_sy, h = el.f3 * m_sx;
        if (!el.repeat) {
            // A single reference: scaleX is px times m_p when px is non-zero, otherwise w; scaleY
            // is py times m_q when py is non-zero, otherwise h.
            Insert(block, at, extent, el.px != 0 ? el.px * m_p : w, el.py != 0 ? el.py * m_q : h);
            return;
        }
        // Repeated references take w as they are, like a single one: w already carries sy, and
        // the running point moves by the scale given, so the pieces join end to end.
        const double py = el.py == 0 ? 1 : el.py;
        // The count is m_q times py over h, rounded, at least 1; each copy gets scaleY of m_q
        // times py over n, so the copies together span m_q times py. With m_q 10, py 1 and h 3:
        // 3.33 rounds to 3 copies, each of scaleY 3.33. An h of zero or less gives one copy.
        const int n = h > 0 ? std::max(1, int(std::lround(m_q * py / h))) : 1;
        for (int i = 0; i < n; ++i) Insert(block, at, extent, el.px != 0 ? m_p : w, m_q * py / n);
    }

private:
    void Insert(lcHandle block, QPointF& at, QPointF extent, double scaleX, double scaleY) const {
        const lcHandle ref = lcBlockAddBlockRef(m_target, block, at.x(), at.y(), 1, 0);
        // A reference the engine refuses is skipped, and the running point does not move.
        if (!ref) return;
        lcPropPutFloat(ref, LC_PROP_ENT_Z, m_z);
        lcPropPutFloat(ref, LC_PROP_BLKREF_SCX, scaleX);
        lcPropPutFloat(ref, LC_PROP_BLKREF_SCY, scaleY);
        lcEntUpdate(ref);
        m_refs << ref;
        at += QPointF(extent.x() * scaleX, extent.y() * scaleY);
    }

    lcHandle m_target;
    double m_z, m_sx, m_sy, m_q, m_p;
    QList<lcHandle>& m_refs;
};
}  // namespace

QList<lcHandle> PlaceComposite(lcHandle srcDrw, lcHandle targetBlock, const CompositeScale& scale,
                               double x, double y, const QString& definition) {
    // The target drawing is needed to find the blocks there or copy them in.
    const lcHandle targetDrw = lcPropGetHandle(targetBlock, LC_PROP_OBJ_DRW);
    QList<lcHandle> refs;
    const ElementPlacer placer(targetBlock, scale, refs);
    QPointF at(x, y);
    // Elements are read as fields 1, 2 and so on, separated by "\", until an empty field; an empty
    // element ends the list.
    for (int i = 1;; ++i) {
        const QString text = GetField(definition, i, u'\\');
        if (text.isEmpty()) break;
        const Element el = ReadElement(text);
        if (const lcHandle block = TargetBlock(srcDrw, targetDrw, el.blockId))
            placer.Place(el, block, at);
    }
    // With nothing placed, there is no regeneration and no group.
    if (refs.isEmpty()) return refs;
    lcViewRegen(lcPropGetHandle(targetDrw, LC_PROP_DRW_VIEW));
    MakeSymbolGroup(refs);
    return refs;
}
