// The texts of a band kept apart: the first free place the band finds is the one a search
// of every box, again after each move, finds.
#include "profile/CprofDessinRangees.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <vector>

namespace {

constexpr double kJeu = 0.5;

/// The box moved right past every box it meets, each pass over all of them, until it meets
/// none.
QRectF EveryBoxAgain(const std::vector<QRectF>& boxes, QRectF box) {
    for (bool moved = true; moved;) {
        moved = false;
        for (const QRectF& b : boxes) {
            if (b.right() + kJeu > box.left() && b.left() < box.right() + kJeu &&
                b.top() - kJeu < box.bottom() && box.top() < b.bottom() + kJeu) {
                box.moveLeft(b.right() + kJeu);
                moved = true;
            }
        }
    }
    return box;
}

}  // namespace

TEST(BandeTextes, FindsTheFirstFreePlaceAsASearchOfEveryBox) {
    std::mt19937 rng(11);
    const auto real = [&](double a, double b) {
        return std::uniform_real_distribution<double>(a, b)(rng);
    };
    // Each case gives the box of text i: node spacing, widths, heights and order vary.
    const struct {
        const char* name;
        std::function<QRectF(int)> box;
    } cases[] = {
        {"room for all", [](int i) { return QRectF(i * 10.0, 0, 2, 3); }},
        {"one long chain", [](int i) { return QRectF(i * 0.2, 0, 3, 3); }},
        {"widths of 1 to 6", [&](int i) { return QRectF(i * 1.0, 0, real(1, 6), 3); }},
        {"narrower late", [&](int i) { return QRectF(i * 0.7, 0, i < 300 ? 4 : real(0, 4), 3); }},
        {"two rows apart", [](int i) { return QRectF(i * 0.5, i % 2 ? 0 : 10, 2, 3); }},
        {"heights overlapping in part",
         [&](int i) { return QRectF(i * 0.4, real(0, 8), 1.5, real(1, 5)); }},
        {"nodes out of order", [&](int) { return QRectF(real(0, 200), 0, real(1, 4), 3); }},
        {"empty and reversed boxes",
         [&](int i) { return i % 7 ? QRectF(i * 0.3, 0, 2, 3) : QRectF(i * 0.3, 0, -1, 3); }},
    };
    for (const auto& c : cases) {
        BandeTextes band;
        std::vector<QRectF> placed;
        for (int i = 0; i < 500; ++i) {
            const QRectF box = c.box(i);
            const QRectF found = band.Libre(box);
            if (box.width() < 0) {
                EXPECT_EQ(found, box) << c.name << " " << i;  // takes no room, stays
                continue;
            }
            const QRectF expected = EveryBoxAgain(placed, box);
            ASSERT_EQ(found.left(), expected.left()) << c.name << " " << i;
            ASSERT_EQ(found.top(), box.top());
            band.Ajoute(found);
            placed.push_back(found);
        }
    }
}
