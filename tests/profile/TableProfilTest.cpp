// The profile table: filling and reading back, partial distances, editing rules, the
// verification and the search.
#include "profile/Cprof.h"
#include "profile/TableProfil.h"

#include <gtest/gtest.h>
#include <QColor>

namespace {

using T = TableProfil;

// One profile line as a test writes it; the brace order is distance, altitude, ecart, which Fill
// hands to Ajoute in the other order (ecart, altitude, distance), and code2 stays empty unless
// given.
struct Row {
    const char* nom;
    int type;
    double distance, altitude, ecart;
    const char* code2 = "";
};

class TableProfilTest : public ::testing::Test {
protected:
    // Empties the profile first so the table holds exactly the rows given, then Remplit copies the
    // profile into the model; the model is filled only once all rows are added.
    void Fill(std::initializer_list<Row> rows) {
        prof.Vide();
        for (const Row& r : rows)
            prof.Ajoute(QString::fromUtf8(r.nom), r.type, r.ecart, r.altitude, r.distance)->Code2 =
                QString::fromUtf8(r.code2);
        table.Remplit(prof);
    }
    // Goes through setData as an edit in the view would, so the model's own checks decide and the
    // return tells whether the text was taken.
    bool Set(int row, int column, const QString& text) {
        return table.setData(table.index(row, column), text);
    }
    QString Cell(int row, int column) const { return table.Texte(row, column); }

