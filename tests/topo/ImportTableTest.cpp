// The import table: natures from the titles, the column menu, numbering, the points built
// from the rows and their integration in the four modes.
#include "ImportFixture.h"
#include "TopoFixture.h"
#include "app/Tools.h"
#include "topo/Ctopo.h"
#include "topo/ImportIntegration.h"

namespace {

// Tests ImportTable and the integration of its points. AnalyseColumns finds each column's nature
// from its exact title and reports duplicates and a missing X or Y. Cells are read as numbers or
// altitudes. BuildImportList turns rows into pending gPoints whose text is "number|code", and
// lists the rows it skips by source line. Also covered: deleting columns and rows after a
// question, numbering, the min/max summary, and IntegrateImport into a cTopo in each of the four
// modes, followed by FinishImport. titlesOf reads titles 1 to Columns(), and numbersOf lists the
// store's point names in order.
QStringList titlesOf(const ImportTable& table) {
    QStringList titles;
    for (int c = 1; c <= table.Columns(); ++c) titles << table.Title(c);
    return titles;
}

QStringList numbersOf(const gNodes& points) {
    QStringList numbers;
    for (int i = 0; i < points.Count(); ++i) numbers << points.At(i)->Name();
    return numbers;
}

}  // namespace

class ImportTableTest : public TopoTest {};

TEST_F(ImportTableTest, AnalysesTheTitles) {
    const struct {
        QStringList titles;
        int result;
        QStringList messages;
    } cases[] = {
        {{"No", "X", "Y", "Z", "Code1"}, 0, {}},
        {{"No", "X", "Y", "Z", "X"}, 2, {"Corrigez, doublon sur titre colonne 2 / X"}},
        {{"No", "x", "Y"}, -1, {"La colonne des X est indispensable"}},
        {{"No", "X", "Y "}, -2, {"La colonne des Y est indispensable"}},
        {{"Y", "Y"},
         -1,
         {"Corrigez, doublon sur titre colonne 1 / Y", "La colonne des X est indispensable"}},
        {{"Z"}, -2, {"La colonne des X est indispensable", "La colonne des Y est indispensable"}},
    };
    // The result is 0 when all checks pass. A duplicate gives the column of its first occurrence,
    // a missing X gives -1 and a missing Y gives -2. Messages come in that order, and the result
    // is the code of the last check that failed, so {Z} gives -2. Titles must match exactly: "x"
    // and "Y " are not recognised.
    for (const auto& c : cases) {
        ImportTable table;
        FillImportTable(table, c.titles, {{"1", "2", "3"}});
        ui.clear();
        EXPECT_EQ(table.AnalyseColumns(), c.result) << c.titles.join(u',').toStdString();
        EXPECT_EQ(ui.messages(), c.messages) << c.titles.join(u',').toStdString();
    }
    ImportTable table;
    FillImportTable(table, {"No", "X", "Y", "Z", "X"}, {});
    // FindColumns alone, without the analysis, lets the later of the two X columns win.
    table.FindColumns();
    EXPECT_EQ(table.ColumnOf(ImportTable::NatureX), 5);  // the last matching column wins
}

TEST_F(ImportTableTest, ReadsNumberAndAltitudeCells) {
    ImportTable plain, comma;
    FillImportTable(plain, {"No", "X", "Y", "Z"},
                    {{"P1", "10", "20", "12,5"}, {"P2", "", "", ""}, {"P3", "1e3", " 5", "12.5 "}});
    FillImportTable(comma, {"No", "X", "Y", "Z"},
                    {{"P1", "1234,5", "20", "12,5"}, {"P2", "1,5", "2", "1.5,2"}}, true);
    // "12,5" in a table without decimal comma, an empty cell and "12.5 " with a trailing blank all
    // read as kNoAltitude.
    EXPECT_EQ(plain.CellAltitude(1, 4), kNoAltitude);
    EXPECT_EQ(plain.CellAltitude(2, 4), kNoAltitude);
    EXPECT_EQ(plain.CellAltitude(3, 4), kNoAltitude);
    // CellNumber reads an empty cell as 0.0 and accepts "1e3" and a leading blank, but gives
    // nullopt for text such as "P1".
    EXPECT_EQ(plain.CellNumber(2, 2), 0.0);
    EXPECT_EQ(plain.CellNumber(3, 2), 1000.0);
    EXPECT_EQ(plain.CellNumber(3, 3), 5.0);
    EXPECT_EQ(plain.CellNumber(1, 1), std::nullopt);
    // With decimalComma set, "1234,5" reads as 1234.5, while "1.5,2" is still no altitude.
    EXPECT_EQ(comma.CellNumber(1, 2), 1234.5);
    EXPECT_EQ(comma.CellAltitude(1, 4), 12.5);
    EXPECT_EQ(comma.CellAltitude(2, 4), kNoAltitude);
}

