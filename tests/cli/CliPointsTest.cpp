// "points info" and "points check" on a points file written by hand with Windows line ends.
#include "CliRunner.h"

#include <gtest/gtest.h>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
const QString kChantier = QStringLiteral(VOLTRACE_TEST_DATA "/topo/Chantier.PTS");
}

TEST(CliPoints, InfoPrintsTheCountAndTheExtent) {
    CliRunner cli;
    // The text report prints one tab-separated key and value per line, in the fixed order count,
    // xmin, xmax, ymin, ymax, zmin, zmax. For example, xmin is 0 because point 4's x is read as 0,
    // and zmin is 125.3 because point 3's altitude of 0 is left out.
    const CliResult text = cli.run({"points", "info", kChantier});
    ASSERT_EQ(text.exitCode, 0) << text.err.toStdString();
    // Point 2 appears twice (the first is kept); point 4's "652360,5" reads as 0; point 3's
    // altitude 0 is no altitude.
    EXPECT_EQ(text.out,
              "count\t5\nxmin\t0\nxmax\t652355.5\nymin\t6862340.999\nymax\t6862351\n"
              "zmin\t125.3\nzmax\t9999.999\n");

    const CliResult json = cli.run({"points", "info", kChantier, "--json"});
    ASSERT_EQ(json.exitCode, 0) << json.err.toStdString();
    // If stdout does not parse as JSON, the result is an empty object, and the key checks below
    // then fail instead of crashing.
    const QJsonObject o = QJsonDocument::fromJson(json.out.toUtf8()).object();
    EXPECT_EQ(o["count"].toInt(), 5);
    EXPECT_EQ(o["xmax"].toDouble(), 652355.5);
    EXPECT_EQ(o["ymin"].toDouble(), 6862340.999);
    EXPECT_EQ(o["zmax"].toDouble(), 9999.999);
    // QJsonObject::keys returns the keys sorted, so this checks the exact set of keys and not the
    // order in which the tool wrote them.
    EXPECT_EQ(o.keys(), (QStringList{"count", "xmax", "xmin", "ymax", "ymin", "zmax", "zmin"}));
}

TEST(CliPoints, CheckWritesTheFileBackInItsOwnLayout) {
    CliRunner cli;
    const QString out = cli.home().path("normalised.PTS");
    const CliResult r = cli.run({"points", "check", kChantier, "--to", out});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // On success, "check" prints only the number of points it kept.
    EXPECT_EQ(r.out, "5 points\n");
    // The file is written back pipe-separated with CRLF line ends. Point 2 is kept once, with the
    // values of its first occurrence. Point 4's unreadable x is written as 0, and its empty fields
    // keep their places.
    EXPECT_EQ(cli.home().read("normalised.PTS"),
              "1|652345.12|6862345.5|125.3|1|12|AR|arbre isol\xE9\r\n"
              "2|652350|6862347.25|125.8|21|7|BR|bord de route\r\n"
              "3|652355.5|6862349|0|5|11|CL|cl\xF4ture\r\n"
              "4|0|6862351|126.1||||\r\n"
              "5|652340.001|6862340.999|9999.999|3|4|PY|pyl\xF4ne 12\r\n");
    // Running "info" on the written file shows that the output is a valid points file with the
    // same count.
    const CliResult again = cli.run({"points", "info", out});
    EXPECT_TRUE(again.out.startsWith("count\t5\n"));
}

TEST(CliPoints, FailuresExitOneWithTheFrenchMessage) {
    CliRunner cli;
    const QString empty = cli.home().write("vide.PTS", "");
    const struct {
        QStringList args;
        const char* message;
    } cases[] = {
        {{"points", "info", cli.home().path("absent.PTS")}, "Fichier des points introuvable :"},
        {{"points", "check", kChantier, "--to", cli.home().path("no/folder/x.PTS")},
         "Impossible d'écrire le fichier :"},
        {{"points", "check", empty, "--to", cli.home().path("x.PTS")}, "Fichier des points vide !"},
    };
    // Each failure must exit 1 and show its message on stderr. The literal is UTF-8 source text,
    // so QString::fromUtf8 is needed for the accented messages to match.
    for (const auto& c : cases) {
        const CliResult r = cli.run(c.args);
        EXPECT_EQ(r.exitCode, 1) << c.args.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.message))) << r.err.toStdString();
    }
    // No case, and in particular not the empty-input case that targets x.PTS, may leave any
    // content in x.PTS.
    EXPECT_TRUE(cli.home().read("x.PTS").isEmpty());
}

TEST(CliPoints, BadArgumentsExitTwo) {
    // These are usage errors, so they exit 2 rather than the 1 of a failed run: a missing
    // subcommand, a missing file, the unknown verb "frob", --to given to info, --json given to
    // check, and --to with no value.
    const QStringList cases[] = {{"points"},
                                 {"points", "info"},
                                 {"points", "frob", kChantier},
                                 {"points", "info", kChantier, "--to", "x.PTS"},
                                 {"points", "check", kChantier, "--json"},
                                 {"points", "check", kChantier, "--to"}};
    for (const QStringList& args : cases)
        EXPECT_EQ(CliRunner().run(args).exitCode, 2) << args.join(' ').toStdString();
}
