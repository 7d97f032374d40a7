// Shape comparison of entities: MatchShape and SameSize.
#include "drawing/Cgeo.h"
#include "drawing/Cprop.h"

#include "DrawingFixture.h"

using CompareTest = DrawingTest;
using R = ResultatForme;

// MatchShape returns Identique and writes the offset from self to other. A reversed line still
// matches with offset (10, 20), so direction does not matter. The turned line has the same length
// (5) but gives OrdreDifferent. For the reversed polyline, self's (0, 0) lines up with other's (2,
// 0), giving offset (2, 0). Arcs of another radius give PointDifferent rather than
// TailleDifferente. Rectangles give NonGere.
TEST_F(CompareTest, MatchShapeFindsTheOffsetOrTellsWhatDiffers) {
    const lcHandle line = lcBlockAddLine(model, 0, 0, 3, 4);
    const lcHandle circle = lcBlockAddCircle(model, 0, 0, 2);
    const lcHandle pline = Pline({{0, 0}, {5, 0}, {5, 5}});
    const lcHandle arc = lcBlockAddArc(model, 0, 0, 2, 0, 1);
    const lcHandle block = lcDrwAddBlock(drw, "B", 0, 0);
    const lcHandle ref = lcBlockAddBlockRef(model, block, 1, 1, 1, 0);
    const struct {
        const char* what;
        lcHandle self, other;
        R result;
        double dx, dy;
    } cases[] = {
        {"moved line", line, lcBlockAddLine(model, 10, 20, 13, 24), R::Identique, 10, 20},
        {"reversed moved line", line, lcBlockAddLine(model, 13, 24, 10, 20), R::Identique, 10, 20},
        {"longer line", line, lcBlockAddLine(model, 10, 20, 16, 28), R::TailleDifferente, 0, 0},
        {"turned line", line, lcBlockAddLine(model, 0, 0, 4, 3), R::OrdreDifferent, 0, 0},
        {"moved circle", circle, lcBlockAddCircle(model, 5, 5, 2), R::Identique, 5, 5},
        {"larger circle", circle, lcBlockAddCircle(model, 5, 5, 2.5), R::TailleDifferente, 0, 0},
        {"reversed polyline", pline, Pline({{7, 5}, {7, 0}, {2, 0}}), R::Identique, 2, 0},
        {"polyline of more vertices", pline, Pline({{0, 0}, {5, 0}, {5, 5}, {0, 5}}),
         R::PointDifferent, 0, 0},
        {"polyline of other shape", pline, Pline({{0, 0}, {5, 0}, {6, 5}}), R::TailleDifferente, 0,
         0},
        {"arc of other radius", arc, lcBlockAddArc(model, 0, 0, 3, 0, 1), R::PointDifferent, 0, 0},
        {"moved arc", arc, lcBlockAddArc(model, 1, 0, 2, 0, 1), R::Identique, 1, 0},
        {"scaled reference", ref, lcBlockAddBlockRef(model, block, 1, 1, 2, 0), R::TailleDifferente,
         0, 0},
        {"line against circle", line, circle, R::AutreType, 0, 0},
        {"rectangle", lcBlockAddRect(model, 0, 0, 1, 1, 0), lcBlockAddRect(model, 0, 0, 1, 1, 0),
         R::NonGere, 0, 0},
    };
    for (const auto& c : cases) {
        double dx = 0, dy = 0;
        // With the last argument false, the offset is found by the call, not given; the tolerance
        // is 1e-6.
        EXPECT_EQ(CreateEntity(c.self)->MatchShape(c.other, dx, dy, 1e-6, false), c.result)
            << c.what;
        // The offset is only checked when the shapes matched.
        if (c.result == R::Identique) EXPECT_EQ(QPointF(dx, dy), QPointF(c.dx, c.dy)) << c.what;
    }
}

TEST_F(CompareTest, MatchShapeWithAGivenOffsetKeepsIt) {
    const lcHandle line = lcBlockAddLine(model, 0, 0, 3, 4);
    const lcHandle moved = lcBlockAddLine(model, 10, 20, 13, 24);
    double dx = 10, dy = 20;
    EXPECT_EQ(cLine(line).MatchShape(moved, dx, dy, 1e-6, true), R::Identique);
    dx = 10, dy = 21;
    EXPECT_EQ(cLine(line).MatchShape(moved, dx, dy, 0.5, true), R::OrdreDifferent);
    EXPECT_EQ(cLine(line).MatchShape(moved, dx, dy, 1.5, true), R::Identique);
    EXPECT_EQ(QPointF(dx, dy), QPointF(10, 21));
}

// SameSize ignores position, and for arcs and ellipses also rotation. For block references,
// rotation makes them differ: a turn of 0.5 gives TailleDifferente. A wider arc sweep gives
// PointDifferent. A circle against an arc is AutreType, and texts are NonGere.
TEST_F(CompareTest, SameSizeComparesTheMeasuresOfTheClass) {
    const lcHandle block = lcDrwAddBlock(drw, "B", 0, 0);
    const lcHandle ref = lcBlockAddBlockRef(model, block, 0, 0, 1, 0);
    const lcHandle arc = lcBlockAddArc(model, 0, 0, 2, 0, 1);
    const lcHandle ellipse = lcBlockAddEllipse(model, 0, 0, 2, 1, 0);
    const struct {
        const char* what;
        lcHandle self, other;
        R result;
    } cases[] = {
        {"line elsewhere", lcBlockAddLine(model, 0, 0, 3, 4), lcBlockAddLine(model, 9, 9, 9, 14),
         R::Identique},
        {"shorter line", lcBlockAddLine(model, 0, 0, 3, 4), lcBlockAddLine(model, 0, 0, 0, 4),
         R::TailleDifferente},
        {"same arc turned", arc, lcBlockAddArc(model, 5, 5, 2, 2, 1), R::Identique},
        {"wider arc", arc, lcBlockAddArc(model, 0, 0, 2, 0, 1.5), R::PointDifferent},
        {"turned reference", ref, lcBlockAddBlockRef(model, block, 0, 0, 1, 0.5),
         R::TailleDifferente},
        {"same ellipse turned", ellipse, lcBlockAddEllipse(model, 3, 3, 2, 1, 1), R::Identique},
        {"flatter ellipse", ellipse, lcBlockAddEllipse(model, 0, 0, 2, 0.5, 0),
         R::TailleDifferente},
        {"circle against arc", lcBlockAddCircle(model, 0, 0, 2), arc, R::AutreType},
        {"texts", lcBlockAddText(model, "a", 0, 0), lcBlockAddText(model, "a", 0, 0), R::NonGere},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CreateEntity(c.self)->SameSize(c.other, 1e-6), c.result) << c.what;
}
