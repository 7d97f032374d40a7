// Spans of a profile: attachments found around each support, the parameter of each section
// (given or fitted to a surveyed conductor point), clearances over the ground, the points
// flown over and the road edges, and the spans that cannot be hung.
#include "profile/Portees.h"

#include <gtest/gtest.h>
#include <cmath>

namespace {

/// Level ground at 100 m every 10 m from 0 to the end, supports with attachments 20 m up.
class SpanTest : public ::testing::Test {
protected:
    cLProf* Row(const QString& nom, int type, double distance, double altitude) {
        return prof.Ajoute(nom, type, 0, altitude, distance);
    }
    void Ground(double end) {
        Row({}, tpPC, -100, 90);
        for (double d = 0; d <= end; d += 10) Row(QString::number(d), tpAxe, d, 100);
    }
    /// A support with its attachment at height h, 0.4 m after it (none when h is 0).
    void Support(const QString& nom, int type, double d, double h = 20) {
        Row(nom, type, d, 100);
        if (h > 0) Row(nom + u'a', tpAccrPylone, d + 0.4, 100 + h);
    }
    std::vector<Portee> Spans(const ParametresConducteur& p) {
        return CalculePortees(prof, p, requises);
    }
    static ParametresConducteur Unique(double c) { return {.unique = c}; }
    /// The clearance of the span measured to row nom.
    const GardeMesuree* To(const Portee& p, const QString& nom) const {
        for (const GardeMesuree& g : p.gardes)
            if (g.ligne >= 0 && prof.Ligne(g.ligne).Nom == nom) return &g;
        return nullptr;
    }

    cProf prof;
    GardesRequises requises;
};

}  // namespace

namespace {

/// Almelec 54.6 strung at 18 % of its strength at 15 °C, MV: checked at 40 °C.
DonneesCanton Almelec(std::optional<double> froide = std::nullopt) {
    return {.conducteur = {.nom = "Almelec 54.6",
                           .section = 54.55,
                           .masse = 0.149,
                           .module = 62000,
                           .dilatation = 23e-6,
                           .rupture = 1760},
            .reference = {.temperature = 15, .pourcent = 18},
            .temperatureChaude = 40,
            .temperatureFroide = froide};
}

}  // namespace

TEST_F(SpanTest, LevelSpansHangBetweenTheNearestAttachments) {
    Ground(600);
    Support("S1", tpAngle, 0);
    Support("S2", tpPylone, 300);
    Row("S2b", tpAccrPylone, 299, 125);  // further from S2 than S2a
    Row("S2s", tpSommetPyl, 300.2, 125);
    Support("S3", tpAngle, 600);
    const std::vector<Portee> spans = Spans(Unique(1500));
    ASSERT_EQ(spans.size(), 2u);
    for (const Portee& p : spans) {
        ASSERT_TRUE(p.courbe) << p.remarque.toStdString();
        EXPECT_EQ(p.source, SourceParametre::Donne);
        EXPECT_EQ(p.longueur, 300);
        EXPECT_NEAR(p.fleche, 7.51, 0.005);
        EXPECT_TRUE(p.remarque.isEmpty());
    }
    EXPECT_EQ(prof.Ligne(spans[0].accroche2).Nom, "S2a");
    // Level ground under a level span: the ground clearance is at mid-span.
    const GardeMesuree& ground = spans[0].gardes.front();
    EXPECT_EQ(ground.genre, GenreGarde::Sol);
    EXPECT_EQ(ground.ligne, -1);
    EXPECT_NEAR(ground.distance, 150.4, 1e-6);
    EXPECT_NEAR(ground.garde, 20 - spans[0].fleche, 1e-6);
    EXPECT_EQ(ground.requise, requises.Sol);
    EXPECT_FALSE(spans[0].Signalee());
}

TEST_F(SpanTest, ObjectsAreMeasuredAtTheirOwnDistance) {
    Ground(400);
    Support("S1", tpAngle, 0);
    Support("S2", tpAngle, 400);
    Row("R1", tpBordRoute, 90, 99.8);
    Row("R2", tpBordRoute, 97.5, 99.8);
    Row("T", tpAuDessus, 260, 110.5)->Code2 = QStringLiteral("12");
    Row("far", tpAuDessus, 410, 130);  // beyond the attachments: under no span
    requises.Survol = 5;
    const std::vector<Portee> spans = Spans(Unique(3000));
    ASSERT_EQ(spans.size(), 1u);
    const Portee& p = spans.front();
    for (const char* nom : {"R1", "R2", "T"}) {
        const GardeMesuree* g = To(p, nom);
        ASSERT_TRUE(g) << nom;
        const cLProf& r = prof.Ligne(g->ligne);
        EXPECT_EQ(g->distance, r.Distance) << nom;
        EXPECT_NEAR(g->garde, p.courbe->Y(r.Distance) - r.Altitude, 1e-9) << nom;
    }
    EXPECT_EQ(To(p, "R1")->genre, GenreGarde::Route);
    EXPECT_EQ(To(p, "R1")->requise, requises.Route);
    EXPECT_EQ(To(p, "T")->genre, GenreGarde::Survol);
    EXPECT_FALSE(To(p, "far"));
    // The tree top comes within 3.4 m: below the 5 m asked, the span is flagged.
    EXPECT_TRUE(To(p, "T")->Insuffisante());
    EXPECT_TRUE(p.Signalee());
    EXPECT_EQ(p.PlusBasse(), To(p, "T"));
}

