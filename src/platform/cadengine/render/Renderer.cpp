// The rendering pass: views, the walk of a block with culling, the dispatch on entity types,
// block references with their attributes.
#include "platform/cadengine/render/Renderer.h"

#include "platform/cadengine/render/DrawContext.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace render {

namespace {

/// Deeper nesting of references is taken for a loop and not drawn.
constexpr int kMaxDepth = 16;
/// Width of the paper shadow, in screen pixels.
constexpr double kShadowPixels = 6;

// Reads the block's stored extents. Inverted or infinite bounds give a null rectangle, and
// ViewArea takes that as an empty model space.
QRectF BlockExtents(lcHandle block) {
    const double x0 = lcPropGetFloat(block, LC_PROP_BLOCK_XMIN),
                 y0 = lcPropGetFloat(block, LC_PROP_BLOCK_YMIN);
    const double x1 = lcPropGetFloat(block, LC_PROP_BLOCK_XMAX),
                 y1 = lcPropGetFloat(block, LC_PROP_BLOCK_YMAX);
    // The test is written negated so that a NaN bound also ends here, since every comparison with
    // NaN is false.
    if (!(x0 <= x1 && y0 <= y1) || !std::isfinite(x0 + x1 + y0 + y1)) return {};
    return QRectF(QPointF(x0, y0), QPointF(x1, y1));
}

/// The entities of the block that can show in the device area, in drawing order, read
/// through the block's spatial index.
void DrawBlockEntities(Pass& pass, const Frame& frame, lcHandle block) {
    // Maps the device area back through the inverse of the frame's map, giving the axis-aligned
    // rectangle the spatial index is queried with. When the view is rotated, this rectangle covers
    // more than is actually shown.
    const QRectF shown = frame.toDevice.inverted().mapRect(pass.deviceRect);
    const QList<lcHandle> ents =
        lcBlockGetEntsByRect(block, shown.left(), shown.top(), shown.right(), shown.bottom());
    // IDs grow with creation, which is the drawing order of a block.
    std::vector<std::pair<int, lcHandle>> ordered;
    ordered.reserve(std::size_t(ents.size()));
    for (lcHandle e : ents) ordered.emplace_back(lcPropGetInt(e, LC_PROP_ENT_ID), e);
    // Whatever order the index returns the entities in, sorting by ID restores creation order
    // before drawing.
    std::sort(ordered.begin(), ordered.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [id, e] : ordered) DrawEntity(pass, frame, e);
}

/// Runs body over a pass; false when the pass was cut.
bool Paint(QPainter& painter, const QRectF& deviceRect, const RenderOptions& options,
           const std::function<void(Pass&)>& body) {
    // The painter's transform is dropped because every frame maps straight to device co-ordinates.
    // The clip is intersected with any clip already set, and the restore below puts both back.
    painter.save();
    painter.resetTransform();
    painter.setClipRect(deviceRect, Qt::IntersectClip);
    StyleResolver styles(options);
    bool whole = true;
    {
        Canvas canvas(painter, options);
        Pass pass{canvas, styles, options, deviceRect, {}};
        body(pass);
        whole = !pass.cut;
    }
    painter.restore();
    return whole;
}

// Builds, once per block per pass, a map from upper-cased tag to attribute definition, then looks
// the tag up upper-cased too, so tags match regardless of case. An unknown tag gives a null
// handle. When two definitions share a tag, the last one ForEachEntity yields wins.
lcHandle AttDefOf(Pass& pass, lcHandle block, const QString& tag) {
    auto it = pass.attDefs.find(block);
    if (it == pass.attDefs.end()) {
        QHash<QString, lcHandle> defs;
        ForEachEntity(block, [&](lcHandle e) {
            if (lcPropGetInt(e, LC_PROP_ENT_TYPE) == LC_ENT_ATTDEF)
                defs.insert(lcPropGetStr(e, LC_PROP_ATTDEF_TAG).toUpper(), e);
        });
        it = pass.attDefs.insert(block, defs);
    }
    return it->value(tag.toUpper());
}

/// The attribute values of a reference, each where its definition stands in the block and
/// with the definition's style.
void DrawAttributes(Pass& pass, const Frame& inside, lcHandle ref, lcHandle block) {
    // Each visible attribute is drawn with its definition's placement, font and style but with its
    // own value. Attributes with no definition, with a hidden definition, or whose definition the
    // resolver would not draw are skipped.
    for (lcHandle att = lcBlkRefGetFirstAtt(ref); att; att = lcBlkRefGetNextAtt(ref, att)) {
        if (!lcPropGetBool(att, LC_PROP_ATT_VISIBLE)) continue;
        const lcHandle def = AttDefOf(pass, block, lcPropGetStr(att, LC_PROP_ATT_TAG));
        if (!def || lcPropGetBool(def, LC_PROP_ATTDEF_HIDDEN) || !pass.styles.drawn(def)) continue;
        TextSpec textSpec = ReadText(pass, def, kAttDefProps);
        textSpec.text = lcPropGetStr(att, LC_PROP_ATT_VALUE);
        PaintText(pass, inside, textSpec, pass.styles.resolve(def, inside.byBlock).color);
    }
}

}  // namespace