TEST_F(ImportTableTest, BuildsThePendingPoints) {
    ImportTable table;
    // Row P2 is shorter than the titles, so its code is empty and its text is "P2|".
    FillImportTable(table, {"No", "X", "Y", "Code1"}, {{"P1", "1", "2", "AR"}, {"P2", "3", "4"}});
    PointList pending;
    ASSERT_TRUE(table.BuildImportList(pending));
    ASSERT_EQ(pending.size(), 2u);
    EXPECT_EQ(pending[0]->Text(), QStringLiteral("P1|AR"));
    EXPECT_EQ(pending[0]->Z, kNoAltitude);  // no Z column
    EXPECT_EQ(pending[1]->Text(), QStringLiteral("P2|"));

    // The titles here have no X, so BuildImportList refuses and shows the same message as the
    // analysis.
    FillImportTable(table, {"No", "Z", "Y"}, {{"P1", "1", "2"}});
    ui.clear();
    EXPECT_FALSE(table.BuildImportList(pending));
    EXPECT_EQ(ui.messages(), QStringList{"La colonne des X est indispensable"});
}

TEST_F(ImportTableTest, RowsWithoutCoordinatesGiveNoPointAndAreTold) {
    // This cell is 73 characters long: a, a tab, b and 70 x.
    const QString longCell = QStringLiteral("a\tb") + QString(70, u'x');
    ImportTable table;
    FillImportTable(table, {"No", "X", "Y", "Z"},
                    {{"P1", "1", "2", "3"},
                     {"", "", "", ""},
                     {"P3", "abc", "2"},
                     {"P4", "1", ""},
                     {"P5", longCell, "2"},
                     {"P6", "1,5", "2"},
                     {"P7", "inf", "2"}});
    PointList pending;
    QStringList skipped;
    // Skipped rows are told by their source line, which FillImportTable sets to rank + 1, and only
    // the first fault of a row is given. The long cell keeps its first 60 characters, shows the
    // tab as \x09 and ends with …. "1,5" and "inf" are refused as X values.
    ASSERT_TRUE(table.BuildImportList(pending, &skipped));
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0]->Text(), QStringLiteral("P1|"));
    EXPECT_EQ(skipped, (QStringList{
                           "ligne 2 : X vide",
                           "ligne 3 : X « abc » n'est pas un nombre",
                           "ligne 4 : Y vide",
                           "ligne 5 : X « a\\x09b" + QString(57, u'x') + "… » n'est pas un nombre",
                           "ligne 6 : X « 1,5 » n'est pas un nombre",
                           "ligne 7 : X « inf » n'est pas un nombre",
                       }));
}

TEST_F(ImportTableTest, TheUsersTitlesAloneNameTheColumns) {
    ImportTable table;
    // With no titles at all, TitleFirstColumns names the first columns before the user's titles
    // are applied.
    FillImportTable(table, {}, {{"1", "2", "3", "4", "5"}});
    table.TitleFirstColumns();
    ui.clear();
    table.SetColumnTitles({"X", "Y", "Z"});
    // Titles go to the first columns, and any column past the list is left untitled.
    EXPECT_EQ(titlesOf(table), (QStringList{"X", "Y", "Z", "", ""}));
    // A table with X, Y and Z and no No column passes the analysis with no message.
    EXPECT_EQ(table.AnalyseColumns(), 0);
    EXPECT_EQ(ui.messages(), QStringList());
    EXPECT_EQ(table.ColumnOf(ImportTable::NatureZ), 3);
    // A list longer than the table widens it to 7 columns. The second Code1 is reported as a
    // duplicate of column 5.
    table.SetColumnTitles({"No", "X", "Y", "Z", "Code1", "-", "Code1"});
    EXPECT_EQ(table.Columns(), 7);
    EXPECT_EQ(table.AnalyseColumns(), 5);
}

