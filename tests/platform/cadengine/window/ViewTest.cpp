// The view of a drawing window: zoom about the cursor, pans, zoom to the extents, the
// partial redraw of a pan, layouts.
#include "WindowFixture.h"
#include "platform/cadengine/window/lcWindowApi.h"

#include <QWheelEvent>

namespace {

void Wheel(QWidget* w, QPoint at, int delta) {
    QWheelEvent ev(at, w->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                   Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &ev);
}

}  // namespace

TEST_F(WindowTest, WheelZoomKeepsThePointUnderTheCursor) {
    const QPoint at(123, 456);
    const QPointF before = world(at);
    const double scale = window()->map().scale;
    Wheel(window(), at, 120);
    EXPECT_NEAR(window()->map().scale, scale * 1.25, 1e-9);
    Wheel(window(), at, -360);
    Wheel(window(), at, 240);
    const QPointF after = world(at);
    EXPECT_NEAR(after.x(), before.x(), 1e-6);
    EXPECT_NEAR(after.y(), before.y(), 1e-6);
    // While the wheel turns the last picture is stretched; once it rests the view is drawn.
    Wheel(window(), at, 120);
    window()->repaint();
    EXPECT_TRUE(window()->lastDrawn().isEmpty());
    EXPECT_FALSE(window()->pictureExact());
    for (int i = 0; i < 300 && !window()->pictureExact(); ++i) QTest::qWait(10);
    EXPECT_TRUE(window()->pictureExact());
}

TEST_F(WindowTest, MiddleDragAndArrowKeysPan) {
    const QPointF origin = world(QPoint(400, 300));
    drag(QPoint(400, 300), QPoint(450, 280), Qt::MiddleButton);
    // The drawing follows the mouse: the point that was under (400, 300) is now under it.
    const QPointF moved = world(QPoint(450, 280));
    EXPECT_NEAR(moved.x(), origin.x(), 1e-9);
    EXPECT_NEAR(moved.y(), origin.y(), 1e-9);
    const QPointF before = world(QPoint(0, 0));
    QTest::keyClick(window(), Qt::Key_Left);
    EXPECT_NEAR(world(QPoint(80, 0)).x(), before.x(), 1e-9);
    QTest::keyClick(window(), Qt::Key_Up);
    EXPECT_NEAR(world(QPoint(80, 60)).y(), before.y(), 1e-9);
}

TEST_F(WindowTest, APanRedrawsOnlyTheStripThatCameIntoSight) {
    lcBlockAddLine(ms(), -300, -200, 300, 200);
    window()->repaint();
    QTest::keyClick(window(), Qt::Key_Left);
    window()->repaint();
    ASSERT_EQ(window()->lastDrawn().size(), 1);
    EXPECT_EQ(window()->lastDrawn().front(), QRect(0, 0, 80, 600));
    window()->repaint();
    EXPECT_TRUE(window()->lastDrawn().isEmpty());  // nothing changed: the picture is reused
    // An entity added or changed: only around its old and new extents.
    const lcHandle line = lcBlockAddLine(ms(), 0, 0, 10, 10);
    window()->repaint();
    ASSERT_EQ(window()->lastDrawn().size(), 1);
    QRect drawn = window()->lastDrawn().front();
    EXPECT_TRUE(drawn.contains(QRect(px(0, 10), px(10, 0))));
    EXPECT_LT(drawn.width(), 40);
    lcPropPutFloat(line, LC_PROP_LINE_X1, 50);
    window()->repaint();
    drawn = window()->lastDrawn().front();
    EXPECT_TRUE(drawn.contains(QRect(px(0, 10), px(50, 0))));
    EXPECT_LT(drawn.width(), 80);
    // A change of a layer's look draws the whole view again.
    lcPropPutStr(lcDrwGetObjectByName(drw(), LC_OBJ_LAYER, "0"), LC_PROP_LAYER_COLOR, "3");
    window()->repaint();
    EXPECT_EQ(window()->lastDrawn().front(), QRect(0, 0, 800, 600));
}

