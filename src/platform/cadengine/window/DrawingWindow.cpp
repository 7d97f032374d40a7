// The drawing window's view: its map from the view's rectangle, the cached picture, the
// overlays painted over it, and its numbered values.
#include "platform/cadengine/window/DrawingWindow.h"

#include "platform/cadengine/Props.h"
#include "platform/cadengine/render/Renderer.h"
#include "platform/cadengine/window/CommandLine.h"
#include "platform/cadengine/window/PropertyPane.h"
#include "platform/cadengine/window/SystemCommand.h"

#include <QPaintEvent>
#include <QPainter>

#include <cmath>

namespace lcw {

namespace {

/// Margin around the drawing's extents after a zoom to the extents, as a share of them.
constexpr double kExtentsMargin = 0.05;
/// Rectangles kept for the zoom previous.
constexpr int kPreviousViews = 50;
/// Rest of the wheel after which the view is drawn exactly, milliseconds.
constexpr int kSettleMs = 150;

// Gives the View behind a handle, or nullptr when the handle is null, when Resolve finds no object
// for it, or when the object is of another kind; every view access below goes through it, so a
// handle that no longer names a view reads as no view.
lc::View* ViewOf(lcHandle h) {
    lc::Object* o = h ? lc::Resolve(h) : nullptr;
    return o && o->kind() == lc::Kind::View ? static_cast<lc::View*>(o) : nullptr;
}

}  // namespace

// Mouse tracking delivers moves without a pressed button so the drawn crosshair can follow; the
// system cursor is hidden because paintCursor draws its own. Opaque painting holds because
// paintEvent always covers the whole rectangle, either with the picture or with white. The
// single-shot timer's timeout repaints, and by then the timer is inactive, so that paint asks the
// cache for the exact picture.
DrawingWindow::DrawingWindow(QWidget* parent) : QWidget(parent), lc::HostObject(lc::Kind::Window) {
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::BlankCursor);
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_settle.setSingleShot(true);
    m_settle.setInterval(kSettleMs);
    connect(&m_settle, &QTimer::timeout, this, qOverload<>(&QWidget::update));
}

DrawingWindow::~DrawingWindow() = default;

DrawingWindow* DrawingWindow::of(lcHandle hWnd) {
    return lc::HostOf<DrawingWindow>(hWnd, lc::Kind::Window);
}

// Returns m_view only while it still resolves to a view, so callers can test the result instead of
// the stored handle.
lcHandle DrawingWindow::view() const {
    return ViewOf(m_view) ? m_view : nullptr;
}

lcHandle DrawingWindow::drawing() const {
    const lcHandle v = view();
    return v ? lcPropGetHandle(v, LC_PROP_OBJ_DRW) : nullptr;
}

lcHandle DrawingWindow::block() const {
    const lc::View* v = ViewOf(m_view);
    return v && v->block ? v->block->handle() : nullptr;
}

// A handle that is not a view is refused and nothing changes. Otherwise the running command is
// cancelled first, the model's current view and block follow the new view, and the cached picture,
// which belongs to the old view, is dropped.
bool DrawingWindow::selectView(lcHandle hView) {
    lc::View* v = ViewOf(hView);
    if (!v) return false;
    if (m_run) endCommand(true);
    m_view = hView;
    v->model->curView = v;
    v->model->curBlock = v->block;
    m_cache.invalidate();
    raise(LC_EVENT_SELECTVIEW, m_cursor);
    update();
    return true;
}

// Scale is pixels per drawing unit, the smaller of the two ratios so the whole view rectangle
// fits. For example, a 800×600 widget showing a 100×50 view gives min(8, 12) = 8. With no view or
// an empty widget only the size is set.
ViewMap DrawingWindow::map() const {
    ViewMap m;
    m.size = size();
    const lc::View* v = ViewOf(m_view);
    if (!v || m.size.isEmpty()) return m;
    m.xc = v->xc;
    m.yc = v->yc;
    m.scale = std::min(m.size.width() / v->w, m.size.height() / v->h);
    return m;
}

// !(scale > 0) also rejects NaN, and the sum is finite only when all three values are. The
// rectangle shown before the change is remembered so zoomPrevious can return to it.
void DrawingWindow::setMap(const ViewMap& m) {
    lc::View* v = ViewOf(m_view);
    if (!v || !(m.scale > 0) || !std::isfinite(m.xc + m.yc + m.scale)) return;
    rememberView();
    const QRectF r = m.worldRect();
    if (!lcViewSetRect(m_view, m.xc, m.yc, r.width(), r.height())) return;
    update();
}

void DrawingWindow::zoomAbout(QPointF pixel, double factor) {
    setMap(map().zoomedAbout(pixel, factor));
    raise(LC_EVENT_ZOOM, pixel);
}