// The scale is the square root of the absolute determinant, the mean factor by which lengths grow.
// For example, a map that scales x by 4 and y by -1 has determinant -4 and scale 2.
Frame TopFrame(const QTransform& worldToDevice) {
    Frame f;
    f.toDevice = worldToDevice;
    f.scale = std::sqrt(std::fabs(worldToDevice.determinant()));
    return f;
}

// Adds the work to the pass count and reports whether the pass may go on. Once the count is over
// the limit the pass stays cut and the count stops growing, so every later call returns false.
// With the default limit, the call that brings the count to 2,000,001 is the first to fail.
bool Spend(Pass& pass, qint64 work) {
    if (!pass.cut) pass.entities += work;
    pass.cut = pass.cut || pass.entities > pass.options.maxEntities;
    return !pass.cut;
}

void DrawEntity(Pass& pass, const Frame& frame, lcHandle ent) {
    // Every entity spends one unit before its visibility test, so hidden entities count against
    // the budget too.
    if (!Spend(pass, 1)) return;
    if (!pass.styles.drawn(ent)) return;
    using Drawer = void (*)(Pass&, const Frame&, lcHandle, const Style&);
    Drawer draw = nullptr;
    switch (lcPropGetInt(ent, LC_PROP_ENT_TYPE)) {
        case LC_ENT_LINE:
            draw = DrawLine;
            break;
        case LC_ENT_POLYLINE:
            draw = DrawPolyline;
            break;
        case LC_ENT_CIRCLE:
            draw = DrawCircle;
            break;
        case LC_ENT_ARC:
            draw = DrawArc;
            break;
        case LC_ENT_BLOCKREF:
            draw = DrawBlockRef;
            break;
        case LC_ENT_POINT:
            draw = DrawPoint;
            break;
        case LC_ENT_XLINE:
            draw = DrawXline;
            break;
        case LC_ENT_ELLIPSE:
            draw = DrawEllipse;
            break;
        case LC_ENT_TEXT:
            draw = DrawText;
            break;
        case LC_ENT_TEXTWIN:
            draw = DrawTextWin;
            break;
        case LC_ENT_IMAGEREF:
            draw = DrawImageRef;
            break;
        case LC_ENT_RECT:
            draw = DrawRect;
            break;
        case LC_ENT_ATTDEF:
            // Inside a reference, attribute definitions are not drawn as such; DrawAttributes
            // draws the reference's values in their place.
            draw = frame.inReference ? nullptr : DrawAttDef;
            break;
        case LC_ENT_MTEXT:
            draw = DrawMText;
            break;
        case LC_ENT_HATCH:
            draw = DrawHatch;
            break;
        case LC_ENT_FACE:
            draw = DrawFace;
            break;
        case LC_ENT_MLINE:
            draw = DrawMline;
            break;
        case LC_ENT_DIMANG:
            draw = DrawDimAng;
            break;
        case LC_ENT_LEADER:
            draw = DrawLeader;
            break;
        case LC_ENT_TIN:
            draw = DrawTin;
            break;
        default:
            break;  // types whose geometry the engine does not publish
    }
    // The style is resolved only once a drawer has been chosen, against the style handed down by
    // the enclosing references.
    if (draw) draw(pass, frame, ent, pass.styles.resolve(ent, frame.byBlock));
}

void DrawBlockRef(Pass& pass, const Frame& frame, lcHandle ent, const Style& style) {
    const lcHandle block = lcPropGetHandle(ent, LC_PROP_BLKREF_BLOCK);
    // The depth counts nested references. A reference sixteen levels down draws nothing, which
    // ends a block that contains itself.
    if (!block || frame.depth >= kMaxDepth) return;
    const int cols = lcPropGetInt(ent, LC_PROP_BLKREF_NCOLS),
              rows = lcPropGetInt(ent, LC_PROP_BLKREF_NROWS);
    const double colStep = lcPropGetFloat(ent, LC_PROP_BLKREF_COLSTEP),
                 rowStep = lcPropGetFloat(ent, LC_PROP_BLKREF_ROWSTEP);
    // A plain reference has one row and one column, and a count of 0 or below draws nothing. The
    // first copy was already paid for by DrawEntity.
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < cols; ++col) {
            // Each further copy is work of its own, so that a huge array of an empty or
            // hidden block stops at the budget too.
            if (pass.cut || ((row > 0 || col > 0) && !Spend(pass, 1))) return;
            // QTransform applies the last call first, so a block point is moved so the base point
            // is the origin, then scaled, then shifted to its array cell, then rotated, and
            // finally moved to the insertion point. The array steps are therefore rotated with the
            // reference but not scaled.
            QTransform local;
            local.translate(lcPropGetFloat(ent, LC_PROP_BLKREF_X),
                            lcPropGetFloat(ent, LC_PROP_BLKREF_Y));
            local.rotateRadians(lcPropGetFloat(ent, LC_PROP_BLKREF_ANGLE));
            local.translate(col * colStep, row * rowStep);  // the copy of an array
            local.scale(lcPropGetFloat(ent, LC_PROP_BLKREF_SCX),
                        lcPropGetFloat(ent, LC_PROP_BLKREF_SCY));
            local.translate(-lcPropGetFloat(block, LC_PROP_BLOCK_X),
                            -lcPropGetFloat(block, LC_PROP_BLOCK_Y));
            // The product applies the reference's own map first and the enclosing frame's map
            // after it.
            Frame inside = TopFrame(local * frame.toDevice);
            inside.byBlock = StyleResolver::handDown(style);
            inside.depth = frame.depth + 1;
            inside.inReference = true;
            // Inside a reference every entity of the block is walked, without the spatial-index
            // culling of the top level.
            ForEachEntity(block, [&](lcHandle e) { DrawEntity(pass, inside, e); });
            // The attributes are drawn after the block's entities of the same copy, so they lie
            // over them.
            DrawAttributes(pass, inside, ent, block);
        }
}

