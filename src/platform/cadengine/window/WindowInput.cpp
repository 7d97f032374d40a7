// The drawing window's mouse, wheel and keyboard: each raises its engine event first (a
// handler that answers non-zero takes the input), then pans, zooms, selects, moves a grip or
// feeds the running command (Shift + right click: the snap menu for its next point).
#include "platform/cadengine/window/DrawingWindow.h"

#include "platform/cadengine/lcCommands.h"
#include "platform/cadengine/window/Aids.h"
#include "platform/cadengine/window/CommandLine.h"
#include "platform/cadengine/window/SnapChoice.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include <cmath>

namespace lcw {

namespace {

/// Scale factor of one wheel notch.
constexpr double kWheelStep = 1.25;
/// Share of the window one arrow key pans.
constexpr double kKeyPanShare = 0.1;
/// A press and release closer than this (pixels) is a click, not a window.
constexpr double kClickPixels = 3;

/// 1 left, 2 right, 3 middle.
int ButtonNo(Qt::MouseButton b) {
    switch (b) {
        case Qt::LeftButton:
            return 1;
        case Qt::RightButton:
            return 2;
        case Qt::MiddleButton:
            return 3;
        // Any other button, such as a side button, is reported as 0.
        default:
            return 0;
    }
}

/// Buttons held and modifier keys: 1 left, 2 right, 4 Shift, 8 Ctrl, 16 middle.
int FlagsOf(Qt::MouseButtons buttons, Qt::KeyboardModifiers mods) {
    // Example: Shift held with the left button gives 1|4 = 5. On release, Qt no longer lists the
    // released button among those held.
    return (buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0) |
           (mods & Qt::ShiftModifier ? 4 : 0) | (mods & Qt::ControlModifier ? 8 : 0) |
           (buttons & Qt::MiddleButton ? 16 : 0);
}

}  // namespace

lcEvent DrawingWindow::makeEvent(int id, QPointF pixel, QPointF world) {
    lcEvent ev;
    ev.id = id;
    ev.hWnd = handle();
    ev.hDrw = drawing();
    ev.hBlock = block();
    ev.xw = pixel.x();
    ev.yw = pixel.y();
    ev.x = world.x();
    ev.y = world.y();
    return ev;
}

int DrawingWindow::raise(int id, QPointF pixel, int button, int flags, int value) {
    // The world point is m_cursorWorld, not the pixel's own: press updates it before raising,
    // while MOUSEUP carries the point of the last press or move.
    lcEvent ev = makeEvent(id, pixel, m_cursorWorld);
    ev.button = button;
    ev.value = value;
    ev.mode = flags;
    return lcRaiseEvent(ev);
}

/// The drawing point under the pixel, moved onto the snap point when snapping is on (the
/// snap event may move it further).
QPointF DrawingWindow::snapped(QPointF pixel) {
    const ViewMap m = map();
    // The snap found last time is dropped on every call. Snapping and the aids apply only while a
    // run wants a point or a grip is being dragged.
    QPointF w = m.toWorld(pixel);
    m_snap.reset();
    if ((m_run && m_run->wantsPoint()) || m_grip) {
        // A one-shot snap chosen from the menu overrides the view's object-snap mask. The view's
        // mask is used only while its object snap is on.
        const int mask = m_snapOnce ? m_snapOnce
                         : lcPropGetBool(view(), LC_PROP_VIEW_OSNAP)
                             ? lcPropGetInt(view(), LC_PROP_VIEW_OSNAPMASK)
                             : 0;
        if (mask)
            m_snap = FindSnap(block(), w, pickTolerance() * 2, mask,
                              m_grip ? m_grip->world : m_lastPoint);
        // When no snap point is found, grid snap, ortho or polar may adjust the point instead.
        w = m_snap ? m_snap->at : aided(w);
    }
    lcEvent ev = makeEvent(LC_EVENT_MOUSESNAP, pixel, w);
    // The snap event is raised even when no snapping applies. A non-zero answer replaces the point
    // with the handler's ev.x, ev.y.
    if (lcRaiseEvent(ev)) w = QPointF(ev.x, ev.y);
    return w;
}

std::optional<QPointF> DrawingWindow::anchor() const {
    if (m_grip) return m_grip->world;
    // A dragged grip is always the anchor; otherwise the last point is, but only once a point has
    // anchored the run.
    return m_anchored ? std::optional(m_lastPoint) : std::nullopt;
}

QPointF DrawingWindow::aided(QPointF w) const {
    const lcHandle v = view();
    // Grid snap is applied first. Ortho then takes precedence over polar, and both need an anchor.
    if (lcPropGetBool(v, LC_PROP_VIEW_GRIDSNAP)) w = ToGrid(w, GridStep(map().scale));
    const std::optional<QPointF> from = anchor();
    if (from && lcPropGetBool(v, LC_PROP_VIEW_ORTHO)) return Ortho(*from, w);
    if (from && lcPropGetBool(v, LC_PROP_VIEW_POLAR)) return Polar(*from, w);
    return w;
}

void DrawingWindow::mousePressEvent(QMouseEvent* e) {
    // Freeing the run that ended inside its own handler is safe only here, at the start of new
    // input.
    m_ended.reset();
    const QPointF px = e->position();
    m_cursor = px;
    m_cursorWorld = snapped(px);
    const int button = ButtonNo(e->button());
    // A handler that takes the press also skips the repaint below.
    if (raise(LC_EVENT_MOUSEDOWN, px, button, FlagsOf(e->buttons(), e->modifiers()))) return;
    if (e->button() == Qt::MiddleButton) {
        m_panFrom = px;
    } else if (m_run && button == 2 && (e->modifiers() & Qt::ShiftModifier) &&
               m_run->wantsPoint()) {
        // The chosen snap applies to the next point only. Closing the menu without a choice (0)
        // keeps any earlier one.
        if (const int bit = ChooseSnap(this, e->globalPosition().toPoint())) m_snapOnce = bit;
    } else if (m_run) {
        // Whether the click gives a point is read before mouseDown, which may end the run. The
        // one-shot snap is then spent.
        const bool takesPoint = button == 1 && m_run->wantsPoint();
        m_run->mouseDown(button, FlagsOf(e->buttons(), e->modifiers()), m_cursorWorld, px);
        if (takesPoint) m_snapOnce = 0;
    } else if (button == 1) {
        // An idle left press on a grip starts dragging it from the grip's exact point; elsewhere
        // it starts a selection box.
        if ((m_grip = gripAt(px)))
            m_cursorWorld = m_grip->world;
        else
            m_boxFrom = px;
    }
    update();
}

void DrawingWindow::mouseReleaseEvent(QMouseEvent* e) {
    const QPointF px = e->position();
    const int button = ButtonNo(e->button());
    if (raise(LC_EVENT_MOUSEUP, px, button, FlagsOf(e->buttons(), e->modifiers()))) return;
    if (e->button() == Qt::MiddleButton) {
        m_panFrom.reset();
    } else if (m_run) {
        m_run->mouseUp(button, FlagsOf(e->buttons(), e->modifiers()), m_cursorWorld, px);
    } else if (m_grip) {
        // Only a grip drop snaps the release point again; the other branches use the point of the
        // last press or move.
        dropGrip(snapped(px));
        m_snapOnce = 0;
    } else if (m_boxFrom) {
        // Travel of 3 pixels or less is a pick at the release point (Shift passed along); anything
        // longer selects by window.
        if (QLineF(*m_boxFrom, px).length() <= kClickPixels)
            pickAt(px, e->modifiers() & Qt::ShiftModifier);
        else
            finishWindowSelection(px);
        m_boxFrom.reset();
    }
    update();
}

void DrawingWindow::mouseMoveEvent(QMouseEvent* e) {
    const QPointF px = e->position();
    m_inside = true;
    if (m_panFrom) {
        const QPointF d = px - *m_panFrom;
        m_panFrom = px;
        // The pan steps are rounded to whole pixels, the only pans ViewCache::shifted reuses the
        // picture for. The fractions are dropped, not carried over.
        panBy(QPointF(std::round(d.x()), std::round(d.y())));
    }
    m_cursor = px;
    m_cursorWorld = snapped(px);
    // The answer to the move event is ignored: the running command still gets the move.
    raise(LC_EVENT_MOUSEMOVE, px, 0, FlagsOf(e->buttons(), e->modifiers()));
    if (m_run) m_run->mouseMove(FlagsOf(e->buttons(), e->modifiers()), px);
    update();
}

void DrawingWindow::mouseDoubleClickEvent(QMouseEvent* e) {
    raise(LC_EVENT_MOUSEDBLCLK, e->position(), ButtonNo(e->button()),
          FlagsOf(e->buttons(), e->modifiers()));
}

void DrawingWindow::leaveEvent(QEvent*) {
    m_inside = false;
    // The leave event carries the last cursor pixel seen, since there is no position at leave
    // time.
    raise(LC_EVENT_MOUSELEAVE, m_cursor);
    update();
}

void DrawingWindow::wheelEvent(QWheelEvent* e) {
    const QPointF px = e->position();
    // Qt gives 120 per notch. Example: 240 zooms by 1.25² = 1.5625, and −120 by 0.8. A zero delta,
    // such as a horizontal-only scroll, does nothing.
    const int delta = e->angleDelta().y();
    if (raise(LC_EVENT_MOUSEWHEEL, px, 0, FlagsOf(e->buttons(), e->modifiers()), delta) || !delta)
        return;
    zoomLive(px, std::pow(kWheelStep, delta / 120.0));
}

void DrawingWindow::keyPressEvent(QKeyEvent* e) {
    m_ended.reset();
    lcEvent ev = makeEvent(LC_EVENT_KEYDOWN, m_cursor, m_cursorWorld);
    // mode carries the Qt key code and value the Shift/Ctrl flags, with no buttons.
    ev.mode = e->key();
    ev.value = FlagsOf(Qt::NoButton, e->modifiers());
    ev.text = e->text();
    if (lcRaiseEvent(ev)) return;
    if (viewKey(e) || commandKey(e)) return;
    // Keys that neither a handler nor the window takes go to the widget's default handling.
    QWidget::keyPressEvent(e);
}

/// Arrows pan, Page Up / Down zoom about the centre.
bool DrawingWindow::viewKey(QKeyEvent* e) {
    // Example: in a 1280-pixel-wide window one arrow press moves the picture 128 pixels. Left
    // moves it right, showing more of the drawing on the left.
    const double dx = width() * kKeyPanShare, dy = height() * kKeyPanShare;
    switch (e->key()) {
        case Qt::Key_Left:
            panBy(QPointF(std::round(dx), 0));
            return true;
        case Qt::Key_Right:
            panBy(QPointF(-std::round(dx), 0));
            return true;
        case Qt::Key_Up:
            panBy(QPointF(0, std::round(dy)));
            return true;
        case Qt::Key_Down:
            panBy(QPointF(0, -std::round(dy)));
            return true;
        case Qt::Key_PageUp:
            // Page Up zooms in by one wheel notch (1.25) and Page Down out by 0.8, both about the
            // window's centre.
            zoomAbout(QPointF(width() / 2.0, height() / 2.0), kWheelStep);
            return true;
        case Qt::Key_PageDown:
            zoomAbout(QPointF(width() / 2.0, height() / 2.0), 1 / kWheelStep);
            return true;
        default:
            return false;
    }
}

/// Escape, Enter, Delete, undo and redo; other printable keys go to the command line.
bool DrawingWindow::commandKey(QKeyEvent* e) {
    // Besides the platform's redo keys, Ctrl+Y alone also redoes.
    if (e->matches(QKeySequence::Undo)) return execute(LC_CMD_UNDO, 0);
    if (e->matches(QKeySequence::Redo) ||
        (e->key() == Qt::Key_Y && e->modifiers() == Qt::ControlModifier))
        return execute(LC_CMD_REDO, 0);
    if (e->matches(QKeySequence::SelectAll)) return selectAll(), true;
    switch (e->key()) {
        case Qt::Key_Escape:
            // Escape cancels a running command; only when idle does it clear the selection.
            if (m_run)
                endCommand(true);
            else
                clearSelection();
            return true;
        case Qt::Key_Delete:
            // Delete is always taken, but it erases the selection only when no command is running.
            if (!m_run) eraseSelection();
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Without a command line, Enter sends an empty line. A running command gets it as
            // text; when idle it is ignored.
            if (m_cmdline)
                m_cmdline->submit();
            else
                typed({});
            return true;
        default:
            // Printable keys typed over the drawing are added to the command line's input, so
            // typing need not first focus the line.
            if (!m_cmdline || e->text().isEmpty() || !e->text().at(0).isPrint()) return false;
            m_cmdline->appendInput(e->text());
            return true;
    }
}

}  // namespace lcw
