// Grips of an entity: the points a user drags to change it.
#pragma once

#include "platform/cadengine/lcApi.h"

#include <QPointF>

#include <vector>

namespace lcw {

/// The grips of an entity: the ends of a line, the vertices of a polyline, the centre of a
/// circle or arc, the insertion point of a point, text or block reference.
std::vector<QPointF> GripsOf(lcHandle entity);
/// Moves grip `index` to `to`: a line end or polyline vertex moves alone, any other grip
/// moves the entity. Recorded for undo.
bool MoveGrip(lcHandle entity, int index, QPointF to);

}  // namespace lcw
