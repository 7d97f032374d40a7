// Typed points.
#include "platform/cadengine/window/CoordInput.h"

#include <gtest/gtest.h>

// Each case is parsed against the last point (10,20), and angles are in grads. "@3,-4" gives
// (13,16), "@10<100" goes straight up to (10,30) and "@2<200" goes left to (8,20). A lone number,
// a third field, a missing distance, empty text and non-finite values are all rejected.
TEST(CoordInputTest, ParsesAbsoluteRelativeAndPolarPoints) {
    const QPointF last(10, 20);
    struct Case {
        const char* text;
        bool ok;
        double x, y;
    };
    const Case cases[] = {
        {"5,6", true, 5, 6},       {" -1.5 , 2e1 ", true, -1.5, 20},
        {"@3,-4", true, 13, 16},   {"@10<0", true, 20, 20},
        {"@10<100", true, 10, 30}, {"@2<200", true, 8, 20},
        {"@10<300", true, 10, 10}, {"5", false, 0, 0},
        {"a,b", false, 0, 0},      {"1,2,3", false, 0, 0},
        {"@<5", false, 0, 0},      {"", false, 0, 0},
        {"nan,1", false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto p = lcw::ParsePoint(QString::fromUtf8(c.text), last);
        ASSERT_EQ(p.has_value(), c.ok);
        if (!c.ok) continue;
        EXPECT_NEAR(p->x(), c.x, 1e-9);
        EXPECT_NEAR(p->y(), c.y, 1e-9);
    }
}
