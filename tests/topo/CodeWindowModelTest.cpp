// The code window's model: choosing a table or a file, the duplicate rules of the grid, row
// deletion, OK, the exports and the code lists of the point window.
#include "TopoFixture.h"
#include "topo/CodeWindowModel.h"
#include "topo/Ctopo.h"

#include <QColor>
#include <QProcess>

namespace {
// Table 2 in Windows-1252, with a header line and three codes. The fixture writes it as
// Standard.CD2 before each test.
const QByteArray kTable2 =
    ",No,Code,Commentaires\r\n"
    ",11,CL,Cl\xF4ture\r\n"
    ",12,AR,Arbre isol\xE9\r\n"
    ",13,HA,Haie\r\n";

// Reads one grid column as its displayed text, from top to bottom.
QStringList columnOf(CodeGrid& grid, int column) {
    QStringList out;
    for (int r = 0; r < grid.rowCount(); ++r) out << grid.index(r, column).data().toString();
    return out;
}

// The texts of the shared strings of a workbook, read by another program.
QString workbookStrings(const QString& path) {
    // Runs python3's zipfile module to read the shared strings and the first sheet of the
    // workbook. It prints both XML parts together, so a single contains-check covers the text and
    // the cells.
    QProcess python;
    python.start("/usr/bin/python3", {"-c",
                                      "import sys, zipfile; z = zipfile.ZipFile(sys.argv[1]); "
                                      "sys.stdout.write(z.read('xl/sharedStrings.xml').decode() + "
                                      "z.read('xl/worksheets/sheet1.xml').decode())",
                                      path});
    python.waitForFinished();
    return QString::fromUtf8(python.readAllStandardOutput());
}
}  // namespace

// The grid is the model's own grid, held by reference. The edit helper goes through setData, so
// validation and duplicate marking apply as they would in the editor, and it returns false when a
// value is refused.
class CodeWindow : public TopoTest {
protected:
    CodeWindow() { writeCodes(2, kTable2); }
    CodeWindowModel window;
    CodeGrid& grid = window.Grid();
    bool edit(int row, int column, const QString& text) {
        return grid.setData(grid.index(row, column), text);
    }
};

// Before any choice the window is disabled and has no file. Choosing a table loads its standard
// file, and the file's first line becomes the column headers rather than a row.
TEST_F(CodeWindow, ChoosingATableOrAFileFillsTheGrid) {
    EXPECT_FALSE(window.Enabled());
    EXPECT_TRUE(window.FileName().isEmpty());
    window.ChooseType(2);
    EXPECT_TRUE(window.Enabled());
    EXPECT_EQ(window.FileName(), dir.path("Standard.CD2"));
    EXPECT_EQ(columnOf(grid, CodeGrid::ColNo), (QStringList{"11", "12", "13"}));
    EXPECT_EQ(grid.headerData(2, Qt::Horizontal).toString(), "Commentaires");
    EXPECT_EQ(grid.index(1, CodeGrid::ColComment).data().toString(), QStringLiteral("Arbre isolé"));

    // The file name is set even though the file does not exist.
    window.ChooseType(3);  // no such file: an empty grid
    EXPECT_EQ(grid.rowCount(), 0);
    EXPECT_EQ(window.FileName(), dir.path("Standard.CD3"));

    // A missing file is ignored quietly: the name stays Standard.CD3 and no message is shown.
    window.ChooseFile(dir.path("missing.CD1"));
    EXPECT_EQ(window.FileName(), dir.path("Standard.CD3"));
    const QString other = dir.write("Autre.CD1", "\"\",1,AX,Axe\r\n,2,AN,Angle\r\n");
    ui.answerFile(other);
    window.BrowseFile();
    EXPECT_EQ(window.FileName(), other);
    EXPECT_EQ(grid.headerData(0, Qt::Horizontal).toString(), "1");  // no header line in that file
    EXPECT_EQ(columnOf(grid, CodeGrid::ColNo), QStringList{"2"});
    EXPECT_TRUE(ui.messages().isEmpty());
}