TEST_F(SpanTest, GroundClearanceFindsTheLowPointOfEachPiece) {
    // A knoll under an inclined span: the smallest clearance is where the conductor is
    // parallel to the slope before the top, or on the top itself.
    Row({}, tpPC, -100, 90);
    Support("S1", tpAngle, 0);
    Row("k1", tpAxe, 100, 104);
    Row("top", tpAxe, 180, 112);
    Row("k2", tpAxe, 260, 103);
    Support("S2", tpAngle, 350, 30);
    prof.At(prof.IndexDistance(350))->Altitude = 108;
    const std::vector<Portee> spans = Spans(Unique(800));
    ASSERT_TRUE(spans.front().courbe);
    const GardeMesuree& ground = spans.front().gardes.front();
    double best = 1e9;
    const auto ground_at = [&](double x) {
        const double xs[] = {0, 100, 180, 260, 350}, zs[] = {100, 104, 112, 103, 108};
        for (int i = 0; i < 4; ++i)
            if (x <= xs[i + 1])
                return zs[i] + (zs[i + 1] - zs[i]) * (x - xs[i]) / (xs[i + 1] - xs[i]);
        return zs[4];
    };
    for (double x = 0.4; x <= 350.4; x += 0.01)
        best = std::min(best, spans.front().courbe->Y(x) - ground_at(std::min(x, 350.0)));
    EXPECT_NEAR(ground.garde, best, 1e-4);
}

TEST_F(SpanTest, SpansWithoutAttachmentsAreReportedNotGuessed) {
    Ground(900);
    Support("S1", tpAngle, 0);
    Support("S2", tpPylone, 300, 0);
    Row("S2x", tpAccrPylone, 311, 120);  // beyond the crossarm radius
    Support("S3", tpAngle, 600);
    Support("S4", tpAngle, 900);
    const std::vector<Portee> spans = Spans(Unique(1500));
    ASSERT_EQ(spans.size(), 3u);
    for (int i : {0, 1}) {
        EXPECT_FALSE(spans[size_t(i)].courbe);
        EXPECT_EQ(spans[size_t(i)].remarque, "Pas d'accrochage au support S2");
        EXPECT_TRUE(spans[size_t(i)].gardes.empty());
    }
    EXPECT_TRUE(spans[2].courbe);
}

TEST_F(SpanTest, EachSectionTakesItsOwnParameter) {
    Ground(900);
    Support("A1", tpAngle, 0);
    Support("P1", tpPylone, 300);
    Support("A2", tpAngle, 600);
    Support("A3", tpAngle, 900);
    Support("P2", tpPylone, 1000);  // beyond the last angle: in the last section
    ASSERT_EQ(NombreCantons(prof), 2);
    const std::vector<Portee> spans = Spans({.parCanton = {1000, 2000}});
    ASSERT_EQ(spans.size(), 4u);
    const int cantons[] = {0, 0, 1, 1};
    const double parameters[] = {1000, 1000, 2000, 2000};
    for (size_t i = 0; i < spans.size(); ++i) {
        EXPECT_EQ(spans[i].canton, cantons[i]) << i;
        EXPECT_EQ(spans[i].courbe->C, parameters[i]) << i;
    }
    // A span of a section left without parameter has no curve and says so.
    prof.Vide();
    Ground(600);
    Support("A1", tpAngle, 0);
    Support("A2", tpAngle, 600);
    EXPECT_EQ(Spans({}).front().remarque, "Pas de paramètre pour le canton 1");
    // A parameter no curve of finite sag can take over that span is said, not drawn.
    const Portee tiny = Spans(Unique(0.1)).front();
    EXPECT_FALSE(tiny.courbe);
    EXPECT_EQ(tiny.remarque, "Paramètre 0.1 m trop petit pour la portée");
}

