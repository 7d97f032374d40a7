// Drawing aids of a view: the grid (its spacing at a scale, its dots, rounding to it) and the
// orthogonal and polar constraints of a point from the previous one.
#pragma once

#include "platform/cadengine/window/ViewMap.h"

#include <QColor>
#include <QPointF>
#include <QRect>

class QPainter;

namespace lcw {

/// The grid spacing at a scale (pixels per drawing unit): the smallest 1, 2 or 5 times a
/// power of ten that leaves the dots far enough apart to read.
double GridStep(double scale);
/// The grid point nearest to p.
QPointF ToGrid(QPointF p, double step);
/// p moved onto the horizontal or the vertical through `from`, whichever is nearer.
QPointF Ortho(QPointF from, QPointF p);
/// p moved onto the nearest polar direction from `from` when it lies close to one; else p.
QPointF Polar(QPointF from, QPointF p);
/// Draws the grid dots of the map that fall in the pixel area.
void PaintGrid(QPainter& painter, const ViewMap& map, const QRect& area, QColor background);

}  // namespace lcw
