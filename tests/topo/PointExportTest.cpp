// Exports of the import table and their way back through the import: every format the
// import reads gives the same table again.
#include "ImportFixture.h"
#include "TopoFixture.h"
#include "topo/ImportTable.h"
#include "topo/PointExport.h"
#include "topo/SurveyImport.h"

#include <QFile>

namespace {

// Tests WriteExport for each ExportType and reads the files back through ReadSurveyFile and
// ImportTable. The sample table has a numeric number, a point with a negative X and no Z, and an
// empty last row. cellsOf reads the first columns of every row as text, both counting from 1. Also
// covered: ExportTable and ImportInto driven by scripted dialog answers, and the refusal of
// damaged spreadsheets.
ImportTable& sample(ImportTable& table) {
    return FillImportTable(table, {"No", "X", "Y", "Z", "Code1"},
                           {{"12", "1234.57", "567.89", "45.20", "AR"},
                            {"P-7", "-10.00", "0.00", "", "bord"},
                            {"", "", "", "", ""}});
}

QList<QStringList> cellsOf(const ImportTable& table, int columns) {
    QList<QStringList> rows;
    for (int r = 1; r <= table.Rows(); ++r) {
        QStringList row;
        for (int c = 1; c <= columns; ++c) row << table.Cell(r, c).toString();
        rows << row;
    }
    return rows;
}

}  // namespace

class PointExportTest : public TopoTest {};

// The fixed cutting widths 18 and 12 match the header the fixed export writes. In the spreadsheet
// and fixed formats the empty row reads as no row, so it is dropped from the expected cells; CSV
// keeps it as empty cells.
TEST_F(PointExportTest, EveryReadableFormatComesBack) {
    const struct {
        ExportType type;
        const char* file;
        TextCutting cutting;
        bool emptyRowsDrop;  ///< a text line of blanks only reads as no row
    } cases[] = {
        {ExportType::Csv, "out.CSV", {TextCutting::Mode::Delimited, u';', {}, true}, false},
        {ExportType::Tableur, "out.XLSX", {TextCutting::Mode::Automatic, u' ', {}, true}, true},
        {ExportType::Fixe,
         "out.TXT",
         {TextCutting::Mode::Fixed, u' ', {18, 12, 12, 12}, true},
         true},
    };
    for (const auto& c : cases) {
        ImportTable table, back;
        QString error;
        const QString path = dir.path(c.file);
        ASSERT_TRUE(WriteExport(sample(table), path, c.type, &error)) << error.toStdString();
        ImportData data;
        ASSERT_TRUE(ReadSurveyFile(path, c.cutting, data, &error)) << error.toStdString();
        EXPECT_EQ(data.titles, (QStringList{"No", "X", "Y", "Z", "Code1"})) << c.file;
        back.SetTable(std::move(data));
        QList<QStringList> want = cellsOf(table, 5);
        if (c.emptyRowsDrop) want.removeLast();
        EXPECT_EQ(cellsOf(back, 5), want) << c.file;
    }
}

// Coordinates are compared exactly, so four-decimal values such as 652345.1237 must survive every
// format without rounding.
TEST_F(PointExportTest, EveryReadableExportGivesBackTheSamePoints) {
    ImportTable table;
    FillImportTable(table, {"No", "X", "Y", "Z", "Code1"},
                    {{"STORM-1", "652345.1237", "6862345.4563", "125.3", "STORM MH"},
                     {"LONG-NUMBER-42", "1652345.1234", "16862345.4", "", "TN"},
                     {"3", "10", "20", "0.001", ""}});
    PointList want;
    ASSERT_TRUE(table.BuildImportList(want));
    const struct {
        ExportType type;
        const char* file;
        TextCutting cutting;
        bool codes;
    } cases[] = {
        {ExportType::Texte, "out.TXT", {TextCutting::Mode::Automatic, u' ', {}, true}, true},
        {ExportType::Csv, "out.CSV", {TextCutting::Mode::Automatic, u' ', {}, true}, true},
        {ExportType::Tableur, "out.XLSX", {TextCutting::Mode::Automatic, u' ', {}, true}, true},
        {ExportType::Fixe,
         "fixe.TXT",
         {TextCutting::Mode::Fixed, u' ', FixedExportWidths(table), true},
         true},
        {ExportType::Gsi16, "out.GSI", {}, false},
    };
    for (const auto& c : cases) {
        QString error;
        ASSERT_TRUE(WriteExport(table, dir.path(c.file), c.type, &error)) << error.toStdString();
        ImportData data;
        ASSERT_TRUE(ReadSurveyFile(dir.path(c.file), c.cutting, data, &error)) << c.file;
        ImportTable back;
        back.SetTable(std::move(data));
        back.TitleFirstColumns();
        PointList got;
        ASSERT_TRUE(back.BuildImportList(got)) << c.file;
        ASSERT_EQ(got.size(), want.size()) << c.file;
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i]->X(), want[i]->X()) << c.file << " " << i;
            EXPECT_EQ(got[i]->Y(), want[i]->Y()) << c.file << " " << i;
            EXPECT_EQ(got[i]->Z, want[i]->Z) << c.file << " " << i;
            const QString text = want[i]->Text();
            // GSI-16 carries no code, so only "number|" is expected for it.
            EXPECT_EQ(got[i]->Text(), c.codes ? text : text.section(u'|', 0, 0) + u'|')
                << c.file << " " << i;
        }
    }
}

