// The code-file layout: any row the grid can hold comes back unchanged, and no bytes in a
// code file break the window's reader or the store's.
#include "TopoFixture.h"
#include "topo/Ccode.h"
#include "topo/CodeFile.h"

#include <random>

// Writing a row with CodeLine and parsing it with ParseCodeLine must give back the same four
// cells. This is checked for hand-picked rows full of quotes, commas and blanks, and for 3000
// random rows.
TEST(CodeFile, EveryRowComesBackFromItsLine) {
    const CodeRow cases[] = {
        {"", "12", "AR", QStringLiteral("Arbre isolé")},
        {"\"\"", ",", "\"", "a,\"b\",c"},
        {" ", " 1 ", "", "fin,"},
        {"", "", "", ""},
    };
    for (const CodeRow& row : cases)
        EXPECT_EQ(ParseCodeLine(CodeLine(row)), row) << CodeLine(row).toStdString();

    // The fixed seed makes any failing row reproducible, and each failure prints the line that was
    // written.
    std::mt19937 rng(5);
    const char16_t alphabet[] = {u'a', u',', u'"', u' ', u'é', u'Ω', u'|', u'0'};
    for (int round = 0; round < 3000; ++round) {
        // Each cell gets 0 to 5 characters from an alphabet of separators, quotes, spaces, a digit
        // and characters outside Latin-1.
        CodeRow row;
        for (QString& cell : row)
            for (int n = int(rng() % 6); n > 0; --n) cell += QChar(alphabet[rng() % 8]);
        ASSERT_EQ(ParseCodeLine(CodeLine(row)), row) << CodeLine(row).toStdString();
    }
}

// Lines from other writers: a quoted empty first field, and an unquoted comma in the last cell
// that stays in the comment. An unterminated quote takes the rest of the line. A quote closed
// mid-cell joins the text that follows it, and an empty line gives four empty cells.
TEST(CodeFile, ReadsTheLinesOfOtherWriters) {
    const struct {
        const char* line;
        CodeRow want;
    } cases[] = {
        {"\"\",12,AR,Arbre", {"", "12", "AR", "Arbre"}},  // the correspondence's lines
        {",12,AR,Arbre, isolé", {"", "12", "AR", QStringLiteral("Arbre, isolé")}},
        {",\"unterminated,x", {"", "unterminated,x", "", ""}},
        {",\"a\"b,c", {"", "ab", "c", ""}},
        {"", {"", "", "", ""}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseCodeLine(QString::fromUtf8(c.line)), c.want) << c.line;
}

using CodeFileBytes = TopoTest;

// Random files mix separators, line ends, NUL, high bytes and byte-order-mark bytes. Neither
// cCode's loader nor ReadCodeFile may crash on them, and ReadCodeFile must always report success.
TEST_F(CodeFileBytes, ArbitraryBytesNeverBreakTheReaders) {
    std::mt19937 rng(99);
    const char alphabet[] = {',', ',',  '"',    '\r',   '\n',   '1',    'A',
                             ' ', '\0', '\xFF', '\xFE', '\xEF', '\xBB', '\xBF'};
    for (int round = 0; round < 500; ++round) {
        QByteArray bytes(int(rng() % 120), Qt::Uninitialized);
        // Two bytes in three come from the alphabet; the rest may take any value.
        for (char& b : bytes) b = rng() % 3 ? alphabet[rng() % sizeof alphabet] : char(rng());
        writeCodes(1, bytes);
        cCode table;
        table.LoadCodeTable(1);
        QList<CodeRow> rows;
        ASSERT_TRUE(ReadCodeFile(dir.path("Standard.CD1"), rows));
        if (round % 10) continue;  // an atomic write syncs the disk: write back now and then
        QString error;
        ASSERT_TRUE(WriteCodeFile(dir.path("copy.CD1"), rows, &error)) << error.toStdString();
        QList<CodeRow> again;
        ReadCodeFile(dir.path("copy.CD1"), again);
        // Whatever was parsed from the random bytes must survive a write and a second read
        // unchanged.
        EXPECT_EQ(again, rows);
    }
}
