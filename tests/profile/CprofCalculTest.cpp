// "Calcul complet": which points become rows, with which type, distance and offset; the
// report; the stops and their messages, with the profile file left as it was.
#include "CalculFixture.h"
#include "profile/CprofCalcul.h"

#include <cmath>
#include <limits>

namespace {

/// A prototype with a plan band 11 m wide on each side of the axis.
struct ProtoBande : PrototypeCalcul {
    // When false, PrepareDessin shows the same message the stop test expects and refuses to draw.
    bool present = true;
    // Fixed ordinates: y7 = 0 is the base that OutOfBand measures rows from.
    OrdonneesProto Ordonnees() override { return {.y7 = 0, .y8 = 10, .y9 = 20, .y10 = 30}; }
    bool PrepareDessin() override {
        if (!present) ShowInformation("PROTOTYPE ProtoOLV.LCD inconnu, ADBANDON");
        return present;
    }
};

class CprofCalculTest : public CalculTest {
protected:
    // Each test starts with a one-line profile file and a Yes answer. FileUntouched compares the
    // whole text, CR LF included.
    CprofCalculTest() {
        dir.write("ligne.P01", "fichier d'avant\r\n");
        ui.answerYesNo(kYes);
    }
    /// The row of that number and type, or null.
    const cLProf* Row(const QString& nom, int type = -1) const {
        // A negative type matches any type, and the first match in row order wins.
        for (int i = 0; i < prof.Count(); ++i)
            if (prof.Ligne(i).Nom == nom && (type < 0 || prof.Ligne(i).Type == type))
                return &prof.Ligne(i);
        return nullptr;
    }
    bool FileUntouched() const { return dir.read("ligne.P01") == "fichier d'avant\r\n"; }

    ProtoBande proto;
    // calc keeps prof, store, table and proto. They are base members or declared above, so they
    // are built before calc.
    CalculProfil calc{prof, store, table, proto};
};

}  // namespace

// Distance is measured along the axis and ecart is signed, negative on the left. For example,
// "suivant" lies (30, 45) from B on the leg with unit direction (0.6, 0.8): along = 18 + 36 = 54,
// giving distance 154. Its left offset is -24 + 27 = 3, giving ecart -3. At the angle rows, ecart
// is the angle in grads: 200 at the ends, and at B (180 - 53.13) / 0.9 = 140.966.
TEST_F(CprofCalculTest, PointsBecomeRowsByTheirFootAndTheirCode) {
    // A(0,0) east to B(100,0), then north-east to C(160,80): a left turn at B.
    Ajoute({{"A", 0, 0, 100, "2"},
            {"B", 100, 0, 104, "2"},
            {"C", 160, 80, 108, "2"},
            {"axe", 30, 0, 101},
            {"gauche", 50, 3.5, 102},
            {"avant", -30, 0, 99},
            {"tropavant", -150, 0, 99},
            {"pyl", 60, 0.5, 103, "2|7|3|note"},
            {"zero", 70, 0, 103, "0"},
            {"x1", 80, 1, 103, "X1"},
            {"bande", 45, -10, 103, "5"},
            {"horsbande", 40, 12, 103, "5"},
            {"sansz", 20, 1, 0, "21"},
            {"inconnuz", 25, 1, 9999.999, "4"},
            {"code15", 35, 0, 101, "15"},
            {"code30", 36, 0, 101, "30"},
            {"arrondi", 100.08, -0.5, 104},
            {"dehors", 100.2, -3, 104},
            {"suivant", 130, 45, 106, "3"}});
    Axe({"A", "B", "C"});
    ASSERT_EQ(calc.CalculComplet(), CalculProfil::Ecrit);

    const struct {
        const char* nom;
        int type;
        double distance, ecart;
    } want[] = {
        {"A", tpAngle, 0, 200},          {"B", tpAngle, 100, 140.966},
        {"C", tpAngle, 200, 200},        {"axe", tpAxe, 30, 0},
        {"gauche", tpAxe, 50, -3.5},     {"avant", tpAxe, -30, 0},
        {"pyl", tpPylone, 60, -0.5},     {"zero", tpAxe, 70, 0},
        {"x1", tpBandePlani, 80, -1},    {"bande", tpBandePlani, 45, 10},
        {"sansz", tpBandePlani, 20, -1}, {"inconnuz", tpBandePlani, 25, -1},
        {"arrondi", tpAxe, 100.08, 0.5}, {"suivant", tpPylone, 154, -3},
    };
    for (const auto& w : want) {
        const cLProf* row = Row(w.nom);
        ASSERT_NE(row, nullptr) << w.nom;
        EXPECT_EQ(row->Type, w.type) << w.nom;
        EXPECT_NEAR(row->Distance, w.distance, 1e-9) << w.nom;
        EXPECT_NEAR(row->EcartAngle, w.ecart, 1e-3) << w.nom;
    }
    // Dropped: "tropavant" is 150 m before the start while "avant" at 30 m is kept, "horsbande" is
    // 12 m out while "bande" at 10 m is kept, codes 15 and 30 are dropped, and "dehors" lies past
    // the turn at B.
    for (const char* skipped : {"tropavant", "horsbande", "code15", "code30", "dehors"})
        EXPECT_EQ(Row(skipped), nullptr) << skipped;
    EXPECT_EQ(prof.Count(), int(std::size(want)) + 1);  // and the plane row
    // The text after the name splits into code1, code2, a third code and a comment. "pyl" is coded
    // 2 (angle) but is not in the axis table, so it becomes a pylon and is reported.
    EXPECT_EQ(Row("pyl")->Code2, "7");
    EXPECT_EQ(Row("pyl")->Commentaire, "note");
    EXPECT_EQ(calc.Rapport(), (QStringList{"RAPPORT", "Point sansz Type 21 sans z ==> PLANI",
                                           "Point inconnuz Type 4 sans z ==> PLANI",
                                           "Point gauche Ecart -3.500 supérieur à 2",
                                           "Point pyl Angle sur alignement ==> PYLONE",
                                           "Point suivant Ecart -3.000 supérieur à 2"}));
    EXPECT_EQ(ui.statuses().first(), "Etude de l'alignement : A / B");
    // Profile file line layout: P:name|type|distance|altitude|ecart.
    EXPECT_TRUE(dir.read("ligne.P01").contains("P:B|2|100.000|104.000|140.9"));
}

