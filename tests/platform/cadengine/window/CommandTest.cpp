// The built-in commands driven by clicks and typed input through the command line.
#include "WindowFixture.h"

#include "platform/cadengine/window/CommandLine.h"
#include "platform/cadengine/window/Grips.h"

#include <QLineEdit>

namespace {

int Count(lcHandle block) {
    int n = 0;
    for (lcHandle e = lcBlockGetFirstEnt(block); e; e = lcBlockGetNextEnt(block, e)) ++n;
    return n;
}

}  // namespace

TEST_F(WindowTest, APolylineIsDrawnByClicksAndTypedPoints) {
    ASSERT_TRUE(lcWndExeCommand(m_wnd, 205, 0));
    EXPECT_EQ(prompt(), "Premier point :");
    click(0, 0);
    EXPECT_EQ(prompt(), "Point suivant ou [(C)lore (U)ndo] :");
    type("100,0");
    type("@0,50");
    type("@20,20");
    type("u");        // drops the last point
    type("@50<100");  // 50 units at 100 grads: straight up
    click(-10, 100);
    type("");  // Enter ends and keeps the polyline
    const lcHandle pline = lcBlockGetFirstEnt(ms());
    ASSERT_TRUE(pline);
    EXPECT_EQ(lcPropGetInt(pline, LC_PROP_ENT_TYPE), LC_ENT_POLYLINE);
    const std::vector<QPointF> v = lcw::GripsOf(pline);  // the vertices
    const std::vector<QPointF> expected = {{0, 0}, {100, 0}, {100, 50}, {100, 100}, {-10, 100}};
    ASSERT_EQ(v.size(), expected.size());
    for (std::size_t i = 0; i < v.size(); ++i) {
        EXPECT_NEAR(v[i].x(), expected[i].x(), 1e-9) << i;
        EXPECT_NEAR(v[i].y(), expected[i].y(), 1e-9) << i;
    }
    EXPECT_EQ(prompt(), "Commande :");
    EXPECT_TRUE(lcw::CommandLine::of(m_cmdwin)->history().contains("@50<100"));
    // One undo step removes the whole polyline; redo brings it back.
    QTest::keyClick(window(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Count(ms()), 0);
    QTest::keyClick(window(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Count(ms()), 1);
}

TEST_F(WindowTest, EscapeDropsTheWorkAndTheRightButtonKeepsIt) {
    ASSERT_TRUE(lcWndExeCommand(m_wnd, 205, 0));
    click(0, 0);
    click(50, 0);
    QTest::keyClick(window(), Qt::Key_Escape);
    EXPECT_EQ(Count(ms()), 0);
    ASSERT_TRUE(lcWndExeCommand(m_wnd, 205, 0));
    click(0, 0);
    click(50, 0);
    click(50, 50, Qt::RightButton);
    EXPECT_EQ(Count(ms()), 1);
    EXPECT_EQ(window()->running(), nullptr);
}

TEST_F(WindowTest, ShapesAndTextsAreDrawn) {
    lcWndExeCommand(m_wnd, 208, 0);
    click(10, 10);
    type("25");
    lcWndExeCommand(m_wnd, 207, 0);
    click(0, 0);
    type("40,30");
    lcWndExeCommand(m_wnd, 209, 0);
    type("100,0");
    type("0,100");
    type("-100,0");
    lcWndExeCommand(m_wnd, 211, 0);
    click(5, 5);
    lcw::CommandLine::of(m_cmdwin)->input()->setText("Pylône 12");  // keys are ASCII only
    QTest::keyClick(lcw::CommandLine::of(m_cmdwin)->input(), Qt::Key_Return);
    std::vector<int> types;
    for (lcHandle e = lcBlockGetFirstEnt(ms()); e; e = lcBlockGetNextEnt(ms(), e))
        types.push_back(lcPropGetInt(e, LC_PROP_ENT_TYPE));
    ASSERT_EQ(types, (std::vector<int>{LC_ENT_CIRCLE, LC_ENT_RECT, LC_ENT_ARC, LC_ENT_TEXT}));
    const lcHandle circle = lcBlockGetFirstEnt(ms());
    EXPECT_DOUBLE_EQ(lcPropGetFloat(circle, LC_PROP_CIRCLE_R), 25);
    const lcHandle rect = lcBlockGetNextEnt(ms(), circle);
    EXPECT_DOUBLE_EQ(lcPropGetFloat(rect, LC_PROP_RECT_X), 20);
    EXPECT_DOUBLE_EQ(lcPropGetFloat(rect, LC_PROP_RECT_W), 40);
    const lcHandle arc = lcBlockGetNextEnt(ms(), rect);
    EXPECT_NEAR(lcPropGetFloat(arc, LC_PROP_ARC_R), 100, 1e-9);
    EXPECT_NEAR(lcPropGetFloat(arc, LC_PROP_ARC_ANGARC), M_PI, 1e-9);
    EXPECT_EQ(lcPropGetStr(lcBlockGetNextEnt(ms(), arc), LC_PROP_TEXT_STR), "Pylône 12");
}

TEST_F(WindowTest, EraseMoveAndCopyWorkOnTheSelection) {
    const lcHandle a = lcBlockAddLine(ms(), 0, 0, 100, 0);
    const lcHandle b = lcBlockAddCircle(ms(), 0, 100, 10);
    // Move with nothing selected asks for the objects first.
    lcWndExeCommand(m_wnd, 308, 0);
    EXPECT_EQ(prompt(), "Choisissez les objets puis Entrée :");
    click(50, 0);
    type("");
    EXPECT_EQ(prompt(), "Point de base :");
    type("0,0");
    type("@10,5");
    EXPECT_DOUBLE_EQ(lcPropGetFloat(a, LC_PROP_LINE_X0), 10);
    EXPECT_DOUBLE_EQ(lcPropGetFloat(a, LC_PROP_LINE_Y1), 5);
    EXPECT_DOUBLE_EQ(lcPropGetFloat(b, LC_PROP_CIRCLE_X), 0);
    // Copy keeps asking for destinations until Enter.
    lcWndExeCommand(m_wnd, 306, 0);
    type("0,0");
    type("0,-100");
    type("0,-200");
    type("");
    EXPECT_EQ(Count(ms()), 4);
    // Erase takes the selection (the line; copies are not selected) at once.
    lcWndExeCommand(m_wnd, 307, 0);
    EXPECT_EQ(Count(ms()), 3);
    EXPECT_TRUE(lcPropGetBool(a, LC_PROP_ENT_ERASED));
    EXPECT_FALSE(lcPropGetBool(b, LC_PROP_ENT_ERASED));
    QTest::keyClick(window(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Count(ms()), 4);
}

TEST_F(WindowTest, ACommandIsTypedByNumberOrName) {
    const lcHandle cmd = lcCreateCommand(m_wnd, 30009, "Ligne", false);
    int started = 0;
    lcOnEvent(LC_EVENT_CMDSTART, [&](lcEvent& ev) { started += ev.hCmd == cmd; });
    type("ligne");
    EXPECT_EQ(started, 1);
    QTest::keyClick(window(), Qt::Key_Escape);
    type("cercle");
    EXPECT_EQ(prompt(), "Centre :");
    QTest::keyClick(window(), Qt::Key_Escape);
    type("205");
    EXPECT_EQ(prompt(), "Premier point :");
    QTest::keyClick(window(), Qt::Key_Escape);
    type("xyz");
    EXPECT_EQ(window()->running(), nullptr);
    EXPECT_TRUE(lcw::CommandLine::of(m_cmdwin)->history().contains("Commande inconnue : xyz"));
}

TEST_F(WindowTest, RotateScaleAndMirrorTheSelection) {
    const lcHandle line = lcBlockAddLine(ms(), 10, 0, 20, 0);
    click(15, 0);
    const auto ends = [&] {
        return std::vector<double>{
            lcPropGetFloat(line, LC_PROP_LINE_X0), lcPropGetFloat(line, LC_PROP_LINE_Y0),
            lcPropGetFloat(line, LC_PROP_LINE_X1), lcPropGetFloat(line, LC_PROP_LINE_Y1)};
    };
    const auto expectEnds = [&](std::vector<double> expected) {
        const std::vector<double> got = ends();
        for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(got[i], expected[i], 1e-9) << i;
    };
    lcWndExeCommand(m_wnd, 309, 0);
    EXPECT_EQ(prompt(), "Point de base :");
    type("0,0");
    EXPECT_EQ(prompt(), "Angle de rotation (grades) ou point :");
    type("100");  // a quarter turn
    expectEnds({0, 10, 0, 20});
    lcWndExeCommand(m_wnd, 310, 0);
    type("0,0");
    type("2");
    expectEnds({0, 20, 0, 40});
    lcWndExeCommand(m_wnd, 311, 0);
    type("0,0");
    type("10,10");  // the first diagonal: the copy lies along the X axis
    ASSERT_EQ(Count(ms()), 2);
    expectEnds({0, 20, 0, 40});
    const lcHandle copy = lcBlockGetNextEnt(ms(), line);
    EXPECT_NEAR(lcPropGetFloat(copy, LC_PROP_LINE_X0), 20, 1e-9);
    EXPECT_NEAR(lcPropGetFloat(copy, LC_PROP_LINE_Y1), 0, 1e-9);
    QTest::keyClick(window(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Count(ms()), 1);
}

TEST_F(WindowTest, CutCopyAndPasteGoThroughTheClipboardBetweenDrawings) {
    const lcHandle layer = lcDrwAddLayer(drw(), "PYLONES", "1");
    const lcHandle line = lcBlockAddLine(ms(), 0, 0, 100, 0);
    lcPropPutHandle(line, LC_PROP_ENT_LAYER, layer);
    lcWndExeCommand(m_wnd, 302, 0);
    EXPECT_TRUE(lcw::CommandLine::of(m_cmdwin)->history().contains("Aucun objet sélectionné"));
    click(50, 0);
    lcWndExeCommand(m_wnd, 302, 0);
    lcWndExeCommand(m_wnd, 303, 0);
    ASSERT_EQ(Count(ms()), 2);
    const lcHandle pasted = lcBlockGetNextEnt(ms(), line);
    EXPECT_TRUE(lcPropGetBool(pasted, LC_PROP_ENT_SELECTED));  // ready to be moved
    EXPECT_FALSE(lcPropGetBool(line, LC_PROP_ENT_SELECTED));
    lcWndExeCommand(m_wnd, 301, 0);  // cut what was pasted
    EXPECT_EQ(Count(ms()), 1);
    OwnedDrawing other;
    ASSERT_TRUE(lcDrwNew(other, {}, m_wnd));  // the window now shows the other drawing
    lcWndExeCommand(m_wnd, 303, 0);
    const lcHandle otherMs = lcDrwGetFirstObject(other, LC_OBJ_BLOCK);
    ASSERT_EQ(Count(otherMs), 1);
    const lcHandle there = lcBlockGetFirstEnt(otherMs);
    EXPECT_EQ(lcPropGetStr(lcPropGetHandle(there, LC_PROP_ENT_LAYER), LC_PROP_OBJ_NAME), "PYLONES");
    EXPECT_DOUBLE_EQ(lcPropGetFloat(there, LC_PROP_LINE_X1), 100);
}
