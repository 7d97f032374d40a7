// Comparison planes: the first plane, its row, a second press, and the plane changes of a
// profile that climbs 300 m under each "Modif PC sur" choice.
#include "CalculFixture.h"
#include "profile/CprofCalcul.h"

#include <cmath>
#include <random>

namespace {

class PlanTest : public CalculTest {
protected:
    PrototypeVide proto;
    CalculProfil calc{prof, store, table, proto};
};

/// Rows every 10 m over 3 km climbing from 100 m to 400 m; angles every 500 m, pylons every
/// 250 m between them.
void Climb(cProf& prof) {
    for (int d = 0; d <= 3000; d += 10) {
        const int type = d % 500 == 0 ? tpAngle : d % 250 == 0 ? tpPylone : tpAxe;
        prof.Ajoute(QString::number(d), type, 0, 100 + d / 10.0, d);
    }
}

}  // namespace

TEST_F(PlanTest, LowestRowGivesTheFirstPlaneWhoseRowComesFirst) {
    prof.Ajoute("1", tpAngle, 200, 123.4, 0);
    prof.Ajoute("2", tpAxe, 0, 0, 40);  // no altitude: not checked
    prof.Ajoute("3", tpBandePlani, 0, 20, 50);
    prof.Ajoute("4", tpAngle, 200, 150, 100);
    ASSERT_EQ(calc.PlanDeComparaison(), CalculProfil::Ecrit);
    ASSERT_EQ(prof.Count(), 5);
    EXPECT_EQ(prof.Ligne(0).Type, tpPC);
    EXPECT_EQ(prof.Ligne(0).Altitude, 80);
    EXPECT_EQ(prof.Ligne(0).Distance, -5000);
    EXPECT_EQ(prof.Ligne(0).Nom, "");

    ASSERT_EQ(calc.PlanDeComparaison(), CalculProfil::Ecrit);
    EXPECT_EQ(prof.Count(), 5);
    EXPECT_EQ(prof.Ligne(0).Altitude, 80);
    EXPECT_TRUE(dir.read("ligne.P01").contains("PROFIL :\r\nP:|0|-5000.000|80.000|0.0000|||\r\n"));
}

TEST_F(PlanTest, ClimbingProfileChangesPlaneWhereModifPCAllows) {
    const struct {
        int modif;
        std::vector<int> allowed;
    } cases[] = {{0, {tpAngle}}, {1, {tpAngle, tpPylone}}, {2, {tpAxe, tpAngle, tpPylone}}};
    size_t previous = 1000;
    for (const auto& c : cases) {
        prof.Vide();
        Climb(prof);
        calc.Parametres.ModifPC = c.modif;
        ASSERT_EQ(calc.PlanDeComparaison(), CalculProfil::Ecrit) << c.modif;
        EXPECT_EQ(OutOfBand(prof, calc.Parametres, 0), "") << c.modif;
        const auto& planes = calc.Plans();
        ASSERT_GE(planes.size(), 4u) << c.modif;  // 300 m cannot fit under fewer
        EXPECT_LE(planes.size(), previous) << c.modif;
        previous = planes.size();
        EXPECT_GE(planes[0].Altitude, 60);  // P0: 10 x floor((100 - 25 - 10) / 10)
        for (size_t k = 1; k < planes.size(); ++k) {
            EXPECT_EQ(std::fmod(planes[k].Altitude - 60, 10), 0);  // candidates P0 + k x 10
            EXPECT_GT(planes[k].Altitude, planes[k - 1].Altitude);
            const int at = int(std::lround(planes[k].Distance - 0.001));
            const int type = at % 500 == 0 ? tpAngle : at % 250 == 0 ? tpPylone : tpAxe;
            EXPECT_NE(std::find(c.allowed.begin(), c.allowed.end(), type), c.allowed.end())
                << c.modif << " at " << planes[k].Distance;
        }
        // A second press finds the same planes.
        const auto first = planes;
        ASSERT_EQ(calc.PlanDeComparaison(), CalculProfil::Ecrit);
        ASSERT_EQ(calc.Plans().size(), first.size());
        for (size_t k = 0; k < first.size(); ++k)
            EXPECT_EQ(calc.Plans()[k].Altitude, first[k].Altitude);
    }
    EXPECT_TRUE(ui.messages().isEmpty());
}

