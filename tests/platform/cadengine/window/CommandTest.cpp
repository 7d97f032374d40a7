// The built-in commands driven by clicks and typed input through the command line.
#include "WindowFixture.h"

#include "platform/cadengine/window/CommandLine.h"
#include "platform/cadengine/window/Grips.h"
#include "platform/cadengine/window/lcWindowApi.h"
#include "support/TempDir.h"

#include <QColorDialog>
#include <QImage>
#include <QLineEdit>

namespace {

int Count(lcHandle block) {
    int n = 0;
    for (lcHandle e = lcBlockGetFirstEnt(block); e; e = lcBlockGetNextEnt(block, e)) ++n;
    return n;
}

}  // namespace

// The points trace as follows: the click gives (0,0), "100,0" is absolute, "@0,50" is relative to
// (100,0) and gives (100,50), and "@20,20" adds (120,70), which "u" then removes. "@50<100" is
// polar from (100,50) and gives (100,100). The click adds (-10,100), so five vertices are
// expected.
TEST_F(WindowTest, APolylineIsDrawnByClicksAndTypedPoints) {
    ASSERT_TRUE(lcWndExeCommand(m_wnd, LC_CMD_POLYLINE, 0));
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
    // The polyline is the only entity in the block, so it is the first one.
    const lcHandle pline = lcBlockGetFirstEnt(ms());
    ASSERT_TRUE(pline);
    EXPECT_EQ(lcPropGetInt(pline, LC_PROP_ENT_TYPE), LC_ENT_POLYLINE);
    const std::vector<QPointF> v = lcw::GripsOf(pline);  // the vertices
    const std::vector<QPointF> expected = {{0, 0}, {100, 0}, {100, 50}, {100, 100}, {-10, 100}};
    ASSERT_EQ(v.size(), expected.size());
    // The tolerance absorbs the rounding left by the polar point, whose cosine at 100 grads is not
    // exactly zero.
    for (std::size_t i = 0; i < v.size(); ++i) {
        EXPECT_NEAR(v[i].x(), expected[i].x(), 1e-9) << i;
        EXPECT_NEAR(v[i].y(), expected[i].y(), 1e-9) << i;
    }
    EXPECT_EQ(prompt(), "Commande :");
    // The history keeps the text as typed, not the point it resolved to.
    EXPECT_TRUE(lcw::CommandLine::of(m_cmdwin)->history().contains("@50<100"));
    // One undo step removes the whole polyline; redo brings it back.
    QTest::keyClick(window(), Qt::Key_Z, Qt::ControlModifier);
    // Count reaching 0 shows that every vertex added during the command went into a single undo
    // step.
    EXPECT_EQ(Count(ms()), 0);
    QTest::keyClick(window(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Count(ms()), 1);
}

// Escape cancels the running command and drops the two clicked points. A right click ends it the
// way Enter does: the polyline is kept and no command is left running.
TEST_F(WindowTest, EscapeDropsTheWorkAndTheRightButtonKeepsIt) {
    ASSERT_TRUE(lcWndExeCommand(m_wnd, LC_CMD_POLYLINE, 0));
    click(0, 0);
    click(50, 0);
    QTest::keyClick(window(), Qt::Key_Escape);
    EXPECT_EQ(Count(ms()), 0);
    ASSERT_TRUE(lcWndExeCommand(m_wnd, LC_CMD_POLYLINE, 0));
    click(0, 0);
    click(50, 0);
    click(50, 50, Qt::RightButton);
    EXPECT_EQ(Count(ms()), 1);
    EXPECT_EQ(window()->running(), nullptr);
}

TEST_F(WindowTest, ShapesAndTextsAreDrawn) {
    // "25" after the centre click is read as the radius.
    lcWndExeCommand(m_wnd, LC_CMD_CIRCLE, 0);
    click(10, 10);
    type("25");
    lcWndExeCommand(m_wnd, LC_CMD_RECT, 0);
    click(0, 0);
    // The opposite corner is typed as an absolute point. The checks below show the rectangle
    // stores its centre x, (0+40)/2 = 20, and its width, 40.
    type("40,30");
    lcWndExeCommand(m_wnd, LC_CMD_ARC, 0);
    // The three points lie on the circle of radius 100 about the origin, and the arc from (100,0)
    // through (0,100) to (-100,0) sweeps half a turn. The sweep is checked in radians as M_PI,
    // although typed angles elsewhere are in grads.
    type("100,0");
    type("0,100");
    type("-100,0");
    lcWndExeCommand(m_wnd, LC_CMD_TEXT, 0);
    click(5, 5);
    lcw::CommandLine::of(m_cmdwin)->input()->setText("Pylône 12");  // keys are ASCII only
    QTest::keyClick(lcw::CommandLine::of(m_cmdwin)->input(), Qt::Key_Return);
    std::vector<int> types;
    for (lcHandle e = lcBlockGetFirstEnt(ms()); e; e = lcBlockGetNextEnt(ms(), e))
        types.push_back(lcPropGetInt(e, LC_PROP_ENT_TYPE));
    // Entities are walked in the order they were created, one per command.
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

// The line runs from (0,0) to (100,0), and the circle sits at (0,100) with radius 10, away from
// the click at (50,0).
TEST_F(WindowTest, EraseMoveAndCopyWorkOnTheSelection) {
    const lcHandle a = lcBlockAddLine(ms(), 0, 0, 100, 0);
    const lcHandle b = lcBlockAddCircle(ms(), 0, 100, 10);
    // Move with nothing selected asks for the objects first.
    lcWndExeCommand(m_wnd, LC_CMD_MOVE, 0);
    EXPECT_EQ(prompt(), "Choisissez les objets puis Entrée :");
    // The click picks the line, and the empty Enter ends the selection.
    click(50, 0);
    type("");
    EXPECT_EQ(prompt(), "Point de base :");
    type("0,0");
    // "@10,5" is relative to the base point (0,0), so the line moves by (10,5). X0 goes from 0 to
    // 10 and Y1 from 0 to 5, while the circle stays put.
    type("@10,5");
    EXPECT_DOUBLE_EQ(lcPropGetFloat(a, LC_PROP_LINE_X0), 10);
    EXPECT_DOUBLE_EQ(lcPropGetFloat(a, LC_PROP_LINE_Y1), 5);
    EXPECT_DOUBLE_EQ(lcPropGetFloat(b, LC_PROP_CIRCLE_X), 0);
    // Copy keeps asking for destinations until Enter.
    lcWndExeCommand(m_wnd, LC_CMD_COPY, 0);
    // There is one base point and two destinations, so two copies are added: 2 + 2 = 4 entities.
    type("0,0");
    type("0,-100");
    type("0,-200");
    type("");
    EXPECT_EQ(Count(ms()), 4);
    // Erase takes the selection (the line; copies are not selected) at once.
    lcWndExeCommand(m_wnd, LC_CMD_ERASE, 0);
    // The erased line is no longer counted by the entity walk, although its handle still reads
    // LC_PROP_ENT_ERASED as true.
    EXPECT_EQ(Count(ms()), 3);
    EXPECT_TRUE(lcPropGetBool(a, LC_PROP_ENT_ERASED));
    EXPECT_FALSE(lcPropGetBool(b, LC_PROP_ENT_ERASED));
    QTest::keyClick(window(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Count(ms()), 4);
}

TEST_F(WindowTest, ACommandIsTypedByNumberOrName) {
    // The command is registered under the name "Ligne", and typing "ligne" starts it, so names
    // match regardless of case. started counts only the start events that carry this command's
    // handle.
    const lcHandle cmd = lcCreateCommand(m_wnd, kCmdLigne, "Ligne", false);
    int started = 0;
    lcOnEvent(LC_EVENT_CMDSTART, [&](lcEvent& ev) { started += ev.hCmd == cmd; });
    type("ligne");
    EXPECT_EQ(started, 1);
    QTest::keyClick(window(), Qt::Key_Escape);
    type("cercle");
    EXPECT_EQ(prompt(), "Centre :");
    QTest::keyClick(window(), Qt::Key_Escape);
    // The number of a built-in command starts it just as its name does.
    type(QString::number(LC_CMD_POLYLINE));
    EXPECT_EQ(prompt(), "Premier point :");
    QTest::keyClick(window(), Qt::Key_Escape);
    // An unknown word starts nothing and only leaves a message in the history.
    type("xyz");
    EXPECT_EQ(window()->running(), nullptr);
    EXPECT_TRUE(lcw::CommandLine::of(m_cmdwin)->history().contains("Commande inconnue : xyz"));
}

TEST_F(WindowTest, RotateScaleAndMirrorTheSelection) {
    const lcHandle line = lcBlockAddLine(ms(), 10, 0, 20, 0);
    // The click at (15,0) lies on the line and selects it for the three commands below.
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
    lcWndExeCommand(m_wnd, LC_CMD_ROTATE, 0);
    EXPECT_EQ(prompt(), "Point de base :");
    type("0,0");
    EXPECT_EQ(prompt(), "Angle de rotation (grades) ou point :");
    // A quarter turn about the origin maps (10,0) to (0,10) and (20,0) to (0,20).
    type("100");  // a quarter turn
    expectEnds({0, 10, 0, 20});
    lcWndExeCommand(m_wnd, LC_CMD_SCALE, 0);
    type("0,0");
    // Scaling by 2 about the origin doubles the distances: (0,10) becomes (0,20) and (0,20)
    // becomes (0,40).
    type("2");
    expectEnds({0, 20, 0, 40});
    lcWndExeCommand(m_wnd, LC_CMD_MIRROR, 0);
    type("0,0");
    // Mirroring about the line through (0,0) and (10,10), which is y = x, swaps the coordinates.
    // The copy runs from (20,0) to (40,0), and the original keeps its ends.
    type("10,10");  // the first diagonal: the copy lies along the X axis
    ASSERT_EQ(Count(ms()), 2);
    expectEnds({0, 20, 0, 40});
    const lcHandle copy = lcBlockGetNextEnt(ms(), line);
    EXPECT_NEAR(lcPropGetFloat(copy, LC_PROP_LINE_X0), 20, 1e-9);
    EXPECT_NEAR(lcPropGetFloat(copy, LC_PROP_LINE_Y1), 0, 1e-9);
    QTest::keyClick(window(), Qt::Key_Z, Qt::ControlModifier);
    // Undo removes only the mirrored copy, so Count is back to 1.
    EXPECT_EQ(Count(ms()), 1);
}

TEST_F(WindowTest, CutCopyAndPasteGoThroughTheClipboardBetweenDrawings) {
    const lcHandle layer = lcDrwAddLayer(drw(), "PYLONES", "1");
    const lcHandle line = lcBlockAddLine(ms(), 0, 0, 100, 0);
    lcPropPutHandle(line, LC_PROP_ENT_LAYER, layer);
    lcWndExeCommand(m_wnd, LC_CMD_CLIP_COPY, 0);
    // With nothing selected, copy only writes the message.
    EXPECT_TRUE(lcw::CommandLine::of(m_cmdwin)->history().contains("Aucun objet sélectionné"));
    click(50, 0);
    lcWndExeCommand(m_wnd, LC_CMD_CLIP_COPY, 0);
    lcWndExeCommand(m_wnd, LC_CMD_CLIP_PASTE, 0);
    ASSERT_EQ(Count(ms()), 2);
    // The pasted entity is appended after the original line.
    const lcHandle pasted = lcBlockGetNextEnt(ms(), line);
    EXPECT_TRUE(lcPropGetBool(pasted, LC_PROP_ENT_SELECTED));  // ready to be moved
    EXPECT_FALSE(lcPropGetBool(line, LC_PROP_ENT_SELECTED));
    // Cut works on the current selection, which after the paste holds only the pasted entity.
    lcWndExeCommand(m_wnd, LC_CMD_CLIP_CUT, 0);  // cut what was pasted
    EXPECT_EQ(Count(ms()), 1);
    OwnedDrawing other;
    ASSERT_TRUE(lcDrwNew(other, {}, m_wnd));  // the window now shows the other drawing
    lcWndExeCommand(m_wnd, LC_CMD_CLIP_PASTE, 0);
    const lcHandle otherMs = lcDrwGetFirstObject(other, LC_OBJ_BLOCK);
    ASSERT_EQ(Count(otherMs), 1);
    const lcHandle there = lcBlockGetFirstEnt(otherMs);
    // The pasted line arrives in the other drawing on a layer named "PYLONES".
    EXPECT_EQ(lcPropGetStr(lcPropGetHandle(there, LC_PROP_ENT_LAYER), LC_PROP_OBJ_NAME), "PYLONES");
    EXPECT_DOUBLE_EQ(lcPropGetFloat(there, LC_PROP_LINE_X1), 100);
}

TEST_F(WindowTest, ContoursLeadersMultilinesWindowTextsBlocksAndHatches) {
    struct Case {
        int command;
        int type;
    };
    for (const Case c : {Case{LC_CMD_CONTOUR, LC_ENT_POLYLINE}, Case{LC_CMD_LEADER, LC_ENT_LEADER},
                         Case{LC_CMD_MLINE, LC_ENT_MLINE}}) {
        SCOPED_TRACE(c.command);
        ASSERT_TRUE(lcWndExeCommand(m_wnd, c.command, 0));
        // The same three points and the final Enter are used for each command, and the newest
        // entity must have the expected type.
        type("0,0");
        type("100,0");
        type("100,50");
        type("");
        lcHandle last = nullptr;
        for (lcHandle e = lcBlockGetFirstEnt(ms()); e; e = lcBlockGetNextEnt(ms(), e)) last = e;
        ASSERT_TRUE(last);
        EXPECT_EQ(lcPropGetInt(last, LC_PROP_ENT_TYPE), c.type);
    }
    // The contour is the first entity added, and it is closed.
    EXPECT_TRUE(lcPropGetBool(lcBlockGetFirstEnt(ms()), LC_PROP_PLINE_CLOSED));  // the contour

    lcWndExeCommand(m_wnd, LC_CMD_TEXT_WIN, 0);
    type("-100,-100");
    type("Poste");
    const lcHandle block = lcDrwAddBlock(drw(), "PYLONE", 0, 0);
    lcBlockAddCircle(block, 0, 0, 1);
    lcWndExeCommand(m_wnd, LC_CMD_BLOCK_INSERT, 0);
    type("INCONNU");
    EXPECT_TRUE(lcw::CommandLine::of(m_cmdwin)->history().contains("Bloc inconnu : INCONNU"));
    // "pylone" finds the block "PYLONE", so block names also match regardless of case.
    type("pylone");
    EXPECT_EQ(prompt(), "Point d'insertion :");
    type("-50,-50");
    // A solid hatch over the closed contour, picked first on its closing side.
    click(50, 25);
    lcWndExeCommand(m_wnd, LC_CMD_HATCH, 0);
    EXPECT_EQ(prompt(), "Motif de hachure <SOLID> :");
    // Enter accepts the default pattern shown in the prompt.
    type("");
    std::vector<int> types;
    for (lcHandle e = lcBlockGetFirstEnt(ms()); e; e = lcBlockGetNextEnt(ms(), e))
        types.push_back(lcPropGetInt(e, LC_PROP_ENT_TYPE));
    EXPECT_EQ(types, (std::vector<int>{LC_ENT_POLYLINE, LC_ENT_LEADER, LC_ENT_MLINE, LC_ENT_TEXTWIN,
                                       LC_ENT_BLOCKREF, LC_ENT_HATCH}));
}

TEST_F(WindowTest, TheColourDialogSetsTheCurrentColour) {
    // The command returns while the dialog is still open, which lets the test set the colour and
    // accept the dialog.
    ASSERT_TRUE(lcWndExeCommand(m_wnd, LC_CMD_COLOR_DIALOG, 0));
    auto* dialog = window()->findChild<QColorDialog*>();
    ASSERT_TRUE(dialog);
    dialog->setCurrentColor(QColor(10, 20, 30));
    dialog->accept();
    // The drawing stores the chosen colour as an "r,g,b" string, and a new line takes it as its
    // colour value.
    EXPECT_EQ(lcPropGetStr(drw(), LC_PROP_DRW_COLOR), "10,20,30");
    EXPECT_EQ(lcPropGetInt(lcBlockAddLine(ms(), 0, 0, 1, 1), LC_PROP_ENT_COLORVAL),
              lcColorFromQColor(QColor(10, 20, 30)));
}

TEST_F(WindowTest, AnImageIsPlacedBetweenTwoCorners) {
    TempDir dir;
    QImage picture(8, 4, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    ASSERT_TRUE(picture.save(dir.path("fond.png")));
    lcWndExeCommand(m_wnd, LC_CMD_IMAGE, 0);
    EXPECT_EQ(prompt(), "Fichier image :");
    // This click comes before any file is given and adds no corner; the prompt checked below is
    // still asking for the first corner.
    click(5, 5);  // no corner before the file
    type(dir.path("absent.png"));
    EXPECT_TRUE(lcw::CommandLine::of(m_cmdwin)->history().contains("Fichier introuvable"));
    type(dir.path("fond.png"));
    EXPECT_EQ(prompt(), "Premier coin :");
    type("0,0");
    type("80,40");
    // The image reference is the only entity. Its right edge is the x of the second corner, 80.
    const lcHandle ref = lcBlockGetFirstEnt(ms());
    ASSERT_TRUE(ref);
    EXPECT_EQ(lcPropGetInt(ref, LC_PROP_ENT_TYPE), LC_ENT_IMAGEREF);
    EXPECT_DOUBLE_EQ(lcPropGetFloat(ref, LC_PROP_ENT_XMAX), 80);
    // The image object is named after the file's base name, without its extension.
    EXPECT_TRUE(lcDrwGetObjectByName(drw(), LC_OBJ_IMAGE, "fond"));
}

TEST_F(WindowTest, ExplodeReplacesAReferenceByItsPieces) {
    const lcHandle block = lcDrwAddBlock(drw(), "CROIX", 0, 0);
    lcBlockAddLine(block, -10, 0, 10, 0);
    lcBlockAddLine(block, 0, -10, 0, 10);
    lcBlockAddBlockRef(ms(), block, 100, 100, 2, 0);
    // The point (110,100) falls on the horizontal arm of the reference, which selects it.
    click(110, 100);
    lcWndExeCommand(m_wnd, LC_CMD_EXPLODE, 0);
    std::vector<int> types;
    for (lcHandle e = lcBlockGetFirstEnt(ms()); e; e = lcBlockGetNextEnt(ms(), e))
        types.push_back(lcPropGetInt(e, LC_PROP_ENT_TYPE));
    // Explode leaves the two lines of the block and removes the reference.
    EXPECT_EQ(types, (std::vector<int>{LC_ENT_LINE, LC_ENT_LINE}));
    QTest::keyClick(window(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(lcPropGetInt(lcBlockGetFirstEnt(ms()), LC_PROP_ENT_TYPE), LC_ENT_BLOCKREF);
    EXPECT_EQ(Count(ms()), 1);
}
