// Table exports: escaping in RTF and HTML, and numbers kept as numbers in a workbook only
// when that loses nothing.
#include "app/TableExport.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <QProcess>

namespace {
const TextTable kTable{"Codes: [x]", {"No", "Texte"}, {{"007", "{a}\\b <&> \"q\""}, {"12.5", "é"}}};
}

TEST(TableExport, EscapesWhatEachFormatReserves) {
    TempDir dir;
    ASSERT_TRUE(WriteRtfTable(dir.path("t.doc"), kTable, nullptr));
    const QByteArray rtf = dir.read("t.doc");
    EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi"));
    EXPECT_TRUE(rtf.contains("\\{a\\}\\\\b <&> \"q\"\\cell"));
    EXPECT_TRUE(rtf.contains("\\u233?\\cell"));
    EXPECT_EQ(rtf.count('{') - rtf.count("\\{"), rtf.count('}') - rtf.count("\\}"));

    ASSERT_TRUE(WriteHtmlTable(dir.path("t.htm"), kTable, nullptr));
    const QByteArray html = dir.read("t.htm");
    EXPECT_TRUE(html.contains("<td>{a}\\b &lt;&amp;&gt; &quot;q&quot;</td>"));
    EXPECT_TRUE(html.contains("<title>Codes: [x]</title>"));
}

TEST(TableExport, WorkbookKeepsTextThatIsNotANumberInItsGeneralForm) {
    TempDir dir;
    ASSERT_TRUE(WriteXlsxTable(dir.path("t.xlsx"), kTable, nullptr));
    QProcess python;
    python.start("/usr/bin/python3", {"-c",
                                      "import sys, zipfile; z = zipfile.ZipFile(sys.argv[1]); "
                                      "sys.stdout.write(z.read('xl/workbook.xml').decode() + "
                                      "z.read('xl/sharedStrings.xml').decode() + "
                                      "z.read('xl/worksheets/sheet1.xml').decode())",
                                      dir.path("t.xlsx")});
    python.waitForFinished();
    const QString xml = QString::fromUtf8(python.readAllStandardOutput());
    EXPECT_TRUE(xml.contains("name=\"Codes_ _x_\"")) << xml.toStdString();
    EXPECT_TRUE(xml.contains("<t>007</t>")) << xml.toStdString();
    EXPECT_TRUE(xml.contains("<v>12.5</v>")) << xml.toStdString();

    QString error;
    EXPECT_FALSE(WriteXlsxTable(dir.path("no/folder/t.xlsx"), kTable, &error));
    EXPECT_FALSE(error.isEmpty());
}
