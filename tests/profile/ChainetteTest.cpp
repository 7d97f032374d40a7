// The conductor's catenary: through both attachments, its sag, its lowest point and the fit
// of its parameter to a surveyed point.
#include "profile/Chainette.h"

#include <gtest/gtest.h>
#include <cmath>

TEST(Chainette, LevelSpanSagsByTheTextbookFigure) {
    const QPointF a(0, 100), b(300, 100);
    const Chainette k = ChainetteEntre(a, b, 1500);
    EXPECT_NEAR(Fleche(k, a, b), 1500 * (std::cosh(150.0 / 1500) - 1), 1e-9);
    EXPECT_NEAR(Fleche(k, a, b), 7.51, 0.005);
    EXPECT_NEAR(XPointBas(k, a, b), 150, 1e-9);
    EXPECT_NEAR(k.Y(150), 100 - Fleche(k, a, b), 1e-9);
}

TEST(Chainette, PassesThroughBothAttachments) {
    const struct {
        QPointF a, b;
        double c;
    } cases[] = {
        {{0, 100}, {300, 100}, 1500}, {{10, 420}, {260, 455}, 900},
        {{-50, 80}, {150, 20}, 300},  {{1000, 430}, {1400, 436}, 1e6},
        {{0, 0}, {50, 45}, 40},       {{5000, 510.25}, {5300.5, 498.5}, 2200},
    };
    for (const auto& c : cases) {
        const Chainette k = ChainetteEntre(c.a, c.b, c.c);
        EXPECT_NEAR(k.Y(c.a.x()), c.a.y(), 1e-6) << c.c;
        EXPECT_NEAR(k.Y(c.b.x()), c.b.y(), 1e-6) << c.c;
        EXPECT_NEAR(k.Pente(k.XDePente(0.3)), 0.3, 1e-12);
    }
}

TEST(Chainette, SteepSpanIsLowestAtItsLowEnd) {
    // The vertex lies before the lower attachment: the conductor only climbs over the span.
    const QPointF a(0, 100), b(200, 180);
    const Chainette k = ChainetteEntre(a, b, 500);
    EXPECT_LT(k.x0, a.x());
    EXPECT_EQ(XPointBas(k, a, b), a.x());
    for (double x = 1; x < 200; x += 1) EXPECT_GT(k.Y(x), a.y()) << x;
    // Gentle slope, same ends lowered: the vertex is inside and below both ends.
    const QPointF c(200, 110);
    const Chainette gentle = ChainetteEntre(a, c, 500);
    EXPECT_GT(XPointBas(gentle, a, c), a.x());
    EXPECT_LT(gentle.Y(XPointBas(gentle, a, c)), a.y());
}

TEST(Chainette, FitGivesBackTheParameterOfTheCurve) {
    const struct {
        QPointF a, b;
        double c, x;
    } cases[] = {
        {{0, 100}, {300, 100}, 1500, 150}, {{0, 100}, {300, 100}, 1500, 40},
        {{10, 420}, {260, 455}, 900, 200}, {{0, 100}, {200, 180}, 500, 20},
        {{0, 50}, {420, 48}, 5000, 300},   {{0, 50}, {80, 60}, 60, 30},
    };
    for (const auto& c : cases) {
        const QPointF p(c.x, ChainetteEntre(c.a, c.b, c.c).Y(c.x));
        const std::optional<double> fitted = AjusteParametre(c.a, c.b, p);
        ASSERT_TRUE(fitted) << c.c;
        EXPECT_NEAR(*fitted, c.c, c.c * 1e-6);
    }
}

TEST(Chainette, NoFitThroughAPointNoCurveReaches) {
    const QPointF a(0, 100), b(300, 100);
    EXPECT_FALSE(AjusteParametre(a, b, {150, 100.5}));  // above the chord
    EXPECT_FALSE(AjusteParametre(a, b, {150, 100}));    // on it
    EXPECT_FALSE(AjusteParametre(a, b, {320, 95}));     // beyond the span
    EXPECT_FALSE(AjusteParametre(a, b, {0, 95}));       // at an attachment
}
