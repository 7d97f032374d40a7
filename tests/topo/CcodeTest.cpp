// Code tables: loading the standard files and looking codes up.
#include "TopoFixture.h"
#include "topo/Ccode.h"

#include <QFile>

namespace {
// Turns each entry into "number/code/comment", adding " (caché)" for a hidden entry, so that a
// whole table can be compared as one list.
QStringList entriesOf(const cCode& table) {
    QStringList out;
    for (int i = 0; i < table.Count(); ++i) {
        const cUnCode* e = table.Entry(i);
        out << e->Number() + u'/' + e->Code() + u'/' + e->Comment() +
                   (e->Visible() ? "" : " (caché)");
    }
    return out;
}
}  // namespace

using CodeTable = TopoTest;

// Every line is split at each comma with no quote handling, and the first field is ignored. A
// later line that repeats number 12 is dropped, which gives 4 entries from 5 lines. The header
// line is kept as an ordinary entry. Windows-1252 bytes are decoded, " 14 " is trimmed, and a
// missing comment reads as empty.
TEST_F(CodeTable, LoadsEveryLineWithPlainCommaSplitting) {
    writeCodes(2,
               ",No,Code,Commentaires\r\n"
               ",12,AR,Arbre isol\xE9\r\n"
               "\"\",13,HA,\"Haie, vive\"\r\n"
               ",12,XX,second 12\r\n"
               ", 14 ,BO\r\n");
    cCode table;
    EXPECT_EQ(table.LoadCodeTable(2), 4);
    EXPECT_EQ(entriesOf(table),
              (QStringList{"No/Code/Commentaires", QStringLiteral("12/AR/Arbre isolé"),
                           "13/HA/\"Haie", "14/BO/"}));
    EXPECT_EQ(table.FindCode(" 12 ")->Code(), "AR");
    EXPECT_EQ(table.FindCode("No")->Comment(), "Commentaires");  // the header is an entry
    EXPECT_EQ(table.FindCode(""), nullptr);
    EXPECT_EQ(table.FindCode("99"), nullptr);
    EXPECT_FALSE(table.HasHidden());
    table.FindCode("13")->SetVisible(false);
    EXPECT_TRUE(table.HasHidden());
    // Entries read from a file start with an X of 0.
    EXPECT_EQ(table.Entry(2)->X(), 0);
}

// A file that starts with the UTF-8 byte-order mark is decoded as UTF-8. A table number with no
// file (2), or outside 1 to 3 (0 and 4), returns 0 and also clears what the previous load put in
// the table. None of this shows a message.
TEST_F(CodeTable, MissingFilesAndOtherTableNumbersGiveAnEmptyTable) {
    writeCodes(1, ",1,AX,Axe\r\n");
    writeCodes(3, "\xEF\xBB\xBF,5,PY,Pyl\xC3\xB4ne\r\n");
    cCode table;
    EXPECT_EQ(table.LoadCodeTable(1), 1);
    EXPECT_EQ(table.LoadCodeTable(3), 1);
    EXPECT_EQ(table.Entry(0)->Comment(), QStringLiteral("Pylône"));
    for (const int n : {2, 0, 4}) {
        EXPECT_EQ(table.LoadCodeTable(n), 0) << n;
        EXPECT_EQ(table.Count(), 0) << n;
    }
    // The standard file of table n is "Standard.CD<n>" in the general folder.
    EXPECT_EQ(StandardCodeFile(1), dir.path("Standard.CD1"));
    EXPECT_TRUE(ui.messages().isEmpty());
}
