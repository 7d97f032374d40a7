// "points import" and "points export" on files of real instruments: a GNSS receiver's French
// CSV, GSI-16 and GSI-8 jobs of total stations; bad lines refuse the whole import.
#include "CliRunner.h"

#include "platform/cadengine/SampleDrawing.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
// Joins a fixture name to the topo/import folder under the test data directory given by the macro.
QString fixture(const char* name) {
    return QStringLiteral(VOLTRACE_TEST_DATA "/topo/import/") + QLatin1String(name);
}
}  // namespace

TEST(CliPointsImport, GnssCsvWithDecimalCommas) {
    CliRunner cli;
    const QString pts = cli.home().path("Chantier.PTS");
    // --titles skips the header line; "-" names columns that are left out. B3 has no altitude and
    // is written as 9999.999.
    const CliResult r = cli.run({"points", "import", fixture("gnss.csv"), "--to", pts, "--titles",
                                 "--columns", "No,X,Y,Z,Code1,-,-", "--json"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QJsonObject o = QJsonDocument::fromJson(r.out.toUtf8()).object();
    EXPECT_EQ(o["ajoutes"].toInt(), 3);
    // "ajoutes" counts points written and "lignesIgnorees" counts lines that gave no point.
    EXPECT_EQ(o["lignesIgnorees"].toInt(), 1);
    // The extent's xmin equals B1's X exactly, so the decimal commas are read without loss.
    EXPECT_EQ(o["etendue"].toObject()["xmin"].toDouble(), 652345.123);
    EXPECT_EQ(cli.home().read("Chantier.PTS"),
              "B1|652345.123|6862345.456|125.3|AR|||\r\n"
              "B2|652350|6862347.25|125.8|BR|||\r\n"
              "B3|652355.5|6862349|9999.999|CL|||\r\n");
}

TEST(CliPointsImport, TotalStationJobsReportEveryLine) {
    CliRunner cli;
    const QString pts = cli.home().path("Chantier.PTS");
    // With --report each input line gets one output line: why it was ignored, or which point was
    // read and what became of it.
    CliResult r = cli.run({"points", "import", fixture("station16.gsi"), "--to", pts, "--report"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, QStringLiteral("ligne 1 : ignorée : pas une ligne de point (mot 41)\n"
                                    "ligne 2 : ignorée : ni X ni Y (station ou observation brute)\n"
                                    "ligne 3 : ignorée : ni X ni Y (station ou observation brute)\n"
                                    "ligne 4 : lue : point « 101 », ajouté\n"
                                    "ligne 5 : lue : point « 102 », ajouté\n"
                                    "ligne 6 : lue : point « 103 », ajouté\n"));
    EXPECT_EQ(cli.home().read("Chantier.PTS"),
              "101|652345.123|6862345.456|125.3||||\r\n"
              "102|652350|6862347.25|125.8||||\r\n"
              "103|652355.5|6862349|9999.999||||\r\n");
    // In "ajouter" mode the GSI-8 job adds one point and sets one aside, leaving 3 + 1 = 4 points;
    // the new point 201 is appended at the end.
    r = cli.run(
        {"points", "import", fixture("station8.gsi"), "--to", pts, "--mode", "ajouter", "--json"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QJsonObject o = QJsonDocument::fromJson(r.out.toUtf8()).object();
    EXPECT_EQ(o["ajoutes"].toInt(), 1);
    EXPECT_EQ(o["ecartes"].toInt(), 1);
    EXPECT_EQ(o["points"].toInt(), 4);
    EXPECT_TRUE(cli.home().read("Chantier.PTS").endsWith("201|52345.123|62345.456|125.3||||\r\n"));
}

TEST(CliPointsImport, LinesWithoutCoordinatesAreSkippedAndTold) {
    CliRunner cli;
    const QString pts = cli.home().write("Chantier.PTS", "P1|1|2|3||||\r\n");
    const QString csv =
        cli.home().write("bad.csv", "P2;10;20;30\r\nP3;1O;20;30\r\nP4;;2;3\r\nP5;1;2;3\r\n");
    // Without --mode the store is replaced: P1 is gone and only the two good lines remain. The
    // summary counts the two bad lines and points to --report.
    CliResult r = cli.run({"points", "import", csv, "--to", pts});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, QStringLiteral("2 points ; 2 lignes ignorées (détail : --report)\n"));
    EXPECT_EQ(cli.home().read("Chantier.PTS"), "P2|10|20|30||||\r\nP5|1|2|3||||\r\n");
    r = cli.run({"points", "import", csv, "--to", pts, "--report"});
    // "1O" holds a letter O, not a zero, so X is not a number.
    EXPECT_TRUE(r.out.contains(QStringLiteral("ligne 2 : ignorée : X « 1O » n'est pas un nombre")))
        << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("ligne 3 : ignorée : X vide")))
        << r.out.toStdString();

    // No line at all gives a point: refused, the store kept.
    const QString none = cli.home().write("none.csv", "P2;a;b\r\nP3;;\r\n");
    // Exit 1 here, while the earlier file, with two bad lines out of four, exits 0.
    r = cli.run({"points", "import", none, "--to", pts});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("aucune ligne ne donne de point")))
        << r.err.toStdString();
    const QByteArray kept = "P2|10|20|30||||\r\nP5|1|2|3||||\r\n";
    // The store as left by the earlier successful import, which no failed run may change.
    EXPECT_EQ(cli.home().read("Chantier.PTS"), kept);

    const QString gsi =
        cli.home().write("bad.gsi", "110001+00000001 81..07+00001000 82..00+00002000\r\n");
    // An unknown unit in a GSI word refuses the whole file, naming the line and the word, unlike a
    // bad CSV line that is only skipped.
    r = cli.run({"points", "import", gsi, "--to", pts});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("ligne 1 : unité « 7 » inconnue dans le mot 81")))
        << r.err.toStdString();
    r = cli.run({"points", "import", cli.home().path("absent.csv"), "--to", pts});
    EXPECT_EQ(r.exitCode, 1);
    // A missing input file also fails with exit 1 and leaves the store as it was.
    EXPECT_EQ(cli.home().read("Chantier.PTS"), kept);
    // An unknown mode, a missing --to or a negative --skip are usage errors, exit 2.
    EXPECT_EQ(cli.run({"points", "import", csv, "--to", pts, "--mode", "tout"}).exitCode, 2);
    EXPECT_EQ(cli.run({"points", "import", csv}).exitCode, 2);
    EXPECT_EQ(cli.run({"points", "import", csv, "--to", pts, "--skip", "-1"}).exitCode, 2);
}

