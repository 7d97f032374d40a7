// Point lists: the two indexes, the nearest-point rule and the extent.
#include "geometry/Geometrie.h"

#include <gtest/gtest.h>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace {
// Builds a point with a UTF-8 name and an altitude that defaults to 0.
std::unique_ptr<gPoint> pt(double x, double y, const char* name, double z = 0) {
    return std::make_unique<gPoint>(x, y, z, QString::fromUtf8(name));
}

// NextByX takes no argument, so the walk's cursor lives inside the gNodes object itself.
QStringList namesByX(gNodes& nodes) {
    QStringList out;
    for (gPoint* p = nodes.FirstByX(); p; p = nodes.NextByX()) out << p->Name();
    return out;
}
}  // namespace

// Names are unique after trimming blanks, while any number of points may have an empty name.
TEST(Nodes, NamesAreUniqueButEmptyNamesAreNot) {
    gNodes nodes;
    EXPECT_NE(nodes.Add(pt(1, 1, "P")), nullptr);
    EXPECT_EQ(nodes.Add(pt(2, 2, "P")), nullptr);
    EXPECT_NE(nodes.Add(pt(3, 3, "")), nullptr);
    EXPECT_NE(nodes.Add(pt(4, 4, "")), nullptr);
    EXPECT_EQ(nodes.Add(pt(5, 5, "\tP ")), nullptr);       // trimmed to the blank: "P"
    EXPECT_NE(nodes.Add(pt(6, 6, "P\xC2\xA0")), nullptr);  // a no-break space is no blank
    EXPECT_EQ(nodes.Count(), 4);
    EXPECT_EQ(nodes.FindByName("P")->X(), 1);
    // The empty name is never looked up, even though two points carry it.
    EXPECT_EQ(nodes.FindByName(""), nullptr);
    EXPECT_EQ(nodes.FindByName("Q"), nullptr);
}

// "c" and "d" share X = 5, and the X walk keeps them in the order they were added.
TEST(Nodes, XIndexKeepsInsertionOrderForEqualX) {
    gNodes nodes;
    nodes.Add(pt(5, 0, "c"));
    nodes.Add(pt(1, 0, "a"));
    nodes.Add(pt(5, 0, "d"));
    nodes.Add(pt(2, 0, "b"));
    EXPECT_EQ(namesByX(nodes), (QStringList{"a", "b", "c", "d"}));
    std::vector<NamedPoint> names;
    EXPECT_EQ(nodes.NamesInXOrder(names, false), 1);
    ASSERT_EQ(names.size(), 4u);
    // The fourth name in X order is "d", which is list position 2 because the list keeps the order
    // of addition.
    EXPECT_EQ(names[3].point, nodes.At(2));
}

// With the flag set, altitude 0 and altitude 9999.999 are both left out, and only the point at
// 12.5 remains.
TEST(Nodes, NamesInXOrderCanSkipPointsWithoutAltitude) {
    gNodes nodes;
    nodes.Add(pt(1, 0, "zero", 0));
    nodes.Add(pt(2, 0, "nines", 9999.999));
    nodes.Add(pt(3, 0, "real", 12.5));
    std::vector<NamedPoint> names;
    nodes.NamesInXOrder(names, true);
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(names[0].name, "real");
}

// "east" and "south" are both exactly 1 from the origin, and the tie goes to the later one in X
// order. The tolerance is inclusive: 1 finds a point and 0.999 does not. AtPosition needs an exact
// match.
TEST(Nodes, NearestVisitsTheStripAndLaterPointWinsTies) {
    gNodes nodes;
    EXPECT_EQ(nodes.Nearest(0, 0, 1), nullptr);
    gPoint* east = nodes.Add(pt(1, 0, "east"));
    gPoint* south = nodes.Add(pt(0, -1, "south"));
    EXPECT_EQ(nodes.Nearest(0, 0, 1), east);         // later in X order
    EXPECT_EQ(nodes.Nearest(0, 0, 0.999), nullptr);  // tolerance is a bound
    EXPECT_EQ(nodes.AtPosition(0, -1), south);
    EXPECT_EQ(nodes.AtPosition(0, -1.0001), nullptr);
    gPoint* twin = nodes.Add(pt(1, 0, "twin"));
    // (0.5, −0.5) is about 0.707 from both "south" and the (1, 0) pair, so "twin", last in X
    // order, wins.
    EXPECT_EQ(nodes.Nearest(0.9, 0, 1), twin);  // equal X: later inserted
    EXPECT_EQ(nodes.Nearest(0.5, -0.5, 1), twin);
}

