// Object snaps: the point of the entities near the cursor that the snap mask asks for.
#pragma once

#include "platform/cadengine/lcApi.h"

#include <QPointF>

#include <optional>

namespace lcw {

struct SnapHit {
    QPointF at;
    int kind = 0;  ///< SnapBit
};

/// The snap point within tol (drawing units) of the cursor on the entities of the block:
/// the nearest characteristic point of a kind in mask (end, middle, centre, quadrant, node,
/// insertion, intersection of two pieces, foot of the perpendicular from `from`), else the
/// nearest point of an outline when SnapNearest is in mask.
std::optional<SnapHit> FindSnap(lcHandle block, QPointF cursor, double tol, int mask,
                                std::optional<QPointF> from);

}  // namespace lcw
