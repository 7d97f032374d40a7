// Selection by click, window and crossing; grips; object snaps.
#include "WindowFixture.h"

#include "platform/cadengine/window/Grips.h"
#include "platform/cadengine/window/lcWindowApi.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <cmath>
#include <functional>

namespace {

// Reads the entity's selected flag.
bool Selected(lcHandle e) {
    return lcPropGetBool(e, LC_PROP_ENT_SELECTED);
}

// Walks the whole list and keeps the last handle, so it finds the most recently added entity, or
// null in an empty block.
lcHandle LastEntity(lcHandle block) {
    lcHandle last = nullptr;
    for (lcHandle e = lcBlockGetFirstEnt(block); e; e = lcBlockGetNextEnt(block, e)) last = e;
    return last;
}

}  // namespace

TEST_F(WindowTest, WindowSelectsWhatIsInsideAndCrossingWhatItTouches) {
    const lcHandle inside = lcBlockAddLine(ms(), -50, -50, 50, 50);
    const lcHandle across = lcBlockAddLine(ms(), 0, 0, 300, 0);
    const lcHandle away = lcBlockAddCircle(ms(), -300, 200, 10);
    // Left to right selects only entities wholly inside the rectangle, so the line reaching x =
    // 300 stays unselected.
    drag(px(-100, 100), px(100, -100));  // left to right: window
    EXPECT_TRUE(Selected(inside));
    EXPECT_FALSE(Selected(across));
    EXPECT_FALSE(Selected(away));
    QTest::keyClick(window(), Qt::Key_Escape);
    EXPECT_FALSE(Selected(inside));
    // Right to left also takes entities the rectangle touches.
    drag(px(100, 100), px(-100, -100));  // right to left: crossing
    EXPECT_TRUE(Selected(inside));
    EXPECT_TRUE(Selected(across));
    EXPECT_FALSE(Selected(away));
    click(-200, -200);  // a click on nothing clears
    EXPECT_FALSE(Selected(inside));
    // The circle is centred (-300,200) with radius 10, so this point is on its outline.
    click(-300, 210);  // on the circle's outline
    EXPECT_TRUE(Selected(away));
    click(-300, 210, Qt::LeftButton, Qt::ShiftModifier);  // Shift toggles
    EXPECT_FALSE(Selected(away));
}