TEST(Nodes, RemoveMoveAndRenameKeepBothIndexesInStep) {
    gNodes nodes;
    gPoint* a = nodes.Add(pt(1, 1, "A"));
    gPoint* b = nodes.Add(pt(2, 2, "B"));
    nodes.Add(pt(3, 3, "C"));
    // b was the second point added, so its list position is 1. A point that is not in the list
    // gives −1.
    EXPECT_EQ(nodes.Remove(b), 1);
    EXPECT_EQ(nodes.FindByName("B"), nullptr);
    EXPECT_EQ(nodes.Nearest(2, 2, 0.5), nullptr);
    gPoint stranger;
    EXPECT_EQ(nodes.Remove(&stranger), -1);

    nodes.Move(a, 10, 1);
    // " C " trims to "C", which is taken, so the rename is refused and "A" stays registered.
    EXPECT_FALSE(nodes.Rename(a, " C "));  // taken: nothing changes
    EXPECT_EQ(nodes.FindByName("A"), a);
    EXPECT_TRUE(nodes.Rename(a, "Z"));
    EXPECT_TRUE(nodes.Rename(a, " Z"));  // its own name again
    EXPECT_EQ(nodes.FindByName("A"), nullptr);
    EXPECT_EQ(nodes.FindByName("Z"), a);
    EXPECT_EQ(namesByX(nodes), (QStringList{"C", "Z"}));
    // XMax follows the move to x = 10.
    EXPECT_EQ(nodes.XMax, 10);
    EXPECT_NE(nodes.Add(pt(5, 5, "A")), nullptr);  // the old name is free again

    // RemoveLast removes the most recently added point, the new "A". On an empty list it does
    // nothing.
    nodes.RemoveLast();
    EXPECT_EQ(nodes.FindByName("A"), nullptr);
    nodes.Clear();
    EXPECT_EQ(nodes.Count(), 0);
    EXPECT_EQ(nodes.FirstByX(), nullptr);
    nodes.RemoveLast();  // nothing on an empty list
}

// Copying a point copies its whole text, name included. SetField(2) leaves the name alone, so the
// copy collides with "A". Removing a second point that sits at A's exact place must not touch A's
// entry in the name index.
TEST(Nodes, CopiedPointIsNotInAnyIndex) {
    gNodes nodes;
    gPoint* a = nodes.Add(pt(1, 1, "A"));
    auto copy = std::make_unique<gPoint>(*a);
    copy->SetField(2, "copy");
    gPoint* b = nodes.Add(std::move(copy));
    EXPECT_EQ(b, nullptr);  // the copy carries the name
    copy = std::make_unique<gPoint>(a->X(), a->Y(), a->Z, "B");
    b = nodes.Add(std::move(copy));
    ASSERT_NE(b, nullptr);
    nodes.Remove(b);
    EXPECT_EQ(nodes.FindByName("A"), a);
}

TEST(Nodes, ExtentSentinelsAndOneRuleForZeroAltitudes) {
    gNodes nodes;
    // An empty list reports the sentinel extent 9e99 / −9e99 and a centre of 0.
    gExtent e = nodes.GetExtent();
    EXPECT_EQ(e.XMin, 9e99);
    EXPECT_EQ(e.XMax, -9e99);
    EXPECT_EQ(nodes.Centre.X, 0);
    gPoint* a = nodes.Add(pt(0, 10, "a", 0));
    nodes.Add(pt(4, 20, "b", 100));
    nodes.Add(pt(2, 15, "c", 60));
    e = nodes.GetExtent();
    EXPECT_EQ(e.ZMin, 60);  // a zero altitude is no altitude
    EXPECT_EQ(e.Count, 3);
    // The centre is the middle of the extent: X (0 + 4) / 2 = 2, Y (10 + 20) / 2 = 15, Z (60 +
    // 100) / 2 = 80, where point a's zero altitude is skipped.
    EXPECT_EQ(nodes.Centre.X, 2);
    EXPECT_EQ(nodes.Centre.Y, 15);
    EXPECT_EQ(nodes.Centre.Z, 80);
    nodes.Move(a, 8, 0);  // incremental widening, by the same rule for Z
    EXPECT_EQ(nodes.XMax, 8);
    EXPECT_EQ(nodes.YMin, 0);
    EXPECT_EQ(nodes.ZMin, 60);
    // XMin stays 0 because a Move only widens the extent, so the centre becomes (0 + 8) / 2 = 4.
    EXPECT_EQ(nodes.Centre.X, 4);
    e = nodes.GetExtent();
    EXPECT_EQ(e.ZMin, 60);
    EXPECT_EQ(e.ZMax, 100);
}

