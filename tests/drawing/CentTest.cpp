// Entity wrappers over the engine: classes by type code, characteristic points, elevation,
// conversions to polyline, base properties, rebuilding and the polyline preview.
#include "drawing/Cgeo.h"
#include "drawing/Cprop.h"

#include "DrawingFixture.h"

#include <QImage>
#include <QPainter>
#include <numbers>

using EntityTest = DrawingTest;

namespace {
// For a closed polyline, Points ends with vertex 0 repeated, so three vertices give four points.
QList<cEntPoint> VerticesOf(lcHandle pline) {
    return cPline(pline).Points();
}

double Bulge(lcHandle pline, int i) {
    return lcPropGetFloat(lcPlineGetVer(pline, i), LC_PROP_VER_BULGE);
}
}  // namespace

// Every code from 0 to 199 is checked: exactly the 30 listed codes get a wrapper. Code 106 gets
// none, and a null handle gives no entity.
TEST(CreateEntity, EveryTypeCodeOfTheTableHasItsClassAndNoOtherCodeHasOne) {
    const QList<int> classes = {101, 102, 103, 104, 105, 107, 108, 109, 110, 111,
                                115, 116, 118, 120, 121, 122, 123, 124, 125, 126,
                                127, 131, 132, 133, 134, 135, 136, 137, 141, 142};
    for (int code = 0; code < 200; ++code)
        EXPECT_EQ(MakeWrapper(code, nullptr) != nullptr, classes.contains(code)) << code;
    EXPECT_EQ(MakeWrapper(106, nullptr), nullptr);
    EXPECT_EQ(CreateEntity(nullptr), nullptr);
}

// The circle's area is pi times the radius squared: pi × 2² = 4 pi. Handles that are not entities,
// such as a layer or the drawing itself, give nullptr.
TEST_F(EntityTest, CreateEntityWrapsEntitiesByTheirTypeAndNothingElse) {
    const lcHandle line = lcBlockAddLine(model, 0, 0, 1, 1);
    const lcHandle circle = lcBlockAddCircle(model, 0, 0, 2);
    ASSERT_NE(CreateEntity(line), nullptr);
    EXPECT_EQ(CreateEntity(line)->TypeCode(), LC_ENT_LINE);
    EXPECT_DOUBLE_EQ(CreateEntity(circle)->Area(), std::numbers::pi * 4);
    EXPECT_EQ(CreateEntity(lcPropGetHandle(drw, LC_PROP_DRW_LAYER)), nullptr);  // a layer, kind 1
    EXPECT_EQ(CreateEntity(drw), nullptr);
}

// A wrapper built on the wrong type returns neutral values: length 0, GetPoint -1, no polyline.
// SetZ leaves the circle unerased. Default-built wrappers behave the same way, with type code 0.
TEST_F(EntityTest, AWrapperOfAnotherTypeAnswersNeutralValuesAndChangesNothing) {
    const lcHandle circle = lcBlockAddCircle(model, 3, 4, 2);
    cLine wrong(circle);
    cEntPoint p;
    EXPECT_EQ(wrong.Length(), 0);
    EXPECT_EQ(wrong.GetPoint(0, p), -1);
    EXPECT_EQ(wrong.ToPolyline(), nullptr);
    wrong.SetZ(5);
    EXPECT_FALSE(lcPropGetBool(circle, LC_PROP_ENT_ERASED));
    EXPECT_EQ(cLine().GetPoint(0, p), -1);
    EXPECT_EQ(cEnt().TypeCode(), 0);
}

// GetPoint returns the next index to ask for. A closed polyline answers index 3 with vertex 0
// again, and index 4 with -1. The gap flag of vertex 1 comes back in extra as 1.
TEST_F(EntityTest, ClosedPolylineGivesVertexZeroAgainAfterTheLastVertex) {
    const lcHandle closed = Pline({{0, 0}, {10, 0}, {10, 5}}, true);
    lcPropPutBool(lcPlineGetVer(closed, 1), LC_PROP_VER_GAP, true);
    cPline pline(closed);
    cEntPoint p;
    const struct {
        int index, next;
        double x, y;
        int flag;
    } cases[] = {
        {0, 1, 0, 0, 0},
        {1, 2, 10, 0, 1},
        {2, 3, 10, 5, 0},
        {3, 4, 0, 0, 0},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(pline.GetPoint(c.index, p), c.next) << c.index;
        EXPECT_EQ(QPointF(p.x, p.y), QPointF(c.x, c.y)) << c.index;
        EXPECT_EQ(p.extra, c.flag) << c.index;
    }
    EXPECT_EQ(pline.GetPoint(4, p), -1);
    // An open two-vertex polyline stops after its last vertex with no repeat.
    EXPECT_EQ(cPline(Pline({{0, 0}, {1, 1}})).GetPoint(2, p), -1);  // open: no repeat
    EXPECT_EQ(pline.LastVertex(), lcPlineGetVer(closed, 0));
}

