// The correspondence table: code look-ups, editing rules, the check, and the file with the
// code tables written from it.
#include "SymbolsFixture.h"

#include "symbols/Correspondance.h"

class CorrespondanceTest : public SymbolsTest {
protected:
    CorrespondanceTest() {
        // Rows 12 to 14 fill grid rows 13 to 15, and the symbol lists set below are the only
        // values the Plani and Profil columns accept.
        row(12, {"AR", "Arbre isolé", "1001 Arbre isolé", "N"});
        row(13, {"ar", "arbre minuscule"});
        row(14, {"HA", "Haie, 2 m", "1002 Haie"});
        table.SetSymbolList(CorrespondenceTable::ColPlani, {"", "1001 Arbre isolé", "1002 Haie"});
        table.SetSymbolList(CorrespondenceTable::ColProfil, {"", "2001 Arbre"});
    }
    /// Fills the row numbered n from its Alpha on.
    void row(int n, const QStringList& cells) {
        // The row numbered n sits at grid row n + 1, and its Alpha in grid column 1: row(12, …)
        // starts at cell (13, 1).
        for (int c = 0; c < cells.size(); ++c) table.SetCell(n + 1, c + 1, cells[c]);
    }
    bool edit(int n, int column, const QString& text) {
        // Model row r shows grid row r + 2 and model column c shows grid column c + 1: edit(20,
        // ColAlpha) changes model (19, ColAlpha - 1), which is grid (21, ColAlpha).
        return table.setData(table.index(n - 1, column - 1), text);
    }
    CorrespondenceTable table;
};

