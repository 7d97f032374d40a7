// The point list's indexes under load: many splits, equal keys, removals, against a
// straightforward reference.
#include "geometry/Geometrie.h"

#include <gtest/gtest.h>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <random>
#include <tuple>
#include <vector>

// Inserts 20000 values over only 1000 distinct keys, so each key carries about 20 entries and
// equal-key runs are long. It then erases every third value, which is 6667 erasures leaving 13333
// entries. A std::multimap is the reference because it keeps equal keys in insertion order.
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
        // Values are unique, so this linear search finds the one reference entry holding value i
        // and yields the key that erase(key, value) needs.
        const auto it = std::find_if(reference.begin(), reference.end(),
                                     [i](const auto& e) { return e.second == i; });
        // Erasing by key and value together means the index must pick the exact entry out of a run
        // of equal keys, not just any entry with that key.
        EXPECT_TRUE(index.erase(it->first, i));
        reference.erase(it);
    }
    // Key 5 exists but value -1 was never inserted, so nothing matches and erase must report
    // false.
    EXPECT_FALSE(index.erase(5, -1));
    ASSERT_EQ(index.size(), reference.size());
    auto ref = reference.begin();
    // The size check above guarantees that ref cannot run past the multimap's end while the index
    // walk continues.
    for (auto it = index.begin(); !it.atEnd(); ++it, ++ref) {
        ASSERT_EQ(it.key(), ref->first);
        ASSERT_EQ(it.value(), ref->second);  // equal keys in insertion order
    }
    // Keys are whole numbers 0 to 999. The probes are below every key, exactly the first, a middle
    // key, between two keys (500.5 lands on the first 501), exactly the last, and above every key
    // (1000 must give the end).
    for (double k : {-1.0, 0.0, 500.0, 500.5, 999.0, 1000.0}) {
        const auto it = index.lowerBound(k);
        const auto want = reference.lower_bound(k);
        EXPECT_EQ(it.atEnd(), want == reference.end()) << k;
        // lower_bound returns the first entry of an equal run, so matching the value checks that
        // the index also returns the earliest-inserted entry among equal keys.
        if (!it.atEnd()) EXPECT_EQ(it.value(), want->second) << k;
    }
}

// Names are i % 25000, so the last 5000 additions reuse taken names and must be refused, which
// leaves 25000 points. These points are crowded into a strip 2000 long and 10 wide.
TEST(Nodes, NearestAndFindAgreeWithBruteForceOnALargeList) {
    gNodes nodes;
    std::mt19937 rng(2);
    std::uniform_real_distribution<double> along(0, 2000), across(0, 10);
    for (int i = 0; i < 30000; ++i)
        nodes.Add(std::make_unique<gPoint>(along(rng), across(rng), 0, QString::number(i % 25000)));
    ASSERT_EQ(nodes.Count(), 25000);
    // Removes every even name through the pointer FindByName returns, which leaves 12500 points.
    for (int i = 0; i < 25000; i += 2) nodes.Remove(nodes.FindByName(QString::number(i)));
    ASSERT_EQ(nodes.Count(), 12500);
    // Checks that the name index has dropped exactly the removed names: odd names are still found
    // and even names are gone.
    for (int i = 0; i < 25000; ++i)
        ASSERT_EQ(nodes.FindByName(QString::number(i)) != nullptr, i % 2 == 1) << i;
    for (int q = 0; q < 300; ++q) {
        const double x = along(rng), y = across(rng), tol = 0.5;
        gPoint* want = nullptr;
        // The search starts with best at the tolerance, so a point exactly at the tolerance can
        // still be chosen, as the d == best branch with no candidate shows.
        double best = tol;
        for (int i = 0; i < nodes.Count(); ++i) {
            gPoint* p = nodes.At(i);
            const double d = Distance(p->X() - x, p->Y() - y);
            // On an exact tie the point with the larger X replaces the current one; with equal X
            // the earlier point in list order stays.
            if (d < best || (d == best && want && (p->X() > want->X())))
                best = d, want = p;
            else if (d == best && !want)
                want = p;
        }
        EXPECT_EQ(nodes.Nearest(x, y, tol), want) << x << "," << y;
    }
}