TEST(CliPointsImport, FilesOfOtherProgramsGiveEveryPointToTheMillimetre) {
    // One case per fixture and option set: the exact PTS bytes expected, the summary line, and
    // some lines that --report must contain.
    const struct {
        const char* file;
        QStringList options;
        const char* points;
        const char* summary;
        QStringList reported;  ///< lines of --report
    } cases[] = {
        // Back-sight lines carry zero coordinates before the stations' own lines; unit 6.
        {"reseau.gsi",
         {},
         "S1|652300.123|6862300.456|120.501||||\r\n"
         "S2|652350.1234|6862350.4567|120.5012||||\r\n"
         "101|652345.1237|6862345.4563|0.001||||\r\n",
         "3 points ; 3 lignes ignorées (détail : --report)",
         {"ligne 2 : ignorée : pas de coordonnées (X et Y nuls)",
          "ligne 3 : ignorée : pas de coordonnées (X et Y nuls)"}},
        // A coordinate dump: header and footer text around the points.
        {"listing.txt",
         {},
         "101|652310.123|6862140.456|45.21||||\r\n"
         "102|652320.5|6862150.25|46||||\r\n"
         "103|652330.001|6862160.999|0.001||||\r\n",
         "3 points ; 4 lignes ignorées (détail : --report)",
         {"ligne 1 : ignorée : 2 champs au lieu de 4",
          "ligne 2 : ignorée : X « RN12 » n'est pas un nombre",
          "ligne 7 : ignorée : 2 champs au lieu de 4"}},
        {"listing.txt",
         {"--skip", "3"},
         "101|652310.123|6862140.456|45.21||||\r\n"
         "102|652320.5|6862150.25|46||||\r\n"
         "103|652330.001|6862160.999|0.001||||\r\n",
         "3 points ; 1 ligne ignorée (détail : --report)",
         {"ligne 3 : ignorée : en-tête sauté"}},
        // A tab-separated field book: an empty altitude, an empty X, an empty code.
        {"carnet.txt",
         {"--titles"},
         "201|652400.125|6862200.5|50.25|PYL|||\r\n"
         "202|652410|6862210.75|9999.999|TN|||\r\n"
         "204|652430.5|6862230.125|52.5||||\r\n",
         "3 points ; 1 ligne ignorée (détail : --report) ; 2 points de code 1 hors types du "
         "profil (bande plan)",
         {"ligne 4 : ignorée : X vide"}},
        // The same recoded by a table of field codes.
        {"carnet.txt",
         {"--titles", "--codes", VOLTRACE_TEST_DATA "/topo/import/codes.ini"},
         "201|652400.125|6862200.5|50.25|3|||\r\n"
         "202|652410|6862210.75|9999.999|1|||\r\n"
         "204|652430.5|6862230.125|52.5||||\r\n",
         "3 points ; 1 ligne ignorée (détail : --report)",
         {}},
        // A blank-separated list whose line 2 lacks its date: skipped, not shifted.
        {"liste.txt",
         {"--columns", "No,Date,X,Y,Z"},
         "301|652500.1|6862300.2|60.3||||\r\n"
         "303|652520.3|6862320.4|62.5||||\r\n",
         "2 points ; 1 ligne ignorée (détail : --report)",
         {"ligne 2 : ignorée : 4 champs au lieu de 5"}},
        // Blanks between the fields, commas in the numbers.
        {"virgules.txt",
         {},
         "101|652310|6862140|45.2||||\r\n102|652320.5|6862150|46.75||||\r\n",
         "2 points",
         {"ligne 2 : lue : point « 102 », ajouté"}},
        // A workbook: a title sheet, the points on the second sheet.
        {"classeur.xlsx",
         {"--titles"},
         "S1|652310.123|6862140.456|45.201||||\r\n"
         "S2|652320.5|6862150.25|9999.999||||\r\n"
         "S3|652330.0004|6862160.9996|0.001||||\r\n",
         "3 points",
         {}},
        {"classeur.xlsx",
         {"--titles", "--sheet", "points"},
         "S1|652310.123|6862140.456|45.201||||\r\n"
         "S2|652320.5|6862150.25|9999.999||||\r\n"
         "S3|652330.0004|6862160.9996|0.001||||\r\n",
         "3 points",
         {}},
        // Number cells that do not read are told, never 0.
        {"nombres.xlsx",
         {},
         "P|652310.5|6862140|9999.999||||\r\n",
         "1 points ; 4 lignes ignorées (détail : --report)",
         {"ligne 2 : ignorée : X « 652345,123 » n'est pas un nombre",
          "ligne 3 : ignorée : X « 1e309 » n'est pas un nombre",
          "ligne 4 : ignorée : X « 0x10 » n'est pas un nombre",
          "ligne 5 : ignorée : X « 12.5.6 » n'est pas un nombre"}},
    };
    // Each case gets its own runner and home, so no store carries over from one case to the next.
    for (const auto& c : cases) {
        CliRunner cli;
        const QString pts = cli.home().path("Chantier.PTS");
        // The case's options are appended after the file and --to of the same base command.
        const QStringList args =
            QStringList{"points", "import", fixture(c.file), "--to", pts} + c.options;
        CliResult r = cli.run(args);
        // ASSERT stops the whole test at the first case that fails to import; the streamed file
        // name tells which case it was.
        ASSERT_EQ(r.exitCode, 0) << c.file << r.err.toStdString();
        EXPECT_EQ(r.err, QString()) << c.file;
        // The summary is printed alone on standard output, with nothing on standard error.
        EXPECT_EQ(r.out, QString::fromUtf8(c.summary) + u'\n') << c.file;
        EXPECT_EQ(cli.home().read("Chantier.PTS"), QByteArray(c.points)) << c.file;
        // The same import runs again with --report. Each expected line must equal a whole output
        // line, not just appear inside one. Other lines may be present: listing.txt ignores four
        // lines but lists only three.
        r = cli.run(args + QStringList{"--report"});
        for (const QString& line : c.reported)
            EXPECT_TRUE(r.out.split(u'\n').contains(line)) << c.file << r.out.toStdString();
    }
}

