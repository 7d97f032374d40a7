// Comparison planes: the first plane, its row, a second press, and the plane changes of a
// profile that climbs 300 m under each "Modif PC sur" choice.
#include "CalculFixture.h"
#include "profile/CprofCalcul.h"

#include <cmath>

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