// Puts 1000 points on the X axis at x = 0..999, each named by its index.
TEST(Nodes, MovedOrRenamedPointIsFoundAtItsNewPlace) {
    gNodes nodes;
    for (int i = 0; i < 1000; ++i) nodes.Add(std::make_unique<gPoint>(i, 0, 0, QString::number(i)));
    gPoint* p = nodes.FindByName("500");
    ASSERT_NE(p, nullptr);
    // Only Y changes here, so the point's X key stays the same and the index must still pick up
    // the new place. At (500, 0) with tolerance 0.1 the neighbours at 499 and 501 are 1 away, so p
    // must not be returned there.
    nodes.Move(p, 500, 40);  // Y alone moved
    EXPECT_EQ(nodes.Nearest(500, 40, 0.1), p);
    EXPECT_NE(nodes.Nearest(500, 0, 0.1), p);
    // Renaming must release the old name in the name index as well as register the new one.
    ASSERT_TRUE(nodes.Rename(p, "renamed"));
    EXPECT_EQ(nodes.FindByName("500"), nullptr);
    EXPECT_EQ(nodes.FindByName("renamed"), p);
    // Remove returns the list position: p was the 501st point added, so its position is 500.
    EXPECT_EQ(nodes.Remove(p), 500);
    EXPECT_EQ(nodes.FindByName("renamed"), nullptr);
}

// Builds one index in bulk with assignSorted and another by inserting one at a time, then requires
// identical contents, identical lowerBound answers, and identical behaviour under later erases and
// inserts.
TEST(OrderedIndex, BuiltFromSortedEntriesMatchesInsertionsAndStaysEditable) {
    // Sizes around one leaf, one full inner node and several levels.
    for (const int count : {0, 1, 127, 128, 129, 8192, 8193, 20000}) {
        std::vector<std::pair<double, int>> sorted;
        // Integer division gives every key three values, for example i = 6, 7, 8 all map to key
        // 2.0.
        for (int i = 0; i < count; ++i) sorted.emplace_back(double(i / 3), i);  // equal keys
        OrderedIndex<double, int> built, inserted;
        // assignSorted takes an entry count and a callable that returns the pair at each position,
        // which must already be in key order.
        built.assignSorted(sorted.size(), [&](std::size_t i) { return sorted[i]; });
        for (const auto& [k, v] : sorted) inserted.insert(k, v);
        ASSERT_EQ(built.size(), inserted.size()) << count;
        auto a = built.begin(), b = inserted.begin();
        // The loop is driven by b. a is checked at every step and must be at its end afterwards,
        // so a bulk index with extra or missing entries fails even if size() agrees.
        for (; !b.atEnd(); ++a, ++b) {
            ASSERT_FALSE(a.atEnd()) << count;
            ASSERT_EQ(a.key(), b.key()) << count;
            ASSERT_EQ(a.value(), b.value()) << count;
        }
        EXPECT_TRUE(a.atEnd()) << count;
        // count / 3.0 falls just past the last key when count is not a multiple of 3: for 127 it
        // is 42.33 while the last key is 42, so both indexes must return the end. With count 0,
        // every probe must return the end.
        for (const double k : {-1.0, 0.0, 42.0, 42.5, count / 3.0, double(count)}) {
            const auto x = built.lowerBound(k), y = inserted.lowerBound(k);
            EXPECT_EQ(x.atEnd(), y.atEnd()) << count << " " << k;
            if (!x.atEnd()) EXPECT_EQ(x.value(), y.value()) << count << " " << k;
        }
        // Removes every value divisible by 7 from the bulk-built index, for example value 7 under
        // key 2.0.
        for (int i = 0; i < count; i += 7) EXPECT_TRUE(built.erase(double(i / 3), i)) << i;
        // Adds 500 entries over keys 0..49 with non-positive values, so new entries land inside
        // runs that came from the bulk build and must follow them. The value -0 is 0, whose
        // original entry was erased just above.
        for (int i = 0; i < 500; ++i) built.insert(double(i % 50), -i);
        std::multimap<double, int> reference;
        // The reference is rebuilt from scratch: surviving sorted entries first, then the new
        // inserts. Within each key, the bulk-built entries therefore come before the later
        // inserts.
        for (const auto& [k, v] : sorted)
            if (v % 7 != 0) reference.emplace(k, v);
        for (int i = 0; i < 500; ++i) reference.emplace(double(i % 50), -i);
        ASSERT_EQ(built.size(), reference.size()) << count;
        auto ref = reference.begin();
        for (auto it = built.begin(); !it.atEnd(); ++it, ++ref) {
            ASSERT_EQ(it.key(), ref->first) << count;
            ASSERT_EQ(it.value(), ref->second) << count;
        }
    }
}