// Thousands of random additions, removals and moves, with many equal X so that runs of
// equal X cross the index's blocks, checked against a plain model of the rules: X order
// with equal X in order of entry, and the nearest-point tie rule.
TEST(Nodes, XIndexFollowsAPlainModelThroughRandomChanges) {
    // The model records each point's place and an entry stamp. Sorting by X and then by the stamp
    // gives the expected X order.
    struct Model {
        gPoint* point;
        double x, y;
        long entered;
    };
    std::mt19937 rng(77);
    // Coordinates are multiples of 0.5 from 0 to 20, giving 41 distinct X values.
    std::uniform_int_distribution<int> coarse(0, 40);  // few distinct X: long equal runs
    gNodes nodes;
    std::vector<Model> model;
    long clock = 0;
    const auto ordered = [&] {
        std::vector<Model> m = model;
        std::sort(m.begin(), m.end(), [](const Model& a, const Model& b) {
            return a.x != b.x ? a.x < b.x : a.entered < b.entered;
        });
        return m;
    };
    for (int step = 0; step < 6000; ++step) {
        // Each step adds a point 6 times in 10 (or always when the model is empty), removes one 2
        // times in 10 and moves one 2 times in 10.
        const int action = int(rng() % 10);
        if (action < 6 || model.empty()) {
            const double x = coarse(rng) * 0.5, y = coarse(rng) * 0.5;
            gPoint* p = nodes.Add(std::make_unique<gPoint>(x, y, 0, QString::number(step)));
            model.push_back({p, x, y, clock++});
        } else {
            const size_t i = rng() % model.size();
            if (action < 8) {
                nodes.Remove(model[i].point);
                model.erase(model.begin() + std::ptrdiff_t(i));
            } else {
                model[i].x = coarse(rng) * 0.5;
                model[i].y = coarse(rng) * 0.5;
                nodes.Move(model[i].point, model[i].x, model[i].y);
                // A moved point gets a fresh stamp, so it must follow every point already at its
                // new X.
                model[i].entered = clock++;
            }
        }
        // Checks after every 500th step, 12 times in all.
        if (step % 500 != 499) continue;
        const std::vector<Model> want = ordered();
        std::vector<gPoint*> got;
        for (gPoint* p = nodes.FirstByX(); p; p = nodes.NextByX()) got.push_back(p);
        ASSERT_EQ(got.size(), want.size()) << step;
        for (size_t i = 0; i < want.size(); ++i)
            ASSERT_EQ(got[i], want[i].point) << step << " at " << i;
        for (int probe = 0; probe < 50; ++probe) {
            // The 0.1 offset keeps every query off the grid X values. Tolerances are 0, 0.5, 1 or
            // 1.5.
            const double qx = coarse(rng) * 0.5 + 0.1, qy = coarse(rng) * 0.5,
                         tol = (rng() % 4) * 0.5;
            gPoint* best = nullptr;
            double bestDistance = tol;
            for (const Model& m : want) {
                if (m.x < qx - tol || m.x > qx + tol) continue;
                const double d = Distance(m.x - qx, m.y - qy);
                // Walking in X order with <= makes the last point in X order win any tie, matching
                // the rule in Nearest.
                if (d <= bestDistance) best = m.point, bestDistance = d;
                if (d == 0) break;
            }
            ASSERT_EQ(nodes.Nearest(qx, qy, tol), best) << step << " probe " << probe;
        }
    }
    // A rebuild orders equal X by list position rather than by entry stamp. The model mirrors the
    // list order, so a stable sort of it by X gives the expected order.
    nodes.RebuildIndexes();  // bulk build: the same order again
    std::vector<gPoint*> got;
    for (gPoint* p = nodes.FirstByX(); p; p = nodes.NextByX()) got.push_back(p);
    std::vector<Model> byList = model;  // rebuilt in list order: equal X by list position
    std::stable_sort(byList.begin(), byList.end(),
                     [](const Model& a, const Model& b) { return a.x < b.x; });
    ASSERT_EQ(got.size(), byList.size());
    for (size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i], byList[i].point) << i;
}

// 600 unnamed points at x = 0..599 plus one point with a NaN X. The walk must still reach all 601
// points and put the NaN point last, and Nearest must return the point at x = 0 (0.2 away) even
// with a huge tolerance.
TEST(Nodes, APointWithoutAnOrderedXIsWalkedLastAndFreedCleanly) {
    gNodes nodes;
    for (int i = 0; i < 600; ++i) nodes.Add(pt(i, 0, ""));
    gPoint* odd = nodes.Add(pt(std::nan(""), 0, "nan"));
    gPoint* last = nullptr;
    int walked = 0;
    for (gPoint* q = nodes.FirstByX(); q; q = nodes.NextByX(), ++walked) last = q;
    EXPECT_EQ(walked, 601);
    EXPECT_EQ(last, odd);
    EXPECT_EQ(nodes.Nearest(0.2, 0, 1e300), nodes.At(0));
    EXPECT_EQ(nodes.Remove(odd), 600);
    walked = 0;
    for (gPoint* q = nodes.FirstByX(); q; q = nodes.NextByX()) ++walked;
    EXPECT_EQ(walked, 600);  // no entry left behind for the freed point
}
