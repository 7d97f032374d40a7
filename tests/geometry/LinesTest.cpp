// Bearings, lines, segments, circles and rotations.
#include "geometry/Geometrie.h"

#include <gtest/gtest.h>
#include <cmath>
#include <numbers>

// Bearings are in grads, clockwise from north: (0, 1) gives 0 and (1, 0) gives 100. Bearing
// carries a small factor error, 6e-7 off at the diagonals. The two functions also differ at the
// origin: Bearing gives 100 and BearingPrecise gives 0.
TEST(Bearing, QuadrantsAndTheRoundedFactor) {
    const struct {
        double dx, dy, rounded, precise;
    } cases[] = {
        {0, 1, 0, 0},
        {1, 0, 100, 100},
        {0, -1, 200, 200},
        {-1, 0, 300, 300},
        {1, 1, 50.0000006, 50},
        {-1, 1, 349.9999994, 350},
        {1, -1, 149.9999994, 150},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(Bearing(c.dx, c.dy), c.rounded, 1e-7) << c.dx << "," << c.dy;
        EXPECT_NEAR(BearingPrecise(c.dx, c.dy), c.precise, 1e-9) << c.dx << "," << c.dy;
    }
    EXPECT_EQ(Bearing(0, 0), 100);
    EXPECT_EQ(BearingPrecise(0, 0), 0);
    EXPECT_EQ(BearingPrecise(1, 1), 50);
}

// Cases: two vertical and two horizontal parallel pairs give 6. A crossing at the first segment's
// start gives 1, and at its end 2. An interior crossing gives 3 at (5, 5). Lines meeting outside
// both segments, like y = x and y = 10 − x, give 4. The parallel diagonal pair also gives 4, with
// a huge x.
TEST(IntersectSegments, CodesForEveryCase) {
    double x = 0, y = 0;
    EXPECT_EQ(IntersectSegments({0, 0}, {0, 1}, {50, 0}, {50, 9}, x, y), 6);
    EXPECT_EQ(IntersectSegments({0, 0}, {1, 0}, {0, 5}, {1, 5}, x, y), 6);
    EXPECT_EQ(IntersectSegments({0, 0}, {0, 10}, {-5, 0}, {5, 0}, x, y), 1);
    EXPECT_EQ(IntersectSegments({0, 10}, {0, 0}, {-5, 0}, {5, 0}, x, y), 2);
    EXPECT_EQ(IntersectSegments({0, 0}, {10, 10}, {0, 10}, {10, 0}, x, y), 3);
    EXPECT_NEAR(x, 5, 1e-9);
    EXPECT_NEAR(y, 5, 1e-9);
    EXPECT_EQ(IntersectSegments({0, 0}, {1, 1}, {10, 0}, {11, -1}, x, y), 4);
    EXPECT_EQ(IntersectSegments({0, 0}, {1, 1}, {0, 1}, {1, 2}, x, y), 4);  // parallel
    EXPECT_GT(std::fabs(x), 1e10);
}

// For an eastward line, points to the south (its right) get a positive distance. An exactly
// northward line has s = −1 and gives points to its east a negative distance.
TEST(Lines, SideSignsOffsetAndPointAlong) {
    gDroite east;
    east.FromPoints(0, 0, 0, 10, 0, 0);
    EXPECT_GT(east.SignedDistance(5, -3), 0);  // south of an eastward line
    gDroite north;
    north.FromPoints(0, 0, 0, 0, 10, 0);
    EXPECT_EQ(north.s, -1);
    EXPECT_LT(north.SignedDistance(3, 5), 0);  // east of an exactly northward line
    north.Offset(2);
    EXPECT_DOUBLE_EQ(north.x0, 2);
    gDroite diagonal;
    diagonal.FromPoints(0, 0, 0, 10, 10, 0);
    double x = 0, y = 0;
    // Five along the unit diagonal reaches (3.536, 3.536). Two to the right along (0.707, −0.707)
    // adds (1.414, −1.414), which gives (4.950, 2.121). A default-constructed line yields false.
    ASSERT_TRUE(diagonal.PointAlong(5, 2, x, y));
    EXPECT_NEAR(x, 4.950, 0.0005);
    EXPECT_NEAR(y, 2.121, 0.0005);
    EXPECT_FALSE(gDroite().PointAlong(1, 1, x, y));
    EXPECT_NEAR(SignedDistanceToLine({0, 0}, {10, 0}, {5, -3}), 3, 1e-12);
    EXPECT_NEAR(SignedDistanceToLine({0, 0}, {10, 0}, {5, 3}), -3, 1e-12);
    // Both ends coincide, so the result falls back to the plain distance from (1, 1) to (4, 5),
    // which is 3-4-5, so 5.
    EXPECT_NEAR(SignedDistanceToLine({1, 1}, {1, 1}, {4, 5}), 5, 1e-12);
}