TEST_F(WindowTest, ZoomExtentsShowsTheWholeDrawingAndLayoutsCanBeSelected) {
    lcBlockAddLine(ms(), 1000, 2000, 5000, 3000);
    ASSERT_TRUE(lcWndExeCommand(m_wnd, LC_CMD_ZOOM_EXTENTS, 0));
    const QRectF shown = window()->map().worldRect();
    EXPECT_TRUE(shown.contains(QRectF(1000, 2000, 4000, 1000)));
    EXPECT_LT(shown.width(), 4000 * 1.2);
    const lcHandle layout = lcDrwAddViewPaper(drw(), "A4", 297, 210);
    ASSERT_TRUE(lcWndSelectView(m_wnd, layout));
    EXPECT_EQ(lcPropGetHandle(m_wnd, LC_PROP_WND_VIEW), layout);
    EXPECT_EQ(window()->block(), lcPropGetHandle(layout, LC_PROP_VIEW_BLOCK));
    ASSERT_TRUE(lcWndExeCommand(m_wnd, LC_CMD_ZOOM_EXTENTS, 0));
    EXPECT_TRUE(window()->map().worldRect().contains(QRectF(0, 0, 297, 210)));
    for (int cmd : {LC_CMD_REGEN, LC_CMD_REDRAW, LC_CMD_REDRAW_ALL})
        EXPECT_TRUE(lcWndExeCommand(m_wnd, cmd, 0)) << cmd;
    // Zoom window: the rectangle between two corners fills the window.
    ASSERT_TRUE(lcWndExeCommand(m_wnd, LC_CMD_ZOOM_WINDOW, 0));
    type("10,20");
    type("50,40");
    const QRectF zoomed = window()->map().worldRect();
    EXPECT_TRUE(zoomed.contains(QRectF(10, 20, 40, 20)));
    EXPECT_NEAR(zoomed.width(), 40, 1e-6);
    constexpr int kUnknownCommand = 99999;
    EXPECT_FALSE(lcWndExeCommand(m_wnd, kUnknownCommand, 0));
}

TEST_F(WindowTest, TheViewIsDrawnThroughTheRenderer) {
    lcPropPutStr(drw(), LC_PROP_DRW_COLOR, "1");
    lcBlockAddLine(ms(), -200, 0, 200, 0);
    window()->repaint();
    const QImage img = window()->grab().toImage();
    // The line (antialiased, it may fall across two rows) shows red along its length.
    const auto redAt = [&](int x) {
        for (int y = 298; y <= 302; ++y)
            if (qRed(img.pixel(x, y)) - qGreen(img.pixel(x, y)) > 100) return true;
        return false;
    };
    int red = 0;
    for (int x = 250; x < 550; ++x) red += redAt(x);
    EXPECT_EQ(red, 300);
    EXPECT_FALSE(redAt(100));
}

TEST_F(WindowTest, ZoomToTheSelectionAndBack) {
    const lcHandle line = lcBlockAddLine(ms(), 100, 100, 140, 120);
    const QRectF first = window()->map().worldRect();
    click(120, 110);
    ASSERT_TRUE(lcPropGetBool(line, LC_PROP_ENT_SELECTED));
    lcWndExeCommand(m_wnd, LC_CMD_ZOOM_SELECTION, 0);
    const QRectF shown = window()->map().worldRect();
    EXPECT_TRUE(shown.contains(QRectF(100, 100, 40, 20)));
    EXPECT_LT(shown.width(), 50);
    QTest::keyClick(window(), Qt::Key_Left);
    lcWndExeCommand(m_wnd, LC_CMD_ZOOM_PREVIOUS, 0);
    EXPECT_EQ(window()->map().worldRect(), shown);
    lcWndExeCommand(m_wnd, LC_CMD_ZOOM_PREVIOUS, 0);
    EXPECT_EQ(window()->map().worldRect(), first);
}
