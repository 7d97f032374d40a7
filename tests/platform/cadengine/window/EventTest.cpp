// The events a drawing window raises, their order and the answers of their handlers;
// commands of the caller; painting over the view.
#include "WindowFixture.h"

#include "drawing/CLPaint.h"
#include "platform/cadengine/window/lcWindowApi.h"

#include <QPainter>

// A single click on the line raises a snap before both the move and the press. The selection event
// comes after the release.
TEST_F(WindowTest, MouseEventsComeInOrderAndAHandlerCanTakeTheClick) {
    recordEvents({LC_EVENT_MOUSEMOVE, LC_EVENT_MOUSEDOWN, LC_EVENT_MOUSEUP, LC_EVENT_MOUSESNAP,
                  LC_EVENT_SELECTION, LC_EVENT_ZOOM, LC_EVENT_MOUSEWHEEL, LC_EVENT_KEYDOWN});
    lcBlockAddLine(ms(), 0, 0, 100, 0);
    click(50, 0);
    EXPECT_EQ(m_events,
              (std::vector<int>{LC_EVENT_MOUSESNAP, LC_EVENT_MOUSEMOVE, LC_EVENT_MOUSESNAP,
                                LC_EVENT_MOUSEDOWN, LC_EVENT_MOUSEUP, LC_EVENT_SELECTION}));
    m_events.clear();
    QTest::keyClick(window(), Qt::Key_Right);
    // The right arrow key is reported first as a key event and then as a zoom.
    EXPECT_EQ(m_events, (std::vector<int>{LC_EVENT_KEYDOWN, LC_EVENT_ZOOM}));
    // A handler that answers 1 takes the press: no selection is made.
    lcOnEvent(LC_EVENT_MOUSEDOWN, [](lcEvent&) { lcEventReturnCode(1); });
    // Escape clears the selection made by the first click, so the next click would select again if
    // the handler did not take it.
    QTest::keyClick(window(), Qt::Key_Escape);
    m_events.clear();
    click(50, 0);
    EXPECT_EQ(std::count(m_events.begin(), m_events.end(), LC_EVENT_SELECTION), 0);
    // A snap handler moves the point a command receives.
    lcOnEvent(LC_EVENT_MOUSESNAP, [](lcEvent& ev) {
        ev.x = 7;
        ev.y = 8;
        lcEventReturnCode(1);
    });
    // An empty handler removes the mouse-down hook, so the point command gets the press again.
    lcOnEvent(LC_EVENT_MOUSEDOWN, {});
    lcWndExeCommand(m_wnd, LC_CMD_POINT, 0);
    click(-100, -100);
    // The point is created after the line, so it is the second entity.
    const lcHandle point = lcBlockGetNextEnt(ms(), lcBlockGetFirstEnt(ms()));
    ASSERT_TRUE(point);
    EXPECT_DOUBLE_EQ(lcPropGetFloat(point, LC_PROP_POINT_X), 7);
}

// A command registered by the caller does nothing by itself: its handlers set the prompt, store
// each left click as point 0 and end the command on a right press.
TEST_F(WindowTest, ACallersCommandReceivesItsEvents) {
    struct Seen {
        int id;
        int mode;
        int button;
        QString text;
        double x;
    };
    std::vector<Seen> seen;
    const lcHandle cmd = lcCreateCommand(m_wnd, kCmdLigne, "LIGNE", false);
    ASSERT_TRUE(cmd);
    for (int id : {LC_EVENT_CMDSTART, LC_EVENT_CMDFINISH, LC_EVENT_CMDMOUSEDOWN,
                   LC_EVENT_CMDMOUSEUP, LC_EVENT_CMDSTRING})
        lcOnEvent(id, [&, cmd](lcEvent& ev) {
            ASSERT_EQ(ev.hCmd, cmd);
            seen.push_back({ev.id, ev.mode, ev.button, ev.text, ev.x});
            if (ev.id == LC_EVENT_CMDSTART) lcCmdPrompt(ev.hCmd, "Saisissez le premier point");
            if (ev.id == LC_EVENT_CMDMOUSEDOWN && ev.button == 2) lcCmdExit(ev.hCmd);
            if (ev.id == LC_EVENT_CMDMOUSEDOWN && ev.button == 1)
                lcCmdAddPoint(ev.hCmd, 0, ev.x, ev.y);
        });
    bool drew = false;
    // The move followed by a repaint lets the command draw, and the handler notes whether it
    // received a painter.
    lcOnEvent(LC_EVENT_CMDMOUSEMOVE, [&](lcEvent& ev) { drew = ev.painter != nullptr; });
    ASSERT_TRUE(lcWndExeCommand(m_wnd, kCmdLigne, 3));
    EXPECT_EQ(prompt(), "Saisissez le premier point");
    click(20, 30);
    type(":12");
    move(px(40, 40));
    window()->repaint();
    click(0, 0, Qt::RightButton);
    // No mouse-up is recorded for the right click, because the command had already ended on the
    // press. The finish event follows directly.
    ASSERT_EQ(seen.size(), 6u);
    EXPECT_EQ(seen[0].id, LC_EVENT_CMDSTART);
    EXPECT_EQ(seen[0].mode, 3);
    EXPECT_EQ(seen[1].id, LC_EVENT_CMDMOUSEDOWN);
    EXPECT_EQ(seen[1].button, 1);
    EXPECT_DOUBLE_EQ(seen[1].x, 20);
    EXPECT_EQ(seen[2].id, LC_EVENT_CMDMOUSEUP);
    EXPECT_EQ(seen[3].id, LC_EVENT_CMDSTRING);
    // Typed text that starts with ':' is passed to the command as a string event without being
    // parsed.
    EXPECT_EQ(seen[3].text, ":12");
    EXPECT_EQ(seen[4].id, LC_EVENT_CMDMOUSEDOWN);
    EXPECT_EQ(seen[4].button, 2);
    EXPECT_EQ(seen[5].id, LC_EVENT_CMDFINISH);
    EXPECT_TRUE(drew);
    double x = 0, y = 0;
    // Point 0 holds the first click, (20,30). There is no point 1, and clearing empties the list.
    ASSERT_TRUE(lcCmdGetPoint(cmd, 0, &x, &y));
    EXPECT_DOUBLE_EQ(y, 30);
    EXPECT_FALSE(lcCmdGetPoint(cmd, 1, &x, &y));
    EXPECT_TRUE(lcCmdClearPoints(cmd));
    EXPECT_FALSE(lcCmdGetPoint(cmd, 0, &x, &y));
    EXPECT_FALSE(lcCmdExit(cmd));  // no longer running
}

