// The one renderer of the engine's drawings: paints a view (the model space, or a paper
// layout with its sheet) or any block through a QPainter, for the screen, PDF, SVG, PNG and
// print alike. A window calls RenderView with its own map from the drawing to its pixels.
#pragma once

#include "platform/cadengine/lcApi.h"
#include "platform/cadengine/render/RenderOptions.h"

#include <QPainter>
#include <QRectF>
#include <QTransform>

namespace render {

/// Paints a view over deviceRect: for a paper layout the surround, the sheet (with its shadow
/// when asked) and the entities of its paper block; for the model view the background and
/// the model space. worldToDevice maps drawing co-ordinates (y up) to the painter's device
/// co-ordinates; the painter's own transform is not used. Only the entities whose extents
/// meet the area shown are read, through the block's spatial index. False when the drawing
/// asked for more than options.maxEntities and the picture was left unfinished.
bool RenderView(QPainter& painter, lcHandle view, const QTransform& worldToDevice,
                const QRectF& deviceRect, const RenderOptions& options);

/// Paints the entities of a block (model space, paper block or any block), no background;
/// false when left unfinished, as RenderView.
bool RenderBlock(QPainter& painter, lcHandle block, const QTransform& worldToDevice,
                 const QRectF& deviceRect, const RenderOptions& options);

/// The options of a drawing on the screen: its background colour (414) and the engine's
/// settings for line weights (85) and the paper shadow (46).
RenderOptions ScreenOptions(lcHandle drawing);

/// Whether the view is a paper layout (not the model view).
bool IsPaperLayout(lcHandle view);

/// What a view shows in drawing co-ordinates: a layout's paper sheet (0, 0, width, height);
/// for the model view the extents of the model space, or the view's own rectangle when the
/// model space is empty.
QRectF ViewArea(lcHandle view);

/// The outline of a rectangle entity in drawing co-ordinates: its four corners, the first
/// repeated at the end.
QPolygonF RectOutline(lcHandle rect);

/// The map that shows `world` (y up) as large as fits in `device` (y down), centred, with
/// the same scale on both axes.
QTransform FitTransform(const QRectF& world, const QRectF& device);

}  // namespace render