TEST_F(ImportTableTest, ColumnMenu) {
    ImportTable table;
    FillImportTable(table, {"No", "X", "Y", "Z", "Code1"}, {{"P1", "1", "2", "3", "AR"}});
    // Deleting the X or the Y column is refused with a message and asks no question.
    EXPECT_FALSE(table.DeleteColumn(2));
    EXPECT_FALSE(table.DeleteColumn(3));
    EXPECT_EQ(ui.messages(), (QStringList{"Suppression colonnes des X impossible",
                                          "Suppression colonnes des Y impossible"}));
    ui.answerYesNo(kNo);
    EXPECT_FALSE(table.DeleteColumn(1));
    EXPECT_EQ(ui.questions().last(), QStringLiteral("On supprime la colonne 'No' ?"));
    ui.answerYesNo(kYes);
    // Once deletion of No is confirmed, an empty No column is put back first and SansNo is set, so
    // the cells keep their positions.
    ASSERT_TRUE(table.DeleteColumn(1));
    // a new number column comes first, "Sans No" ticked
    EXPECT_EQ(titlesOf(table), (QStringList{"No", "X", "Y", "Z", "Code1"}));
    EXPECT_TRUE(table.SansNo());
    EXPECT_EQ(table.Cell(1, 1), QString());
    EXPECT_EQ(table.Cell(1, 2), QStringLiteral("1"));

    FillImportTable(table, {"Code1", "Y", "Z", "Autre", "X", "No"},
                    {{"AR", "2", "3", "a", "1", "P1"}});
    ui.answerYesNo(kYes);
    // Column 3 is Z. Deleting it sets SansZ, and the remaining columns end up in the order No, X,
    // Y, Autre, Code1, with Autre's cell moving along.
    ASSERT_TRUE(table.DeleteColumn(3));
    EXPECT_EQ(titlesOf(table), (QStringList{"No", "X", "Y", "Autre", "Code1"}));
    EXPECT_TRUE(table.SansZ());
    EXPECT_EQ(table.Cell(1, 4), QStringLiteral("a"));

    // InsertColumn(0) puts an untitled column first. SetNature then gives it the title of its
    // nature.
    table.InsertColumn(0);
    EXPECT_EQ(table.Title(1), QString());
    table.SetNature(1, ImportTable::NatureZ);
    EXPECT_EQ(table.Title(1), QStringLiteral("Z"));
}

TEST_F(ImportTableTest, DeletesSelectedRowsAfterConfirmation) {
    ImportTable table;
    FillImportTable(table, {"No", "X", "Y"},
                    {{"P1", "1", "1"}, {"P2", "2", "2"}, {"P3", "3", "3"}});
    ui.answerYesNo(kYes);
    EXPECT_TRUE(table.DeleteRows({3, 1}));
    EXPECT_EQ(ui.questions().last(), QStringLiteral("On supprime la sélection ?"));
    ASSERT_EQ(table.Rows(), 1);
    EXPECT_EQ(table.Cell(1, 1), QStringLiteral("P2"));
    EXPECT_EQ(table.SourceLine(1), 2);
}

TEST_F(ImportTableTest, NumbersTheRows) {
    ImportTable table;
    FillImportTable(table, {"X", "Y"}, {{"1", "1"}, {"2", "2"}, {"3", "3"}});
    // There was no No column, so one is added first. Each number is prefix + (first + row - 1) +
    // suffix, so rows 1 to 3 get A7-b to A9-b.
    table.Numeroter(QStringLiteral("A"), 7, QStringLiteral("-b"));
    EXPECT_EQ(titlesOf(table), (QStringList{"No", "X", "Y"}));
    EXPECT_EQ(table.Cell(1, 1), QStringLiteral("A7-b"));
    EXPECT_EQ(table.Cell(3, 1), QStringLiteral("A9-b"));
    EXPECT_EQ(table.Cell(3, 2), QStringLiteral("3"));
}

TEST_F(ImportTableTest, PremierNoDialog) {
    // The three answers fill the prefix, first number and suffix fields in that order.
    ui.answerFields(QStringList{"A", "7", "-b"});
    const Numbering n = AskPremierNo({{}, 1, {}});
    EXPECT_EQ(ui.questions(), QStringList{"Donnez le premier No à donner à la liste"});
    EXPECT_EQ(n.prefix, QStringLiteral("A"));
    EXPECT_EQ(n.first, 7);
    EXPECT_EQ(n.suffix, QStringLiteral("-b"));
    // A cancelled dialog gives back the numbering it was passed.
    ui.answerFields(std::nullopt);
    EXPECT_EQ(AskPremierNo(n).first, 7);
}

TEST_F(ImportTableTest, MinMaxOfTheTable) {
    ImportTable table;
    FillImportTable(table, {"No", "X", "Y", "Z"}, {{"P1", "1", "2", "3"}, {"P2", "4.5", "-1", ""}});
    // The Z range only takes rows with an altitude, so min and max are both 3. Values are written
    // with three decimals.
    EXPECT_EQ(table.MinMax(), QStringLiteral("MINI MAXINbre de points :2\n"
                                             "X min :1.000  Xmax:4.500\n"
                                             "Y min :-1.000  Ymax:2.000\n"
                                             "Z min :3.000  Zmax:3.000\n"));
}