TEST(Nodes, AddingAllAtOnceMatchesAddingOneByOne) {
    // Equal X, taken names (empty ones are free), a missing point and an unordered X, with
    // X spread evenly, crowded on one value, at the extremes of doubles, within a few ulps or
    // in order.
    std::mt19937 rng(3);
    // 6000 names drawn from 4001 values repeat often, so many rows are refused by a name already
    // taken.
    std::uniform_int_distribution<int> along(0, 400), across(0, 5), name(0, 4000);
    const double inf = std::numeric_limits<double>::infinity();
    // The extremes cycle with i % 8 and include both infinities, both zeros and the smallest
    // subnormal.
    const double extremes[] = {-inf, inf, -1e308, 1e308, 0.0, -0.0, 5e-324, 1.0};
    // The X generators are: uniform whole numbers; every third X equal to 7.0; cycling extremes; 1
    // + k·1e-16, where many values round to the same double next to 1; and i / 4, which is
    // non-decreasing with runs of four.
    const std::function<double(int)> spreads[] = {
        [&](int) { return double(along(rng)); },
        [&](int i) { return i % 3 == 0 ? 7.0 : double(along(rng)); },
        [&](int i) { return extremes[i % 8]; },
        [&](int) { return 1 + along(rng) * 1e-16; },
        [&](int i) { return double(i / 4); },  // already in X order
    };
    for (const auto& spread : spreads) {
        std::vector<std::tuple<double, double, QString>> rows;
        for (int i = 0; i < 6000; ++i)
            rows.emplace_back(spread(i), across(rng),
                              i % 10 == 0 ? QString() : QString::number(name(rng)));
        // A NaN X has no place in an ordering by X, so this row tests how both paths handle it.
        rows.emplace_back(std::nan(""), 1, QStringLiteral("nan"));
        // Each call builds a fresh vector because the unique_ptrs are moved out on use. The null
        // entry at position 17 is the missing point.
        const auto points = [&] {
            std::vector<std::unique_ptr<gPoint>> out;
            for (const auto& [x, y, n] : rows) out.push_back(std::make_unique<gPoint>(x, y, 0, n));
            out.insert(out.begin() + 17, nullptr);
            return out;
        };
        // Runs once on an empty list and once on a list already holding points at x = 0, 1 and 2.
        for (const int before : {0, 3}) {
            gNodes bulk, single;
            for (int i = 0; i < before; ++i) {
                bulk.AddNew(i, 0, 0);
                single.AddNew(i, 0, 0);
            }
            const int kept = bulk.AddAll(points());
            int added = 0;
            // single counts the non-null results of Add, which must equal the count AddAll
            // reports.
            for (auto& p : points()) added += single.Add(std::move(p)) != nullptr;
            EXPECT_EQ(kept, added) << before;
            ASSERT_EQ(bulk.Count(), single.Count()) << before;
            for (int i = 0; i < bulk.Count(); ++i) {
                ASSERT_EQ(bulk.At(i)->Text(), single.At(i)->Text()) << i;
                const double x = bulk.At(i)->X();
                // NaN never equals itself, so a NaN X only has to match another NaN.
                ASSERT_TRUE(std::isnan(x) ? std::isnan(single.At(i)->X()) : x == single.At(i)->X())
                    << i;
                // Every point with a non-empty name must be found under that name. A point with an
                // empty name must never be found, even under its own empty name.
                EXPECT_EQ(bulk.FindByName(bulk.At(i)->NameView()),
                          bulk.At(i)->NameView().isEmpty() ? nullptr : bulk.At(i))
                    << i;
            }
            // The loop runs while either walk still has points and asserts both do, so X orders of
            // different length fail. The points are compared by list position because the two
            // lists hold different objects.
            for (gPoint *a = bulk.FirstByX(), *b = single.FirstByX(); a || b;
                 a = bulk.NextByX(), b = single.NextByX()) {
                ASSERT_TRUE(a && b);
                ASSERT_EQ(bulk.IndexOf(a), single.IndexOf(b));
            }
            for (int q = 0; q < 400; ++q) {
                // Query X is offset by 0.5 from the whole-number grid and uses tolerance 1, so
                // ties between points on either side are common.
                const double x = along(rng) + 0.5, y = across(rng);
                const gPoint* a = bulk.Nearest(x, y, 1);
                const gPoint* b = single.Nearest(x, y, 1);
                ASSERT_EQ(a ? bulk.IndexOf(a) : -1, b ? single.IndexOf(b) : -1) << x << "," << y;
            }
            // The bulk-built list takes later changes as any other.
            const int at = bulk.Count() / 2;
            gPoint* moved = bulk.At(at);
            // With tolerance 0 the moved point must sit exactly at (1000, 0). Its list position is
            // unchanged, so Remove returns at.
            bulk.Move(moved, 1000, 0);
            EXPECT_EQ(bulk.Nearest(1000, 0, 0), moved);
            EXPECT_EQ(bulk.Remove(moved), at);
        }
    }
}

