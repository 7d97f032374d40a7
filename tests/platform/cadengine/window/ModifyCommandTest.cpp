// Join, trim, extend, offset and break driven by clicks and typed input, then undone.
#include "WindowFixture.h"

#include "platform/cadengine/window/CommandLine.h"
#include "platform/cadengine/window/Path.h"
#include "platform/cadengine/window/lcWindowApi.h"

#include <QImage>

#include <functional>
#include <numbers>

namespace {

// Arc angles and expected lengths are built from this; a radius-10 half circle, for instance, is
// expected to be 10 * kPi long.
constexpr double kPi = std::numbers::pi;

// Walks the block from its first entity through each next one until a null handle comes back. The
// vector therefore follows drawing order, and the tests rely on that order when they read new
// entities from the end.
std::vector<lcHandle> Entities(lcHandle block) {
    std::vector<lcHandle> out;
    for (lcHandle e = lcBlockGetFirstEnt(block); e; e = lcBlockGetNextEnt(block, e))
        out.push_back(e);
    return out;
}

/// Each entity's type and the length of its outline, in drawing order.
struct Result {
    std::vector<int> types;
    std::vector<double> lengths;
};

// Describes every entity in the block except the listed handles. The cutting edges or boundaries a
// case added are left out, so only the changed entity and its pieces are compared. Each length
// comes from the entity's outline path.
Result Describe(lcHandle block, const std::vector<lcHandle>& except) {
    Result r;
    for (lcHandle e : Entities(block)) {
        if (std::find(except.begin(), except.end(), e) != except.end()) continue;
        r.types.push_back(lcPropGetInt(e, LC_PROP_ENT_TYPE));
        r.lengths.push_back(lcw::PathOf(e).length());
    }
    return r;
}

// Types must match exactly and in order. The length counts are asserted equal before the per-index
// comparison, so a count mismatch stops the check before it can index past the shorter vector.
void ExpectResult(const Result& got, const Result& expected) {
    EXPECT_EQ(got.types, expected.types);
    ASSERT_EQ(got.lengths.size(), expected.lengths.size());
    for (std::size_t i = 0; i < got.lengths.size(); ++i)
        EXPECT_NEAR(got.lengths[i], expected.lengths[i], 1e-6) << i;
}

/// An entity to change, the edges (cutting edges or boundaries) and the point picked.
struct EdgeCase {
    const char* name;
    // Adds the entity to change to the given block and returns its handle. It is called afresh for
    // each case, after the block has been emptied.
    std::function<lcHandle(lcHandle)> make;
    // Each edge becomes a line that is added and selected before the command starts.
    std::vector<QLineF> edges;
    // World point clicked once the command is running; it decides which piece or which end is
    // changed.
    QPointF pick;
    Result expected;
    // When set, the drawing must stay as it was and this text must appear in the history; the undo
    // check is skipped.
    const char* message = nullptr;
};

}  // namespace

class ModifyTest : public WindowTest {
protected:
    /// Runs trim or extend on the case: edges selected first, then the pick.
    void runEdgeCase(int command, const EdgeCase& c) {
        SCOPED_TRACE(c.name);
        // Clears whatever the previous case left, so Describe sees only this case's entities.
        for (lcHandle e : Entities(ms())) lcEntErase(e, true);
        const lcHandle target = c.make(ms());
        std::vector<lcHandle> edges;
        for (const QLineF& l : c.edges) {
            edges.push_back(lcBlockAddLine(ms(), l.x1(), l.y1(), l.x2(), l.y2()));
            lcBlockSelectEnt(ms(), edges.back(), true);
        }
        // Snapshot taken before the command; undo must bring back these same types and lengths.
        const Result before = Describe(ms(), edges);
        // The edges are already selected, so the single click that follows is the pick.
        ASSERT_TRUE(lcWndExeCommand(m_wnd, command, 0));
        click(c.pick.x(), c.pick.y());
        // Escape ends the command, so the result can be read and undo applies to one finished run.
        QTest::keyClick(window(), Qt::Key_Escape);
        ExpectResult(Describe(ms(), edges), c.expected);
        if (c.message) {  // nothing changed, nothing to undo
            EXPECT_TRUE(history().contains(c.message));
            return;
        }
        // The whole run is one undo step.
        QTest::keyClick(window(), Qt::Key_Z, Qt::ControlModifier);
        ExpectResult(Describe(ms(), edges), before);
        // The original handle must come back unerased; an equal-looking replacement would not
        // pass.
        EXPECT_FALSE(lcPropGetBool(target, LC_PROP_ENT_ERASED));
    }
    // Full text the command line has written so far, which holds both results and refusals.
    QString history() const { return lcw::CommandLine::of(m_cmdwin)->history(); }
};

