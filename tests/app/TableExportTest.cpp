// Table exports: escaping in RTF and HTML, numbers kept as numbers in a workbook only when
// that loses nothing, and a workbook whose build fails never replaces the previous file nor
// leaves scratch files behind.
#include "app/TableExport.h"
#include "support/FileSizeLimit.h"
#include "support/TempDir.h"
#include "support/TinyFileSystem.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QDir>
#include <QProcess>

#include <csignal>

namespace {
// The table holds what each format reserves: braces and a backslash for RTF; <, &, > and a double
// quote for HTML; a colon and brackets in the title. It also holds a leading-zero code "007" that
// must stay text, a plain number "12.5", and an accented "é".
const TextTable kTable{"Codes: [x]", {"No", "Texte"}, {{"007", "{a}\\b <&> \"q\""}, {"12.5", "é"}}};
}

// In RTF, braces and the backslash get a backslash and é becomes a Unicode escape with "?" as its
// fallback. In HTML, <, &, > and the quote become entities, while braces and the backslash pass
// unchanged.
TEST(TableExport, EscapesWhatEachFormatReserves) {
    TempDir dir;
    ASSERT_TRUE(WriteRtfTable(dir.path("t.doc"), kTable, nullptr));
    const QByteArray rtf = dir.read("t.doc");
    EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi"));
    EXPECT_TRUE(rtf.contains("\\{a\\}\\\\b <&> \"q\"\\cell"));
    EXPECT_TRUE(rtf.contains("\\u233?\\cell"));
    // Braces that open a group, minus the escaped ones, must match the closing ones minus theirs,
    // so the RTF groups balance.
    EXPECT_EQ(rtf.count('{') - rtf.count("\\{"), rtf.count('}') - rtf.count("\\}"));

    ASSERT_TRUE(WriteHtmlTable(dir.path("t.htm"), kTable, nullptr));
    const QByteArray html = dir.read("t.htm");
    EXPECT_TRUE(html.contains("<td>{a}\\b &lt;&amp;&gt; &quot;q&quot;</td>"));
    EXPECT_TRUE(html.contains("<title>Codes: [x]</title>"));
}

// Python's zipfile reads three parts of the archive. The title's colon and brackets become
// underscores in the name, "007" stays a shared string so its zeros survive, and "12.5" is stored
// as a number value.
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
    // A path inside a missing folder fails with a non-empty error.
    EXPECT_FALSE(WriteXlsxTable(dir.path("no/folder/t.xlsx"), kTable, &error));
    EXPECT_FALSE(error.isEmpty());
}

namespace {

// Rows of four distinct columns make the workbook large enough to pass every size limit used
// below.
TextTable BigTable(int rows) {
    TextTable t{"Points", {"No", "X", "Y", "Code"}, {}};
    for (int i = 0; i < rows; ++i)
        t.rows << QStringList{QStringLiteral("P%1").arg(i), QString::number(652000 + i * 0.137),
                              QString::number(6862000 + i * 0.291), QStringLiteral("C%1").arg(i)};
    return t;
}

/// The names in the folder, hidden ones included.
QStringList Listing(const TempDir& dir) {
    return QDir(dir.path())
        .entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
}

}  // namespace

// Under limits from 100 bytes to 1 MiB, the export must fail, either at the size limit or as an
// incomplete workbook. The previous t.xlsx must stay and nothing else may be left in the folder.
// Without a limit the same table succeeds and leaves only t.xlsx. On a 256-size mounted disk it
// fails as a full disk or an incomplete workbook, again keeping the old file.
TEST(TableExport, AWorkbookCutShortKeepsThePreviousFileAndLeavesNoScratch) {
    const TextTable table = BigTable(20000);
    TempDir dir;
    // Three limits cut the build at different stages of writing the archive.
    for (const rlim_t limit : {rlim_t(100), rlim_t(64 << 10), rlim_t(1 << 20)}) {
        dir.write("t.xlsx", "previous");
        QString error;
        bool ok = true;
        {
            FileSizeLimit small(limit);
            ok = WriteXlsxTable(dir.path("t.xlsx"), table, &error);
        }
        EXPECT_FALSE(ok) << limit;
        EXPECT_TRUE(error == QStringLiteral("taille de fichier maximale dépassée") ||
                    error.startsWith(QStringLiteral("classeur incomplet")))
            << error.toStdString();
        EXPECT_EQ(dir.read("t.xlsx"), "previous") << limit;
        EXPECT_EQ(Listing(dir), QStringList{"t.xlsx"}) << limit;
    }
    QString error;
    ASSERT_TRUE(WriteXlsxTable(dir.path("t.xlsx"), table, &error)) << error.toStdString();
    EXPECT_EQ(Listing(dir), QStringList{"t.xlsx"});

    TinyFileSystem disk(256);
    if (!disk.mounted()) GTEST_SKIP() << "no right to mount a small file system here";
    disk.write("t.xlsx", "previous");
    EXPECT_FALSE(WriteXlsxTable(disk.path("t.xlsx"), table, &error));
    EXPECT_TRUE(error == QStringLiteral("disque plein") ||
                error.startsWith(QStringLiteral("classeur incomplet")))
        << error.toStdString();
    EXPECT_EQ(disk.read("t.xlsx"), "previous");
}

// A child process exporting 200000 rows is killed after 300 ms. Whether it stops mid-build or has
// finished by then, the folder must hold only t.xlsx.
TEST(TableExport, AWorkbookExportKilledLeavesNoScratchBehind) {
    const TextTable table = BigTable(200000);
    TempDir dir;
    dir.write("t.xlsx", "previous");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // If the export ends before the kill, the child leaves through _exit, so it does not run
        // the exit steps it inherited from the test process.
        WriteXlsxTable(dir.path("t.xlsx"), table, nullptr);
        ::_exit(0);
    }
    ::usleep(300000);
    ::kill(child, SIGKILL);
    // waitpid waits for the killed child to end and reaps it before the folder is listed.
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_EQ(Listing(dir), QStringList{"t.xlsx"});
}
