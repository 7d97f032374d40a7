// Profile rows: ordered insertion, safe read access, angle and distance queries, type labels.
#include "profile/Cprof.h"

#include <gtest/gtest.h>

namespace {
// Gathers the row names in index order, so a whole ordering can be compared in one check.
QStringList NamesOf(const cProf& prof) {
    QStringList names;
    for (int i = 0; i < prof.Count(); ++i) names << prof.Ligne(i).Nom;
    return names;
}
}  // namespace

TEST(Cprof, RowsStaySortedByDistanceWithTiesInInsertionOrder) {
    cProf prof;
    const struct {
        const char* name;
        double distance;
        int index;  // where Ajoute puts it
    } adds[] = {{"a", 50, 0}, {"b", 10, 0}, {"c", 50, 2}, {"d", 100, 3},
                {"e", 10, 1}, {"f", 0, 0},  {"g", 50, 5}};
    for (const auto& a : adds) {
        auto row = std::make_unique<cLProf>();
        row->Nom = a.name;
        row->Distance = a.distance;
        EXPECT_EQ(prof.Ajoute(std::move(row)), a.index) << a.name;
    }
    EXPECT_EQ(NamesOf(prof), (QStringList{"f", "b", "e", "a", "c", "g", "d"}));
}

TEST(Cprof, ConvenienceAjouteFillsTheRowAndReturnsIt) {
    cProf prof;
    // The overload takes name, type, offset, altitude and distance in that order; the row at 10
    // sorts before the one at 20, so At(0) is the returned pointer.
    prof.Ajoute("2", tpAxe, 0, 0, 20);
    cLProf* row = prof.Ajoute("1", tpPylone, -1.5, 245.12, 10);
    ASSERT_EQ(prof.At(0), row);
    EXPECT_EQ(row->Nom, "1");
    EXPECT_EQ(row->Type, tpPylone);
    EXPECT_EQ(row->EcartAngle, -1.5);
    EXPECT_EQ(row->Altitude, 245.12);
    EXPECT_EQ(row->Distance, 10);
    EXPECT_TRUE(row->Code2.isEmpty() && row->Code3.isEmpty() && row->Commentaire.isEmpty());
    EXPECT_EQ(row->Noeud, nullptr);
    EXPECT_EQ(row->Noeud2, nullptr);
}

TEST(Cprof, ReadingOutOfRangeGivesABlankRow) {
    cProf prof;
    prof.Ajoute("1", tpAxe, 1, 2, 3);
    // Indices below zero or at or past Count() give a blank row of type −1 rather than failing,
    // and At gives null for them.
    for (int i : {-1, 1, 1000}) {
        const cLProf& row = prof.Ligne(i);
        EXPECT_TRUE(row.Nom.isEmpty() && row.Code2.isEmpty() && row.Commentaire.isEmpty());
        EXPECT_EQ(row.Type, -1);
        EXPECT_EQ(row.Distance, 0.0);
        EXPECT_EQ(row.Altitude, 0.0);
        EXPECT_EQ(row.EcartAngle, 0.0);
        EXPECT_EQ(prof.At(i), nullptr);
    }
}

TEST(Cprof, AnglesAndDistances) {
    cProf prof;
    // An empty profile has no angles, AngleSuivant gives −1 and both distances are 0.
    EXPECT_EQ(prof.NbAngles(), 0);
    EXPECT_EQ(prof.AngleSuivant(-1), -1);
    EXPECT_EQ(prof.PremiereDistance(), 0.0);
    EXPECT_EQ(prof.DerniereDistance(), 0.0);

    prof.Ajoute("", tpPC, 0, 200, 0);
    prof.Ajoute("1", tpAngle, 200, 210, 5);
    prof.Ajoute("2", tpAxe, 0, 211, 40);
    prof.Ajoute("3", tpAngle, 180, 212, 80);
    prof.Ajoute("4", tpAngle, 200, 215, 120);
    EXPECT_EQ(prof.NbAngles(), 3);
    const struct {
        int from, next;
    } cases[] = {{-1, 1}, {0, 1}, {1, 3}, {2, 3}, {3, 4}, {4, -1}, {9, -1}};
    // AngleSuivant(from) gives the first angle row strictly after from, or −1: from 1 it skips the
    // axis row 2 to reach 3, and after 4 there is none.
    for (const auto& c : cases) EXPECT_EQ(prof.AngleSuivant(c.from), c.next) << c.from;
    EXPECT_EQ(prof.PremiereDistance(), 5.0);  // the plane change does not count
    EXPECT_EQ(prof.DerniereDistance(), 120.0);

    cProf planesOnly;
    // With only plane-change rows, PremiereDistance gives 0 rather than this row's 7.
    planesOnly.Ajoute("", tpPC, 0, 200, 7);
    EXPECT_EQ(planesOnly.PremiereDistance(), 0.0);
}

TEST(Cprof, VideFreesRowsAndNodes) {
    cProf prof;
    // The second node is attached to no row, yet Vide still empties the node store.
    prof.Ajoute("1", tpAxe, 0, 0, 1)->Noeud = prof.Noeuds.Nouveau();
    prof.Noeuds.Nouveau();
    prof.Vide();
    EXPECT_EQ(prof.Count(), 0);
    EXPECT_EQ(prof.Noeuds.Count(), 0);
}

TEST(Cprof, TypeLabels) {
    const struct {
        int type;
        const char* label;
    } cases[] = {{0, "0 - PC"},         {3, "3 - Pylone"},       {6, "6 - Accr bas Pylone"},
                 {9, "9 - Sommet Pyl"}, {21, "21 - Bord route"}, {23, "23 - Haie 2m"},
                 {24, "24 - Limite"},   {10, "** inconnu "},     {20, "** inconnu "},
                 {25, "** inconnu "},   {-1, "** inconnu "}};
    // Known types read "number - name"; 10, 20, 25 and −1 all get "** inconnu ".
    for (const auto& c : cases) EXPECT_EQ(LibelleType(c.type), c.label) << c.type;
    // 14 labels with 21 at index 10 fits types 0 to 9 followed by 21 to 24.
    ASSERT_EQ(LibellesTypes().size(), 14);
    EXPECT_EQ(LibellesTypes().front(), "0 - PC");
    EXPECT_EQ(LibellesTypes().at(10), "21 - Bord route");
    EXPECT_EQ(LibellesTypes().back(), "24 - Limite");
}
