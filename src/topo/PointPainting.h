// Painting a store's points over its drawing: a cross per visible point and up to five
// labels beside it, in window pixels that do not change with the zoom.
#pragma once

#include "PointDisplay.h"

#include <QRect>
#include <QTransform>

class cTopo;
class QPainter;

/// The display with every colour that equals the drawing's background (the white of palette
/// entry 7 on a white drawing) replaced by its foreground, so that nothing is painted unseen.
PointDisplay Contrasted(PointDisplay display, int background, int foreground);

/// Paints the points of store whose window pixel (toWindow of X, Y, rounded) lies in rect,
/// edges included, and whose codes leave them visible; only the X strip of the index that
/// rect covers is visited. Of points that fall on one pixel only the first in X order is
/// painted, with its labels. The number of points painted.
int PaintPoints(const cTopo& store, const PointDisplay& display, QPainter& painter,
                const QRect& rect, const QTransform& toWindow);