TEST(CliPointsImport, UnreadableInputsAreRefusedAndKeepTheStore) {
    const struct {
        const char* file;
        QStringList options;
        const char* why;
    } cases[] = {
        {"chaines.xlsx", {}, "cellule A1 : chaîne partagée « 7 » introuvable"},
        {"sans_chaines.xlsx", {}, "cellule A1 : chaîne partagée « 0 » sans table des chaînes"},
        {"limites.xlsx", {}, "ligne 2147483647 au-delà de la dernière ligne d'une feuille"},
        {"doublon.xlsx", {}, "archive zip illisible"},
        {"carnet.txt",
         {"--codes", VOLTRACE_TEST_DATA "/topo/import/gnss.csv"},
         "CODE_TERRAIN=CODE1"},
        {"classeur.xlsx",
         {"--sheet", "Levé"},
         "feuille « Levé » absente (feuilles : Garde, Points)"},
    };
    for (const auto& c : cases) {
        CliRunner cli;
        // The store holds one point before each run, so any write by a failed import would show;
        // in "remplacer" mode a successful run would drop P1.
        const QString pts = cli.home().write("Chantier.PTS", "P1|1|2|3||||\r\n");
        const CliResult r = cli.run(
            QStringList{"points", "import", fixture(c.file), "--to", pts, "--mode", "remplacer"} +
            c.options);
        EXPECT_EQ(r.exitCode, 1) << c.file;
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.why))) << c.file << r.err.toStdString();
        EXPECT_EQ(cli.home().read("Chantier.PTS"), "P1|1|2|3||||\r\n") << c.file;
    }
}

