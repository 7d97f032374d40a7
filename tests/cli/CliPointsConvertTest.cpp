// "systems list", "points convert" and the correction options of "points import".
#include "CliRunner.h"

#include <gtest/gtest.h>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

TEST(CliSystems, ListsTheSystemsOfFranceTxt) {
    CliRunner cli;
    // The JSON output is an array with one object per coordinate system; entry 15 carries the
    // operation used toward Lambert 93.
    const CliResult r = cli.run({"systems", "list", "--json"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QJsonArray systems = QJsonDocument::fromJson(r.out.toUtf8()).array();
    ASSERT_EQ(systems.size(), 19);
    EXPECT_EQ(systems[0].toObject()["texte"].toString(),
              QStringLiteral("WGS84 _ Longitude Latitude"));
    EXPECT_TRUE(systems[15].toObject()["versLambert93"].toObject()["operation"].toString().contains(
        "RGF93 v1 to NTF (2)"));
    // "systems" without an action is a usage error.
    EXPECT_EQ(cli.run({"systems"}).exitCode, 2);
}

TEST(CliPointsConvert, PointsFileAllOrNothing) {
    CliRunner cli;
    // A PTS line is name|X|Y|Z followed by three code fields and a note; a conversion may change
    // only X and Y, and the CRLF line ends stay.
    const QString src = cli.home().write("Lyon.PTS",
                                         "L1|842000|6519000|170|A|B|C|note\r\n"
                                         "L2|843000|6520000|171||||\r\n");
    const QString out = cli.home().path("CC46.PTS");
    CliResult r =
        cli.run({"points", "convert", src, "--to", out, "--from", "Lambert93", "--to-sys", "CC46"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QByteArray converted = cli.home().read("CC46.PTS");
    // Only the start of the new X is checked, which is enough to show the coordinates were
    // projected.
    EXPECT_TRUE(converted.startsWith("L1|1842")) << converted.toStdString();
    EXPECT_TRUE(converted.contains("|170|A|B|C|note\r\n")) << converted.toStdString();

    // Point P lies outside the domain of CC46, so the whole file is refused and the output keeps
    // the bytes of the previous run.
    const QString far =
        cli.home().write("Paris.PTS", "L1|842000|6519000|170||||\r\nP|652000|6862000|35||||\r\n");
    r = cli.run({"points", "convert", far, "--to", out, "--from", "Lambert93", "--to-sys", "CC46"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("« P »")) &&
                r.err.contains(QStringLiteral("hors du domaine")))
        << r.err.toStdString();
    EXPECT_EQ(cli.home().read("CC46.PTS"), converted);
    // An unknown target system fails with exit 1 and names that system.
    r = cli.run({"points", "convert", src, "--to", out, "--from", "Lambert93", "--to-sys", "CC99"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("Système inconnu : CC99"))) << r.err.toStdString();
}

TEST(CliPointsImport, CorrectionsBeforeIntegration) {
    CliRunner cli;
    const QString csv =
        cli.home().write("releve.csv", "P1;842000,00;6519000,00;170,00\r\nP2;843000;6520000;\r\n");
    const QString pts = cli.home().path("out.PTS");
    // --translate 1,-2 and --shift-z 0.5 move P1 to 842001, 6518998, 170.5; P2 has no altitude, so
    // it is written as 9999.999 and not shifted. The CSV's decimal commas are read as decimals.
    CliResult r =
        cli.run({"points", "import", csv, "--to", pts, "--shift-z", "0.5", "--translate", "1,-2"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(cli.home().read("out.PTS"),
              "P1|842001|6518998|170.5||||\r\nP2|843001|6519998|9999.999||||\r\n");
    r = cli.run({"points", "import", csv, "--to", pts, "--from", "Lambert93", "--to-sys", "WGS84"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // In WGS84 the first coordinate becomes a longitude near 4.8 degrees.
    EXPECT_TRUE(cli.home().read("out.PTS").startsWith("P1|4.8"))
        << cli.home().read("out.PTS").toStdString();
    // --from without --to-sys is a usage error.
    EXPECT_EQ(cli.run({"points", "import", csv, "--to", pts, "--from", "Lambert93"}).exitCode, 2);
}
