// Text survey files cut into rows: blanks, separators, quotes, fixed widths, titles and the
// decimal comma of French exports.
#include "topo/TextImport.h"

#include <gtest/gtest.h>

namespace {

QList<QStringList> cellsOf(const ImportData& data) {
    QList<QStringList> rows;
    for (const QString& row : data.rows) rows << row.split(ImportData::kCellSeparator);
    return rows;
}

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
    fixed.widths = {4, 8};
    const struct {
        const char* name;
        QStringList lines;
        TextCutting cutting;
        QList<QStringList> rows;
    } cases[] = {
        {"blanks",
         {"  P1   10.5  20   30 ", "P2 1 2"},
         delimited(u' '),
         {{"P1", "10.5", "20", "30"}, {"P2", "1", "2"}}},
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
    CutTextLines({"P1;1234,5;20"}, delimited(u';'), semicolons);
    CutTextLines({"P1,1234.5,20"}, delimited(u','), commas);
    EXPECT_TRUE(semicolons.decimalComma);
    EXPECT_FALSE(commas.decimalComma);
}