TEST(CliPointsImport, TheUsersColumnsWinAndExtraCellsAreTold) {
    CliRunner cli;
    const QString pts = cli.home().path("Chantier.PTS");
    const QString xyz = cli.home().write("xyz.txt", "652310.5 6862140.25 45.125\r\n");
    // With no No column the point is stored with an empty name.
    CliResult r = cli.run({"points", "import", xyz, "--to", pts, "--columns", "X,Y,Z"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.err, QString());
    EXPECT_EQ(cli.home().read("Chantier.PTS"), "|652310.5|6862140.25|45.125||||\r\n");

    // Decimal commas cut at the comma: more cells than columns, the line is not a point.
    const QString commas =
        cli.home().write("virgules.csv", "P1,652345,123,6862345,456,125,3\r\nP2,10,20,30\r\n");
    // With "," as separator each decimal comma splits a number, so P1 gives 7 fields for the 4
    // columns and is ignored, while P2 is read.
    r = cli.run({"points", "import", commas, "--to", pts, "--sep", ",", "--columns", "No,X,Y,Z",
                 "--report"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("ligne 1 : ignorée : 7 champs")))
        << r.out.toStdString();
    EXPECT_EQ(cli.home().read("Chantier.PTS"), "P2|10|20|30||||\r\n");

    // The final titles alone are analysed.
    r = cli.run({"points", "import", xyz, "--to", pts, "--columns", "Z,Y"});
    // "--columns Z,Y" lacks X: exit 1 with exactly one message about a required column and none
    // about a duplicate.
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err.count(QStringLiteral("indispensable")), 1) << r.err.toStdString();
    EXPECT_FALSE(r.err.contains(QStringLiteral("doublon"))) << r.err.toStdString();
}