// Each step restarts the timer, so while steps arrive less than 150 ms apart paints may stretch
// the last picture; 150 ms after the last step the timeout repaints exactly.
void DrawingWindow::zoomLive(QPointF pixel, double factor) {
    m_settle.start();
    zoomAbout(pixel, factor);
}

void DrawingWindow::panBy(QPointF pixels) {
    setMap(map().pannedBy(pixels));
    raise(LC_EVENT_ZOOM, m_cursor);
}

// A degenerate area is united with a 1-unit square at its corner so it has size. A 5% margin is
// then added on each side, with a 1e-9 floor. For example, a 200×100 area gets margins of 10 and 5
// and becomes 220×110.
void DrawingWindow::zoomExtents() {
    if (!view()) return;
    QRectF area = render::ViewArea(m_view);
    if (area.isEmpty()) area = QRectF(area.topLeft(), QSizeF(1, 1)).united(area);
    const double mw = std::max(area.width(), 1e-9) * kExtentsMargin,
                 mh = std::max(area.height(), 1e-9) * kExtentsMargin;
    zoomTo(area.adjusted(-mw, -mh, mw, mh));
}

// A repeated rectangle is not pushed twice in a row. Beyond 50 entries the oldest is dropped.
void DrawingWindow::rememberView() {
    if (!view()) return;
    const QRectF shown = map().worldRect();
    if (!m_previous.isEmpty() && m_previous.last() == shown) return;
    m_previous.append(shown);
    if (m_previous.size() > kPreviousViews) m_previous.removeFirst();
}

// Pops without remembering the rectangle being left, so repeated calls walk further back.
void DrawingWindow::zoomPrevious() {
    if (m_previous.isEmpty() || !view()) return;
    const QRectF r = m_previous.takeLast();
    lcViewSetRect(m_view, r.center().x(), r.center().y(), r.width(), r.height());
    raise(LC_EVENT_ZOOM, m_cursor);
    update();
}

// Unites the bounding boxes of the selected entities. The rectangle stays null when nothing is
// selected.
void DrawingWindow::zoomSelection() {
    QRectF all;
    for (lcHandle e = lcBlockGetFirstSel(block()); e; e = lcBlockGetNextSel(block(), e))
        all |= QRectF(
            QPointF(lcPropGetFloat(e, LC_PROP_ENT_XMIN), lcPropGetFloat(e, LC_PROP_ENT_YMIN)),
            QPointF(lcPropGetFloat(e, LC_PROP_ENT_XMAX), lcPropGetFloat(e, LC_PROP_ENT_YMAX)));
    if (all.isNull()) return;
    // The same margin goes on both axes: 5% of the larger side plus 1e-6, so a box of zero width
    // still gets room. For example, a 40×10 box gets a margin of 2.000001.
    const double m = std::max(all.width(), all.height()) * kExtentsMargin + 1e-6;
    zoomTo(all.adjusted(-m, -m, m, m));
}

// Remembers the current rectangle first, then returns silently if there is no view or the engine
// refuses the rectangle.
void DrawingWindow::zoomTo(const QRectF& world) {
    rememberView();
    if (!view() || !lcViewSetRect(m_view, world.center().x(), world.center().y(), world.width(),
                                  world.height()))
        return;
    raise(LC_EVENT_ZOOM, m_cursor);
    update();
}

void DrawingWindow::regenerate() {
    m_cache.invalidate();
    if (const lcHandle v = view()) lcViewRegen(v);
    update();
}

// Uses the window's own pixel tolerance when one was set, else the global pick box. The value is
// at least 1 pixel and is divided by the scale to give drawing units: a pick box of 3 at scale 8
// gives 0.375.
double DrawingWindow::pickTolerance() const {
    const double pixels =
        m_pickTolPixels > 0 ? m_pickTolPixels : lcPropGetInt(nullptr, LC_PROP_G_PICKBOX);
    return std::max(pixels, 1.0) / map().scale;
}

void DrawingWindow::setPickboxAt(std::optional<QPointF> pixel) {
    m_pickbox = pixel;
    update();
}

