// Text survey files cut into rows: blanks, separators, quotes, fixed widths, titles and the
// decimal comma of French exports.
#include "topo/TextImport.h"

#include <gtest/gtest.h>

namespace {

// Rows are stored as one string with cells joined by kCellSeparator, so splitting restores the
// cells for comparison.
QList<QStringList> cellsOf(const ImportData& data) {
    QList<QStringList> rows;
    for (const QString& row : data.rows) rows << row.split(ImportData::kCellSeparator);
    return rows;
}

// Builds delimited cutting on one separator, optionally taking the first line as titles.
TextCutting delimited(QChar separator, bool titles = false) {
    TextCutting c;
    c.mode = TextCutting::Mode::Delimited;
    c.separator = separator;
    c.firstLineTitles = titles;
    return c;
}

}  // namespace

TEST(TextImport, CutsLines) {
    TextCutting fixed;
    fixed.mode = TextCutting::Mode::Fixed;
    // Widths 4 and 8 cut the first two cells, and the rest of the line forms the last cell. Cells
    // are trimmed, so "bord de route" keeps its inner blanks and the short line P2 gets empty
    // cells.
    fixed.widths = {4, 8};
    const struct {
        const char* name;
        QStringList lines;
        TextCutting cutting;
        QList<QStringList> rows;
    } cases[] = {
        {"blanks",
         {"  P1   10.5  20   30 ", "P2 1 2 3"},
         delimited(u' '),
         {{"P1", "10.5", "20", "30"}, {"P2", "1", "2", "3"}}},
        {"semicolons keep empty fields",
         {"P1;1;;3", "P2; 1 ;2;"},
         delimited(u';'),
         {{"P1", "1", "", "3"}, {"P2", "1", "2", ""}}},
        {"quoted fields",
         {"\"P;1\",\"a \"\"b\"\"\",3"},
         delimited(u','),
         {{"P;1", "a \"b\"", "3"}}},
        {"fixed widths keep inner blanks",
         {"P1  1000.5  bord de route", "P2"},
         fixed,
         {{"P1", "1000.5", "bord de route"}, {"P2", "", ""}}},
        {"automatic picks the semicolon",
         {"P1;1 000;2", "P2;3;4"},
         TextCutting{},
         {{"P1", "1 000", "2"}, {"P2", "3", "4"}}},
        {"automatic falls back to blanks", {"P1 1 2"}, TextCutting{}, {{"P1", "1", "2"}}},
    };
    // A default TextCutting detects the separator: semicolons when the lines hold them, blanks
    // otherwise, which keeps "1 000" as one cell.
    for (const auto& c : cases) {
        ImportData data;
        CutTextLines(c.lines, c.cutting, data);
        EXPECT_EQ(cellsOf(data), c.rows) << c.name;
    }
}

TEST(TextImport, SkipsBlankLinesAndTakesTitles) {
    ImportData data;
    CutTextLines({"No;X;Y", "", "P1;1;2", "   ", "P2;3;4"}, delimited(u';', true), data);
    EXPECT_EQ(data.titles, (QStringList{"No", "X", "Y"}));
    EXPECT_EQ(data.lines, (QList<int>{3, 5}));
    EXPECT_EQ(data.skipped, 3);
    EXPECT_EQ(data.refused, 0);
}

TEST(TextImport, DecimalCommaOnlyWhenTheColumnsAreNotCutAtCommas) {
    ImportData semicolons, commas;
    // A decimal comma is flagged when the separator is not a comma, as with semicolons. When
    // commas cut the columns, it is not.
    CutTextLines({"P1;1234,5;20"}, delimited(u';'), semicolons);
    CutTextLines({"P1,1234.5,20"}, delimited(u','), commas);
    EXPECT_TRUE(semicolons.decimalComma);
    EXPECT_FALSE(commas.decimalComma);
}

TEST(TextImport, DetectsTheSeparatorThatGivesNumbers) {
    const struct {
        const char* name;
        QStringList lines;
        QChar separator;
    } cases[] = {
        {"blanks with decimal commas",
         {"101 652310 6862140 45,2", "102 652320,5 6862150 46"},
         u' '},
        {"commas", {"P1,652310.5,6862140,45.2", "P2,652320,6862150,46"}, u','},
        {"commas after a title line", {"Nom, Est, Nord", "P1, 1.5, 2", "P2, 3, 4"}, u','},
        {"semicolons with decimal commas", {"P1;652310,5;6862140;45,2"}, u';'},
        {"tabs with empty cells", {"P1\t1\t2\t\tTN", "P2\t3\t4\t5\t"}, u'\t'},
        {"bars", {"P1|1|2|3"}, u'|'},
        {"nothing fits", {"Titre seul"}, u' '},
    };
    // The separator chosen is the one whose cells read as numbers, decimal commas included. A line
    // with no numbers falls back to blanks.
    for (const auto& c : cases)
        EXPECT_EQ(TextCutting::DetectSeparator(c.lines), c.separator) << c.name;
}

// A line with more fields than the others, or a blank-separated line with fewer, is dropped with a
// note giving both counts. A shorter semicolon line is kept, its fields filling the first cells.
TEST(TextImport, LinesOfAnotherFieldCountAreToldNotShifted) {
    const struct {
        const char* name;
        QStringList lines;
        TextCutting cutting;
        QList<int> kept;
        QStringList notes;
    } cases[] = {
        {"a blank-separated line lacking a field",
         {"1 12/03 10 20 30", "2 11 21 31", "3 12/03 12 22 32"},
         delimited(u' '),
         {1, 3},
         {"4 champs au lieu de 5"}},
        {"a line with more fields",
         {"P1;1;2;3", "P2;1;2;3;4;5", "P3;1;2;3"},
         delimited(u';'),
         {1, 3},
         {"6 champs au lieu de 4"}},
        {"a shorter line keeps its fields in place",
         {"P1;1;2;3;AR", "P2;1;2", "P3;1;2;3;AR"},
         delimited(u';'),
         {1, 2, 3},
         {}},
    };
    for (const auto& c : cases) {
        ImportData data;
        CutTextLines(c.lines, c.cutting, data);
        EXPECT_EQ(data.lines, c.kept) << c.name;
        QStringList notes;
        for (const ImportNote& n : data.notes) notes << n.text;
        EXPECT_EQ(notes, c.notes) << c.name;
    }
    TextCutting fixed;
    fixed.mode = TextCutting::Mode::Fixed;
    fixed.widths = {3, 3};
    ImportData data;
    // Fixed widths keep every line whatever its length, since each field has a set place.
    CutTextLines({"P1 10 20", "P2 1"}, fixed, data);
    EXPECT_EQ(data.lines, (QList<int>{1, 2}));  // widths place every field
}

TEST(TextImport, SkipsLeadingHeaderLines) {
    TextCutting cutting = delimited(u';', true);
    cutting.skipLines = 2;
    ImportData data;
    CutTextLines({"Export du 12/03", "Chantier RN12", "No;X;Y", "P1;1;2"}, cutting, data);
    EXPECT_EQ(data.titles, (QStringList{"No", "X", "Y"}));
    EXPECT_EQ(data.lines, QList<int>{4});
    ASSERT_EQ(data.notes.size(), 3);
    EXPECT_EQ(data.notes[0].line, 1);
    EXPECT_EQ(data.notes[0].kind, ImportNote::Kind::Layout);
}
