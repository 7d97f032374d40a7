// Grips by entity type and what dragging each one changes.
#include "platform/cadengine/window/Grips.h"

#include "platform/cadengine/window/Shape.h"

namespace lcw {

namespace {

// Vertices in the engine's order from the first. MoveGrip passes the grip index to lcPlineGetVer,
// so this order is what indices refer to.
std::vector<QPointF> PolylineVertices(lcHandle e) {
    std::vector<QPointF> out;
    for (lcHandle v = lcPlineGetFirstVer(e); v; v = lcPlineGetNextVer(e, v))
        out.emplace_back(lcPropGetFloat(v, LC_PROP_VER_X), lcPropGetFloat(v, LC_PROP_VER_Y));
    return out;
}

// x is written first; when that fails, && leaves y unwritten and the result is false.
bool PutPoint(lcHandle h, int px, int py, QPointF to) {
    return lcPropPutFloat(h, px, to.x()) && lcPropPutFloat(h, py, to.y());
}

}  // namespace

// For other types, only the shape points whose kind has the centre, node or insertion bit become
// grips.
std::vector<QPointF> GripsOf(lcHandle e) {
    switch (lcPropGetInt(e, LC_PROP_ENT_TYPE)) {
        case LC_ENT_LINE:
            return {{lcPropGetFloat(e, LC_PROP_LINE_X0), lcPropGetFloat(e, LC_PROP_LINE_Y0)},
                    {lcPropGetFloat(e, LC_PROP_LINE_X1), lcPropGetFloat(e, LC_PROP_LINE_Y1)}};
        case LC_ENT_POLYLINE:
            return PolylineVertices(e);
        default: {
            std::vector<QPointF> out;
            for (const ShapePoint& p : ShapeOf(e).points)
                if (p.kind & (SnapCentre | SnapNode | SnapInsertion)) out.push_back(p.at);
            return out;
        }
    }
}

// The index is checked against the current grips, so an out-of-range index changes nothing. For a
// line, 0 is the start and any other valid index is the end. Otherwise the entity is moved by the
// target minus the grip, so that grip lands on to: a centre at (10,10) dragged to (12,7) moves the
// entity by (2,−3).
bool MoveGrip(lcHandle e, int index, QPointF to) {
    const std::vector<QPointF> grips = GripsOf(e);
    if (index < 0 || index >= int(grips.size())) return false;
    switch (lcPropGetInt(e, LC_PROP_ENT_TYPE)) {
        case LC_ENT_LINE:
            return index == 0 ? PutPoint(e, LC_PROP_LINE_X0, LC_PROP_LINE_Y0, to)
                              : PutPoint(e, LC_PROP_LINE_X1, LC_PROP_LINE_Y1, to);
        case LC_ENT_POLYLINE:
            return PutPoint(lcPlineGetVer(e, index), LC_PROP_VER_X, LC_PROP_VER_Y, to);
        default: {
            const QPointF d = to - grips[std::size_t(index)];
            return lcEntMove(e, d.x(), d.y());
        }
    }
}

}  // namespace lcw
