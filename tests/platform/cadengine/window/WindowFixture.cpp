// The window fixture.
#include "WindowFixture.h"

#include "platform/cadengine/window/CommandLine.h"
#include "platform/cadengine/window/lcWindowApi.h"

#include <QApplication>
#include <QMouseEvent>

// Builds the fixture in a fixed order. It creates an 800 x 600 drawing window and a command
// window, attaches the command window, and opens a new drawing in the window. It then sets the
// view to the same 800 x 600 rectangle, waits until the window is exposed and forces a repaint
// before any test sends input.
void WindowTest::SetUp() {
    m_wnd = lcCreateWindow(nullptr, 263, 0, 0, 800, 600);
    m_cmdwin = lcCreateCmdwin(nullptr, 0, 0, 400, 120);
    ASSERT_TRUE(lcWndSetCmdwin(m_wnd, m_cmdwin));
    ASSERT_TRUE(lcDrwNew(drw(), {}, m_wnd));
    lcHandle view = lcPropGetHandle(m_wnd, LC_PROP_WND_VIEW);
    ASSERT_TRUE(view);
    lcViewSetRect(view, 0, 0, 800, 600);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window()));
    window()->repaint();
}

void WindowTest::TearDown() {
    // Installs an empty handler for every id from 1 up to LC_EVENT_COUNT - 1, so no lambda from
    // recordEvents, which captures this, is left behind after the fixture is gone.
    for (int id = 1; id < LC_EVENT_COUNT; ++id) lcOnEvent(id, {});
    lcDeleteWindow(m_wnd);
    // The command line is deleted separately, after the window it was attached to.
    delete lcw::CommandLine::of(m_cmdwin);
}

QPoint WindowTest::px(double x, double y) const {
    // Both outputs start at 0, so if lcWndCoordFromDrw writes nothing the result is pixel (0, 0).
    int xw = 0, yw = 0;
    lcWndCoordFromDrw(m_wnd, x, y, &xw, &yw);
    return {xw, yw};
}

QPointF WindowTest::world(QPointF pixel) const {
    return window()->map().toWorld(pixel);
}

void WindowTest::move(QPoint to, Qt::MouseButtons held) {
    // Built by hand with Qt::NoButton as the changed button and `held` as the button state.
    // sendEvent delivers it synchronously, before move returns.
    QMouseEvent ev(QEvent::MouseMove, QPointF(to), window()->mapToGlobal(QPointF(to)), Qt::NoButton,
                   held, Qt::NoModifier);
    QApplication::sendEvent(window(), &ev);
}

void WindowTest::click(double x, double y, Qt::MouseButton button, Qt::KeyboardModifiers mods) {
    // Moves to the point first, so the window has seen the cursor there before the press and
    // release.
    move(px(x, y));
    QTest::mouseClick(window(), button, mods, px(x, y));
}

void WindowTest::drag(QPoint from, QPoint to, Qt::MouseButton button) {
    move(from);
    QTest::mousePress(window(), button, {}, from);
    // The intermediate move carries the held button, so the window sees a real drag. For example,
    // from (100, 100) to (300, 200) it passes through (200, 150).
    move((from + to) / 2, button);
    move(to, button);
    QTest::mouseRelease(window(), button, {}, to);
}

void WindowTest::type(const QString& line) {
    QTest::keyClicks(window(), line);
    QTest::keyClick(window(), Qt::Key_Return);
}

QString WindowTest::prompt() const {
    return lcw::CommandLine::of(m_cmdwin)->prompt();
}

void WindowTest::recordEvents(const std::vector<int>& ids) {
    // Each listed id gets a handler that appends ev.id to m_events, so the vector holds ids in the
    // order the events are raised.
    for (int id : ids) lcOnEvent(id, [this](lcEvent& ev) { m_events.push_back(ev.id); });
}