TEST_F(SpanTest, ParametersMustSuitTheSections) {
    Ground(900);
    Support("A1", tpAngle, 0);
    Support("A2", tpAngle, 600);
    Support("A3", tpAngle, 900);
    const struct {
        ParametresConducteur p;
        const char* error;
    } cases[] = {
        {{.parCanton = {1000, 2000}}, ""},
        {{.unique = 1500}, ""},
        {{.parCanton = {1000}},
         "Le profil a 2 canton(s) entre angles : il faut 2 paramètre(s), 1 donné(s)"},
        {{.parCanton = {1000, -2}},
         "Le paramètre de la chaînette doit être un nombre de mètres positif"},
        {{.unique = NAN}, "Le paramètre de la chaînette doit être un nombre de mètres positif"},
        {{.donnees = {Almelec()}}, ""},
        {{.donnees = {Almelec(), Almelec()}}, ""},
        {{.donnees = {Almelec(), Almelec(), Almelec()}},
         "Le profil a 2 canton(s) entre angles : il faut un conducteur pour tous ou 2 "
         "conducteur(s), 3 donné(s)"},
    };
    for (const auto& c : cases) EXPECT_EQ(ErreurParametres(prof, c.p), c.error) << c.error;
}

TEST_F(SpanTest, ASurveyedConductorPointGivesItsSectionTheParameter) {
    Ground(900);
    Support("A1", tpAngle, 0);
    Support("P1", tpPylone, 300, 24);
    Support("A2", tpAngle, 600);
    Support("A3", tpAngle, 900);
    const QPointF a(300.4, 124), b(600.4, 120);
    const double c = 1340;
    const double x = 420;
    cLProf* point = Row("C1", tpAuDessus, x, ChainetteEntre(a, b, c).Y(x));
    point->Code3 = QStringLiteral("cdt ");
    ASSERT_TRUE(ConducteurReleve(prof));
    // Given for both sections, but the survey of the first wins there.
    const std::vector<Portee> spans = Spans({.unique = 2500});
    ASSERT_EQ(spans.size(), 3u);
    for (int i : {0, 1}) {
        EXPECT_EQ(spans[size_t(i)].source, SourceParametre::Releve);
        EXPECT_NEAR(spans[size_t(i)].courbe->C, c, 1e-3);
    }
    EXPECT_EQ(spans[2].source, SourceParametre::Donne);
    EXPECT_EQ(spans[2].courbe->C, 2500);
    // The surveyed point is the conductor itself, no object flown over.
    EXPECT_FALSE(To(spans[1], "C1"));
    // A point above the chord fits no curve: said, and the given value is kept.
    point->Altitude = 130;
    const std::vector<Portee> above = Spans({.unique = 2500});
    EXPECT_EQ(above[1].source, SourceParametre::Donne);
    EXPECT_EQ(above[1].remarque, "Point conducteur C1 : aucune chaînette ne passe par ce point");
}

TEST(ParametresTapes, OneLengthForTheLineOrOnePerSection) {
    const struct {
        const char* text;
        std::optional<std::vector<double>> perSection;  // none: refused
        double unique;
    } cases[] = {
        {"", std::vector<double>{}, 0},
        {"1500", std::vector<double>{}, 1500},
        {" 1500 , 1200.5", std::vector<double>{1500, 1200.5}, 0},
        {"1500,,1200", std::vector<double>{1500, 1200}, 0},
        {"1500,abc", std::nullopt, 0},
        {"0", std::nullopt, 0},
        {"-5", std::nullopt, 0},
        {"1500 m", std::nullopt, 0},
    };
    for (const auto& c : cases) {
        const std::optional<ParametresConducteur> p = LitParametresConducteur(c.text);
        ASSERT_EQ(p.has_value(), c.perSection.has_value()) << c.text;
        if (!p) continue;
        EXPECT_EQ(p->parCanton, *c.perSection) << c.text;
        EXPECT_EQ(p->unique, c.unique) << c.text;
    }
}

TEST_F(SpanTest, DataGiveTheParameterAtTheCheckingTemperatureOverTheRulingSpan) {
    Ground(600);
    Support("S1", tpAngle, 0);
    Support("S2", tpPylone, 200);
    Support("S3", tpAngle, 600);
    const DonneesCanton d = Almelec();
    const std::vector<Portee> spans = Spans({.donnees = {d}});
    ASSERT_EQ(spans.size(), 2u);
    const double ruling = std::sqrt((std::pow(200, 3) + std::pow(400, 3)) / 600);
    const double c = *ParametreA(d.conducteur, d.reference, ruling, 40);
    for (const Portee& p : spans) {
        ASSERT_TRUE(p.courbe) << p.remarque.toStdString();
        EXPECT_EQ(p.source, SourceParametre::Calcule);
        EXPECT_EQ(p.temperature, 40);
        EXPECT_NEAR(p.porteeEquivalente, ruling, 1e-9);
        EXPECT_NEAR(p.courbe->C, c, 1e-9);
        // Sag of a level span, from the catenary's closed form.
        EXPECT_NEAR(p.fleche, c * (std::cosh(p.longueur / (2 * c)) - 1), 0.01);
        EXPECT_FALSE(p.froide);
    }
}

