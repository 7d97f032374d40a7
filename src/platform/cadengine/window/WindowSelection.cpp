// Selection in a drawing window: by click, by window (left to right: wholly inside) and by
// crossing (right to left: touching), the highlight and grips of the selected entities and
// the grip drag.
#include "platform/cadengine/window/DrawingWindow.h"

#include "platform/cadengine/Entity.h"
#include "platform/cadengine/window/Grips.h"
#include "platform/cadengine/window/PropertyPane.h"
#include "platform/cadengine/window/Shape.h"

#include <QPainter>

namespace lcw {

namespace {

/// Half size of a grip square, pixels.
constexpr double kGripHalf = 4;
/// Selections larger than this are highlighted without their grips.
constexpr int kMaxGripEntities = 500;

// Sets or clears the Selected flag only when the handle resolves to an entity; a handle that
// resolves to nothing or to another kind of object is ignored.
void SetSelected(lcHandle e, bool on) {
    lc::Object* o = lc::Resolve(e);
    if (o && o->kind() == lc::Kind::Entity)
        static_cast<lc::Entity*>(o)->set(lc::Entity::Selected, on);
}

// Copies the block's selection, from its first selected entity on, stopping after most handles.
// grips() asks for kMaxGripEntities + 1 so that the one extra handle shows the limit was passed
// without reading the whole list. Callers then change flags on the copy rather than while walking
// the engine's list.
std::vector<lcHandle> Selected(lcHandle block, int most) {
    std::vector<lcHandle> out;
    for (lcHandle e = lcBlockGetFirstSel(block); e && int(out.size()) < most;
         e = lcBlockGetNextSel(block, e))
        out.push_back(e);
    return out;
}

}  // namespace

// Every selection change ends here: listeners get LC_EVENT_SELECTION with this window, drawing and
// block, the linked property pane rereads its entities, and the window repaints the highlight and
// grips.
void DrawingWindow::selectionChanged() {
    lcEvent ev;
    ev.id = LC_EVENT_SELECTION;
    ev.hWnd = handle();
    ev.hDrw = drawing();
    ev.hBlock = block();
    lcRaiseEvent(ev);
    if (m_propPane) m_propPane->refresh();
    update();
}

void DrawingWindow::clearSelection() {
    // An empty selection returns at once, so no event is raised and nothing repaints.
    if (!lcBlockGetFirstSel(block())) return;
    for (lcHandle e : Selected(block(), INT_MAX)) SetSelected(e, false);
    selectionChanged();
}

void DrawingWindow::selectAll() {
    // Selects every entity of the current block and raises the change once, even when all were
    // already selected.
    for (lcHandle e = lcBlockGetFirstEnt(block()); e; e = lcBlockGetNextEnt(block(), e))
        SetSelected(e, true);
    selectionChanged();
}

void DrawingWindow::pickAt(QPointF pixel, bool toggle) {
    // The click is mapped to world coordinates and the engine is asked for an entity within
    // pickTolerance(); a miss clears the whole selection.
    const QPointF w = map().toWorld(pixel);
    const lcHandle e = lcBlockGetEntByPoint(block(), w.x(), w.y(), pickTolerance());
    if (!e) return clearSelection();
    // With toggle, the entity's selected property is inverted; without it, the entity is added. In
    // both cases the rest of the selection stays as it is.
    SetSelected(e, toggle ? !lcPropGetBool(e, LC_PROP_ENT_SELECTED) : true);
    selectionChanged();
}

void DrawingWindow::finishWindowSelection(QPointF pixel) {
    const ViewMap m = map();
    // Both corners are mapped to world coordinates and normalized, so dragging from pixel (200,
    // 50) to (100, 150) gives the same rectangle as the reverse drag.
    const QRectF r = QRectF(m.toWorld(*m_boxFrom), m.toWorld(pixel)).normalized();
    // An end point left of the start point means crossing; the last argument of
    // lcBlockGetEntsByRect is true only for a left-to-right window.
    const bool crossing = pixel.x() < m_boxFrom->x();
    select(lcBlockGetEntsByRect(block(), r.left(), r.top(), r.right(), r.bottom(), !crossing));
}

void DrawingWindow::select(const QList<lcHandle>& entities) {
    // Only adds to the selection; entities already selected stay selected.
    for (lcHandle e : entities) SetSelected(e, true);
    selectionChanged();
}

std::vector<DrawingWindow::Grip> DrawingWindow::grips() const {
    std::vector<Grip> out;
    // With 501 selected entities the extra handle is seen and no grips are returned, while
    // paintSelection still outlines the first 500.
    const std::vector<lcHandle> sel = Selected(block(), kMaxGripEntities + 1);
    if (int(sel.size()) > kMaxGripEntities) return out;
    for (lcHandle e : sel) {
        const std::vector<QPointF> pts = GripsOf(e);
        // The index is the grip's position in GripsOf's list; LC_EVENT_GRIPSELECT,
        // LC_EVENT_GRIPMOVE and MoveGrip all identify the grip by it.
        for (std::size_t i = 0; i < pts.size(); ++i) out.push_back({e, int(i), pts[i]});
    }
    return out;
}

std::optional<DrawingWindow::Grip> DrawingWindow::gripAt(QPointF pixel) {
    const ViewMap m = map();
    for (const Grip& g : grips()) {
        const QPointF d = m.toPixel(g.world) - pixel;
        // The hit box has a half size of kGripHalf + 1 = 5 pixels, one pixel wider than the drawn
        // square. Grips are tried in selection order.
        if (std::abs(d.x()) <= kGripHalf + 1 && std::abs(d.y()) <= kGripHalf + 1) {
            lcEvent ev;
            ev.id = LC_EVENT_GRIPSELECT;
            ev.hWnd = handle();
            ev.hEntity = g.entity;
            ev.mode = g.index;
            ev.x = g.world.x();
            ev.y = g.world.y();
            // When lcRaiseEvent answers false, this grip is passed over and the search goes on
            // with the next grip under the cursor.
            if (lcRaiseEvent(ev, 1)) return g;
        }
    }
    return std::nullopt;
}

void DrawingWindow::dropGrip(QPointF world) {
    // The grip is copied and m_grip cleared first, so the drag ends even when the move is skipped
    // or refused.
    const Grip g = *m_grip;
    m_grip.reset();
    lcEvent ev;
    ev.id = LC_EVENT_GRIPMOVE;
    ev.hWnd = handle();
    ev.hEntity = g.entity;
    ev.mode = g.index;
    ev.x = world.x();
    ev.y = world.y();
    // dx and dy are the offset from the grip's own point to the drop point.
    ev.dx = world.x() - g.world.x();
    ev.dy = world.y() - g.world.y();
    // The equality test comes first, so a drop on the grip's own point raises no
    // LC_EVENT_GRIPMOVE. A false answer leaves the entity untouched and sets no undo marks.
    if (world == g.world || !lcRaiseEvent(ev, 1)) return;
    // The two undo marks bracket MoveGrip so the move undoes as one step.
    lcDrwUndoMark(drawing());
    MoveGrip(g.entity, g.index, world);
    lcDrwUndoMark(drawing());
    if (m_propPane) m_propPane->refresh();
}

void DrawingWindow::eraseSelection() {
    const std::vector<lcHandle> sel = Selected(block(), INT_MAX);
    if (sel.empty()) return;
    // Undo marks surround the whole erase, so every erased entity comes back with one undo.
    lcDrwUndoMark(drawing());
    for (lcHandle e : sel) {
        SetSelected(e, false);
        lcEntErase(e, true);
    }
    lcDrwUndoMark(drawing());
    selectionChanged();
}

void DrawingWindow::paintSelection(QPainter& p) const {
    const ViewMap m = map();
    p.save();
    // The outlines are drawn in world coordinates through the view transform; the cosmetic
    // zero-width pen keeps the dashes one pixel wide at any zoom.
    p.setTransform(m.transform());
    QPen dashed(QColor(0, 120, 255), 0, Qt::DashLine);
    dashed.setCosmetic(true);
    p.setPen(dashed);
    p.setBrush(Qt::NoBrush);
    // Only the first kMaxGripEntities selected entities are outlined.
    for (lcHandle e : Selected(block(), kMaxGripEntities)) {
        const Shape s = ShapeOf(e);
        for (const QLineF& l : s.segments) p.drawLine(l);
        for (const ShapeArc& a : s.arcs) p.drawEllipse(a.centre, a.radius, a.radius);
    }
    // The painter is restored before the grips, so the squares are drawn in pixels, at the same
    // size at every zoom.
    p.restore();
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(0, 90, 255));
    for (const Grip& g : grips()) {
        // The grip being dragged is drawn at m_cursorWorld and follows the cursor, while the
        // others stay at their points.
        const QPointF c = m.toPixel(m_grip && m_grip->entity == g.entity && m_grip->index == g.index
                                        ? m_cursorWorld
                                        : g.world);
        p.drawRect(QRectF(c - QPointF(kGripHalf, kGripHalf), QSizeF(2 * kGripHalf, 2 * kGripHalf)));
    }
}

}  // namespace lcw
