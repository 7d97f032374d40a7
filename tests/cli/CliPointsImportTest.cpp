// "points import" and "points export" on files of real instruments: a GNSS receiver's French
// CSV, GSI-16 and GSI-8 jobs of total stations; bad lines refuse the whole import.
#include "CliRunner.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
QString fixture(const char* name) {
    return QStringLiteral(VOLTRACE_TEST_DATA "/topo/import/") + QLatin1String(name);
}
}  // namespace

TEST(CliPointsImport, GnssCsvWithDecimalCommas) {
    CliRunner cli;
    const QString pts = cli.home().path("Chantier.PTS");
    const CliResult r = cli.run({"points", "import", fixture("gnss.csv"), "--to", pts, "--titles",
                                 "--columns", "No,X,Y,Z,Code1,-,-", "--json"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QJsonObject o = QJsonDocument::fromJson(r.out.toUtf8()).object();
    EXPECT_EQ(o["ajoutes"].toInt(), 3);
    EXPECT_EQ(o["lignesIgnorees"].toInt(), 1);
    EXPECT_EQ(o["etendue"].toObject()["xmin"].toDouble(), 652345.123);
    EXPECT_EQ(cli.home().read("Chantier.PTS"),
              "B1|652345.123|6862345.456|125.3|AR|||\r\n"
              "B2|652350|6862347.25|125.8|BR|||\r\n"
              "B3|652355.5|6862349|0|CL|||\r\n");
}

TEST(CliPointsImport, TotalStationJobsReportEveryLine) {
    CliRunner cli;
    const QString pts = cli.home().path("Chantier.PTS");
    CliResult r = cli.run({"points", "import", fixture("station16.gsi"), "--to", pts, "--report"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, QStringLiteral("ligne 1 : ignorée : pas une ligne de point (mot 41)\n"
                                    "ligne 2 : ignorée : ni X ni Y (station ou observation brute)\n"
                                    "ligne 3 : ignorée : ni X ni Y (station ou observation brute)\n"
                                    "ligne 4 : lue : point « 101 », ajouté\n"
                                    "ligne 5 : lue : point « 102 », ajouté\n"
                                    "ligne 6 : lue : point « 103 », ajouté\n"));
    EXPECT_EQ(cli.home().read("Chantier.PTS"),
              "101|652345.12|6862345.46|125.3||||\r\n"
              "102|652350|6862347.25|125.8||||\r\n"
              "103|652355.5|6862349|0||||\r\n");
    r = cli.run(
        {"points", "import", fixture("station8.gsi"), "--to", pts, "--mode", "ajouter", "--json"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QJsonObject o = QJsonDocument::fromJson(r.out.toUtf8()).object();
    EXPECT_EQ(o["ajoutes"].toInt(), 1);
    EXPECT_EQ(o["ecartes"].toInt(), 1);
    EXPECT_EQ(o["points"].toInt(), 4);
    EXPECT_TRUE(cli.home().read("Chantier.PTS").endsWith("201|52345.12|62345.46|125.3||||\r\n"));
}

TEST(CliPointsImport, ABadLineRefusesTheWholeImport) {
    CliRunner cli;
    const QString pts = cli.home().write("Chantier.PTS", "P1|1|2|3||||\r\n");
    const QString csv = cli.home().write("bad.csv", "P2;10;20;30\r\nP3;1O;20;30\r\nP4;1;2;3\r\n");
    CliResult r = cli.run({"points", "import", csv, "--to", pts, "--report"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("ligne 2 : X « 1O » n'est pas un nombre")))
        << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("ligne 2 : lue : point « P3 », REFUSÉE")))
        << r.out.toStdString();
    const QString gsi =
        cli.home().write("bad.gsi", "110001+00000001 81..07+00001000 82..00+00002000\r\n");
    r = cli.run({"points", "import", gsi, "--to", pts});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("ligne 1 : unité « 7 » inconnue dans le mot 81")))
        << r.err.toStdString();
    r = cli.run({"points", "import", cli.home().path("absent.csv"), "--to", pts});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(cli.home().read("Chantier.PTS"), "P1|1|2|3||||\r\n");
    EXPECT_EQ(cli.run({"points", "import", csv, "--to", pts, "--mode", "tout"}).exitCode, 2);
    EXPECT_EQ(cli.run({"points", "import", csv}).exitCode, 2);
}

TEST(CliPointsExport, GsiExportReadsBackAsTheSamePoints) {
    CliRunner cli;
    const QString gsi = cli.home().path("out.gsi"), pts = cli.home().path("back.PTS");
    CliResult r = cli.run({"points", "export", fixture("gnss.csv"), "--to", gsi, "--titles"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(cli.home().read("out.gsi").startsWith(
        "*110001+00000000000000B1 81..10+0000000652345123 82..10+0000006862345456 "
        "83..10+0000000000125300\r\n"));
    r = cli.run({"points", "import", gsi, "--to", pts});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(cli.home().read("back.PTS").startsWith("B1|652345.12|6862345.46|125.3||||\r\n"));
    EXPECT_EQ(
        cli.run({"points", "export", fixture("gnss.csv"), "--to", gsi, "--type", "pdf"}).exitCode,
        2);
}
