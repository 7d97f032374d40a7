// The spatial index answers the same as a look at every entity, after edits too.
#include "SampleDrawing.h"

#include <gtest/gtest.h>
#include <QRandomGenerator>

#include <algorithm>

namespace {

// Keeps each entity whose bounding box overlaps the query, touching edges included, in block
// order; the test compares ordered lists, so the index must answer in that same order.
QList<lcHandle> BruteForce(lcHandle block, double x0, double y0, double x1, double y1) {
    QList<lcHandle> out;
    for (lcHandle e = lcBlockGetFirstEnt(block); e; e = lcBlockGetNextEnt(block, e))
        if (lcPropGetFloat(e, LC_PROP_ENT_XMIN) <= x1 &&
            lcPropGetFloat(e, LC_PROP_ENT_XMAX) >= x0 &&
            lcPropGetFloat(e, LC_PROP_ENT_YMIN) <= y1 && lcPropGetFloat(e, LC_PROP_ENT_YMAX) >= y0)
            out.append(e);
    return out;
}

}  // namespace

TEST(Spatial, RectangleQueriesMatchALookAtEveryEntity) {
    EngineDrawing d;
    const lcHandle ms = d.model();
    // A fixed seed makes the entities and the queries repeat from run to run.
    QRandomGenerator rng(42);
    auto coord = [&] { return 900000 + rng.bounded(5000.0); };
    QList<lcHandle> all;
    for (int i = 0; i < 3000; ++i) {
        const double x = coord(), y = coord();
        // The four kinds cycle, giving 750 of each; the 4000-wide rectangles span most of the
        // 5000-unit range.
        switch (i % 4) {
            case 0:
                all.append(lcBlockAddLine(ms, x, y, x + rng.bounded(200.0), y + rng.bounded(50.0)));
                break;
            case 1:
                all.append(lcBlockAddCircle(ms, x, y, rng.bounded(30.0)));
                break;
            case 2:
                all.append(lcBlockAddPoint(ms, x, y));
                break;
            default:
                all.append(lcBlockAddRect(ms, x, y, 4000, 3, 0.3));
                break;  // large ones
        }
    }
    // check draws from the same generator, so its second run asks different rectangles.
    auto check = [&] {
        for (int q = 0; q < 50; ++q) {
            const double x = coord(), y = coord(), w = rng.bounded(300.0), h = rng.bounded(300.0);
            EXPECT_EQ(lcBlockGetEntsByRect(ms, x, y, x + w, y + h),
                      BruteForce(ms, x, y, x + w, y + h));
        }
    };
    check();
    // Moves entities 0, 7, …, 2093 by up to 250 in x and by 3000 in y.
    for (int i = 0; i < 300; ++i) lcEntMove(all[i * 7], rng.bounded(500.0) - 250, 3000);
    // Erases entities 1, 14, …, 1288, some of which were also moved.
    for (int i = 0; i < 100; ++i) lcEntErase(all[i * 13 + 1], true);
    check();
    // Unbounded: found where the line passes only.
    const lcHandle xline = lcBlockAddXline(ms, 0, 0, 3.141592653589793 / 4);
    EXPECT_TRUE(lcBlockGetEntsByRect(ms, 900000, 900000, 900001, 900001).contains(xline));
    EXPECT_FALSE(lcBlockGetEntsByRect(ms, 900000, 900010, 900001, 900011).contains(xline));
}

TEST(Spatial, PickingFindsTheNearestShownEntity) {
    EngineDrawing d;
    const lcHandle ms = d.model();
    const lcHandle near = lcBlockAddLine(ms, 0, 0, 10, 0);
    const lcHandle far = lcBlockAddCircle(ms, 5, 3, 2.5);
    // At (5, 0.2) the line is 0.2 away and the circle, whose bottom is at y 0.5, is 0.3 away; at
    // 0.45 the circle is only 0.05 away; at -2 both exceed 0.5.
    EXPECT_EQ(lcBlockGetEntByPoint(ms, 5, 0.2, 0.5), near);
    EXPECT_EQ(lcBlockGetEntByPoint(ms, 5, 0.45, 0.5), far);
    EXPECT_FALSE(lcBlockGetEntByPoint(ms, 5, -2, 0.5));
    const lcHandle layer = lcDrwAddLayer(d.drw(), "HIDDEN", "1");
    lcPropPutHandle(near, LC_PROP_ENT_LAYER, layer);
    lcPropPutBool(layer, LC_PROP_LAYER_VISIBLE, false);
    // With the line's layer hidden, the circle is 0.4 away, beyond 0.3; the rectangle query with
    // true likewise leaves only the circle.
    EXPECT_FALSE(lcBlockGetEntByPoint(ms, 5, 0.1, 0.3));
    EXPECT_EQ(lcBlockGetEntsByRect(ms, -1, -1, 11, 6, true), QList<lcHandle>{far});
}