TEST_F(ModifyTest, TrimRemovesThePiecePickedUpToTheCuttingEdges) {
    const auto line = [](lcHandle b) { return lcBlockAddLine(b, 0, 0, 100, 0); };
    // The line runs from 0 to 100 on the x axis, with edges at x = 30 and x = 70. Picking x = 50
    // removes 30–70 and leaves two lines of 30. Picking x = 90 removes 70–100 and leaves one line
    // of 70.
    const std::vector<QLineF> twoEdges = {{30, -10, 30, 10}, {70, -10, 70, 10}};
    const EdgeCase cases[] = {
        {"middle of a line", line, twoEdges, {50, 0}, {{LC_ENT_LINE, LC_ENT_LINE}, {30, 30}}},
        {"end of a line", line, twoEdges, {90, 0}, {{LC_ENT_LINE}, {70}}},
        {"half a circle",
         [](lcHandle b) { return lcBlockAddCircle(b, 50, 0, 10); },
         {{50, -20, 50, 20}},
         {60, 0},
         {{LC_ENT_ARC}, {10 * kPi}}},
        {"start of a polyline",
         [](lcHandle b) {
             // Open polyline with no vertices yet. The three vertices added below give two sides
             // of 100, so it is 200 long; trimming the first 50 from the pick at (20,0) leaves
             // 150.
             const lcHandle p = lcBlockAddPolyline(b, 0, false, 0);
             lcPlineAddVer(p, nullptr, 0, 0);
             lcPlineAddVer(p, nullptr, 100, 0);
             lcPlineAddVer(p, nullptr, 100, 100);
             lcEntUpdate(p);
             return p;
         },
         {{50, -10, 50, 10}},
         {20, 0},
         {{LC_ENT_POLYLINE}, {150}}},
        {"side of a rectangle, past its first corner",
         [](lcHandle b) { return lcBlockAddRect(b, 50, 0, 40, 20, 0); },
         {{50, -20, 50, 20}},
         {70, 0},
         {{LC_ENT_POLYLINE}, {60}}},
        {"no crossing",
         line,
         {{0, 50, 100, 50}},
         {50, 0},
         {{LC_ENT_LINE}, {100}},
         "Aucune intersection avec les arêtes de coupe"},
    };
    // All cases run in the same window, one after another.
    for (const EdgeCase& c : cases) runEdgeCase(LC_CMD_TRIM, c);
    // Enter with nothing selected: every entity is a cutting edge.
    for (lcHandle e : Entities(ms())) lcEntErase(e, true);
    lcBlockAddLine(ms(), 0, 0, 100, 0);
    lcBlockAddLine(ms(), 30, -10, 30, 10);
    lcBlockAddLine(ms(), 70, -10, 70, 10);
    ASSERT_TRUE(lcWndExeCommand(m_wnd, LC_CMD_TRIM, 0));
    EXPECT_EQ(prompt(),
              "Choisissez les arêtes de coupe puis Entrée (Entrée seule : tous les objets) :");
    // An empty entry is Enter alone, which makes every object a cutting edge.
    type("");
    EXPECT_EQ(prompt(), "Choisissez l'objet à découper :");
    click(50, 0);
    type("");
    // The horizontal line keeps its place as the 0–30 piece, and its 70–100 piece is appended
    // after the two verticals. Each vertical is 20 long.
    ExpectResult(Describe(ms(), {}),
                 {{LC_ENT_LINE, LC_ENT_LINE, LC_ENT_LINE, LC_ENT_LINE}, {30, 20, 20, 30}});
}

