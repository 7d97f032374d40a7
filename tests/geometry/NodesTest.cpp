// Point lists: the two indexes, the nearest-point rule and the extent.
#include "geometry/Geometrie.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {
std::unique_ptr<gPoint> pt(double x, double y, const char* name, double z = 0) {
    return std::make_unique<gPoint>(x, y, z, QString::fromUtf8(name));
}

QStringList namesByX(gNodes& nodes) {
    QStringList out;
    for (gPoint* p = nodes.FirstByX(); p; p = nodes.NextByX()) out << p->Name();
    return out;
}
}  // namespace

TEST(Nodes, NamesAreUniqueButEmptyNamesAreNot) {
    gNodes nodes;
    EXPECT_NE(nodes.Add(pt(1, 1, "P")), nullptr);
    EXPECT_EQ(nodes.Add(pt(2, 2, "P")), nullptr);
    EXPECT_NE(nodes.Add(pt(3, 3, "")), nullptr);
    EXPECT_NE(nodes.Add(pt(4, 4, "")), nullptr);
    EXPECT_EQ(nodes.Count(), 3);
    EXPECT_EQ(nodes.FindByName("P")->X, 1);
    EXPECT_EQ(nodes.FindByName(""), nullptr);
    EXPECT_EQ(nodes.FindByName("Q"), nullptr);
}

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
    EXPECT_EQ(names[3].point, nodes.At(2));
}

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

TEST(Nodes, NearestVisitsTheStripAndLaterPointWinsTies) {
    gNodes nodes;
    EXPECT_EQ(nodes.Nearest(0, 0, 1), nullptr);
    gPoint* east = nodes.Add(pt(1, 0, "east"));
    gPoint* south = nodes.Add(pt(0, -1, "south"));
    EXPECT_EQ(nodes.Nearest(0, 0, 1), east);        // later in X order
    EXPECT_EQ(nodes.Nearest(0, 0, 0.999), nullptr);  // tolerance is a bound
    EXPECT_EQ(nodes.AtPosition(0, -1), south);
    EXPECT_EQ(nodes.AtPosition(0, -1.0001), nullptr);
    gPoint* twin = nodes.Add(pt(1, 0, "twin"));
    EXPECT_EQ(nodes.Nearest(0.9, 0, 1), twin);      // equal X: later inserted
    EXPECT_EQ(nodes.Nearest(0.5, -0.5, 1), twin);
}

TEST(Nodes, RemoveAndReindexKeepBothIndexesInStep) {
    gNodes nodes;
    gPoint* a = nodes.Add(pt(1, 1, "A"));
    gPoint* b = nodes.Add(pt(2, 2, "B"));
    nodes.Add(pt(3, 3, "C"));
    EXPECT_EQ(nodes.Remove(b), 1);
    EXPECT_EQ(nodes.FindByName("B"), nullptr);
    EXPECT_EQ(nodes.Nearest(2, 2, 0.5), nullptr);
    gPoint stranger;
    EXPECT_EQ(nodes.Remove(&stranger), -1);

    a->X = 10;
    a->Text = "Z";
    nodes.Reindex(a);
    EXPECT_EQ(nodes.FindByName("A"), nullptr);
    EXPECT_EQ(nodes.FindByName("Z"), a);
    EXPECT_EQ(namesByX(nodes), (QStringList{"C", "Z"}));
    EXPECT_EQ(nodes.XMax, 10);
    EXPECT_NE(nodes.Add(pt(5, 5, "A")), nullptr);  // the old name is free again

    nodes.RemoveLast();
    EXPECT_EQ(nodes.FindByName("A"), nullptr);
    nodes.Clear();
    EXPECT_EQ(nodes.Count(), 0);
    EXPECT_EQ(nodes.FirstByX(), nullptr);
    nodes.RemoveLast();  // nothing on an empty list
}

TEST(Nodes, CopiedPointIsNotInAnyIndex) {
    gNodes nodes;
    gPoint* a = nodes.Add(pt(1, 1, "A"));
    auto copy = std::make_unique<gPoint>(*a);
    copy->Text = "B";
    gPoint* b = nodes.Add(std::move(copy));
    ASSERT_NE(b, nullptr);
    nodes.Remove(b);
    EXPECT_EQ(nodes.FindByName("A"), a);
}

TEST(Nodes, ExtentSentinelsAndZeroAltitudes) {
    gNodes nodes;
    gExtent e = nodes.GetExtent();
    EXPECT_EQ(e.XMin, 9e99);
    EXPECT_EQ(e.XMax, -9e99);
    EXPECT_EQ(nodes.Centre.X, 0);
    nodes.Add(pt(0, 10, "a", 0));
    nodes.Add(pt(4, 20, "b", 100));
    e = nodes.GetExtent();
    EXPECT_EQ(e.ZMin, 0);  // a zero altitude widens the computed extent
    EXPECT_EQ(e.Count, 2);
    EXPECT_EQ(nodes.Centre.X, 2);
    EXPECT_EQ(nodes.Centre.Y, 15);
    EXPECT_EQ(nodes.Centre.Z, 50);
    gPoint* c = nodes.Add(pt(8, 0, "c", 0));
    nodes.Reindex(c);  // incremental widening ignores a zero altitude
    EXPECT_EQ(nodes.XMax, 8);
    EXPECT_EQ(nodes.YMin, 0);
    EXPECT_EQ(nodes.Centre.X, 4);
}