TEST_F(CprofCalculTest, StopsWithTheirMessagesLeaveTheFileAsItWas) {
    Ajoute({{"A", 0, 0, 100, "2"}, {"B", 100, 0, 400, "2"}, {"m", 50, 0, 101}});
    const struct {
        std::vector<const char*> axis;
        int answer;
        double margeBasse;
        bool proto;
        const char* message;
    } cases[] = {
        {{"A", "B"}, kNo, 5, true, nullptr},
        {{"A"}, kYes, 5, true, "Saisissez au moins 1 alignement"},
        {{"A", "A"}, kYes, 5, true, "Alignement : A / A de longueur Nulle ! ARRET"},
        {{"A", "B"},
         kYes,
         30,
         true,
         "Limite Basse supérieure à limite Haute, corrigez les marges !"},
        {{"A", "B"}, kYes, 5, false, "PROTOTYPE ProtoOLV.LCD inconnu, ADBANDON"},
        {{"A", "B"},
         kYes,
         5,
         true,
         "Calcul Plan de comparaison impossible, Arret 100.000\n"
         "Modifiez les marges ou Hauteur page"},
    };
    // Each round clears the interface, the axis definition and the margin, so one case cannot leak
    // into the next. The first case is stopped only by answering No, which gives Arret with no
    // message. The last case fails through the 300 m rise from A to B.
    for (const auto& c : cases) {
        ui.clear();
        ui.answerYesNo(c.answer);
        table.EffaceDefinition();
        for (const char* n : c.axis)
            table.setData(table.index(table.LigneSaisie(), TableCalcul::colNo), n);
        calc.Parametres.MargeBasse = c.margeBasse;
        proto.present = c.proto;
        EXPECT_EQ(calc.CalculComplet(), CalculProfil::Arret) << c.axis.size();
        EXPECT_EQ(ui.messages(), c.message ? QStringList{c.message} : QStringList{});
        EXPECT_TRUE(FileUntouched()) << (c.message ? c.message : "declined");
    }
}

TEST_F(CprofCalculTest, WithoutTwoAnglesTheRowsAreWrittenWithoutAPlane) {
    Ajoute({{"A", 0, 0, 100, "2"}, {"B", 100, 0, 101, "2"}, {"m", 50, 1, 101}});
    Axe({"A", "B"});
    // B is removed after the axis was typed. The table still names it, so the calculation reports
    // it as unknown, keeps one angle, and writes rows with no comparison plane row.
    store.Remove(store.FindByName("B"));
    EXPECT_EQ(calc.CalculComplet(), CalculProfil::SansPlan);
    EXPECT_EQ(ui.messages(),
              QStringList{"il faut au moins 2 angles !, placez les angles pour le calcul du PC"});
    EXPECT_EQ(calc.Rapport()[1], "Point B inconnu ==> angle ignoré");
    EXPECT_EQ(prof.NbAngles(), 1);
    EXPECT_EQ(prof.RetireType(tpPC), 0);
    EXPECT_TRUE(dir.read("ligne.P01").contains("P:m|1|50.000|101.000|-1.0000"));
}