// Layers in order: the cached picture, the selection, the handlers of LC_EVENT_PAINT, the running
// command's preview (only while the cursor is inside), the rubber rectangle, and the crosshair on
// top. Saving and restoring around the handlers and the preview keeps their pen and transform
// changes out of later layers.
void DrawingWindow::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    if (!view()) {
        p.fillRect(e->rect(), Qt::white);
        return;
    }
    m_cache.setGrid(lcPropGetBool(m_view, LC_PROP_VIEW_GRID));
    p.drawImage(0, 0, m_cache.picture(m_view, map(), m_settle.isActive()));
    paintSelection(p);
    lcEvent ev;
    ev.id = LC_EVENT_PAINT;
    ev.hWnd = handle();
    ev.hDrw = drawing();
    ev.painter = &p;
    ev.rect = e->rect();
    ev.toWindow = map().transform();
    p.save();
    lcRaiseEvent(ev);
    p.restore();
    if (m_run && m_inside) {
        p.save();
        m_run->paint(p, m_cursorWorld, m_cursor);
        p.restore();
    }
    paintRubberRect(p);
    paintCursor(p);
}

// Width 0 is a one-pixel cosmetic pen. An invalid drawing cursor colour falls back to red. The
// box's half size is the global pick box in pixels, not the window's tolerance, and it is drawn at
// m_pickbox when set, else at the cursor.
void DrawingWindow::paintCursor(QPainter& p) const {
    if (!m_inside) return;
    p.setRenderHint(QPainter::Antialiasing, false);
    const QColor colour = lcColorToQColor(lcPropGetInt(drawing(), LC_PROP_DRW_COLORCURSOR));
    p.setPen(QPen(colour.isValid() ? colour : QColor(Qt::red), 0));
    const QPointF c = m_cursor;
    p.drawLine(QPointF(0, c.y()), QPointF(width(), c.y()));
    p.drawLine(QPointF(c.x(), 0), QPointF(c.x(), height()));
    const double half = std::max(lcPropGetInt(nullptr, LC_PROP_G_PICKBOX), 1);
    const QPointF box = m_pickbox.value_or(c);
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(box - QPointF(half, half), QSizeF(2 * half, 2 * half)));
    if (m_snap) {
        p.setPen(QPen(QColor(255, 160, 0), 2));
        const QPointF s = map().toPixel(m_snap->at);
        p.drawRect(QRectF(s - QPointF(5, 5), QSizeF(10, 10)));
    }
}

// Dragging to the left of the start makes a crossing box, shown green and dashed; dragging to the
// right gives blue and solid. normalized() handles the negative sizes a leftward drag gives.
void DrawingWindow::paintRubberRect(QPainter& p) const {
    if (!m_boxFrom) return;
    const bool crossing = m_cursor.x() < m_boxFrom->x();
    p.setPen(QPen(crossing ? QColor(0, 160, 0) : QColor(0, 0, 255), 0,
                  crossing ? Qt::DashLine : Qt::SolidLine));
    p.setBrush(crossing ? QColor(0, 160, 0, 40) : QColor(0, 0, 255, 40));
    p.drawRect(QRectF(*m_boxFrom, m_cursor).normalized());
}

// The view's own values form the range from LC_PROP_VIEW_GRID to LC_PROP_VIEW_ORTHO and are read
// from the view. Without a view, or for any other number, the result is an empty Value.
lc::Value DrawingWindow::getProp(int prop) const {
    lc::View* v = ViewOf(m_view);
    switch (prop) {
        case LC_PROP_WND_VIEW:
            return static_cast<lc::Object*>(v);
        case LC_PROP_WND_NAME:
            return m_name;
        case LC_PROP_WND_PICKTOL:
            return pickTolerance();
        default:
            return prop >= LC_PROP_VIEW_GRID && prop <= LC_PROP_VIEW_ORTHO && v
                       ? lc::GetObject(*v, prop)
                       : lc::Value{};
    }
}

// The view value must hold a non-null object that selectView accepts.
bool DrawingWindow::putProp(int prop, const lc::Value& v) {
    switch (prop) {
        case LC_PROP_WND_VIEW: {
            lc::Object* const* o = std::get_if<lc::Object*>(&v);
            return o && *o && selectView((*o)->handle());
        }
        case LC_PROP_WND_NAME:
            if (!std::holds_alternative<QString>(v)) return false;
            m_name = std::get<QString>(v);
            return true;
        // The tolerance is given in drawing units and kept in pixels at the current scale, so it
        // stays fixed on screen. For example, 0.5 at scale 8 is kept as 4 pixels and reads back as
        // 0.25 after a zoom to scale 16.
        case LC_PROP_WND_PICKTOL: {
            double d = 0;
            if (!lc::ToDouble(v, d) || !(d > 0)) return false;
            m_pickTolPixels = d * map().scale;
            return true;
        }
        // View values repaint only when the write succeeds.
        default: {
            lc::View* w = ViewOf(m_view);
            const bool ok = prop >= LC_PROP_VIEW_GRID && prop <= LC_PROP_VIEW_ORTHO && w &&
                            lc::PutObject(*w, prop, v);
            if (ok) update();
            return ok;
        }
    }
}

}  // namespace lcw
