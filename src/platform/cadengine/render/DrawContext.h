// What the drawers of entity types share during one rendering pass: the canvas, the style
// resolver, the device area, and for each level of block references the map to the device
// and the style handed down for "ByBlock".
#pragma once

#include "platform/cadengine/lcApi.h"
#include "platform/cadengine/render/Canvas.h"
#include "platform/cadengine/render/Style.h"
#include "platform/cadengine/render/TextLayout.h"

#include <QHash>
#include <QRectF>
#include <QTransform>

namespace render {

struct Pass {
    Canvas& canvas;
    StyleResolver& styles;
    const RenderOptions& options;
    QRectF deviceRect;
    /// Attribute definitions of each block by upper-case tag, filled on first use.
    QHash<lcHandle, QHash<QString, lcHandle>> attDefs;
    /// Work done so far, in entities (a hatch counts its pieces); past options.maxEntities
    /// the pass is cut and draws no more.
    qint64 entities = 0;
    bool cut = false;
};

/// Counts work toward the pass's budget; false once the pass is cut.
bool Spend(Pass& pass, qint64 work);

/// One level of block references.
struct Frame {
    QTransform toDevice;  ///< the block's co-ordinates to the device
    double scale = 1;     ///< device units per drawing unit at this level
    Inherited byBlock;
    int depth = 0;
    bool inReference = false;  ///< attribute definitions are not drawn inside a reference
};

/// Frame of the top level for a map from the drawing to the device.
Frame TopFrame(const QTransform& worldToDevice);

/// Draws one entity with its resolved style, whatever its type.
void DrawEntity(Pass& pass, const Frame& frame, lcHandle ent);

// Drawers of the entity types, each reading the entity's properties by number.
void DrawLine(Pass&, const Frame&, lcHandle, const Style&);
void DrawPolyline(Pass&, const Frame&, lcHandle, const Style&);
void DrawMline(Pass&, const Frame&, lcHandle, const Style&);
void DrawCircle(Pass&, const Frame&, lcHandle, const Style&);
void DrawArc(Pass&, const Frame&, lcHandle, const Style&);
void DrawEllipse(Pass&, const Frame&, lcHandle, const Style&);
void DrawRect(Pass&, const Frame&, lcHandle, const Style&);
void DrawXline(Pass&, const Frame&, lcHandle, const Style&);
void DrawPoint(Pass&, const Frame&, lcHandle, const Style&);
void DrawFace(Pass&, const Frame&, lcHandle, const Style&);
void DrawLeader(Pass&, const Frame&, lcHandle, const Style&);
void DrawTin(Pass&, const Frame&, lcHandle, const Style&);
void DrawText(Pass&, const Frame&, lcHandle, const Style&);
void DrawTextWin(Pass&, const Frame&, lcHandle, const Style&);
void DrawMText(Pass&, const Frame&, lcHandle, const Style&);
void DrawAttDef(Pass&, const Frame&, lcHandle, const Style&);
void DrawBlockRef(Pass&, const Frame&, lcHandle, const Style&);
void DrawHatch(Pass&, const Frame&, lcHandle, const Style&);
void DrawDimAng(Pass&, const Frame&, lcHandle, const Style&);
void DrawImageRef(Pass&, const Frame&, lcHandle, const Style&);

// Shared pieces.
/// The property numbers of a kind of text entity; 0 for what it does not have.
struct TextProps {
    int str, style, x, y, height, widthScale, angle, oblique, align;
};
/// An attribute definition: its tag is its text (an attribute's value replaces it).
inline constexpr TextProps kAttDefProps{
    LC_PROP_ATTDEF_TAG,   0, LC_PROP_ATTDEF_X,    LC_PROP_ATTDEF_Y, LC_PROP_ATTDEF_H, 0,
    LC_PROP_ATTDEF_ANGLE, 0, LC_PROP_ATTDEF_ALIGN};
TextSpec ReadText(Pass& pass, lcHandle e, const TextProps& props);
/// Paints a laid-out text line in a colour (nothing when it would be below a pixel high).
void PaintText(Pass& pass, const Frame& frame, const TextSpec& textSpec, const QColor& color);
/// Appends the points of a circular arc (radians, sweep signed) to a polyline in drawing
/// co-ordinates, the start point included when the polyline is empty; the step follows the
/// arc's size on the device.
void AppendArc(QPolygonF& out, QPointF centre, double radius, double start, double sweep,
               double scale);
/// Strokes a polyline given in the frame's co-ordinates.
void StrokeWorld(Pass& pass, const Frame& frame, const QPolygonF& world, const Style& style);
/// The walk of a block's entities in drawing order.
template <class F>
void ForEachEntity(lcHandle block, F&& f) {
    for (lcHandle e = lcBlockGetFirstEnt(block); e; e = lcBlockGetNextEnt(block, e)) f(e);
}

}  // namespace render
