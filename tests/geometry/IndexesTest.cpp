// The point list's indexes under load: many splits, equal keys, removals, against a
// straightforward reference.
#include "geometry/Geometrie.h"

#include <gtest/gtest.h>
#include <map>
#include <random>

TEST(OrderedIndex, MatchesAnOrderedMultimapThroughSplitsAndErases) {
    OrderedIndex<double, int> index;
    std::multimap<double, int> reference;
    std::mt19937 rng(1);
    std::uniform_int_distribution<int> key(0, 999);  // many equal keys
    for (int i = 0; i < 20000; ++i) {
        const double k = key(rng);
        index.insert(k, i);
        reference.emplace(k, i);
    }
    for (int i = 0; i < 20000; i += 3) {
        const auto it = std::find_if(reference.begin(), reference.end(),
                                     [i](const auto& e) { return e.second == i; });
        EXPECT_TRUE(index.erase(it->first, i));
        reference.erase(it);
    }
    EXPECT_FALSE(index.erase(5, -1));
    ASSERT_EQ(index.size(), reference.size());
    auto ref = reference.begin();
    for (auto it = index.begin(); !it.atEnd(); ++it, ++ref) {
        ASSERT_EQ(it.key(), ref->first);
        ASSERT_EQ(it.value(), ref->second);  // equal keys in insertion order
    }
    for (double k : {-1.0, 0.0, 500.0, 500.5, 999.0, 1000.0}) {
        const auto it = index.lowerBound(k);
        const auto want = reference.lower_bound(k);
        EXPECT_EQ(it.atEnd(), want == reference.end()) << k;
        if (!it.atEnd()) EXPECT_EQ(it.value(), want->second) << k;
    }
}

TEST(Nodes, NearestAndFindAgreeWithBruteForceOnALargeList) {
    gNodes nodes;
    std::mt19937 rng(2);
    std::uniform_real_distribution<double> along(0, 2000), across(0, 10);
    for (int i = 0; i < 30000; ++i)
        nodes.Add(std::make_unique<gPoint>(along(rng), across(rng), 0, QString::number(i % 25000)));
    ASSERT_EQ(nodes.Count(), 25000);
    for (int i = 0; i < 25000; i += 2) nodes.Remove(nodes.FindByName(QString::number(i)));
    ASSERT_EQ(nodes.Count(), 12500);
    for (int i = 0; i < 25000; ++i)
        ASSERT_EQ(nodes.FindByName(QString::number(i)) != nullptr, i % 2 == 1) << i;
    for (int q = 0; q < 300; ++q) {
        const double x = along(rng), y = across(rng), tol = 0.5;
        gPoint* want = nullptr;
        double best = tol;
        for (int i = 0; i < nodes.Count(); ++i) {
            gPoint* p = nodes.At(i);
            const double d = Distance(p->X() - x, p->Y() - y);
            if (d < best || (d == best && want && (p->X() > want->X())))
                best = d, want = p;
            else if (d == best && !want)
                want = p;
        }
        EXPECT_EQ(nodes.Nearest(x, y, tol), want) << x << "," << y;
    }
}

TEST(Nodes, MovedOrRenamedPointIsFoundAtItsNewPlace) {
    gNodes nodes;
    for (int i = 0; i < 1000; ++i) nodes.Add(std::make_unique<gPoint>(i, 0, 0, QString::number(i)));
    gPoint* p = nodes.FindByName("500");
    ASSERT_NE(p, nullptr);
    nodes.Move(p, 500, 40);  // Y alone moved
    EXPECT_EQ(nodes.Nearest(500, 40, 0.1), p);
    EXPECT_NE(nodes.Nearest(500, 0, 0.1), p);
    ASSERT_TRUE(nodes.Rename(p, "renamed"));
    EXPECT_EQ(nodes.FindByName("500"), nullptr);
    EXPECT_EQ(nodes.FindByName("renamed"), p);
    EXPECT_EQ(nodes.Remove(p), 500);
    EXPECT_EQ(nodes.FindByName("renamed"), nullptr);
}
