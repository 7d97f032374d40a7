// "LIGNE" and "CONTOUR" driven with real clicks and typed lines: the prompts, the points
// typed by number or coordinates, the polyline created at the end and its results, and the
// layer taken from a template entity of another drawing.
#include "commands/CcLigne.h"

#include "CommandWindow.h"
#include "platform/cadengine/OwnedDrawing.h"
#include "platform/cadengine/window/lcWindowApi.h"
#include "topo/Ctopo.h"

#include <QList>
#include <QPointF>

#include <cmath>

namespace {

// The fixture installs its own point store as the global App().LTopo, holding "12" at (100, 50,
// 7.5) and "P7" at (20, 0, 0) for the typed numbers. The destructor clears the global pointer so
// that no later test sees this store once it is gone.
class LigneTest : public CommandWindow {
protected:
    LigneTest() {
        App().LTopo = &stores;
        cTopo* store = stores.CreateStore(&doc);
        store->AddPointFromFields("12", "", "", "", "", 100, 50, 7.5);
        store->AddPointFromFields("P7", "", "", "", "", 20, 0, 0);
    }
    ~LigneTest() override { App().LTopo = nullptr; }

    // The polyline made by a command is found through the command's id.
    lcHandle created(int id) { return entityOf(id); }
    // Follows the vertex chain from the first vertex until the next one is null, collecting X and
    // Y in order.
    static QList<QPointF> vertices(lcHandle pline) {
        QList<QPointF> out;
        for (lcHandle v = lcPlineGetFirstVer(pline); v; v = lcPlineGetNextVer(pline, v))
            out << QPointF(lcPropGetFloat(v, LC_PROP_VER_X), lcPropGetFloat(v, LC_PROP_VER_Y));
        return out;
    }