// SetZ sets and ShiftZ adds: 100 + 2.5 = 102.5 on every vertex. The repeated closing point reads
// the same value, so vertex 0 is not shifted twice. A line shifts both ends. A circle has no
// elevation to change, so its points stay at z 0.
TEST_F(EntityTest, ElevationChangesReachEveryPointOnce) {
    const lcHandle closed = Pline({{0, 0}, {10, 0}, {10, 5}}, true);
    cPline pline(closed);
    pline.SetZ(100);
    pline.ShiftZ(2.5);
    for (const cEntPoint& p : VerticesOf(closed)) EXPECT_DOUBLE_EQ(p.z, 102.5);

    cLine line(lcBlockAddLine(model, 0, 0, 1, 1));
    line.ShiftZ(-3);
    EXPECT_EQ(lcPropGetFloat(line.EngineHandle(), LC_PROP_LINE_Z0), -3);
    EXPECT_EQ(lcPropGetFloat(line.EngineHandle(), LC_PROP_LINE_Z1), -3);

    cPoint point(lcBlockAddPoint(model, 1, 2));
    point.SetZ(7);
    EXPECT_EQ(lcPropGetFloat(point.EngineHandle(), LC_PROP_ENT_Z), 7);

    const lcHandle circle = lcBlockAddCircle(model, 0, 0, 1);  // no elevation of its own
    cCercle(circle).SetZ(7);
    EXPECT_EQ(cCercle(circle).Points()[0].z, 0);
}

// The callback returns false to leave a point alone. Vertex 0 is visited again as the closing
// repeat, yet it moves only once: to (100, 200), not (200, 400). Vertex 2 goes from (10, 5) to
// (110, 205).
TEST_F(EntityTest, TransformPointsWritesBackOnlyChangedPoints) {
    const lcHandle closed = Pline({{0, 0}, {10, 0}, {10, 5}}, true);
    cPline pline(closed);
    pline.TransformPoints([](double x, double y, double z, double& nx, double& ny, double& nz) {
        if (x == 10 && y == 0) return false;
        nx = x + 100, ny = y + 200, nz = z;
        return true;
    });
    const QList<cEntPoint> v = VerticesOf(closed);
    ASSERT_EQ(v.size(), 4);
    EXPECT_EQ(QPointF(v[0].x, v[0].y), QPointF(100, 200));  // moved once, not twice
    EXPECT_EQ(QPointF(v[1].x, v[1].y), QPointF(10, 0));
    EXPECT_EQ(QPointF(v[2].x, v[2].y), QPointF(110, 205));
}

// A zero radius still gives a closed polyline: two vertices, both at the centre. The source circle
// is erased.
TEST_F(EntityTest, CircleOfRadiusZeroBecomesTwoCoincidentVertices) {
    const lcHandle circle = lcBlockAddCircle(model, 4, 5, 0);
    const lcHandle pline = cCercle(circle).ToPolyline();
    ASSERT_NE(pline, nullptr);
    EXPECT_TRUE(lcPropGetBool(pline, LC_PROP_PLINE_CLOSED));
    ASSERT_EQ(lcPropGetInt(pline, LC_PROP_PLINE_NVERS), 2);
    const QList<cEntPoint> v = VerticesOf(pline);
    EXPECT_EQ(QPointF(v[0].x, v[0].y), QPointF(4, 5));
    EXPECT_EQ(QPointF(v[1].x, v[1].y), QPointF(4, 5));
    EXPECT_TRUE(lcPropGetBool(circle, LC_PROP_ENT_ERASED));
}