TEST_F(WindowTest, EntitiesArePickedUnderACommandsCursor) {
    const lcHandle line = lcBlockAddLine(ms(), 0, 0, 100, 0);
    const lcHandle cmd = lcCreateCommand(m_wnd, kCmdSelect, "Select", true);
    lcWndExeCommand(m_wnd, kCmdSelect, 0);
    move(px(50, 1));
    // Passing -1,-1 makes the lookup use the cursor position, which is one unit from the line.
    EXPECT_EQ(lcCmdGetEntByPoint(cmd, -1, -1), line);
    const QPoint away = px(50, 40);
    // Explicit window coordinates 40 units above the line find nothing.
    EXPECT_EQ(lcCmdGetEntByPoint(cmd, away.x(), away.y()), nullptr);
    EXPECT_TRUE(lcCmdDrawPickbox(cmd, away.x(), away.y()));
    EXPECT_EQ(lcPropGetHandle(cmd, LC_PROP_CMD_WND), m_wnd);
}

TEST_F(WindowTest, ThePaintListIsDrawnOverTheViewAfterEachPaint) {
    const lcHandle pline = lcBlockAddPolyline(ms(), 0, false, 0);
    lcPlineAddVer(pline, nullptr, -300, -200);
    lcPlineAddVer(pline, nullptr, 300, -200);
    cLPaint list;
    const int green = lcColorFromQColor(QColor(0, 200, 0)), blue = lcColorFromQColor(Qt::blue);
    list.Add({.x = -100, .y = 50, .color = green});
    list.Add({.x = 100, .y = 50, .drawTo = true, .color = green});
    list.Add({.x = -200, .y = 150, .color = blue, .width = 1, .radius = 20, .kind = kPaintCircle});
    list.Add({.x = 200, .y = 150, .color = blue, .radius = 10, .kind = kPaintDisc});
    list.Add({.entity = pline, .color = green, .width = 5});
    // Drawing coordinates of the list are mapped to window pixels through the painted window, so
    // each item lands where px places the same point.
    lcOnEvent(LC_EVENT_PAINT, [this, &list](lcEvent& ev) {
        ASSERT_TRUE(ev.painter);
        ASSERT_EQ(ev.hWnd, m_wnd);
        list.Draw(*ev.painter, [&ev](double x, double y) {
            int xw = 0, yw = 0;
            lcWndCoordFromDrw(ev.hWnd, x, y, &xw, &yw);
            return QPointF(xw, yw);
        });
    });
    window()->repaint();
    const QImage img = window()->grab().toImage();
    const auto at = [&](double x, double y, int dx = 0, int dy = 0) {
        return img.pixelColor(px(x, y) + QPoint(dx, dy));
    };
    // The line step: every pixel between its ends, nothing beside it.
    for (int x = -95; x <= 95; x += 5) EXPECT_EQ(at(x, 50), QColor(0, 200, 0)) << x;
    // Six pixels below the line there is no green, which shows the line step draws nothing beside
    // the segment.
    EXPECT_NE(at(0, 50, 0, 6), QColor(0, 200, 0));
    // The circle is an outline, the disc is filled.
    EXPECT_NE(at(-200, 150), QColor(Qt::blue));
    EXPECT_EQ(at(-180, 150), QColor(Qt::blue));
    EXPECT_EQ(at(200, 150), QColor(Qt::blue));
    EXPECT_EQ(at(205, 150), QColor(Qt::blue));
    // The polyline item is drawn by its preview, 5 pixels wide.
    EXPECT_EQ(at(0, -200, 0, 2), QColor(0, 200, 0));
    // Missing items read as colour 255 and width 3.
    EXPECT_EQ(list.Color(99), 255);
    EXPECT_EQ(list.Width(-1), 3);
}