    cLTopo stores;
};

// One typed session: a command id, the nodes typed, how it ends, and the vertices, length and area
// it must produce.
struct EntryCase {
    const char* what;
    int command;
    QList<QPointF> points;    ///< typed as "x,y"
    const char* end;          ///< typed to end; empty: the right button
    QList<QPointF> expected;  ///< the vertices; empty: nothing is created
    double length, area;
};

TEST_F(LigneTest, TheNodesBecomeAPolylineWhenThereAreEnough) {
    // sqrt(200) is the closing side from (10,10) back to (0,0), so the closed contour measures 10
    // + 10 + 14.142 = 34.142, and its area is half of 10 × 10 = 50.
    const double diagonal = std::sqrt(200.0);
    // The open line from (0,0) to (30,40) is a 3-4-5 triangle scaled by 10, so its length is 50;
    // one node, or two nodes for a contour, or "A" must create nothing.
    const EntryCase cases[] = {
        {"one node", kCmdLigne, {{0, 0}}, "", {}, 0, 0},
        {"open line", kCmdLigne, {{0, 0}, {30, 40}}, "", {{0, 0}, {30, 40}}, 50, 0},
        {"abandoned", kCmdLigne, {{0, 0}, {30, 40}}, "A", {}, 0, 0},
        {"two nodes closed", kCmdContour, {{0, 0}, {10, 0}}, "F", {}, 0, 0},
        {"closed",
         kCmdContour,
         {{0, 0}, {10, 0}, {10, 10}},
         "F",
         {{0, 0}, {10, 0}, {10, 10}},
         20 + diagonal,
         50},
    };
    for (const EntryCase& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(lcWndExeCommand(wnd, c.command, 0));
        // QString::arg prints whole doubles without decimals, so (30, 40) is typed as "30,40".
        for (const QPointF& p : c.points) type(QStringLiteral("%1,%2").arg(p.x()).arg(p.y()));
        // An empty end string means the session is ended with the right mouse button instead of a
        // typed word.
        if (*c.end)
            type(c.end);
        else
            click(500, 500, Qt::RightButton);
        // Whether the session was finished, abandoned or had too few nodes, no command may still
        // be running.
        EXPECT_EQ(window()->running(), nullptr);
        const lcHandle pline = created(c.command);
        if (c.expected.isEmpty()) {
            EXPECT_EQ(pline, nullptr);
            continue;
        }
        ASSERT_NE(pline, nullptr);
        EXPECT_EQ(vertices(pline), c.expected);
        // Only the contour command closes the polyline.
        EXPECT_EQ(lcPropGetBool(pline, LC_PROP_PLINE_CLOSED), c.command == kCmdContour);
        // The command reports the length in FLOAT0 and the area in FLOAT1; an open line has an
        // area of 0.
        EXPECT_NEAR(valueOf(c.command, LC_PROP_CMD_FLOAT0), c.length, 1e-6);
        EXPECT_NEAR(valueOf(c.command, LC_PROP_CMD_FLOAT1), c.area, 1e-6);
    }
}

// The title is the part of the description before '|', followed by "  :"; a command with no
// description leaves the title empty.
TEST_F(LigneTest, PromptsShowTheTitleAndTheNextNodeNumber) {
    commands->FindById(kCmdContour)->Description = "Axe de la ligne|2";
    ASSERT_TRUE(lcWndExeCommand(wnd, kCmdContour, 0));
    EXPECT_EQ(prompt(), "Axe de la ligne  : Saisissez le premier point ou No (A)bandon");
    click(0, 0);
    // After the first click, the prompt asks for node number 2.
    EXPECT_EQ(prompt(), "Saisissez le point ou No 2, Entrée ou (F)in, (A)bandon, (P)récédent ou U");
    type("A");
    ASSERT_TRUE(lcWndExeCommand(wnd, kCmdLigne, 0));
    EXPECT_EQ(prompt(), "  : Saisissez le premier point ou No (A)bandon");
}

TEST_F(LigneTest, TypedNumbersAndCoordinatesEnterPoints) {
    // The value 42 stored in the command's INT must end up as the polyline's LC_PROP_ENT_KEY.
    lcPropPutInt(commands->FindById(kCmdLigne)->Handle, LC_PROP_CMD_INT, 42);
    ASSERT_TRUE(lcWndExeCommand(wnd, kCmdLigne, 0));
    type("12");
    EXPECT_EQ(prompt(), "Saisissez le point ou No 2, Entrée ou (F)in, (A)bandon, (P)récédent ou U");
    // An unknown number leaves the command running and asks again.
    type("99");
    EXPECT_EQ(prompt(), "Point inconnu !");
    type("a");  // lower case: a point number, not the option
    EXPECT_EQ(prompt(), "Point inconnu !");
    EXPECT_NE(window()->running(), nullptr);
    click(5, 5);
    // Traced: "12" gives (100,50), the click is undone by "P", "P7" gives (20,0), "-3.5,250" is
    // removed by "U", then "40,60" is added, leaving three vertices.
    type("P");  // the click is taken back
    type("P7");
    type("-3.5,250");
    type("U");
    type("40,60");
    type("F");
    const lcHandle pline = created(kCmdLigne);
    ASSERT_NE(pline, nullptr);
    EXPECT_EQ(vertices(pline), (QList<QPointF>{{100, 50}, {20, 0}, {40, 60}}));
    EXPECT_EQ(lcPropGetInt(pline, LC_PROP_ENT_KEY), 42);
}

// A blank line, or one of spaces only, ends the line exactly as "F" does.
TEST_F(LigneTest, AnEmptyLineFinishesAsFDoes) {
    for (const char* end : {"", "  ", "F"}) {
        SCOPED_TRACE(std::string("end '") + end + "'");
        ASSERT_TRUE(lcWndExeCommand(wnd, kCmdLigne, 0));
        type("0,0");
        type("10,0");
        type(end);
        EXPECT_EQ(window()->running(), nullptr);
        const lcHandle pline = created(kCmdLigne);
        ASSERT_NE(pline, nullptr);
        EXPECT_EQ(vertices(pline), (QList<QPointF>{{0, 0}, {10, 0}}));
    }
}

// The template entity sits in another drawing; its layer "AXES" with colour "3" and weight 35 must
// be recreated in the current drawing, not referenced across drawings.
TEST_F(LigneTest, TheTemplateLayerIsMadeInTheCurrentDrawing) {
    OwnedDrawing other;
    ASSERT_TRUE(lcDrwNew(other, {}));
    const lcHandle axes = lcDrwAddLayer(other, "AXES", "3", nullptr, 35);
    const lcHandle model2 = lcPropGetHandle(other, LC_PROP_DRW_BLOCK);
    const lcHandle templ = lcBlockAddLine(model2, 0, 0, 1, 1);
    lcPropPutHandle(templ, LC_PROP_ENT_LAYER, axes);
    commands->FindById(kCmdLigne)->Template = templ;
    ASSERT_TRUE(lcWndExeCommand(wnd, kCmdLigne, 0));
    click(0, 0);
    click(100, 0);
    type("F");
    const lcHandle pline = created(kCmdLigne);
    ASSERT_NE(pline, nullptr);
    const lcHandle layer = lcPropGetHandle(pline, LC_PROP_ENT_LAYER);
    EXPECT_EQ(lcPropGetHandle(layer, LC_PROP_OBJ_DRW), doc.Drawing());
    EXPECT_EQ(lcPropGetStr(layer, LC_PROP_OBJ_NAME), "AXES");
    EXPECT_EQ(lcPropGetStr(layer, LC_PROP_LAYER_COLOR), "3");
    EXPECT_EQ(lcPropGetInt(layer, LC_PROP_LAYER_LWEIGHT), 35);
    // The new polyline is placed in the current drawing's model block.
    EXPECT_EQ(lcPropGetHandle(pline, LC_PROP_ENT_BLOCK), model());
}

}  // namespace