TEST_F(SpanTest, GivenOrSurveyedParameterWinsOverTheData) {
    Ground(600);
    Support("S1", tpAngle, 0);
    Support("S2", tpAngle, 300);
    Support("S3", tpAngle, 600);
    prof.Ajoute("C1", tpAuDessus, 0, 112, 150)->Code3 = kCodeConducteur;
    const std::vector<Portee> spans = Spans({.parCanton = {0, 0}, .donnees = {Almelec()}});
    ASSERT_EQ(spans.size(), 2u);
    EXPECT_EQ(spans[0].source, SourceParametre::Releve);
    EXPECT_EQ(spans[1].source, SourceParametre::Calcule);
    const std::vector<Portee> given = Spans({.unique = 900, .donnees = {Almelec()}});
    EXPECT_EQ(given[1].source, SourceParametre::Donne);
    EXPECT_EQ(given[1].courbe->C, 900);
}

TEST_F(SpanTest, ColdCurvePullsUpALowSupport) {
    Ground(600);
    Support("S1", tpAngle, 0);
    Support("S2", tpPylone, 150, 3);  // far below its neighbours
    Support("S3", tpPylone, 300);
    Support("S4", tpAngle, 450);
    const std::vector<Portee> spans = Spans({.donnees = {Almelec(-20)}});
    ASSERT_EQ(spans.size(), 3u);
    for (const Portee& p : spans) {
        ASSERT_TRUE(p.froide);
        EXPECT_GT(p.froide->C, p.courbe->C);
    }
    const std::vector<int> lifted = SupportsSouleves(prof, spans);
    ASSERT_EQ(lifted.size(), 1u);
    EXPECT_EQ(prof.Ligne(lifted[0]).Nom, "S2");
}

TEST_F(SpanTest, DataRequireTheClearancesOfTheirClassByCategory) {
    Ground(600);
    Support("S1", tpAngle, 0);
    Support("S2", tpAngle, 600);
    const struct {
        const char *code3, *commentaire;
        CategorieGarde categorie;
    } objects[] = {
        {"", "Cime d'arbre", CategorieGarde::Vegetation},
        {"", "Ligne téléphonique", CategorieGarde::Telecom},
        {"FER", "", CategorieGarde::VoieFerree},
        {"", "Toit de grange", CategorieGarde::Batiment},
        {"", "Borne", CategorieGarde::Autre},
    };
    double d = 100;
    for (const auto& o : objects) {
        cLProf* row = Row(QString::number(d), tpAuDessus, d, 101);
        row->Code3 = o.code3;
        row->Commentaire = QString::fromUtf8(o.commentaire);
        d += 50;
    }
    Row("R", tpBordRoute, 400, 100);
    DonneesCanton mv = Almelec();
    mv.gardes = GardesClasse::Defaut(ClasseTension::HTA);
    const Portee p = Spans({.donnees = {mv}}).front();
    ASSERT_EQ(p.gardes.size(), 7u);
    EXPECT_EQ(p.gardes[0].categorie, CategorieGarde::Sol);
    EXPECT_EQ(p.gardes[0].requise, 6);
    for (size_t i = 0; i < std::size(objects); ++i) {
        const GardeMesuree& g = p.gardes[i + 1];
        EXPECT_EQ(g.categorie, objects[i].categorie) << objects[i].commentaire;
        // Vegetation has the decree's 2 m for MV; the others no single figure.
        EXPECT_EQ(g.aRenseigner, objects[i].categorie != CategorieGarde::Vegetation);
        EXPECT_FALSE(g.Insuffisante());
    }
    EXPECT_EQ(p.gardes[6].categorie, CategorieGarde::Route);
    EXPECT_EQ(p.gardes[6].requise, 6);
    // An insulated cable keeps 5 m over the ground; above 50 kV nothing is guessed.
    mv.conducteur.matiere = QStringLiteral("torsadé BT");
    EXPECT_EQ(Spans({.donnees = {mv}}).front().gardes[0].requise, 5);
    mv.gardes = GardesClasse::Defaut(ClasseTension::HTB1);
    EXPECT_TRUE(Spans({.donnees = {mv}}).front().gardes[0].aRenseigner);
}