// A radius of 2 at (4, 5) gives vertices at the left and right ends, (2, 5) and (6, 5), each with
// bulge -1 (a half circle). Area and length are both 4 pi, since pi r² = 2 pi r when r = 2.
TEST_F(EntityTest, CircleBecomesTwoHalfCirclesOfTheSameArea) {
    const lcHandle circle = lcBlockAddCircle(model, 4, 5, 2);
    const lcHandle pline = cCercle(circle).ToPolyline();
    const QList<cEntPoint> v = VerticesOf(pline);
    EXPECT_EQ(QPointF(v[0].x, v[0].y), QPointF(2, 5));
    EXPECT_EQ(QPointF(v[1].x, v[1].y), QPointF(6, 5));
    EXPECT_EQ(Bulge(pline, 0), -1);
    EXPECT_EQ(Bulge(pline, 1), -1);
    EXPECT_NEAR(cPline(pline).Area(), std::numbers::pi * 4, 1e-9);
    EXPECT_NEAR(cPline(pline).Length(), std::numbers::pi * 4, 1e-9);
}

// The bulge equals tan(sweep / 4). For example, a quarter turn gives tan(pi/8) ≈ 0.414, a half
// turn gives 1, and a negative sweep gives a negative bulge. The length r × |sweep| is kept. The
// result is open, and the arc is erased.
TEST_F(EntityTest, ArcBecomesOneBulgedSegmentOfTheSameLength) {
    const struct {
        double start, sweep;
    } cases[] = {
        {0, std::numbers::pi / 2},    {0.3, -std::numbers::pi / 2}, {1, 1.5 * std::numbers::pi},
        {0, -1.5 * std::numbers::pi}, {2, std::numbers::pi},
    };
    for (const auto& c : cases) {
        const lcHandle arc = lcBlockAddArc(model, 1, 2, 3, c.start, c.sweep);
        const double length = cArc(arc).Length();
        const lcHandle pline = cArc(arc).ToPolyline();
        ASSERT_NE(pline, nullptr);
        EXPECT_NEAR(Bulge(pline, 0), std::tan(c.sweep / 4), 1e-9) << c.sweep;
        EXPECT_NEAR(cPline(pline).Length(), length, 1e-9) << c.sweep;
        EXPECT_FALSE(cPline(pline).IsClosed());
        EXPECT_TRUE(lcPropGetBool(arc, LC_PROP_ENT_ERASED));
    }
}

// The new polyline takes the line's layer. The line from (1, 2) to (4, 6) has length 5 (sides 3,
// 4, 5). The rectangle, 4 by 2 centred at (10, 10), becomes four closed vertices with area 8.
TEST_F(EntityTest, LineAndRectangleBecomePolylinesOnTheirLayer) {
    const lcHandle layer = lcDrwAddLayer(drw, "Axe", "1");
    const lcHandle line = lcBlockAddLine(model, 1, 2, 4, 6);
    lcPropPutHandle(line, LC_PROP_ENT_LAYER, layer);
    const lcHandle fromLine = cLine(line).ToPolyline();
    EXPECT_EQ(lcPropGetHandle(fromLine, LC_PROP_ENT_LAYER), layer);
    EXPECT_DOUBLE_EQ(cPline(fromLine).Length(), 5);
    EXPECT_EQ(VerticesOf(fromLine).size(), 2);

    const lcHandle rect = lcBlockAddRect(model, 10, 10, 4, 2, std::numbers::pi / 2);
    const lcHandle fromRect = cRect(rect).ToPolyline();
    ASSERT_EQ(lcPropGetInt(fromRect, LC_PROP_PLINE_NVERS), 4);
    EXPECT_TRUE(cPline(fromRect).IsClosed());
    EXPECT_NEAR(cPline(fromRect).Area(), 8, 1e-9);
    const cEntPoint first = VerticesOf(fromRect)[0];
    EXPECT_NEAR(first.x, 11, 1e-9);  // (-2, -1) turned a quarter about the centre
    EXPECT_NEAR(first.y, 8, 1e-9);
}

// A 4 by 2 rectangle turned a quarter has its extents swapped: x within ±1 and y within ±2. An
// ellipse reports no extents.
TEST_F(EntityTest, RotatedRectangleExtentsCoverItsCorners) {
    cRect rect(lcBlockAddRect(model, 0, 0, 4, 2, std::numbers::pi / 2));
    double x0, y0, x1, y1;
    ASSERT_TRUE(rect.GetExtents(x0, y0, x1, y1));
    EXPECT_NEAR(x0, -1, 1e-9);
    EXPECT_NEAR(x1, 1, 1e-9);
    EXPECT_NEAR(y0, -2, 1e-9);
    EXPECT_NEAR(y1, 2, 1e-9);
    EXPECT_FALSE(cEllipse(lcBlockAddEllipse(model, 0, 0, 2, 1, 0)).GetExtents(x0, y0, x1, y1));
}