TEST_F(ModifyTest, ExtendProlongsThePickedEndToTheFirstBoundary) {
    const auto line = [](lcHandle b) { return lcBlockAddLine(b, 0, 0, 50, 0); };
    // The line runs from 0 to 50. Picking near its end at x = 45 extends it to the first wall
    // ahead, x = 100, not x = 150, so it becomes 100 long. Picking near its start at x = 5 extends
    // it back to x = -20, so it becomes 70 long.
    const std::vector<QLineF> walls = {
        {100, -50, 100, 50}, {-20, -50, -20, 50}, {150, -50, 150, 50}};
    // Both arcs are centred on the origin with radius 50, start at -π/4 and span π/2. A boundary
    // on the positive y axis stops the end at π/2. A boundary on the negative y axis takes the
    // start back to -π/2. Either way the span is 3π/4 and the length is 50·3π/4.
    const EdgeCase cases[] = {
        {"end of a line", line, walls, {45, 0}, {{LC_ENT_LINE}, {100}}},
        {"start of a line", line, walls, {5, 0}, {{LC_ENT_LINE}, {70}}},
        {"end of an arc",
         [](lcHandle b) { return lcBlockAddArc(b, 0, 0, 50, -kPi / 4, kPi / 2); },
         {{0, 0, 0, 100}},
         {50 * std::cos(kPi / 4), 50 * std::sin(kPi / 4)},
         {{LC_ENT_ARC}, {50 * 3 * kPi / 4}}},
        {"start of an arc, going back round",
         [](lcHandle b) { return lcBlockAddArc(b, 0, 0, 50, -kPi / 4, kPi / 2); },
         {{0, -100, 0, 0}},
         {50 * std::cos(kPi / 4), -50 * std::sin(kPi / 4)},
         {{LC_ENT_ARC}, {50 * 3 * kPi / 4}}},
        {"nothing ahead",
         line,
         {{0, 10, 100, 10}},
         {45, 0},
         {{LC_ENT_LINE}, {50}},
         "Aucune limite atteinte"},
    };
    for (const EdgeCase& c : cases) runEdgeCase(LC_CMD_EXTEND, c);
}

