// Change of state of a section's conductor, checked against an independent computation: the
// length of conductor of every span summed and balanced by bisection, without a ruling span.
#include "profile/EtatConducteur.h"

#include <gtest/gtest.h>
#include <cmath>

namespace {

// Conductor data in the fields the tested functions read: section, diameter, linear mass, modulus,
// expansion coefficient and breaking load.
const Conducteur kAlmelec546{.nom = "Almelec 54.6",
                             .section = 54.55,
                             .diametre = 9.45,
                             .masse = 0.149,
                             .module = 62000,
                             .dilatation = 23e-6,
                             .rupture = 1760};

/// The horizontal tension at theta2 found span by span: each span's chord b stretches by
/// b·(α·Δθ + ΔH/ES) and its slack w²a⁴/(24·H²·b) gives it back; bisection on H.
double Independante(const Conducteur& c, const std::vector<PorteeDeCanton>& spans, double h1,
                    double theta1, double theta2) {
    // w is the weight per metre and es the axial stiffness ES, each divided by 10 to match the daN
    // tensions compared below.
    const double w = c.masse * 9.80665 / 10, es = c.module * c.section / 10;
    // For each span, the chord stretch minus the slack taken up, summed; it rises with h, since
    // the elastic term grows and the slack at h shrinks, so there is a single root.
    const auto balance = [&](double h) {
        double sum = 0;
        for (const PorteeDeCanton& s : spans) {
            const double b = std::hypot(s.longueur, s.denivele);
            const double slack1 = w * w * std::pow(s.longueur, 4) / (24 * h1 * h1 * b);
            const double slack2 = w * w * std::pow(s.longueur, 4) / (24 * h * h * b);
            sum += b * (c.dilatation * (theta2 - theta1) + (h - h1) / es) - (slack2 - slack1);
        }
        return sum;
    };
    // Bisection on [1, 1e6]: a positive balance puts the root below mid; 200 halvings go past
    // double precision, so the midpoint is the root up to rounding.
    double lo = 1, hi = 1e6;
    for (int i = 0; i < 200; ++i) {
        const double mid = (lo + hi) / 2;
        (balance(mid) > 0 ? hi : lo) = mid;
    }
    return (lo + hi) / 2;
}

}  // namespace

TEST(EtatConducteurTest, RulingSpanOfLevelSpansIsTheCubicMean) {
    const std::vector<PorteeDeCanton> level{{100, 0}, {200, 0}, {300, 0}};
    // Ruling span sqrt(Σa³ / Σa): (1e6 + 8e6 + 27e6) / 600 = 60000, about 244.95; with no spans
    // the result is 0.
    EXPECT_NEAR(PorteeEquivalente(level), std::sqrt((1e6 + 8e6 + 27e6) / 600.0), 1e-9);
    EXPECT_EQ(PorteeEquivalente({}), 0);
    // A height difference lengthens the chord more than it adds slack.
    EXPECT_LT(PorteeEquivalente({{100, 40}, {200, 0}, {300, 0}}), PorteeEquivalente(level));
}

TEST(EtatConducteurTest, TensionMatchesTheSpanBySpanBalanceWithin0_1daN) {
    // Uneven spans with height differences, so the ruling-span result and the span-by-span one can
    // drift apart.
    const std::vector<PorteeDeCanton> canton{{120, 0}, {180, 12}, {95, -8}, {210, 25}, {150, -3}};
    const double a = PorteeEquivalente(canton);
    struct Cas {
        double pourcent, theta1, theta2;
    };
    for (const Cas& c :
         {Cas{18, 15, 40}, Cas{18, 15, -20}, Cas{12, -5, 75}, Cas{25, 40, 15}, Cas{8, 15, 65}}) {
        // The reference is given as a percentage; ref.Tension turns it into the tension that the
        // independent computation starts from.
        const EtatReference ref{.temperature = c.theta1, .pourcent = c.pourcent};
        const std::optional<double> h = TensionA(kAlmelec546, ref, a, c.theta2);
        ASSERT_TRUE(h);
        const double expected =
            Independante(kAlmelec546, canton, ref.Tension(kAlmelec546), c.theta1, c.theta2);
        EXPECT_NEAR(*h, expected, 0.1) << c.pourcent << "% " << c.theta1 << " -> " << c.theta2;
        // Hotter slackens, colder tightens.
        EXPECT_EQ(*h<ref.Tension(kAlmelec546), c.theta2> c.theta1);
    }
}

TEST(EtatConducteurTest, SameStateGivesTheReferenceTensionAndParameter) {
    const EtatReference ref{.temperature = 15, .tension = 400};
    // At the reference temperature the tension stays 400, and the parameter is that tension over
    // Poids().
    EXPECT_NEAR(*TensionA(kAlmelec546, ref, 150, 15), 400, 1e-6);
    EXPECT_NEAR(*ParametreA(kAlmelec546, ref, 150, 15), 400 / kAlmelec546.Poids(), 1e-6);
}

TEST(EtatConducteurTest, NoTensionWithoutPositiveData) {
    // Each call lacks one positive datum: neither tension nor percentage, a zero span, a NaN
    // temperature, or a zero-filled conductor; each gives an empty optional.
    EXPECT_FALSE(TensionA(kAlmelec546, {}, 150, 40));  // neither daN nor percent
    EXPECT_FALSE(TensionA(kAlmelec546, {.tension = 400}, 0, 40));
    EXPECT_FALSE(TensionA(kAlmelec546, {.tension = 400}, 150, std::nan("")));
    EXPECT_FALSE(TensionA(Conducteur{}, {.tension = 400}, 150, 40));
}

TEST(EtatConducteurTest, VoltageClassesAndTheirCheckingTemperatures) {
    struct Cas {
        const char* texte;
        ClasseTension classe;
        double temperature;
    };
    for (const Cas& c :
         {Cas{"BT", ClasseTension::BT, 40}, Cas{"hta", ClasseTension::HTA, 40},
          Cas{" HTB1 ", ClasseTension::HTB1, 65}, Cas{"HTB2", ClasseTension::HTB2, 75}}) {
        // LitClasse ignores case and surrounding blanks, NomClasse reads back to the same class,
        // and checking temperatures are 40 for BT and HTA, 65 for HTB1 and 75 for HTB2; an unknown
        // name gives an empty result.
        ASSERT_EQ(LitClasse(c.texte), c.classe) << c.texte;
        EXPECT_EQ(TemperatureMaxReglementaire(c.classe), c.temperature);
        EXPECT_EQ(LitClasse(NomClasse(c.classe)), c.classe);
    }
    EXPECT_FALSE(LitClasse("HTC"));
}