TEST_F(WindowTest, AGripMovesItsPointAndIsUndone) {
    const lcHandle line = lcBlockAddLine(ms(), 0, 0, 100, 0);
    // Selecting the line shows its grips; the drag below starts on the end grip at (100,0).
    click(50, 0);
    ASSERT_TRUE(Selected(line));
    // Only that end moves, and the start at (0,0) stays put.
    drag(px(100, 0), px(100, 80));
    EXPECT_DOUBLE_EQ(lcPropGetFloat(line, LC_PROP_LINE_X1), 100);
    EXPECT_DOUBLE_EQ(lcPropGetFloat(line, LC_PROP_LINE_Y1), 80);
    EXPECT_DOUBLE_EQ(lcPropGetFloat(line, LC_PROP_LINE_X0), 0);
    QTest::keyClick(window(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(lcPropGetFloat(line, LC_PROP_LINE_Y1), 0);
    // Ctrl+Y redoes the grip move.
    QTest::keyClick(window(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(lcPropGetFloat(line, LC_PROP_LINE_Y1), 80);
    // The centre grip of a circle moves the circle.
    QTest::keyClick(window(), Qt::Key_Escape);
    const lcHandle circle = lcBlockAddCircle(ms(), -200, 0, 30);
    click(-170, 0);
    // The drag starts on the centre grip, which moves the whole circle and keeps its radius.
    drag(px(-200, 0), px(-150, 20));
    EXPECT_DOUBLE_EQ(lcPropGetFloat(circle, LC_PROP_CIRCLE_X), -150);
    EXPECT_DOUBLE_EQ(lcPropGetFloat(circle, LC_PROP_CIRCLE_Y), 20);
    EXPECT_DOUBLE_EQ(lcPropGetFloat(circle, LC_PROP_CIRCLE_R), 30);
}

TEST_F(WindowTest, SnapsFollowTheMask) {
    lcBlockAddLine(ms(), 0, 0, 100, 0);
    lcBlockAddLine(ms(), 50, -50, 50, 50);
    lcBlockAddCircle(ms(), -200, 0, 40);
    lcBlockAddPoint(ms(), -100, 100);
    const lcHandle view = lcPropGetHandle(m_wnd, LC_PROP_WND_VIEW);
    // Set on the window and read back from its view, so the property reaches the view.
    ASSERT_TRUE(lcPropPutBool(m_wnd, LC_PROP_VIEW_OSNAP, true));
    EXPECT_TRUE(lcPropGetBool(view, LC_PROP_VIEW_OSNAP));
    struct Case {
        int mask;
        QPointF cursor, expected;
    };
    const Case cases[] = {
        {2, {98, 3}, {100, 0}},         // end
        {4, {47, 3}, {50, 0}},          // middle
        {8, {-203, 38}, {-200, 0}},     // centre, picked on the outline
        {1, {-102, 103}, {-100, 100}},  // node
        {32, {52, 3}, {50, 0}},         // intersection
        {16, {70, 4}, {70, 0}},         // nearest
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mask);
        // Only the snap kinds in this mask are active for the click below.
        lcPropPutInt(m_wnd, LC_PROP_VIEW_OSNAPMASK, c.mask);
        ASSERT_TRUE(lcWndExeCommand(m_wnd, LC_CMD_POINT, 0));
        // Handle before the click, so a newly added point can be told apart.
        const lcHandle last = LastEntity(ms());
        click(c.cursor.x(), c.cursor.y());
        const lcHandle point = LastEntity(ms());
        ASSERT_NE(point, last);
        EXPECT_NEAR(lcPropGetFloat(point, LC_PROP_POINT_X), c.expected.x(), 1e-9);
        EXPECT_NEAR(lcPropGetFloat(point, LC_PROP_POINT_Y), c.expected.y(), 1e-9);
        QTest::keyClick(window(), Qt::Key_Escape);
        // Erasing the point makes every case start from the same four entities.
        lcEntErase(point, true);
    }
}

TEST_F(WindowTest, ThePropertyPaneEditsTheSelectionOneUndoStepAnEdit) {
    const lcHandle hPane = lcCreatePropwin(nullptr, 0, 0, 250, 200);
    ASSERT_TRUE(lcWndSetPropwin(m_wnd, hPane));
    // Typed wrapper over the pane handle, so its child widgets can be searched by name.
    std::unique_ptr<lcw::PropertyPane> pane(lcw::PropertyPane::of(hPane));
    lcDrwAddLayer(drw(), "PYLONES", "1");
    const lcHandle line = lcBlockAddLine(ms(), 0, 0, 100, 0);
    const lcHandle circle = lcBlockAddCircle(ms(), 0, 100, 20);
    // Disabled while nothing is selected.
    EXPECT_FALSE(pane->isEnabled());
    // Clicks add to the selection, so both entities end up selected.
    click(50, 0);
    click(20, 100);
    EXPECT_EQ(pane->findChild<QLabel*>("selection")->text(), "2");
    auto* layer = pane->findChild<QComboBox*>("calque");
    EXPECT_EQ(layer->currentText(), "0");
    QTest::keyClick(layer, Qt::Key_Down);  // "PYLONES"
    auto* colour = pane->findChild<QLineEdit*>("couleur");
    colour->setText("3");
    QTest::keyClick(colour, Qt::Key_Return);
    const auto layerOf = [](lcHandle e) {
        return lcPropGetStr(lcPropGetHandle(e, LC_PROP_ENT_LAYER), LC_PROP_OBJ_NAME);
    };
    for (lcHandle e : {line, circle}) {
        EXPECT_EQ(layerOf(e), "PYLONES");
        EXPECT_EQ(lcPropGetStr(e, LC_PROP_ENT_COLOR), "3");
    }
    // The colour and the layer were separate edits, so the first undo reverts only the colour.
    QTest::keyClick(window(), Qt::Key_Z, Qt::ControlModifier);
    for (lcHandle e : {line, circle}) {
        EXPECT_EQ(layerOf(e), "PYLONES");
        EXPECT_NE(lcPropGetStr(e, LC_PROP_ENT_COLOR), "3");
    }
    QTest::keyClick(window(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(layerOf(line), "0");
    EXPECT_EQ(layer->currentText(), "0");  // the pane follows the undo
}

TEST_F(WindowTest, ThePropertyPaneEditsTheGeometryOfOneEntity) {
    const lcHandle hPane = lcCreatePropwin(nullptr, 0, 0, 250, 300);
    ASSERT_TRUE(lcWndSetPropwin(m_wnd, hPane));
    std::unique_ptr<lcw::PropertyPane> pane(lcw::PropertyPane::of(hPane));
    pane->show();
    struct Case {
        lcHandle entity;
        QPointF pick;
        int prop;
        QString shown, typed;
        std::function<bool(lcHandle)> changed;
    };
    // Builds a check that the property is within 1e-9 of v.
    const auto number = [](int prop, double v) {
        return [prop, v](lcHandle e) { return std::fabs(lcPropGetFloat(e, prop) - v) < 1e-9; };
    };
    const Case cases[] = {
        {lcBlockAddLine(ms(), 0, 0, 100, 0),
         {50, 0},
         LC_PROP_LINE_X1,
         "100.000",
         "120",
         number(LC_PROP_LINE_X1, 120)},
        {lcBlockAddCircle(ms(), 0, 100, 20),
         {20, 100},
         LC_PROP_CIRCLE_R,
         "20.000",
         "30",
         number(LC_PROP_CIRCLE_R, 30)},
        {lcBlockAddArc(ms(), 200, 0, 50, 0, M_PI / 2),
         {250, 0},
         LC_PROP_ARC_ANGARC,
         "100.0000",
         "200",
         number(LC_PROP_ARC_ANGARC, M_PI)},
        {lcBlockAddText(ms(), "Poste", -200, -100),
         {-200, -100},
         LC_PROP_TEXT_STR,
         "Poste",
         "Pylone 12",
         [](lcHandle e) { return lcPropGetStr(e, LC_PROP_TEXT_STR) == "Pylone 12"; }},
        {lcBlockAddPoint(ms(), 300, 200),
         {300, 200},
         LC_PROP_POINT_Y,
         "200.000",
         "210",
         number(LC_PROP_POINT_Y, 210)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        QTest::keyClick(window(), Qt::Key_Escape);
        click(c.pick.x(), c.pick.y());
        // Geometry fields are named after their property id.
        auto* edit = pane->findChild<QLineEdit*>(QStringLiteral("geometrie%1").arg(c.prop));
        ASSERT_TRUE(edit);
        EXPECT_EQ(edit->text(), c.shown);
        edit->selectAll();
        QTest::keyClicks(edit, c.typed);
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_TRUE(c.changed(c.entity));
        QTest::keyClick(window(), Qt::Key_Z, Qt::ControlModifier);  // one undo step
        EXPECT_FALSE(c.changed(c.entity));
        EXPECT_EQ(edit->text(), c.shown);  // the pane follows the undo
    }
    // The point from the last case stays selected, so clicking the line makes two entities, and
    // the geometry fields disappear.
    click(50, 0);  // two entities: no geometry
    EXPECT_FALSE(pane->findChild<QLineEdit*>(QStringLiteral("geometrie%1").arg(LC_PROP_POINT_Y)));
    EXPECT_FALSE(pane->findChild<QLineEdit*>(QStringLiteral("geometrie%1").arg(LC_PROP_LINE_X1)));
}

TEST_F(WindowTest, GripEventsComeFirstAndCanRefuse) {
    const lcHandle line = lcBlockAddLine(ms(), 0, 0, 100, 0);
    click(50, 0);
    std::vector<int> seen;
    // Accepts the grip selection by returning 1.
    lcOnEvent(LC_EVENT_GRIPSELECT, [&](lcEvent& ev) {
        seen.push_back(ev.id);
        EXPECT_EQ(ev.hEntity, line);
        EXPECT_EQ(ev.mode, 1);  // the second grip: the end
        lcEventReturnCode(1);
    });
    lcOnEvent(LC_EVENT_GRIPMOVE, [&](lcEvent& ev) {
        seen.push_back(ev.id);
        EXPECT_DOUBLE_EQ(ev.dy, 30);
        // Returning 0 refuses the move, so the line keeps its end.
        lcEventReturnCode(0);  // refused
    });
    // Never reached, because the refused move changes no property.
    lcOnEvent(LC_EVENT_ENTPROP, [&](lcEvent& ev) { seen.push_back(ev.id); });
    drag(px(100, 0), px(100, 30));
    EXPECT_EQ(seen, (std::vector<int>{LC_EVENT_GRIPSELECT, LC_EVENT_GRIPMOVE}));
    EXPECT_DOUBLE_EQ(lcPropGetFloat(line, LC_PROP_LINE_Y1), 0);
}

TEST_F(WindowTest, PerpendicularAndTangentSnapsStartFromThePreviousPoint) {
    lcBlockAddLine(ms(), 50, -50, 50, 50);
    lcBlockAddCircle(ms(), 200, 0, 50);
    lcPropPutBool(m_wnd, LC_PROP_VIEW_OSNAP, true);
    lcPropPutInt(m_wnd, LC_PROP_VIEW_OSNAPMASK, 64 | 128);
    lcWndExeCommand(m_wnd, LC_CMD_POLYLINE, 0);
    type("0,10");
    // Perpendicular from the previous point (0,10) to the line x = 50 lands at (50,10).
    click(52, 13);  // the foot of the perpendicular on the vertical line
    type("100,0");
    // The circle is centred (200,0) with radius 50, at distance 100 from (100,0), so the tangent
    // point lies at 120° from the centre: (200-25, 25√3) = (175, 43.3).
    click(176, 42);  // where a line from (100, 0) touches the circle
    type("");
    // Vertices of the new polyline: (0,10), (50,10), (100,0) and the tangent point.
    const std::vector<QPointF> v = lcw::GripsOf(LastEntity(ms()));
    ASSERT_EQ(v.size(), 4u);
    EXPECT_NEAR(v[1].x(), 50, 1e-9);
    EXPECT_NEAR(v[1].y(), 10, 1e-9);
    EXPECT_NEAR(v[3].x(), 175, 1e-9);
    EXPECT_NEAR(v[3].y(), 25 * std::sqrt(3.0), 1e-9);
}