// The store starts with P1 at 1 and P2 at 2, and the pending list holds P2 at 20 and P3 at 30.
// ViderLeFichier keeps only the import. RemplacerUniquement drops the new P3. AjouterUniquement
// leaves P2 at 2. Every mode empties pending.
TEST_F(ImportTableTest, IntegratesInTheFourModes) {
    const struct {
        ModeIntegration mode;
        QStringList numbers;
        double p2x;
    } cases[] = {
        {ModeIntegration::ViderLeFichier, {"P2", "P3"}, 20},
        {ModeIntegration::RemplacerUniquement, {"P1", "P2"}, 20},
        {ModeIntegration::AjouterEtRemplacer, {"P1", "P2", "P3"}, 20},
        {ModeIntegration::AjouterUniquement, {"P1", "P2", "P3"}, 2},
    };
    for (const auto& c : cases) {
        cTopo store;
        store.AddPointFromFields("P1", {}, {}, {}, {}, 1, 1, 1);
        store.AddPointFromFields("P2", {}, {}, {}, {}, 2, 2, 2);
        PointList pending;
        pending.push_back(std::make_unique<gPoint>(20, 20, 0, QStringLiteral("P2|")));
        pending.push_back(std::make_unique<gPoint>(30, 30, 0, QStringLiteral("P3|")));
        IntegrateImport(store, pending, c.mode);
        EXPECT_EQ(numbersOf(store), c.numbers) << int(c.mode);
        EXPECT_EQ(store.FindByName(u"P2")->X(), c.p2x) << int(c.mode);
        EXPECT_TRUE(pending.empty());
    }
}

// The counts are {added, replaced, discarded}. In ViderLeFichier and AjouterUniquement the second
// P7 is discarded, so x stays 1. Into an empty store, RemplacerUniquement has nothing to replace
// and discards all three. AjouterEtRemplacer lets the later P7 at 2 replace the earlier one. x = 0
// skips the lookup when no P7 is kept.
TEST_F(ImportTableTest, TwoImportedPointsOfOneNumber) {
    const struct {
        ModeIntegration mode;
        QStringList numbers;
        double x;
        IntegrationCounts counts;
    } cases[] = {
        {ModeIntegration::ViderLeFichier, {"P7", ""}, 1, {2, 0, 1}},
        {ModeIntegration::RemplacerUniquement, {}, 0, {0, 0, 3}},
        {ModeIntegration::AjouterEtRemplacer, {"", "P7"}, 2, {2, 1, 0}},
        {ModeIntegration::AjouterUniquement, {"P7", ""}, 1, {2, 0, 1}},
    };
    for (const auto& c : cases) {
        cTopo store;
        PointList pending;
        pending.push_back(std::make_unique<gPoint>(1, 1, 0, QStringLiteral("P7|")));
        pending.push_back(std::make_unique<gPoint>(5, 5, 0, QStringLiteral("|")));
        pending.push_back(std::make_unique<gPoint>(2, 2, 0, QStringLiteral("P7|")));
        const IntegrationCounts counts = IntegrateImport(store, pending, c.mode);
        EXPECT_EQ(numbersOf(store), c.numbers) << int(c.mode);
        if (c.x) EXPECT_EQ(store.FindByName(u"P7")->X(), c.x) << int(c.mode);
        EXPECT_EQ(counts.added, c.counts.added) << int(c.mode);
        EXPECT_EQ(counts.replaced, c.counts.replaced) << int(c.mode);
        EXPECT_EQ(counts.discarded, c.counts.discarded) << int(c.mode);
    }
}

TEST_F(ImportTableTest, AnEmptyResultKeepsThePointsFile) {
    cTopo store;
    store.PointsFile = dir.write("Chantier.PTS", "P1|1|2|3||||\r\n");
    ASSERT_EQ(store.LoadPoints(), LecturePoints::Lu);
    ImportTable table;
    // Without an X column, BuildImportList gives no point, so ViderLeFichier leaves the store
    // empty.
    FillImportTable(table, {"No", "Z", "Y"}, {{"P9", "1", "2"}});
    PointList pending;
    table.BuildImportList(pending);
    IntegrateImport(store, pending, ModeIntegration::ViderLeFichier);
    // FinishImport writes nothing for an empty store, and the file keeps its original bytes.
    EXPECT_EQ(FinishImport(store), EcriturePoints::NonEcrit);
    EXPECT_TRUE(ui.messages().contains("Fichier des points vide !"));
    EXPECT_EQ(dir.read("Chantier.PTS"), QByteArray("P1|1|2|3||||\r\n"));
}