TEST_F(PointExportTest, Gsi16ComesBackWithItsNumbers) {
    ImportTable table, back;
    QString error;
    // "1234.57" is written in unit 0 as 1234570. Lines end with CRLF.
    ASSERT_TRUE(WriteExport(sample(table), dir.path("out.GSI"), ExportType::Gsi16, &error));
    const QByteArray bytes = dir.read("out.GSI");
    EXPECT_TRUE(
        bytes.startsWith("*110001+0000000000000012 81..10+0000000001234570 82..10+"
                         "0000000000567890 83..10+0000000000045200\r\n"));
    // The empty row has no coordinates and writes no line, so the output holds no third point.
    EXPECT_FALSE(bytes.contains("*110003"));  // the empty row is no point
    ImportData data;
    ASSERT_TRUE(ReadSurveyFile(dir.path("out.GSI"), {}, data, &error));
    back.SetTable(std::move(data));
    // Read back through GSI, the values are numbers again: "45.20" comes back as "45.2" and
    // "-10.00" as "-10".
    EXPECT_EQ(cellsOf(back, 4),
              (QList<QStringList>{{"12", "1234.57", "567.89", "45.2"}, {"P-7", "-10", "0", ""}}));
}

TEST_F(PointExportTest, GsiRefusesCoordinatesThatAreNotNumbers) {
    ImportTable table;
    // An X that is not a number makes the whole GSI export fail, and no file is left behind.
    sample(table).SetCell(2, 2, "abc");
    QString error;
    EXPECT_FALSE(WriteExport(table, dir.path("bad.GSI"), ExportType::Gsi16, &error));
    EXPECT_FALSE(QFile::exists(dir.path("bad.GSI")));
}

TEST_F(PointExportTest, OtherFormats) {
    ImportTable table;
    QString error;
    sample(table);
    ASSERT_TRUE(WriteExport(table, dir.path("out.TXT"), ExportType::Texte, &error));
    // The text export writes the titles, then each cell as typed ("45.20"), separated by blanks.
    EXPECT_TRUE(dir.read("out.TXT").startsWith("No X Y Z Code1\r\n12 1234.57 567.89 45.20 AR\r\n"));
    ASSERT_TRUE(WriteExport(table, dir.path("out.XML"), ExportType::Xml, &error));
    const QByteArray xml = dir.read("out.XML");
    // XML puts each point in a Point element under POINTS, with one element per title.
    EXPECT_TRUE(xml.contains("<POINTS>") && xml.contains("<Point>") &&
                xml.contains("<Code1>AR</Code1>"))
        << xml.toStdString();
    ASSERT_TRUE(WriteExport(table, dir.path("out.HTM"), ExportType::Html, &error));
    EXPECT_TRUE(dir.read("out.HTM").contains("1234.57"));
    ASSERT_TRUE(WriteExport(table, dir.path("out2.TXT"), ExportType::Fixe, &error));
    EXPECT_TRUE(dir.read("out2.TXT")
                    .startsWith("No                X           Y           Z           Code1\r\n"));
}

TEST_F(PointExportTest, TheDialogGivesTheTypesExtensionAndAsksBeforeReplacing) {
    ImportTable table;
    sample(table);
    dir.write("releve.GSI", "old");
    // Two dialog rounds are scripted: the first save is refused at the replace question and the
    // second is accepted. The chosen filter replaces the typed .txt extension with .GSI.
    ui.answerSaveFile(dir.path("releve.txt"), 4);  // "Fichiers LEICA GSI 16"
    ui.answerYesNo(kNo);
    ui.answerSaveFile(dir.path("releve.txt"), 4);
    ui.answerYesNo(kYes);
    ExportTable(table);
    // questions()[1] is the replace question from the second round; it names the .GSI path.
    EXPECT_EQ(ui.questions()[1], QStringLiteral("Le fichier ") + dir.path("releve.GSI") +
                                     QStringLiteral(" existe\nOn remplace ?"));
    EXPECT_TRUE(dir.read("releve.GSI").startsWith("*110001"));
    EXPECT_EQ(ui.messages(), QStringList{dir.path("releve.GSI")});
    // Every scripted answer was used, so the save dialog was shown a second time after the
    // refusal.
    EXPECT_TRUE(ui.allAnswersUsed());
}

