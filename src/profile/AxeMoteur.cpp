// The axis polylines of a profile in an engine drawing: vertices read and replaced, key and
// extended data "PR" set.
#include "AxeMoteur.h"

#include "drawing/Cgeo.h"

namespace {
// Converts the profile-side handle to the engine's handle type, so each method below can pass it
// to the lc API.
lcHandle Engine(EngineHandle h) {
    return static_cast<lcHandle>(h);
}
}  // namespace

// The model space is the drawing's first block object, and each method looks it up again on every
// call.
lcHandle AxeMoteur::ModelSpace() const {
    return lcDrwGetFirstObject(m_drawing, LC_OBJ_BLOCK);
}

EngineHandle AxeMoteur::PolyligneDeCle(int key) const {
    const lcHandle entity = lcBlockGetEntByKey(ModelSpace(), key);
    // Null both when no entity has the key and when the keyed entity is not a polyline.
    return entity && lcPropGetInt(entity, LC_PROP_ENT_TYPE) == LC_ENT_POLYLINE ? entity : nullptr;
}

std::vector<gXY> AxeMoteur::Sommets(EngineHandle polyline) const {
    const cPline pline(Engine(polyline));
    std::vector<gXY> vertices;
    vertices.reserve(size_t(pline.VertexCount()));
    cEntPoint p;
    // Stops at the first vertex GetPoint does not return positive for, so the list may be shorter
    // than VertexCount.
    for (int i = 0; i < pline.VertexCount() && pline.GetPoint(i, p) > 0; ++i)
        vertices.push_back({p.x, p.y});
    return vertices;
}

void AxeMoteur::MarqueAxe(EngineHandle polyline, int n) {
    const lcHandle axis = Engine(polyline);
    // Clears key n (to 0) on every other entity holding it until the lookup finds the axis or
    // nothing. A failed reset breaks out, since the same entity would be found again.
    for (lcHandle other; (other = lcBlockGetEntByKey(ModelSpace(), n)) && other != axis;)
        if (!lcPropPutInt(other, LC_PROP_ENT_KEY, 0)) break;
    lcPropPutInt(axis, LC_PROP_ENT_KEY, n);
    cEnt(axis).SetXData(QStringLiteral("PR"), QString::number(n));
}

EngineHandle AxeMoteur::RemplaceSommets(EngineHandle axis, int n,
                                        const std::vector<gXY>& vertices) {
    lcHandle pline = Engine(axis);
    // With no axis, a new polyline is added and keyed n; when the engine cannot add one, null is
    // returned.
    if (!pline) {
        pline = lcBlockAddPolyline(ModelSpace(), 0, false, 0);
        if (!pline) return nullptr;
        MarqueAxe(pline, n);
    }
    // Deletes from the front until no vertex remains; a failed deletion breaks out, since the same
    // first vertex would come back.
    while (const lcHandle first = lcPlineGetFirstVer(pline))
        if (!lcPlineDeleteVer(pline, first)) break;
    for (const gXY& v : vertices) lcPlineAddVer(pline, nullptr, v.X, v.Y);
    lcEntUpdate(pline);
    return pline;
}