/// The fewest planes for the rows, by trying every set of change rows: each run, the change
/// rows at its ends included, must fit under one candidate P0 + k x step; 0 when none does.
size_t FewestPlanes(const std::vector<const cLProf*>& rows, const ParametresProfil& p, double p0) {
    const auto fits = [&](size_t from, size_t to) {
        for (int k = 0; k < 200; ++k) {
            bool all = true;
            for (size_t i = from; i <= to && all; ++i) {
                const double y = (rows[i]->Altitude - (p0 + k * p.Increment)) / 0.2;
                all = y >= p.MargeBasse * 25 - 1e-6 && y <= (p.Page - p.MargeHaute) * 25 + 1e-6;
            }
            if (all) return true;
        }
        return false;
    };
    const auto allowed = [&](const cLProf& row) {
        return p.ModifPC == 2 || row.Type == tpAngle || (p.ModifPC == 1 && row.Type == tpPylone);
    };
    const size_t n = rows.size(), none = 1000;
    std::vector<size_t> runs(n, none);  // fewest runs covering rows 0..i, a run ending at i
    runs[0] = 0;
    size_t best = none;
    for (size_t i = 0; i < n; ++i) {
        if (runs[i] == none || (i > 0 && !allowed(*rows[i]))) continue;
        for (size_t j = i + 1; j < n; ++j)
            if (fits(i, j)) runs[j] = std::min(runs[j], runs[i] + 1);
        if (fits(i, n - 1)) best = std::min(best, runs[i] + 1);
    }
    return best == none ? 0 : best;
}

TEST_F(PlanTest, GreedySearchGivesTheFewestPlanes) {
    std::mt19937 random(7);
    int failures = 0;
    for (int trial = 0; trial < 150; ++trial) {
        prof.Vide();
        double z = 200;
        for (int i = 0; i < 40; ++i) {
            const int roll = int(random() % 10);
            const int type = i == 0 || i == 39 || roll < 2 ? tpAngle : roll < 4 ? tpPylone : tpAxe;
            prof.Ajoute(QString::number(i), type, 0, z, i * 10.0);
            z += double(int(random() % 31) - 12);
        }
        ParametresProfil p;
        p.ModifPC = trial % 3;
        std::vector<const cLProf*> rows;
        double lowest = 1e9;
        for (int i = 0; i < prof.Count(); ++i) {
            rows.push_back(&prof.Ligne(i));
            lowest = std::min(lowest, prof.Ligne(i).Altitude);
        }
        const size_t fewest = FewestPlanes(rows, p, 10 * std::floor((lowest - 35) / 10));
        const RecherchePlans found = CherchePlans(prof, p, 0);
        EXPECT_EQ(found.Plans.size() * !found.Echec, fewest) << "trial " << trial;
        failures += fewest == 0;
    }
    EXPECT_GT(failures, 0);  // the trials include profiles no planes can hold
    EXPECT_LT(failures, 100);
}

TEST_F(PlanTest, FailedSearchKeepsTheRowsAndTheFile) {
    prof.Ajoute("1", tpAngle, 200, 100, 0);
    prof.Ajoute("", tpPC, 0, 55, -5000);
    prof.Ajoute("2", tpAxe, 0, 300, 10);
    prof.Ajoute("3", tpAngle, 200, 100, 20);
    dir.write("ligne.P01", "avant");
    EXPECT_EQ(calc.PlanDeComparaison(), CalculProfil::Arret);
    EXPECT_EQ(ui.messages(), QStringList{"Calcul Plan de comparaison impossible, Arret 10.000\n"
                                         "Modifiez les marges ou Hauteur page"});
    EXPECT_EQ(prof.Count(), 4);
    EXPECT_EQ(prof.Ligne(0).Altitude, 55);
    EXPECT_EQ(dir.read("ligne.P01"), "avant");
}