// Only the background colour comes from the drawing. The null handle reads the engine-wide
// settings for line weights and the paper shadow, and every other option keeps its default.
RenderOptions ScreenOptions(lcHandle drawing) {
    RenderOptions o;
    o.background = lcColorToQColor(lcPropGetInt(drawing, LC_PROP_DRW_COLORBACK));
    o.lineWeights = lcPropGetBool(nullptr, LC_PROP_G_LWEIGHTSHOW);
    o.paperShadow = lcPropGetBool(nullptr, LC_PROP_G_PAPERSHADOW);
    return o;
}

bool IsPaperLayout(lcHandle view) {
    return view && !lcPropGetBool(view, LC_PROP_VIEW_MODEL);
}

QRectF ViewArea(lcHandle view) {
    if (IsPaperLayout(view))
        return QRectF(0, 0, lcPropGetFloat(view, LC_PROP_VIEW_PAPERW),
                      lcPropGetFloat(view, LC_PROP_VIEW_PAPERH));
    const QRectF ext = BlockExtents(lcPropGetHandle(view, LC_PROP_VIEW_BLOCK));
    // The extents are used when at least one side is positive, so a drawing made of one horizontal
    // line still has an area. An empty or single-point extent falls back to the view's centre and
    // size.
    if (ext.isValid() && (ext.width() > 0 || ext.height() > 0)) return ext;
    const double w = lcPropGetFloat(view, LC_PROP_VIEW_WIDTH),
                 h = lcPropGetFloat(view, LC_PROP_VIEW_HEIGHT);
    return QRectF(lcPropGetFloat(view, LC_PROP_VIEW_XCEN) - w / 2,
                  lcPropGetFloat(view, LC_PROP_VIEW_YCEN) - h / 2, w, h);
}

// The scale is the smaller of the two fits; y is negated to turn drawing y-up into device y-down.
// Example: a world of 200×100 into 800×600 gives min(4, 6) = 4, so the world fills the width and
// is centred vertically. A zero-width or zero-height world is fitted by its other side alone, and
// the 1e-9 floor keeps the divisions finite.
QTransform FitTransform(const QRectF& world, const QRectF& device) {
    const double ww = std::max(world.width(), 1e-9), wh = std::max(world.height(), 1e-9);
    double s = std::min(device.width() / ww, device.height() / wh);
    if (world.width() <= 0) s = device.height() / wh;
    if (world.height() <= 0) s = device.width() / ww;
    QTransform t;
    t.translate(device.center().x(), device.center().y());
    t.scale(s, -s);
    t.translate(-world.center().x(), -world.center().y());
    return t;
}

bool RenderBlock(QPainter& painter, lcHandle block, const QTransform& worldToDevice,
                 const QRectF& deviceRect, const RenderOptions& options) {
    return Paint(painter, deviceRect, options,
                 [&](Pass& pass) { DrawBlockEntities(pass, TopFrame(worldToDevice), block); });
}

bool RenderView(QPainter& painter, lcHandle view, const QTransform& worldToDevice,
                const QRectF& deviceRect, const RenderOptions& options) {
    // A null view paints nothing and counts as complete.
    if (!view) return true;
    painter.save();
    painter.resetTransform();
    // The fills are painted in device co-ordinates with the transform reset; the sheet is the
    // paper rectangle mapped through worldToDevice.
    if (IsPaperLayout(view)) {
        painter.fillRect(deviceRect, options.paperSurround);
        const QRectF sheet = worldToDevice.mapRect(ViewArea(view));
        if (options.paperShadow) {
            // The shadow offset is given in pixels at 96 dpi and scaled to the device: 6 pixels at
            // 300 dpi become 18.75.
            const double d = kShadowPixels * options.dpi / 96;
            painter.fillRect(sheet.translated(d, d), QColor(64, 64, 64));
        }
        painter.fillRect(sheet, options.background);
    } else {
        painter.fillRect(deviceRect, options.background);
    }
    painter.restore();
    // The entities are painted after the restore, through RenderBlock, which saves and resets the
    // painter on its own.
    return RenderBlock(painter, lcPropGetHandle(view, LC_PROP_VIEW_BLOCK), worldToDevice,
                       deviceRect, options);
}

}  // namespace render