TEST_F(CprofCalculTest, HostilePointsNeitherBreakNorJoinTheProfile) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    Ajoute({{"A", 0, 0, 100, "2"},
            {"B", 0, 100, 101, "2"},
            {"nx", nan, 50, 100},
            {"ny", 1, nan, 100},
            {"big", 1e300, 1e300, 100},
            {"nz", 1, 50, nan}});
    // For example, i = 1001 gives (5001, 499). The axis runs from (0, 0) to (0, 100), so none of
    // these points lies beside it.
    for (int i = 0; i < 100000; ++i) {  // off the axis: beyond its ends, far to the side
        const double x = 5000 + i % 1000, y = (i % 2 ? 500 : -500) - i / 1000;
        store.Add(std::make_unique<gPoint>(x, y, 100, "o" + QString::number(i) + "|1"));
    }
    Axe({"A", "B"});
    ASSERT_EQ(calc.CalculComplet(), CalculProfil::Ecrit);
    EXPECT_EQ(calc.Rapport(), (QStringList{"RAPPORT", "Point nz Type 1 sans z ==> PLANI"}));
    // The points with NaN or 1e300 coordinates are dropped silently. "nz", with a NaN altitude, is
    // kept as a plan-band row at altitude 0 and reported.
    EXPECT_EQ(prof.Count(), 4);  // plane, A, nz, B
    EXPECT_EQ(Row("nz")->Altitude, 0);
}

/// A survey of a 3 km line climbing 240 m through rolling ground: ground points every 15 m
/// a little off the axis, pylons, road edges, fences, hedges, plan-band and side-profile
/// points, a few without altitude.
void Releve(gNodes& store, const std::vector<gXY>& vertices) {
    // The ground rises 0.08 m per metre plus a 10 m sine swell, so 3000 m adds 240 m.
    const auto ground = [](double d) { return 150 + 0.08 * d + 10 * std::sin(d / 150); };
    double start = 0;
    // For each leg, an angle point S<k> coded 2 goes at its start, then points every 15 m strictly
    // inside the leg. The last vertex is added after the loop.
    for (size_t k = 0; k + 1 < vertices.size(); ++k) {
        const gXY a = vertices[k], b = vertices[k + 1];
        const double length = std::hypot(b.X - a.X, b.Y - a.Y);
        const double ux = (b.X - a.X) / length, uy = (b.Y - a.Y) / length;
        store.Add(
            std::make_unique<gPoint>(a.X, a.Y, ground(start), "S" + QString::number(k) + "|2"));
        for (int i = 1; 15.0 * i < length; ++i) {
            // n is the point count before the addition. It picks the kind cyclically and blanks
            // the altitude of every 41st point, for example n = 41 or 82.
            const int n = int(store.Count());
            static const struct {
                const char* code;
                double offset;
            } kinds[] = {{"1", 0.4},  {"1", -1.2}, {"21", 3}, {"1", 1.8}, {"5", -6},  {"22", -2.5},
                         {"1", -0.3}, {"7", 15},   {"3", 0},  {"23", 1},  {"5", 6.5}, {"1", 2.6}};
            const auto& kind = kinds[n % std::size(kinds)];
            const double along = 15.0 * i, z = n % 41 == 0 ? 0 : ground(start + along);
            // The offset is applied along (uy, -ux), the side that gives a positive ecart. For
            // example, on an eastward leg an offset of 6.5 lands at y = -6.5.
            store.Add(std::make_unique<gPoint>(a.X + along * ux + kind.offset * uy,
                                               a.Y + along * uy - kind.offset * ux, z,
                                               QString::number(1000 + n) + u'|' + kind.code));
        }
        start += length;
    }
    store.Add(std::make_unique<gPoint>(vertices.back().X, vertices.back().Y, ground(start),
                                       "S" + QString::number(vertices.size() - 1) + "|2"));
}

TEST_F(CprofCalculTest, RealisticSurveyFitsThePageUnderItsPlanes) {
    const std::vector<gXY> vertices{{0, 0}, {800, 150}, {1500, 100}, {2300, 500}, {3000, 450}};
    Releve(store, vertices);
    Axe({"S0", "S1", "S2", "S3", "S4"});
    calc.Parametres.ModifPC = 1;
    // Joining the messages makes a stop show which message ended the calculation.
    ASSERT_EQ(calc.CalculComplet(), CalculProfil::Ecrit) << ui.messages().join('|').toStdString();
    // Every row must fit between the margins under the plane in force, measured from y7 = 0.
    EXPECT_EQ(OutOfBand(prof, calc.Parametres, proto.Ordonnees().y7), "");
    EXPECT_GE(calc.Plans().size(), 3u);
    EXPECT_EQ(prof.NbAngles(), 5);
    EXPECT_GT(prof.Count(), 190);
    EXPECT_GE(calc.Rapport().filter("sans z ==> PLANI").size(), 4);
    EXPECT_GE(calc.Rapport().filter(" Ecart ").size(), 50);  // side profiles, road edges
}

TEST(TypeDuCode, CodeOneGivesTheType) {
    const struct {
        const char* code1;
        int type;
    } cases[] = {{"3", 3},  {" 21 ", 21}, {"0", 1},   {"-4", 1},
                 {"X1", 5}, {"", 5},      {"2.5", 5}, {"15", 15}};
    for (const auto& c : cases)
        EXPECT_EQ(TypeDuCode(gPoint(0, 0, 0, QStringLiteral("P|") + c.code1)), c.type) << c.code1;
}