TEST_F(PointExportTest, TheChosenFilterNamesTheTypeWhenTwoShareAnExtension) {
    ImportTable table;
    sample(table);
    // Filter 6 picks the fixed format even though the text format also writes .TXT.
    ui.answerSaveFile(dir.path("fixe.txt"), 6);  // "Fichier tab fixe", also ".TXT"
    ExportTable(table);
    EXPECT_TRUE(dir.read("fixe.TXT").startsWith("No                X           Y"))
        << dir.read("fixe.TXT").data();
}

TEST_F(PointExportTest, ImporterAsksForTheFileAndTheCutting) {
    ImportTable table;
    QString error;
    ASSERT_TRUE(WriteExport(sample(table), dir.path("out.CSV"), ExportType::Csv, &error));
    ui.answerFile({});  // cancelled: the table stays
    // A cancelled file dialog returns false before the cutting is asked for.
    EXPECT_FALSE(ImportInto(table, [] { return TextCutting{}; }));
    ui.answerFile(dir.path("out.CSV"));
    // A cancelled cutting returns false and leaves the table as it was, with the sample's 3 rows.
    EXPECT_FALSE(ImportInto(table, [] { return std::optional<TextCutting>(); }));
    EXPECT_EQ(table.Rows(), 3);
    ui.answerFile(dir.path("out.CSV"));
    EXPECT_TRUE(ImportInto(table, [] {
        return TextCutting{TextCutting::Mode::Delimited, u';', {}, true};
    }));
    // The delimited read keeps the empty row, so the new table also has 3 rows.
    EXPECT_EQ(table.Rows(), 3);
    EXPECT_EQ(table.Cell(2, 1), QStringLiteral("P-7"));
    EXPECT_EQ(ui.statuses().last(),
              QStringLiteral("Cliquez sur le titre de la colonne pour changer sa nature"));
    ui.answerYesNo(kNo);
    // Raz asks first. Refusing keeps the table; accepting leaves one row and keeps the 5 columns.
    EXPECT_FALSE(table.Raz());
    ui.answerYesNo(kYes);
    EXPECT_TRUE(table.Raz());
    EXPECT_EQ(table.Rows(), 1);
    EXPECT_EQ(table.Columns(), 5);
}

TEST_F(PointExportTest, DamagedSpreadsheetsAreRefusedWithTheirName) {
    ImportTable table;
    QString error;
    ASSERT_TRUE(WriteExport(sample(table), dir.path("ok.XLSX"), ExportType::Tableur, &error));
    const QByteArray whole = dir.read("ok.XLSX");
    // The cases are the first half of a valid .XLSX, 5000 repeated bytes, and an 11-byte .XLS
    // file. Each must fail with an error that names its path.
    const QString cases[] = {dir.write("cut.XLSX", whole.left(whole.size() / 2)),
                             dir.write("noise.XLSX", QByteArray(5000, '\x50')),
                             dir.write("noise.XLS", QByteArray("\xD0\xCF\x11\xE0garbage", 11))};
    for (const QString& path : cases) {
        ImportData data;
        EXPECT_FALSE(ReadSurveyFile(path, {}, data, &error)) << path.toStdString();
        EXPECT_TRUE(error.contains(path)) << error.toStdString();
    }
}

TEST_F(PointExportTest, ReadsALegacyWorkbook) {
    // Written by make_fixtures.py through xlwt, as an older spreadsheet program saves it.
    ImportData data;
    QString error;
    // The file's own titles are kept as read. Numbers come back in short form (1010), and accented
    // text is read intact.
    ASSERT_TRUE(ReadSurveyFile(VOLTRACE_TEST_DATA "/topo/import/releve.xls",
                               {TextCutting::Mode::Automatic, u' ', {}, true}, data, &error))
        << error.toStdString();
    EXPECT_EQ(data.titles, (QStringList{"Matricule", "Est", "Nord", "Alt", "Code"}));
    ASSERT_EQ(data.rows.size(), 2);
    EXPECT_EQ(data.rows[0].split(ImportData::kCellSeparator),
              (QStringList{"A1", "1000.5", "2000.25", "100.125", "Arbre isolé"}));
    // A row with fewer filled cells gives fewer cells; no empty ones are added.
    EXPECT_EQ(data.rows[1].split(ImportData::kCellSeparator), (QStringList{"A2", "1010", "2010"}));
}
