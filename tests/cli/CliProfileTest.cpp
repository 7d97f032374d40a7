// "profile show" and "profile tarvenis": printed rows, JSON, the written file and failures.
#include "CliRunner.h"

#include <gtest/gtest.h>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
// Fixture paths are built by appending a bare file name, so this prefix must end with the slash;
// the macro is a string literal that the preprocessor joins with the literal after it.
const QString kData = QStringLiteral(VOLTRACE_TEST_DATA "/profile/");
}

// The five header fields come first as name, tab, value; then comes one line per row with eight
// tab-separated fields: distances and altitudes with three decimals, the angle with four, and
// empty fields still followed by their tabs.
TEST(CliProfile, ShowPrintsTheHeaderThenOneTabSeparatedLinePerRow) {
    const CliResult r = CliRunner().run({"profile", "show", kData + "quirks.P07"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // SkipEmptyParts drops the piece after the final newline, so 11 lines are the 5 header lines
    // plus 6 rows.
    const QStringList lines = r.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 11);
    EXPECT_EQ(lines.mid(0, 5), (QStringList{"Nom\tAB:CD", "Numero\t7", "Libelle\tTraversée RN7",
                                            "Dessin\tligne", "Format\t42"}));
    // A row with no codes and no comment still ends with three tabs, so every row keeps eight
    // columns for a reader that splits on tabs.
    EXPECT_EQ(lines[5], "12\t24\t0.000\t1.000\t1.0000\t\t\t");
    EXPECT_EQ(lines[6], "10\t1\t100.000\t100.000\t-1.5000\tC2\tC3\tavant");
    EXPECT_EQ(lines[10], "30\t3\t300.000\t245.120\t0.0000\t\t\t");
}

// The import is checked twice: first the raw text written to the file, then the same file read
// back through "profile show --json".
TEST(CliProfile, TarvenisImportIsWrittenAsAProfileFile) {
    CliRunner cli;
    const QString target = cli.home().path("ligne.P04");
    const CliResult import = cli.run({"profile", "tarvenis", kData + "ligne.001", "--to", target});
    ASSERT_EQ(import.exitCode, 0) << import.err.toStdString();
    // Only the tail is compared: the "PROFIL :" marker, CRLF line endings and pipe-separated
    // records whose last field, the comment, is empty.
    EXPECT_TRUE(cli.home()
                    .read("ligne.P04")
                    .endsWith("PROFIL :\r\n"
                              "P:101|2|0.000|245.120|200.0000|0|0|\r\n"
                              "P:105|1|800.000|248.000|-1.5000|12|3|\r\n"
                              "P:112|3|1520.350|250.500|0.0000|7|0|\r\n"));

    const CliResult show = cli.run({"profile", "show", target, "--json"});
    ASSERT_EQ(show.exitCode, 0) << show.err.toStdString();
    const QJsonObject o = QJsonDocument::fromJson(show.out.toUtf8()).object();
    EXPECT_EQ(o["numero"].toInt(), 4);
    EXPECT_EQ(o["format"].toDouble(), 29.7);
    const QJsonArray rows = o["rows"].toArray();
    ASSERT_EQ(rows.size(), 3);
    // The third row matches the record "P:112|3|1520.350|250.500|0.0000|7|0|"; its codes come back
    // as JSON strings, and its empty last field comes back as an empty commentaire.
    const QJsonObject pylon = rows[2].toObject();
    EXPECT_EQ(pylon["nom"].toString(), "112");
    EXPECT_EQ(pylon["type"].toInt(), 3);
    EXPECT_EQ(pylon["distance"].toDouble(), 1520.35);
    EXPECT_EQ(pylon["altitude"].toDouble(), 250.5);
    EXPECT_EQ(pylon["ecartAngle"].toDouble(), 0);
    EXPECT_EQ(pylon["code2"].toString(), "7");
    EXPECT_EQ(pylon["code3"].toString(), "0");
    EXPECT_EQ(pylon["commentaire"].toString(), "");
}

// All cases share one home; the missing path is never created, and the foreign file exists but
// holds one line of plain text.
TEST(CliProfile, FailuresExitOneWithTheSystemsMessage) {
    CliRunner cli;
    const QString missing = cli.home().path("absent.P01");
    const QString foreign = cli.home().write("foreign.P01", "bonjour\r\n");
    const QString target = cli.home().path("out.P01");
    // Each message is matched as a substring of stderr, so text around it may vary.
    const struct {
        QStringList args;
        QString message;
    } cases[] = {
        {{"profile", "show", missing}, "Fichier " + missing + " inconnu !!!"},
        {{"profile", "show", foreign}, "Le fichier " + foreign + " n'est pas un fichier profil"},
        {{"profile", "tarvenis", missing, "--to", target}, "Fichier " + missing + " inconnu"},
        {{"profile", "tarvenis", kData + "quirks.P07", "--to", target},  // text, no records
         "Ce n'est pas un fichier Profil ABANDON"},
        {{"profile", "tarvenis", kData + "ligne.001", "--to", cli.home().path("no/out.P01")},
         "Impossible d'écrire le fichier :\n" + cli.home().path("no/out.P01")},
    };
    for (const auto& c : cases) {
        const CliResult r = cli.run(c.args);
        EXPECT_EQ(r.exitCode, 1) << c.args.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains(c.message)) << r.err.toStdString();
    }
    // None of the three import failures may leave out.P01 behind, not even the ones that fail
    // after reading the input.
    EXPECT_FALSE(QFile::exists(target));
}

// Exit code 2 marks usage errors: a missing or unknown subcommand, a wrong number of arguments, or
// "--to" given without its path.
TEST(CliProfile, BadArgumentsExitTwo) {
    const QStringList cases[] = {{"profile"},
                                 {"profile", "list"},
                                 {"profile", "show"},
                                 {"profile", "show", "a", "b"},
                                 {"profile", "tarvenis", "a.001"},
                                 {"profile", "tarvenis", "a.001", "--to"}};
    for (const QStringList& args : cases)
        EXPECT_EQ(CliRunner().run(args).exitCode, 2) << args.join(' ').toStdString();
}