    cProf prof;
    TableProfil table;
};

TEST_F(TableProfilTest, FillsReadsBackAndKeepsPartialDistancesInStep) {
    // Partial distance is the gap to the previous line: 12.5 - 0 = 12.5 on row 2 and 40 - 12.5 =
    // 27.5 on row 3; row 0 has no previous line, so its cell is empty.
    Fill({{"", tpPC, -5000, 400, 0},
          {"1", tpAngle, 0, 420.5, 200},
          {"2", tpAxe, 12.5, 421, -1.2},
          {"3", tpPylone, 40, 425, 0.3}});
    ASSERT_EQ(table.rowCount(), 4);
    EXPECT_EQ(Cell(1, T::colType), QStringLiteral("2 - Angle"));
    EXPECT_EQ(Cell(0, T::colDistPart), QString());
    EXPECT_EQ(Cell(2, T::colDistPart), QStringLiteral("12.500"));
    EXPECT_EQ(Cell(3, T::colDistPart), QStringLiteral("27.500"));
    // Filling from a profile does not count as a change; only the edits below set Modifiee.
    EXPECT_FALSE(table.Modifiee());

    // Editing a distance re-sorts the lines and recomputes the partial distances.
    ASSERT_TRUE(Set(2, T::colDistance, QStringLiteral("50")));
    // Line "2" moves from 12.5 to 50, past line "3" at 40, so it sorts to row 3 and its partial
    // distance becomes 50 - 40 = 10.
    EXPECT_EQ(Cell(3, T::colNumero), QStringLiteral("2"));
    EXPECT_EQ(Cell(3, T::colDistPart), QStringLiteral("10.000"));
    EXPECT_TRUE(table.Modifiee());

    // With partial distances, the distance column is locked and a partial distance typed on
    // the third line moves every following distance.
    table.MetSaisiePartielle(true);
    EXPECT_FALSE(table.flags(table.index(2, T::colDistance)) & Qt::ItemIsEditable);
    // Row 2 is now line "3"; a partial of 30 after row 1 at 0 gives distance 30, and row 3 keeps
    // its partial of 10, so it moves from 50 to 30 + 10 = 40.
    ASSERT_TRUE(Set(2, T::colDistPart, QStringLiteral("30")));
    EXPECT_EQ(Cell(2, T::colDistance), QStringLiteral("30.000"));
    EXPECT_EQ(Cell(3, T::colDistance), QStringLiteral("40.000"));

    // Lit writes the table back into the profile; the ecart typed on the angle line comes back as
    // EcartAngle.
    table.Lit(prof);
    ASSERT_EQ(prof.Count(), 4);
    EXPECT_DOUBLE_EQ(prof.Ligne(3).Distance, 40);
    EXPECT_DOUBLE_EQ(prof.Ligne(1).EcartAngle, 200);
}

TEST_F(TableProfilTest, EditingRules) {
    Fill({{"", tpPC, -5000, 400, 0}, {"5", tpBandePlani, 3, 0, 12}, {"6", tpAxe, 5, 410, 0}});
    struct Case {
        int row, column;
        const char* text;
        bool accepted;
        const char* stored;
    };
    // The cases run in order on the same table, so each sees the edits before it; an accepted edit
    // shows the text as typed, with a comma turned into a point, not the three decimals Remplit
    // writes.
    const Case cases[] = {
        {0, T::colEcartAngle, "1", false, "0.0000"},  // a plane line stops at the altitude
        {0, T::colCommentaire, "x", false, ""},
        {0, T::colAltitude, "395", true, "395"},
        {1, T::colAltitude, "12", false, "0.000"},  // no altitude on a plan-band line
        {2, T::colAltitude, "abc", false, "410.000"},
        {2, T::colAltitude, "", true, ""},              // an empty cell reads 0
        {2, T::colAltitude, "318,70", true, "318.70"},  // a decimal comma as typed in French
        {2, T::colType, "3", true, "3 - Pylone"},
        {2, T::colType, "15", false, "3 - Pylone"},
        {2, T::colType, "22 - Cloture", true, "22 - Cloture"},
        {2, T::colLigne, "9", false, "3"},
    };
    for (const Case& c : cases) {
        // Streaming the text names the failing case in the test output.
        EXPECT_EQ(Set(c.row, c.column, QString::fromUtf8(c.text)), c.accepted) << c.text;
        EXPECT_EQ(Cell(c.row, c.column), QString::fromUtf8(c.stored)) << c.text;
    }
}

TEST_F(TableProfilTest, VerificationNamesEachAnomalyWithItsLine) {
    Fill({{"", tpPC, -5000, 400, 0},
          {"", tpAngle, 0, 420, 450},
          {"2", tpAxe, 10, 421, 12},
          {"3", tpPylone, 20, 422, 0},
          {"4", tpBandePlani, 25, 0, 150},
          {"5", 15, 30, 423, 0}});
    ASSERT_TRUE(Set(3, T::colAltitude, QStringLiteral("")));  // empty reads 0: not missing
    // Messages follow row order and count lines from 1 (row 1 is "ligne 2"); row 1 gets two
    // messages, one for its angle of 450 and one for its missing number.
    EXPECT_EQ(table.Verifie(), QStringLiteral("L'angle doit être entre 0 et 400 gr à la ligne 2\n"
                                              "Numero du point, Angle à la ligne 2\n"
                                              "Ecart supérieur à 10m, point à la ligne 3\n"
                                              "Ecart à la ligne 5\n"
                                              "TypeInconnu à la ligne 6\n"));
    // The anomaly is also shown on the cell itself, as a red background on the unnumbered line.
    EXPECT_EQ(table.data(table.index(1, T::colNumero), Qt::BackgroundRole).value<QColor>(),
              QColor(Qt::red));
    // A line of unknown type is not read back into the profile.
    table.Lit(prof);
    // Six rows in the table, five lines in the profile: only the one of type 15 is left out.
    EXPECT_EQ(prof.Count(), 5);
}

TEST_F(TableProfilTest, SearchGoesDownFromTheLineAfterTheCurrentOne) {
    Fill({{"10", tpAxe, 0, 400, 0, "APY"},
          {"11", tpPylone, 10, 400, 0, "PY12"},
          {"12", tpAxe, 20, 400, 0, "PY3"}});
    // The search starts at the row after the given one, so -1 starts at row 0; "APY" on row 0 is
    // passed over, and searching from row 2 finds nothing, since the search does not wrap.
    EXPECT_EQ(table.Cherche(T::parCode2, QStringLiteral("PY"), -1), 1);
    EXPECT_EQ(table.Cherche(T::parCode2, QStringLiteral("PY"), 1), 2);
    EXPECT_EQ(table.Cherche(T::parCode2, QStringLiteral("PY"), 2), -1);
    EXPECT_EQ(table.Cherche(T::parCode1, QStringLiteral("3"), -1), 1);
    // Numbers are compared whole: "1" matches none of 10, 11 and 12, while "12" finds row 2.
    EXPECT_EQ(table.Cherche(T::parNumero, QStringLiteral("1"), -1), -1);
    EXPECT_EQ(table.Cherche(T::parNumero, QStringLiteral("12"), -1), 2);
}

TEST_F(TableProfilTest, DeletedLinesLeaveTheOthersInStep) {
    Fill({{"1", tpAngle, 0, 400, 200}, {"2", tpAxe, 10, 400, 0}, {"3", tpAxe, 25, 400, 0}});
    // Deleting row 1 (line "2" at 10) makes line "3" follow line "1" directly, so its partial
    // distance becomes 25 - 0 = 25.
    table.Supprime({1});
    ASSERT_EQ(table.rowCount(), 2);
    EXPECT_EQ(Cell(1, T::colDistPart), QStringLiteral("25.000"));
    EXPECT_TRUE(table.Modifiee());
}

}  // namespace
