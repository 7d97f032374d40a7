// The cached picture of a view and its partial redraw after a pan.
#include "platform/cadengine/window/ViewCache.h"

#include "platform/cadengine/Engine.h"
#include "platform/cadengine/render/Renderer.h"
#include "platform/cadengine/window/Aids.h"

#include <QPainter>

#include <cmath>

namespace lcw {

namespace {

/// Pixels drawn again around the extents of a changed entity.
constexpr int kChangeMargin = 8;

/// From the first whole picture of a drawing on, its blocks record where entities change.
void WatchChanges(lcHandle view) {
    lc::Object* o = view ? lc::Resolve(view) : nullptr;
    if (o && o->kind() == lc::Kind::View) static_cast<lc::View*>(o)->model->watchChanges = true;
}

}  // namespace

DrawingStamp StampOf(lcHandle view) {
    lc::Object* o = view ? lc::Resolve(view) : nullptr;
    if (!o || o->kind() != lc::Kind::View) return {};
    const auto* v = static_cast<lc::View*>(o);
    const lc::Model* m = v->model;
    return {m, m->revision, v->block ? v->block->changes : 0, m->defChanges};
}

const QImage& ViewCache::picture(lcHandle view, const ViewMap& map, bool quick) {
    m_drawn.clear();
    const DrawingStamp stamp = StampOf(view);
    const bool sameDrawing =
        m_valid && view == m_view && stamp == m_stamp && map.size == m_map.size;
    if (sameDrawing && quick && map.scale != m_map.scale) {
        stretch(map);
        return m_image;
    }
    const bool same = sameDrawing && m_exact && map.scale == m_map.scale;
    if (same && map.xc == m_map.xc && map.yc == m_map.yc) return m_image;
    if (m_valid && m_exact && view == m_view && map.size == m_map.size &&
        map.scale == m_map.scale && map.xc == m_map.xc && map.yc == m_map.yc &&
        redrawChanged(stamp))
        return m_image;
    m_view = view;
    m_stamp = stamp;
    WatchChanges(view);
    if (same && shifted(map)) return m_image;
    m_map = map;
    m_image = QImage(map.size, QImage::Format_ARGB32_Premultiplied);
    draw(view, m_image.rect());
    m_valid = m_exact = true;
    return m_image;
}

/// The last picture scaled to the new map, the uncovered edges in the background colour.
void ViewCache::stretch(const ViewMap& map) {
    if (m_spare.size() != map.size) m_spare = QImage(map.size, QImage::Format_ARGB32_Premultiplied);
    const lcHandle drawing = lcPropGetHandle(m_view, LC_PROP_OBJ_DRW);
    m_spare.fill(render::ScreenOptions(drawing).background);
    {
        QPainter p(&m_spare);
        p.setTransform(m_map.transform().inverted() * map.transform());
        p.drawImage(0, 0, m_image);
    }
    std::swap(m_image, m_spare);
    m_map = map;
    m_exact = false;
}

/// Moves the picture by the pan's whole number of pixels and draws the strips uncovered;
/// false when the pan is not a whole number of pixels or leaves nothing to reuse.
bool ViewCache::shifted(const ViewMap& map) {
    const double dx = (m_map.xc - map.xc) * map.scale, dy = (map.yc - m_map.yc) * map.scale;
    const int ix = int(std::lround(dx)), iy = int(std::lround(dy));
    if (std::fabs(dx - ix) > 1e-3 || std::fabs(dy - iy) > 1e-3) return false;
    const QSize s = map.size;
    if (std::abs(ix) >= s.width() || std::abs(iy) >= s.height()) return false;
    if (m_spare.size() != s) m_spare = QImage(s, QImage::Format_ARGB32_Premultiplied);
    {
        QPainter p(&m_spare);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(QPoint(ix, iy), m_image);
    }
    std::swap(m_image, m_spare);
    m_map = map;
    if (ix > 0) draw(m_view, QRect(0, 0, ix, s.height()));
    if (ix < 0) draw(m_view, QRect(s.width() + ix, 0, -ix, s.height()));
    const int x0 = std::max(ix, 0), x1 = s.width() + std::min(ix, 0);
    if (iy > 0) draw(m_view, QRect(x0, 0, x1 - x0, iy));
    if (iy < 0) draw(m_view, QRect(x0, s.height() + iy, x1 - x0, -iy));
    return true;
}

/// Draws again only where the entities changed since the picture was drawn, when the rest
/// of the drawing is as it was; false when that is not known.
bool ViewCache::redrawChanged(const DrawingStamp& stamp) {
    if (stamp.model != m_stamp.model || stamp.revision != m_stamp.revision ||
        stamp.defChanges != m_stamp.defChanges)
        return false;
    lc::Object* o = lc::Resolve(m_view);
    const auto* v = o && o->kind() == lc::Kind::View ? static_cast<lc::View*>(o) : nullptr;
    lc::Box changed;
    if (!v || !v->block || !v->block->changedSince(m_stamp.changes, changed)) return false;
    m_stamp = stamp;
    if (!changed.valid()) return true;
    const QRectF world(QPointF(changed.x0, changed.y0), QPointF(changed.x1, changed.y1));
    // Line weights, point markers and antialiasing reach a few pixels past the extents.
    const QRect area = m_map.transform().mapRect(world).toAlignedRect().adjusted(
        -kChangeMargin, -kChangeMargin, kChangeMargin, kChangeMargin);
    draw(m_view, area & m_image.rect());
    return true;
}

void ViewCache::draw(lcHandle view, const QRect& area) {
    if (area.isEmpty()) return;
    m_drawn.append(area);
    QPainter p(&m_image);
    const lcHandle drawing = lcPropGetHandle(view, LC_PROP_OBJ_DRW);
    if (!view || !drawing) {
        p.fillRect(area, Qt::white);
        return;
    }
    const render::RenderOptions options = render::ScreenOptions(drawing);
    if (!m_grid || render::IsPaperLayout(view))
        return void(render::RenderView(p, view, m_map.transform(), QRectF(area), options));
    p.fillRect(area, options.background);
    PaintGrid(p, m_map, area, options.background);
    render::RenderBlock(p, lcPropGetHandle(view, LC_PROP_VIEW_BLOCK), m_map.transform(),
                        QRectF(area), options);
}

void ViewCache::setGrid(bool shown) {
    if (shown != m_grid) m_valid = false;
    m_grid = shown;
}

}  // namespace lcw