TEST_F(CorrespondanceTest, CodeLabelsComeFromTheAlphaOrTheRowNumber) {
    const struct {
        const char *code, *want;
    } cases[] = {
        {"AR", "AR - Arbre isolé"},
        {" ARBRE ", "AR - Arbre isolé"},  // trimmed, then its first two characters
        {"ar", "AR - arbre minuscule"},   // exact comparison, upper-cased Alpha
        {"XY", "XY - Non défini ***"},
        {" XY", " X - Non défini ***"},  // the code's own first two characters
        {"12", "AR - Arbre isolé"},      // no Alpha "12": the row numbered 12
        {"999", " - "},                  // the row numbered 99 is empty
        {"0", " - "},                    // a header row is no code
        {"-1", "-1 - Non défini ***"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(table.CodeLabel(QString::fromUtf8(c.code)), QString::fromUtf8(c.want)) << c.code;
    // Returns the grid row holding the code, skipping the given grid row, or 0 when none holds it:
    // "AR" is only at grid 13, which is skipped, while "ar" matches exactly at grid 14.
    EXPECT_EQ(table.FindRowOfCode(QStringLiteral("AR"), 13), 0);
    EXPECT_EQ(table.FindRowOfCode(QStringLiteral("ar"), 13), 14);
    EXPECT_TRUE(table.CodeList().isEmpty());
}

TEST_F(CorrespondanceTest, EditsFollowTheRulesOfEachColumn) {
    using T = CorrespondenceTable;
    // All these cases edit row 20 in order, so BR is in place when the label is tried; "1003
    // Route" is not in the Plani list, and DZ refuses a decimal comma.
    const struct {
        int n, column;
        const char* text;
        bool accepted;
    } cases[] = {
        {20, T::ColAlpha, "AR", false},   // another row has it
        {20, T::ColAlpha, "ARC", false},  // its first two characters too
        {20, T::ColAlpha, "15", false},   // a number names a row
        {12, T::ColAlpha, "AR", true},    // its own row is skipped
        {20, T::ColAlpha, "BR", true},
        {20, T::ColLibelle, " Haie, 2 m ", false},
        {20, T::ColLibelle, "Bord de route", true},
        {20, T::ColPlani, "1002 Haie", true},
        {20, T::ColPlani, "1003 Route", false},
        {20, T::ColPlaniNZ, "Z", true},
        {20, T::ColPlaniNZ, "X", false},
        {20, T::ColDZ, "1.50", true},
        {20, T::ColDZ, "1,50", false},
        {20, T::ColJN, "J", true},
        {20, T::ColP, "Q", false},
        {20, T::ColSag, "STR;x", true},
    };
    for (const auto& c : cases) {
        const QString before = table.Cell(c.n + 1, c.column);
        EXPECT_EQ(edit(c.n, c.column, QString::fromUtf8(c.text)), c.accepted) << c.text;
        // A refused edit leaves the cell as it was before the attempt.
        EXPECT_EQ(table.Cell(c.n + 1, c.column), c.accepted ? QString::fromUtf8(c.text) : before)
            << c.text;
    }
    EXPECT_EQ(table.CodeLabel(QStringLiteral("BR")), "BR - Bord de route");
}

TEST_F(CorrespondanceTest, TheCheckTellsMissingTextsAndUnknownSymbolsAndCompletesKnownOnes) {
    row(20, {"TB"});
    row(21, {"", "Sans code"});
    row(22, {"XX", "Inconnu", "1009 Autre", "", "2999", "", "0"});
    row(23, {"YY", "Numéro seul", "1002"});
    // The return counts faulty rows (20, 21 and 22), though row 22 has two faults; with false
    // nothing is shown, and the "0" contre-profil symbol on row 22 is not flagged.
    EXPECT_EQ(table.CheckTable(false), 3);
    EXPECT_TRUE(ui.messages().isEmpty());
    // A symbol typed as a bare number in the list is completed to the full list entry during the
    // check.
    EXPECT_EQ(table.Cell(24, CorrespondenceTable::ColPlani), "1002 Haie");
    EXPECT_EQ(table.CheckTable(true), 3);
    EXPECT_EQ(ui.messages(), QStringList{"20  Manque Libelle\n"
                                         "21  Manque code ALPHA\n"
                                         "22  Code Symbole Bande Plani inconnu\n"
                                         "22  Code Symbole Profil inconnu\n"});
}

TEST_F(CorrespondanceTest, SavedTableReadsBackEveryCellAndWritesCodeFilesTwoAndThree) {
    // A quote and a semicolon inside cells, a cell of one space, a changed header cell and the
    // last data row all have to survive the round trip through the file.
    row(40, {"Q\"", "Guillemet \"et\" ; point-virgule", "", "", "", " ", "", "", "", "", "", "", "",
             "", "", "P"});
    table.SetCell(1, 9, QStringLiteral("DZ modifié"));
    table.SetCell(CorrespondenceTable::kLastDataRow, CorrespondenceTable::ColAlpha,
                  QStringLiteral("ZZ"));
    ASSERT_TRUE(table.SaveCorrespondence());
    CorrespondenceTable back;
    back.LoadCorrespondence();
    for (int r = 0; r < CorrespondenceTable::kGridRows; ++r)
        for (int c = 0; c < CorrespondenceTable::kGridColumns; ++c)
            ASSERT_EQ(back.Cell(r, c), table.Cell(r, c)) << r << ", " << c;
    EXPECT_TRUE(ui.messages().isEmpty());

    // Both code files hold only rows 12 and 14: an empty quoted field, the row number, the Alpha
    // and the label, quoted when it holds a comma, each line ending CRLF.
    const QByteArray codes = "\"\",12,AR,Arbre isol\xE9\r\n\"\",14,HA,\"Haie, 2 m\"\r\n";
    EXPECT_EQ(dir.read("Standard.CD2"), codes);
    EXPECT_EQ(dir.read("Standard.CD3"), codes);
}

TEST_F(CorrespondanceTest, LoadingClearsZeroSymbolsAndTellsLinesThatDoNotFit) {
    QByteArray file =
        ";;;BANDE PLANI;;PROFIL;;CONTRE PROFIL;;;SAG;;;;;;\r\n"
        ";Alpha;Libell\xE9;Symb;N/Z;Symb;N/Z;Symb;N/Z;DZ;Symb;Classe;Haut;Ponct;G/P;J/N;P\r\n"
        "1;AR;Arbre;1001 Arbre; N ;0;Z;2001;N;;;;;;;;\r\n"
        "2;HA;Haie\r\n"
        "3;BR;Route;;;;;;;;;;;;;;;;extra\r\n";
    dir.write("ElvanCorrespondance.Txt", file);
    table.LoadCorrespondence();
    // File rows fill grid rows from 2; N/Z cells keep their spaces, a "0" symbol is cleared
    // together with its N/Z, and a real symbol keeps its N/Z.
    EXPECT_EQ(table.Cell(2, CorrespondenceTable::ColPlaniNZ), " N ");
    EXPECT_EQ(table.Cell(2, CorrespondenceTable::ColProfil), "");
    EXPECT_EQ(table.Cell(2, CorrespondenceTable::ColProfilNZ), "");
    EXPECT_EQ(table.Cell(2, CorrespondenceTable::ColContreProfilNZ), "N");
    // The short line is still read, and loading replaces every earlier row.
    EXPECT_EQ(table.CodeLabel(QStringLiteral("HA")), "HA - Haie");
    EXPECT_EQ(table.CodeLabel(QStringLiteral("12")), " - ");  // the former rows are gone
    ASSERT_EQ(ui.messages().size(), 1);
    // Lines are counted in the file from 1, headers included, and every line that does not fit is
    // listed in one message.
    EXPECT_TRUE(ui.messages()[0].contains("ligne 4 : 3 champ(s) au lieu de 17"));
    EXPECT_TRUE(ui.messages()[0].contains("ligne 5 : 19 champ(s) au lieu de 17"));
}

TEST_F(CorrespondanceTest, AFailedSaveLeavesEveryFileAsItWas) {
    dir.write("Standard.CD2", "old");
    // The failure of the main file stops the save before the code files are touched, so the old
    // Standard.CD2 stays.
    QDir(dir.path()).mkdir("ElvanCorrespondance.Txt");  // cannot be replaced by a file
    EXPECT_FALSE(table.SaveCorrespondence());
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_TRUE(ui.messages()[0].contains("ElvanCorrespondance.Txt"));
    EXPECT_EQ(dir.read("Standard.CD2"), "old");
}

TEST_F(CorrespondanceTest, ButtonsPrintTheRowsWithACodeAndSaveOnlyWhenAsked) {
    row(20, {"TB"});
    // Returns the grid rows of rows that have a code (12, 13, 14 and 20), and warns because row 20
    // has no label.
    EXPECT_EQ(table.Imprimer(), (QList<int>{13, 14, 15, 21}));
    EXPECT_EQ(ui.messages(), QStringList{"ATTENTION il y a des erreurs ou anomalies ! "});
    ui.answerYesNo(kNo);
    // Fermer always asks; No closes without writing the file, Yes writes it.
    table.Fermer();
    EXPECT_FALSE(QFile::exists(CorrespondenceTable::FileName()));
    ui.answerYesNo(kYes);
    table.Fermer();
    EXPECT_TRUE(QFile::exists(CorrespondenceTable::FileName()));
    EXPECT_EQ(ui.questions(), QStringList(2, "On sauvegarde la table ?"));
}