TEST(CliPointsImport, ReportAndJsonGoTogether) {
    CliRunner cli;
    const QString pts = cli.home().path("Chantier.PTS");
    const CliResult r =
        cli.run({"points", "import", fixture("listing.txt"), "--to", pts, "--report", "--json"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    QJsonParseError error;
    // The parse error is captured so that any report text printed outside the JSON fails the
    // assertion below.
    const QJsonObject o = QJsonDocument::fromJson(r.out.toUtf8(), &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << r.out.toStdString();
    EXPECT_EQ(o["points"].toInt(), 3);
    EXPECT_EQ(o["lignesSansPoint"].toInt(), 4);
    // listing.txt has 7 lines, 3 points plus 4 lines without a point, so the report holds one
    // entry per line.
    EXPECT_EQ(o["rapport"].toArray().size(), 7);
}

TEST(CliPointsImport, PointsWithoutAltitudeGoToThePlanBandOfAProfile) {
    CliRunner cli;
    EngineDrawing d;
    const QString drawing = cli.home().path("ligne.LCD");
    // An empty engine drawing is saved so the profile command has a drawing to work on.
    ASSERT_TRUE(lcDrwSave(d.drw(), drawing, true));
    // m1's altitude cell is empty, m2's is not a number, m3 has no Z column at all.
    const QString csv = cli.home().write(
        "releve.csv", "A;0;0;100;2\r\nB;100;0;104;2\r\nm1;50;1;;1\r\nm2;60;1;-;1\r\n");
    const QString pts = cli.home().path("ligne.PTS");
    // Code1 is the fifth column, so A and B get code 2 and the m points get code 1.
    CliResult r = cli.run({"points", "import", csv, "--to", pts, "--columns", "No,X,Y,Z,Code1"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QString xy = cli.home().write("xy.csv", "m3;70;1;1\r\n");
    // m3 comes from a file with no Z column at all and is appended in "ajouter" mode.
    r = cli.run(
        {"points", "import", xy, "--to", pts, "--columns", "No,X,Y,Code1", "--mode", "ajouter"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(cli.home().read("ligne.PTS").contains("m1|50|1|9999.999|1|||\r\n"));
    // Importing the CSV again in "ajouter" mode sets m2 aside under the integration mode, and the
    // report still tells that its "-" altitude is not a number.
    r = cli.run({"points", "import", csv, "--to", pts, "--columns", "No,X,Y,Z,Code1", "--mode",
                 "ajouter", "--report"});
    EXPECT_TRUE(r.out.contains(
        QStringLiteral("ligne 4 : lue : point « m2 », écarté (mode d'intégration) ; Z « - » n'est "
                       "pas un nombre : point sans altitude")))
        << r.out.toStdString();
    // On the axis from A to B the profile reports each code-1 point without altitude as going to
    // the plan band (PLANI).
    r = cli.run({"profile", "compute", "--drawing", drawing, "--profile", "1", "--axis", "A,B"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    for (const char* number : {"m1", "m2", "m3"})
        EXPECT_TRUE(r.out.contains(QStringLiteral("Point ") + QLatin1String(number) +
                                   QStringLiteral(" Type 1 sans z ==> PLANI")))
            << r.out.toStdString();
}

TEST(CliPointsExport, GsiExportReadsBackAsTheSamePoints) {
    CliRunner cli;
    const QString gsi = cli.home().path("out.gsi"), pts = cli.home().path("back.PTS");
    // The GSI export of gnss.csv starts with B1's line; importing it back must give B1 with the
    // same coordinates to the millimetre.
    CliResult r = cli.run({"points", "export", fixture("gnss.csv"), "--to", gsi, "--titles"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(cli.home().read("out.gsi").startsWith(
        "*110001+00000000000000B1 81..10+0000000652345123 82..10+0000006862345456 "
        "83..10+0000000000125300\r\n"));
    r = cli.run({"points", "import", gsi, "--to", pts});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(cli.home().read("back.PTS").startsWith("B1|652345.123|6862345.456|125.3||||\r\n"));
    // "pdf" is not an export type, so the command is a usage error.
    EXPECT_EQ(
        cli.run({"points", "export", fixture("gnss.csv"), "--to", gsi, "--type", "pdf"}).exitCode,
        2);
}
