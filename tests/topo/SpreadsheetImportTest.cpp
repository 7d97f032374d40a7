// Workbooks read for the import: the sheet chosen, rows that are not padded to their last
// column, and a workbook whose joined text passes the budget refused instead of aborting.
#include "TopoFixture.h"
#include "app/TableExport.h"
#include "topo/SpreadsheetImport.h"

namespace {
QString fixture(const char* name) {
    return QStringLiteral(VOLTRACE_TEST_DATA "/topo/import/") + QLatin1String(name);
}
}  // namespace

class SpreadsheetImportTest : public TopoTest {};

TEST_F(SpreadsheetImportTest, ChoosesTheSheet) {
    EXPECT_EQ(WorkbookSheets(fixture("classeur.xlsx")), (QStringList{"Garde", "Points"}));
    const struct {
        const char* sheet;
        const char* firstCell;
    } cases[] = {{"", "Matricule"}, {"1", "Relevé RN12"}, {"POINTS", "Matricule"}};
    for (const auto& c : cases) {
        ImportData data;
        QString error;
        ASSERT_TRUE(
            ReadXlsxFile(fixture("classeur.xlsx"), false, QString::fromUtf8(c.sheet), data, &error))
            << error.toStdString();
        EXPECT_EQ(RowCell(data.rows.value(0), 1), QString::fromUtf8(c.firstCell)) << c.sheet;
    }
}

TEST_F(SpreadsheetImportTest, ACellAtTheLastColumnDoesNotPadItsRow) {
    ImportData data;
    QString error;
    ASSERT_TRUE(ReadXlsxFile(fixture("large.xlsx"), false, {}, data, &error))
        << error.toStdString();
    ASSERT_EQ(data.rows.size(), 3);
    EXPECT_EQ(RowCellCount(data.rows[0]), 3);
    ASSERT_EQ(data.notes.size(), 3);
    EXPECT_EQ(data.notes[0].text, QStringLiteral("cellule XFD1 au-delà de la colonne 256 ignorée"));
}

TEST_F(SpreadsheetImportTest, AWorkbookPastTheBudgetIsRefused) {
    // One long text in every row: small on disk (shared strings), huge once joined.
    TextTable table;
    table.header = {QStringLiteral("Texte")};
    const QString text(1000, u'x');
    for (int r = 0; r < 70000; ++r) table.rows << QStringList{text};
    const QString path = dir.path("gonfle.xlsx");
    QString error;
    ASSERT_TRUE(WriteXlsxTable(path, table, &error)) << error.toStdString();
    ImportData data;
    EXPECT_FALSE(ReadXlsxFile(path, false, {}, data, &error));
    EXPECT_TRUE(error.endsWith(QStringLiteral("classeur trop volumineux pour l'import")))
        << error.toStdString();
}