// A duplicate value is kept, and it sets a warning status. The mark goes on the row that already
// held the value, not on the edited cell.
TEST_F(CodeWindow, DuplicateNumbersAndCodesAreMarkedUntilTheirCellIsEdited) {
    window.ChooseType(2);
    const QColor red(Qt::red), black(Qt::black);
    EXPECT_TRUE(edit(2, CodeGrid::ColCode, "AR"));
    EXPECT_EQ(grid.Status(), QStringLiteral("ATTENTION : ce Code est déjà donné"));
    // Row 1 already had "AR", so it turns red; the edited row 2 stays black.
    EXPECT_EQ(grid.index(1, CodeGrid::ColCode).data(Qt::ForegroundRole).value<QColor>(), red);
    EXPECT_EQ(grid.index(2, CodeGrid::ColCode).data(Qt::ForegroundRole).value<QColor>(), black);
    EXPECT_EQ(grid.index(2, CodeGrid::ColCode).data().toString(), "AR");  // the value is kept

    EXPECT_TRUE(edit(0, CodeGrid::ColNo, "12"));
    EXPECT_EQ(grid.Status(), QStringLiteral("ATTENTION : ce No est déjà donné"));
    EXPECT_TRUE(grid.IsMarked(1, CodeGrid::ColNo));
    EXPECT_TRUE(grid.IsMarked(1, CodeGrid::ColCode));  // stays until edited

    EXPECT_TRUE(edit(0, CodeGrid::ColComment, "x"));  // comments leave the status alone
    EXPECT_EQ(grid.Status(), QStringLiteral("ATTENTION : ce No est déjà donné"));
    // Moving the number to a free value clears the status.
    EXPECT_TRUE(edit(0, CodeGrid::ColNo, "10"));
    EXPECT_TRUE(grid.Status().isEmpty());
    // Editing a marked cell clears its own mark. The other row that holds the same code takes the
    // mark instead.
    EXPECT_TRUE(edit(1, CodeGrid::ColCode, "AR"));  // the other "AR" row gets the mark
    EXPECT_FALSE(grid.IsMarked(1, CodeGrid::ColCode));
    EXPECT_TRUE(grid.IsMarked(2, CodeGrid::ColCode));
    EXPECT_TRUE(edit(0, CodeGrid::ColCode, ""));  // emptying a cell duplicates nothing
    EXPECT_TRUE(grid.Status().isEmpty());

    EXPECT_FALSE(edit(0, CodeGrid::ColNo, "A1"));  // "No" takes whole numbers only
    EXPECT_TRUE(edit(0, CodeGrid::ColNo, "-3"));
    EXPECT_EQ(grid.index(0, CodeGrid::ColNo).data().toString(), "-3");
}

// DeleteRow asks first. "No" returns false and keeps all three rows. "Yes" removes row 0. The same
// question is asked both times, and no prompt comes that the script did not expect.
TEST_F(CodeWindow, DeletingARowAsksFirst) {
    window.ChooseType(2);
    ui.answerYesNo(kNo);
    EXPECT_FALSE(window.DeleteRow(0));
    EXPECT_EQ(grid.rowCount(), 3);
    ui.answerYesNo(kYes);
    EXPECT_TRUE(window.DeleteRow(0));
    EXPECT_EQ(columnOf(grid, CodeGrid::ColNo), (QStringList{"12", "13"}));
    EXPECT_EQ(ui.questions(),
              (QStringList{"On supprime cette ligne ?", "On supprime cette ligne ?"}));
    EXPECT_TRUE(ui.unexpected().isEmpty());
}

// Ok writes the edited grid back to the chosen file. For the standard file it also reloads the
// store's code tables, so code 14 can be found afterwards.
TEST_F(CodeWindow, OkSavesTheFileEditedAndReloadsTheStandardTablesOfTheStore) {
    cTopo store;
    window.SetStore(&store);
    window.ChooseType(2);
    grid.insertRow(3);
    edit(3, CodeGrid::ColNo, "14");
    edit(3, CodeGrid::ColCode, "BO");
    edit(3, CodeGrid::ColComment, QStringLiteral("Lisière, bois"));
    EXPECT_EQ(store.Codes(2).FindCode("14"), nullptr);
    EXPECT_TRUE(window.Ok());
    // The original bytes come back unchanged with one line added. The new comment is quoted
    // because it holds a comma, and its è is written as one Windows-1252 byte.
    EXPECT_EQ(dir.read("Standard.CD2"), kTable2 + ",14,BO,\"Lisi\xE8re, bois\"\r\n");
    ASSERT_NE(store.Codes(2).FindCode("14"), nullptr);
    // The store splits at every comma, so the quoted comment reads as its text up to the comma,
    // opening quote included.
    EXPECT_EQ(store.Codes(2).FindCode("14")->Comment(), "\"Lisi\u00e8re");  // no quote handling

    // A non-standard file is saved, but the store still reads the standard files.
    window.ChooseFile(dir.write("Autre.CD2", ",No,Code,Commentaires\r\n,50,ZZ,Autre\r\n"));
    EXPECT_TRUE(window.Ok());
    EXPECT_EQ(store.Codes(2).FindCode("50"), nullptr);
    EXPECT_TRUE(ui.messages().isEmpty());
}

// The rows hold quotes, a comma, Ω, a CR LF pair and surrounding blanks. They are exported with
// the .TXT filter, reopened, and must read back cell for cell.
TEST_F(CodeWindow, AFileWrittenByTheWindowReadsBackUnchanged) {
    window.ChooseType(2);
    grid.insertRows(0, 2);
    edit(0, CodeGrid::ColNo, "1");
    edit(0, CodeGrid::ColCode, "\"Q\"");
    edit(0, CodeGrid::ColComment, QStringLiteral("virgule, guillemet \" et Ω"));
    edit(1, CodeGrid::ColComment, " blancs \r\n autour ");
    const QList<CodeRow> before = grid.Rows();
    ui.answerSaveFile(dir.path("copie.TXT"), 4);
    EXPECT_TRUE(window.Export());
    window.ChooseFile(dir.path("copie.TXT"));
    EXPECT_EQ(grid.Rows(), before);
    EXPECT_TRUE(dir.read("copie.TXT").startsWith("\xEF\xBB\xBF"));  // Ω needs Unicode
    // This name comes from ChooseFile; Export leaves the current file as it was, as the next test
    // shows.
    EXPECT_EQ(window.FileName(), dir.path("copie.TXT"));
}