// The foot of (0, 10) on the line y = x is (5, 5). Only the codes 0 and 6 count as failure here.
TEST(Lines, PerpendicularFoot) {
    gDroite line;
    line.FromPoints(0, 0, 0, 10, 10, 0);
    double fx = 0, fy = 0;
    const int code = line.PerpendicularFoot(0, 10, fx, fy);
    EXPECT_TRUE(code != 0 && code != 6);
    EXPECT_NEAR(fx, 5, 1e-6);
    EXPECT_NEAR(fy, 5, 1e-6);
}

// Project returns the distance along the segment and a negative value when the foot falls outside
// it: (−3, 5) lies 3 before the start and gives −3. d is the signed offset, negative to the left
// and positive to the right.
TEST(Segments, ProjectGivesNegativeOutside) {
    const gUnSeg seg({0, 0}, {10, 0});
    double fx, fy, d;
    EXPECT_NEAR(seg.Project(-3, 5, fx, fy, d), -3, 1e-12);
    EXPECT_LT(d, 0);  // north of an eastward axis: left
    EXPECT_NEAR(seg.Project(3, 5, fx, fy, d), 3, 1e-12);
    EXPECT_NEAR(fx, 3, 1e-12);
    EXPECT_LT(seg.Project(13, -5, fx, fy, d), 0);
    EXPECT_GT(d, 0);
    EXPECT_NEAR(seg.Project(4, 0, fx, fy, d), 4, 1e-12);
}

// On the X axis, a radius-5 circle at the origin gives (5, 0) first and then (−5, 0). Circles 8
// apart with radius 5 meet at x = 4, y = ±3, a 3-4-5 triangle. At 10 apart they touch once at (5,
// 0). Identical, separate and nested circles give 0.
TEST(Circles, LineAndCircleAndTwoCircles) {
    gDroite line;
    line.FromPoints(-10, 0, 0, 10, 0, 0);
    gXY p1, p2;
    EXPECT_EQ(IntersectLineCircle({0, 0, 5}, line, p1, p2), 2);
    EXPECT_NEAR(p1.X, 5, 1e-9);
    EXPECT_NEAR(p2.X, -5, 1e-9);
    EXPECT_EQ(IntersectLineCircle({0, 10, 5}, line, p1, p2), 0);

    EXPECT_EQ(IntersectCircles({0, 0, 5}, {8, 0, 5}, p1, p2), 2);
    EXPECT_NEAR(p1.X, 4, 1e-9);
    EXPECT_NEAR(std::fabs(p1.Y), 3, 1e-9);
    EXPECT_NEAR(p2.Y, -p1.Y, 1e-9);
    EXPECT_EQ(IntersectCircles({0, 0, 5}, {10, 0, 5}, p1, p2), 1);
    EXPECT_NEAR(p1.X, 5, 1e-9);
    EXPECT_EQ(IntersectCircles({0, 0, 5}, {0, 0, 5}, p1, p2), 0);
    EXPECT_EQ(IntersectCircles({0, 0, 1}, {10, 0, 1}, p1, p2), 0);
    EXPECT_EQ(IntersectCircles({0, 0, 1}, {0, 1, 5}, p1, p2), 0);  // one inside the other
    EXPECT_EQ(IntersectCircles({0, 0, 5}, {0, 8, 5}, p1, p2), 2);
    EXPECT_GT(p1.X, p2.X);
}

// A quarter turn about the origin. In planes 1 and 2, (1, 1, 1) becomes (−1, 1, 1); in plane 3,
// (1, 0, 1) becomes (1, −1, 0). The unknown plane 7 leaves the point unchanged.
TEST(Rotate, PlanesAndUnknownPlane) {
    const struct {
        int plane;
        double x, y, z;
    } cases[] = {{1, -1, 1, 1}, {2, -1, 1, 1}, {3, 1, -1, 0}, {7, 1, 1, 1}};
    for (const auto& c : cases) {
        const gXYZ p = Rotate(c.plane == 3 ? gXYZ{1, 0, 1} : gXYZ{1, 1, 1}, c.plane,
                              std::numbers::pi / 2, 0, 0, 0);
        EXPECT_NEAR(p.X, c.x, 1e-12) << c.plane;
        EXPECT_NEAR(p.Y, c.y, 1e-12) << c.plane;
        EXPECT_NEAR(p.Z, c.z, 1e-12) << c.plane;
    }
}