// MoveAll takes one new place per list position and must leave the same X order, names and extent
// as a sequence of single Move calls in list order.
TEST(Nodes, MovingAllAtOnceMatchesMovingOneByOne) {
    // Equal X before and after, points moved onto the old X of others, names kept.
    std::mt19937 rng(5);
    std::uniform_int_distribution<int> along(0, 50);
    gNodes all, single;
    for (int i = 0; i < 2000; ++i) {
        const double x = along(rng), y = along(rng);
        // Every ninth point (i % 9 == 0) has an empty name, so it is never in the name index.
        const QString name = i % 9 ? QString::number(i) : QString();
        all.Add(std::make_unique<gPoint>(x, y, 0, name));
        single.Add(std::make_unique<gPoint>(x, y, 0, name));
    }
    std::vector<std::pair<double, double>> places;
    // New X is 2k − 40, which ranges from −40 to 60 and overlaps the old range 0..50, so points
    // land on the old X of others.
    for (int i = 0; i < all.Count(); ++i) places.emplace_back(along(rng) * 2 - 40, along(rng));
    all.MoveAll(places);
    for (int i = 0; i < single.Count(); ++i)
        single.Move(single.At(i), places[std::size_t(i)].first, places[std::size_t(i)].second);
    for (gPoint *a = all.FirstByX(), *b = single.FirstByX(); a || b;
         a = all.NextByX(), b = single.NextByX()) {
        ASSERT_TRUE(a && b);
        ASSERT_EQ(all.IndexOf(a), single.IndexOf(b));
        ASSERT_EQ(a->Y(), b->Y());
    }
    for (int i = 0; i < all.Count(); ++i) {
        const gPoint* p = all.At(i);
        // Names must survive the move: each named point is still found as itself and each unnamed
        // point is never found.
        EXPECT_EQ(all.FindByName(p->NameView()), p->NameView().isEmpty() ? nullptr : p) << i;
    }
    // The extent keeps the old places too, as each Move widens it.
    EXPECT_EQ(std::tie(all.XMin, all.XMax, all.YMin, all.YMax),
              std::tie(single.XMin, single.XMax, single.YMin, single.YMax));
    EXPECT_EQ(std::tie(all.Centre.X, all.Centre.Y), std::tie(single.Centre.X, single.Centre.Y));
}