// The chosen filter decides the type and the extension. A matching extension is kept in its typed
// case ("e2.cd2"). A missing or different extension becomes the filter's own, so filter 1 turns
// "e5.HTM" into "e5.CD1". Filter 0 keeps the typed extension.
TEST_F(CodeWindow, ExportWritesTheTypeOfTheChosenFilterUnderItsExtension) {
    window.ChooseType(2);
    const struct {
        const char* answer;
        int filter;
        const char* written;
        QByteArray start;
    } cases[] = {
        {"e1.CD1", 1, "e1.CD1", ",No,Code"},
        {"e2.cd2", 2, "e2.cd2", ",No,Code"},
        {"e3", 3, "e3.CD3", ",No,Code"},
        {"e4.csv", 4, "e4.TXT", ",No,Code"},
        {"e5.HTM", 1, "e5.CD1", ",No,Code"},
        {"e6.xls", 5, "e6.XLSX", "PK\x03\x04"},
        {"e7.DOC", 6, "e7.DOC", "{\\rtf1"},
        {"e8.htm", 7, "e8.htm", "<!DOCTYPE html>"},
        {"e9.htm", 0, "e9.htm", "<!DOCTYPE html>"},  // no filter known: the typed extension
    };
    for (const auto& c : cases) {
        ui.answerSaveFile(dir.path(c.answer), c.filter);
        EXPECT_TRUE(window.Export()) << c.answer;
        EXPECT_TRUE(dir.read(c.written).startsWith(c.start)) << c.written;
    }
    // No export changes the current file, and the .cd2 export is the source file byte for byte.
    EXPECT_EQ(window.FileName(), dir.path("Standard.CD2"));
    EXPECT_EQ(dir.read("e2.cd2"), kTable2);

    const QString sheet = workbookStrings(dir.path("e6.XLSX"));
    EXPECT_TRUE(sheet.contains(QStringLiteral("Arbre isolé"))) << sheet.toStdString();
    // Cell A2 must hold 11 as a numeric value, with or without a style attribute.
    EXPECT_TRUE(sheet.contains("<c r=\"A2\" s=\"0\"><v>11</v></c>") ||
                sheet.contains("<c r=\"A2\"><v>11</v></c>"))
        << sheet.toStdString();
    const QByteArray html = dir.read("e8.htm");
    EXPECT_TRUE(html.contains("<tr><th>No</th><th>Code</th><th>Commentaires</th></tr>"));
    EXPECT_TRUE(html.contains("<td>Arbre isol\xC3\xA9</td>"));
    // In RTF, é is written as a Unicode control word with a '?' fallback.
    EXPECT_TRUE(dir.read("e7.DOC").contains("Arbre isol\\u233?\\cell"));

    // A name whose extension the window changes must not overwrite another file unasked.
    dir.write("keep.CD1", "keep");
    ui.answerSaveFile(dir.path("keep"), 1);
    ui.answerYesNo(kNo);
    EXPECT_FALSE(window.Export());
    EXPECT_EQ(dir.read("keep.CD1"), "keep");
    ui.answerSaveFile("", 1);  // cancelled
    EXPECT_FALSE(window.Export());

    // A folder that does not exist makes the export fail with one message that starts with the
    // path.
    ui.answerSaveFile(dir.path("no/folder/x.HTM"), 7);
    EXPECT_FALSE(window.Export());
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_TRUE(ui.messages()[0].startsWith("Impossible d'écrire le fichier :\n" +
                                            dir.path("no/folder/x.HTM")));
}

// FillCodeList replaces the list's contents with "number - comment" lines from the standard file,
// header included. A table with no file leaves the list empty.
TEST_F(CodeWindow, CodeListsComeFromTheStandardFiles) {
    QStringList list{"stale"};
    CodeWindowModel::FillCodeList(2, list);
    EXPECT_EQ(list, (QStringList{"No - Commentaires", QStringLiteral("11 - Clôture"),
                                 QStringLiteral("12 - Arbre isolé"), "13 - Haie"}));
    CodeWindowModel::FillCodeList(3, list);
    EXPECT_TRUE(list.isEmpty());

    const struct {
        const char* current;
        int selected;
    } cases[] = {{"ARBRE", 3}, {"12 - Arbre", 3}, {"HA", 4}, {"1", 0}, {"", 0}, {"ZZ", 0}};
    for (const auto& c : cases) {
        const CodeChoiceList choices = CodeWindowModel::CodeChoices(2, c.current);
        EXPECT_EQ(choices.items.size(), 5) << c.current;
        EXPECT_EQ(choices.items.value(0), "") << c.current;
        EXPECT_EQ(choices.selected, c.selected) << c.current;
    }
}