// Layer and tag are copied. The colour comes out as "1", the colour given to layer "Rouge".
TEST_F(EntityTest, CopyBaseFromTakesTheSourceLayerColourText) {
    const lcHandle red = lcDrwAddLayer(drw, "Rouge", "1");
    const lcHandle src = lcBlockAddLine(model, 0, 0, 1, 0);
    lcPropPutHandle(src, LC_PROP_ENT_LAYER, red);
    lcPropPutStr(src, LC_PROP_ENT_TAG, "balise");
    const lcHandle dst = lcBlockAddCircle(model, 0, 0, 1);
    cCercle(dst).CopyBaseFrom(src);
    EXPECT_EQ(lcPropGetHandle(dst, LC_PROP_ENT_LAYER), red);
    EXPECT_EQ(lcPropGetStr(dst, LC_PROP_ENT_TAG), "balise");
    EXPECT_EQ(lcPropGetStr(dst, LC_PROP_ENT_COLOR), "1");
}

// Setting a key that already exists moves it last with its new value. Each item ends with the
// character U+00FF. Once a key is removed, HasXData is false and GetXData gives an empty string.
TEST_F(EntityTest, EntityExtendedDataIsRewrittenInPlace) {
    cLine line(lcBlockAddLine(model, 0, 0, 1, 0));
    line.SetXData("A", "1");
    line.SetXData("B", "3");
    line.SetXData("A", "2");
    EXPECT_EQ(line.GetXData("A"), "2");
    EXPECT_EQ(lcPropGetStr(line.EngineHandle(), LC_PROP_ENT_XDATA), u"B=3\u00FFA=2\u00FF");
    line.RemoveXData("B");
    EXPECT_FALSE(line.HasXData("B"));
    EXPECT_EQ(line.GetXData("B"), "");
}

// Rebuild makes a new engine entity, erases the old one, and points the wrapper at the new one.
// Closure, vertex count, bulge, width, key and extended data are all carried over.
TEST_F(EntityTest, RebuiltPolylineKeepsItsShapeAndIdentityData) {
    const lcHandle old = lcBlockAddPolyline(model, 0, true, 0.5);
    lcPlineAddVer2(old, nullptr, 0, 0, 0.5);
    lcPlineAddVer(old, nullptr, 10, 0);
    lcPlineAddVer(old, nullptr, 10, 10);
    lcPropPutInt(old, LC_PROP_ENT_KEY, 7);
    cEnt(old).SetXData("PR", "7");
    cPline pline(old);
    pline.Rebuild();
    const lcHandle fresh = pline.EngineHandle();
    ASSERT_NE(fresh, old);
    EXPECT_TRUE(lcPropGetBool(old, LC_PROP_ENT_ERASED));
    EXPECT_TRUE(pline.IsClosed());
    EXPECT_EQ(pline.VertexCount(), 3);
    EXPECT_EQ(Bulge(fresh, 0), 0.5);
    EXPECT_EQ(lcPropGetFloat(fresh, LC_PROP_PLINE_WIDTH), 0.5);
    EXPECT_EQ(lcPropGetInt(fresh, LC_PROP_ENT_KEY), 7);
    EXPECT_EQ(pline.GetXData("PR"), "7");
}

// The mapping (x + 10, 90 - y) sends vertex 0 to (10, 90), vertex 1 to (60, 90), vertex 2 to (60,
// 40) and vertex 3 to (10, 40). The gap flag on vertex 2 removes the segment from vertex 1 down to
// vertex 2, so (60, 60) stays white.
TEST_F(EntityTest, PolylinePreviewMovesToFlaggedVertices) {
    const lcHandle p = Pline({{0, 0}, {50, 0}, {50, 50}, {0, 50}});
    lcPropPutBool(lcPlineGetVer(p, 2), LC_PROP_VER_GAP, true);
    QImage image(100, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    cPline(p).DrawPreview(
        painter, [](double x, double y) { return QPointF(x + 10, 90 - y); }, 1, Qt::red);
    painter.end();
    EXPECT_EQ(image.pixelColor(35, 90), Qt::red);    // vertex 0 to 1
    EXPECT_EQ(image.pixelColor(60, 60), Qt::white);  // no line to vertex 2, flagged
    EXPECT_EQ(image.pixelColor(35, 40), Qt::red);    // vertex 2 to 3
}