TEST_F(ModifyTest, OffsetCopiesAtADistanceOrThroughAPoint) {
    const lcHandle line = lcBlockAddLine(ms(), 0, 0, 100, 0);
    const lcHandle pline = lcBlockAddPolyline(ms(), 0, false, 0);
    for (const QPointF p : {QPointF(0, -100), QPointF(100, -100), QPointF(100, 0)})
        lcPlineAddVer(pline, nullptr, p.x(), p.y());
    lcEntUpdate(pline);
    const lcHandle circle = lcBlockAddCircle(ms(), 0, 200, 10);
    ASSERT_TRUE(lcWndExeCommand(m_wnd, LC_CMD_OFFSET, 0));
    EXPECT_EQ(prompt(), "Distance de décalage ou (P)ar un point :");
    // The distance of 10 applies to every object picked in this run.
    type("10");
    EXPECT_EQ(prompt(), "Choisissez l'objet à décaler :");
    click(50, 0);
    EXPECT_EQ(prompt(), "Côté du décalage :");
    // The cursor at y = 5 is above the line, so the preview copy is drawn at y = 10 before any
    // click.
    move(px(50, 5));  // the copy follows the cursor's side before the click
    const QImage shown = window()->grab().toImage();
    const QPoint under = px(30, 10);
    bool previewed = false;
    // Rows one pixel above and below (30,10) are checked too, since rounding may put the copy on
    // an adjacent row.
    for (int dy = -1; dy <= 1; ++dy)
        previewed |= shown.pixelColor(under + QPoint(0, dy)) == QColor(255, 0, 255);
    EXPECT_TRUE(previewed);
    click(50, 5);
    // The polyline runs (0,-100), (100,-100), (100,0). The click at (50,-100) picks its bottom
    // side, and the click at (50,-95) chooses the inside.
    click(50, -100);  // the polyline, offset inside its corner
    click(50, -95);
    type("");
    std::vector<lcHandle> all = Entities(ms());
    // Three originals, then the line copy, then the polyline copy, in that order.
    ASSERT_EQ(all.size(), 5u);
    EXPECT_DOUBLE_EQ(lcPropGetFloat(all[3], LC_PROP_LINE_Y0), 10);
    EXPECT_DOUBLE_EQ(lcPropGetFloat(all[3], LC_PROP_LINE_X1), 100);
    const lcw::Path inner = lcw::PathOf(all[4]);
    ASSERT_EQ(inner.pieces.size(), 2u);
    EXPECT_EQ(inner.pieces[0].a, QPointF(0, -90));
    // Both sides move 10 inward, to y = -90 and to x = 90, and are prolonged to meet at (90,-90).
    EXPECT_EQ(inner.pieces[0].b, QPointF(90, -90));  // the corner meets, mitred
    EXPECT_EQ(inner.pieces[1].b, QPointF(90, 0));
    // Through a point: a circle grows to pass there.
    lcWndExeCommand(m_wnd, LC_CMD_OFFSET, 0);
    // P switches to offset through a point, so no distance is asked.
    type("P");
    click(10, 200);
    EXPECT_EQ(prompt(), "Point de passage :");
    // (0,225) is 25 from the centre (0,200), so the copy gets radius 25 while the original keeps
    // 10.
    type("0,225");
    type("");
    all = Entities(ms());
    ASSERT_EQ(all.size(), 6u);
    EXPECT_EQ(lcPropGetInt(all[5], LC_PROP_ENT_TYPE), LC_ENT_CIRCLE);
    EXPECT_NEAR(lcPropGetFloat(all[5], LC_PROP_CIRCLE_R), 25, 1e-9);
    EXPECT_DOUBLE_EQ(lcPropGetFloat(circle, LC_PROP_CIRCLE_R), 10);
    // The first undo removes only the circle copy.
    QTest::keyClick(window(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Entities(ms()).size(), 5u);
    QTest::keyClick(window(), Qt::Key_Z, Qt::ControlModifier);  // both offsets of the first run
    EXPECT_EQ(Entities(ms()).size(), 3u);
    // Inside a circle by more than its radius: nothing to draw.
    lcWndExeCommand(m_wnd, LC_CMD_OFFSET, 0);
    // A copy 20 inside a radius-10 circle would need a negative radius. The command reports this
    // and adds nothing.
    type("20");
    click(10, 200);
    click(0, 200);
    EXPECT_TRUE(history().contains("Décalage impossible"));
    EXPECT_EQ(Entities(ms()).size(), 3u);
}

TEST_F(ModifyTest, BreakTakesOutThePartBetweenTwoPoints) {
    const lcHandle line = lcBlockAddLine(ms(), 0, 0, 100, 0);
    const lcHandle circle = lcBlockAddCircle(ms(), 0, 100, 10);
    ASSERT_TRUE(lcWndExeCommand(m_wnd, LC_CMD_BREAK, 0));
    EXPECT_EQ(prompt(), "Choisissez l'objet à couper :");
    click(50, 0);
    EXPECT_EQ(prompt(), "Premier point de coupure :");
    type("60,0");
    EXPECT_EQ(prompt(), "Second point de coupure :");
    // (30,1) falls on (30,0). Removing 30–60 leaves lines of 30 and 40; the circle is excluded
    // from the check.
    type("30,1");  // projected onto the line
    ExpectResult(Describe(ms(), {circle}), {{LC_ENT_LINE, LC_ENT_LINE}, {30, 40}});
    // On a circle the part taken out runs counter-clockwise from the first point.
    lcWndExeCommand(m_wnd, LC_CMD_BREAK, 0);
    click(10, 100);
    // The circle is centred (0,100) with radius 10. From (10,100), angle 0, counter-clockwise to
    // (0,110), angle π/2, is the quarter taken out, leaving an arc of 3π/2 that starts at (0,110).
    type("10,100");
    type("0,110");
    const std::vector<lcHandle> all = Entities(ms());
    ASSERT_EQ(all.size(), 3u);
    // The arc replacing the circle is appended after the two line pieces.
    EXPECT_EQ(lcPropGetInt(all[2], LC_PROP_ENT_TYPE), LC_ENT_ARC);
    EXPECT_NEAR(lcPropGetFloat(all[2], LC_PROP_ARC_ANGARC), 3 * kPi / 2, 1e-9);
    EXPECT_NEAR(lcPropGetFloat(all[2], LC_PROP_ARC_YSTART), 110, 1e-9);
    // Each break is its own undo step, so two undos restore both entities.
    QTest::keyClick(window(), Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(window(), Qt::Key_Z, Qt::ControlModifier);
    ExpectResult(Describe(ms(), {}), {{LC_ENT_LINE, LC_ENT_CIRCLE}, {100, 20 * kPi}});
    EXPECT_FALSE(lcPropGetBool(line, LC_PROP_ENT_ERASED));
}

TEST_F(ModifyTest, JoinChainsEntitiesThatShareEndPoints) {
    lcBlockAddLine(ms(), 0, 0, 10, 0);
    // This line must be reversed to chain from (10,0) up to (10,10).
    lcBlockAddLine(ms(), 10, 10, 10, 0);  // drawn the other way
    // The half circle over the top runs from (10,10) to (0,10). The closed shape is a 10 by 10
    // square plus a half disc of radius 5: area 100 + 12.5π.
    lcBlockAddArc(ms(), 5, 10, 5, 0, kPi);
    lcBlockAddLine(ms(), 0, 10, 0, 0);
    // This line touches none of the others, so it stays as it is.
    const lcHandle apart = lcBlockAddLine(ms(), 50, 50, 60, 60);
    const lcHandle layer = lcDrwAddLayer(drw(), "AXE", "1");
    // The first entity gets a layer, key and xdata so the joined polyline can be checked for
    // inheriting them.
    lcPropPutHandle(lcBlockGetFirstEnt(ms()), LC_PROP_ENT_LAYER, layer);
    const QString xdata = QStringLiteral("CODE=12") + QChar(0xFF);
    lcPropPutInt(lcBlockGetFirstEnt(ms()), LC_PROP_ENT_KEY, 77);
    lcPropPutStr(lcBlockGetFirstEnt(ms()), LC_PROP_ENT_XDATA, xdata);
    drag(px(70, 70), px(-5, -5));  // a crossing window over everything
    ASSERT_TRUE(lcWndExeCommand(m_wnd, LC_CMD_JOIN, 0));
    const std::vector<lcHandle> all = Entities(ms());
    ASSERT_EQ(all.size(), 2u);
    // The untouched line keeps its handle and its place; the polyline replacing the four is
    // appended.
    EXPECT_EQ(all[0], apart);
    const lcw::Path joined = lcw::PathOf(all[1]);
    EXPECT_EQ(lcPropGetInt(all[1], LC_PROP_ENT_TYPE), LC_ENT_POLYLINE);
    EXPECT_TRUE(joined.closed);
    EXPECT_NEAR(joined.area(), 100 + kPi * 25 / 2, 1e-9);
    EXPECT_EQ(lcPropGetHandle(all[1], LC_PROP_ENT_LAYER), layer);  // the first one's looks
    EXPECT_EQ(lcPropGetInt(all[1], LC_PROP_ENT_KEY), 77);          // and what it carried
    EXPECT_EQ(lcPropGetStr(all[1], LC_PROP_ENT_XDATA), xdata);
    EXPECT_TRUE(history().contains("4 objets joints"));
    QTest::keyClick(window(), Qt::Key_Z, Qt::ControlModifier);
    // One undo restores all five separate entities.
    EXPECT_EQ(Entities(ms()).size(), 5u);
}

TEST_F(ModifyTest, DistanceAndAreaAreWrittenInTheCommandLine) {
    struct Case {
        QString to, expected;
    };
    // (100,100) is 141.421 away; (-30,-40) is 50 away, a 3-4-5 triangle. Bearings are printed in
    // grads.
    for (const Case& c : {Case{"100,100",
                               "Distance = 141.421  dX = 100.000  dY = 100.000  "
                               "Gisement = 50.0000 gr"},
                          Case{"-30,-40",
                               "Distance = 50.000  dX = -30.000  dY = -40.000  "
                               "Gisement = 240.9666 gr"}}) {
        ASSERT_TRUE(lcWndExeCommand(m_wnd, LC_CMD_DISTANCE, 0));
        EXPECT_EQ(prompt(), "Premier point :");
        type("0,0");
        EXPECT_EQ(prompt(), "Second point :");
        type(c.to);
        EXPECT_TRUE(history().contains(c.expected)) << history().toStdString();
    }
    ASSERT_TRUE(lcWndExeCommand(m_wnd, LC_CMD_AREA, 0));
    EXPECT_EQ(prompt(), "Premier point ou (O)bjet :");
    // Corners of a 100 by 50 rectangle, one of them clicked; Enter alone closes it, giving area
    // 5000 and perimeter 300.
    type("0,0");
    type("100,0");
    click(100, 50);
    type("0,50");
    type("");
    EXPECT_TRUE(history().contains("Surface = 5000.000  Périmètre = 300.000"));
    lcBlockAddCircle(ms(), 0, 200, 10);
    lcBlockAddLine(ms(), 0, 300, 10, 300);
    lcWndExeCommand(m_wnd, LC_CMD_AREA, 0);
    type("O");
    EXPECT_EQ(prompt(), "Choisissez un objet fermé :");
    // The open line is refused and the prompt stays, so the circle can be picked next.
    click(5, 300);
    EXPECT_TRUE(history().contains("Ce n'est pas un objet fermé"));
    click(10, 200);
    // Radius 10 gives area 100π ≈ 314.159 and perimeter 20π ≈ 62.832.
    EXPECT_TRUE(history().contains("Surface = 314.159  Périmètre = 62.832"));
    EXPECT_EQ(window()->running(), nullptr);
}

TEST_F(ModifyTest, RealTimeZoomFollowsTheDrag) {
    const double scale = window()->map().scale;
    ASSERT_TRUE(lcWndExeCommand(m_wnd, LC_CMD_ZOOM_REALTIME, 0));
    const QPoint from(400, 400), up(400, 200);
    move(from);
    QTest::mousePress(window(), Qt::LeftButton, {}, from);
    move(QPoint(400, 300), Qt::LeftButton);
    move(up, Qt::LeftButton);
    QTest::mouseRelease(window(), Qt::LeftButton, {}, up);
    // Each drag scales by 2 to the power (pixels up / 200), measured from the press point. 200 up
    // doubles the scale, and 100 down then gives scale · 2 · 2^-0.5 = scale · √2.
    EXPECT_NEAR(window()->map().scale, scale * 2, 1e-9);  // 200 pixels up doubles it
    move(from);                                           // no button held: nothing
    EXPECT_NEAR(window()->map().scale, scale * 2, 1e-9);
    QTest::mousePress(window(), Qt::LeftButton, {}, from);
    move(QPoint(400, 500), Qt::LeftButton);
    QTest::mouseRelease(window(), Qt::LeftButton, {}, QPoint(400, 500));
    EXPECT_NEAR(window()->map().scale, scale * std::sqrt(2.0), 1e-9);
    // The right click ends the zoom command.
    click(0, 0, Qt::RightButton);
    EXPECT_EQ(window()->running(), nullptr);
}
