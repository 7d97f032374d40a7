// "profile clearance" and the conductors of "profile draw": spans of a profile file beside a
// drawing, their sag and clearances against the "GARDE" settings, and the faults of the
// parameters.
#include "CliRunner.h"

#include "platform/cadengine/SampleDrawing.h"

#include <gtest/gtest.h>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

/// A drawing "ligne" with its profile 1: three angles 600 and 300 m apart, a pylon in the
/// first section, a road edge and a tree under the line, no attachment on the last angle.
class CliClearanceTest : public ::testing::Test {
protected:
    // Saves the engine drawing as ligne.LCD and writes profile 1 beside it as ligne.P01. Angles A,
    // B and C stand at 0, 600 and 900 m. A and B have attachment rows, but C has none. Pylon 1002
    // at 300 m splits A to B, which gives three spans: A-1002, 1002-B and B-C. The road edge R
    // lies at 150 m and the tree T at 420 m.
    CliClearanceTest() {
        EngineDrawing d;
        EXPECT_TRUE(lcDrwSave(d.drw(), drawing, true));
        cli.home().write("ligne.P01",
                         "KOR PROFIL 1\r\nNom:D-17\r\nNumero:1\r\nLibelle:Garde\r\nFormat:29.7\r\n"
                         "PROFIL :\r\nP:|0|-5000.000|90.000|0.0000|||\r\n"
                         "P:A|2|0.000|100.000|200.0000|||\r\nP:Aa|8|0.400|120.000|-1.8|||\r\n"
                         "P:m|1|80.000|101.000|0.5000|||\r\nP:R|21|150.000|99.800|0.3|7||\r\n"
                         "P:1002|3|300.000|102.000|0.0000|4||\r\n"
                         "P:1002a|8|300.400|122.000|-1.8|||\r\n"
                         "P:T|4|420.000|112.000|0.2|12||Cime\r\n"
                         "P:B|2|600.000|104.000|190.0000|||\r\nP:Ba|8|600.400|124.000|-1.8|||\r\n"
                         "P:C|2|900.000|100.000|200.0000|||\r\n");
    }
    // The fixed verb, drawing and profile options come first, and each test's options are
    // appended, so a test can add repeated or conflicting flags.
    CliResult Run(const QStringList& options) const {
        return cli.run(QStringList{"profile", "clearance", "--drawing", drawing, "--profile", "1"} +
                       options);
    }
    /// Section "GARDE" of the workspace's settings file, the workspace made first.
    void Gardes(const QByteArray& section) const {
        // The "workspace" command runs first so that the folder holding Tarvenis.ini exists before
        // the file is written.
        ASSERT_EQ(cli.run({"workspace"}).exitCode, 0);
        cli.home().write("Documents/VOLTRACE/general/Tarvenis.ini", "[GARDE]\r\n" + section);
    }
    // Output that cannot be parsed gives an empty object, which makes the later checks fail.
    static QJsonObject Json(const CliResult& r) {
        return QJsonDocument::fromJson(r.out.toUtf8()).object();
    }

    CliRunner cli;
    // This member is initialised from cli, so cli must stay declared above it.
    const QString drawing = cli.home().path("ligne.LCD");
};

}  // namespace

TEST_F(CliClearanceTest, PrintsEachSpanWithItsClearances) {
    const CliResult r = Run({"--parametre", "1500"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QStringList lines = r.out.split(u'\n', Qt::SkipEmptyParts);
    // There are eight lines: a header for A-1002 followed by its Sol and Route lines, a header for
    // 1002-B followed by its Sol and Survol lines, the B-C header, and the summary.
    ASSERT_EQ(lines.size(), 8) << r.out.toStdString();
    EXPECT_TRUE(lines[0].startsWith("Portée\tA - 1002\t300.00 m\tC 1500.0 m (donné)\tflèche 7."))
        << lines[0].toStdString();
    EXPECT_TRUE(lines[0].endsWith("\tconforme"));
    EXPECT_TRUE(lines[1].startsWith("\tSol\t\t")) << lines[1].toStdString();
    EXPECT_TRUE(lines[2].startsWith("\tRoute\tR\t")) << lines[2].toStdString();
    EXPECT_TRUE(lines[2].contains(" m à 150.00 m\trequis 8.00 m\tconforme"));
    // The tree at 420 m lies in the second span, 1002-B, so its Survol line is lines[5].
    EXPECT_TRUE(lines[5].startsWith("\tSurvol\tT\t3.")) << lines[5].toStdString();
    // C has no attachment row, so the third span is reported with a reason instead of a sag.
    EXPECT_EQ(lines[6], "Portée\tB - C\t300.00 m\tnon calculée\tPas d'accrochage au support C");
    EXPECT_EQ(lines.back(), "3 portée(s), 0 insuffisante(s), 1 non calculée(s)");
}

TEST_F(CliClearanceTest, RequiredClearancesComeFromTheSettings) {
    // Requiring 4 m of overflight clearance over the tree, which has only about 3.6 m, makes span
    // 1002-B insufficient.
    Gardes("Survol=4\r\n");
    // --parametres takes one value per section between angles: 1500 for A to B and 1800 for B to
    // C.
    const CliResult r = Run({"--parametres", "1500,1800", "--json"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QJsonArray spans = Json(r)["portees"].toArray();
    ASSERT_EQ(spans.size(), 3);
    const QJsonObject flagged = spans[1].toObject();
    EXPECT_EQ(flagged["support1"].toString(), "1002");
    EXPECT_EQ(flagged["verdict"].toString(), "INSUFFISANT");
    // Span 1002-B belongs to the first section, so it uses 1500 and not 1800.
    EXPECT_EQ(flagged["parametre"].toDouble(), 1500);
    const QJsonObject tree = flagged["gardes"].toArray().last().toObject();
    EXPECT_EQ(tree["objet"].toString(), "T");
    EXPECT_EQ(tree["genre"].toString(), "Survol");
    EXPECT_EQ(tree["distance"].toDouble(), 420);
    EXPECT_EQ(tree["requise"].toDouble(), 4);
    EXPECT_NEAR(tree["garde"].toDouble(), 3.6, 0.1);
    EXPECT_TRUE(tree["insuffisante"].toBool());
    EXPECT_EQ(spans[2].toObject()["verdict"].toString(), "non calculée");
    // Without a Sol setting, the required ground clearance of the first span defaults to 6 m.
    EXPECT_EQ(spans[0].toObject()["gardes"].toArray().first().toObject()["requise"].toDouble(), 6);
}

TEST_F(CliClearanceTest, ParametersThatDoNotSuitAreRefused) {
    const struct {
        QStringList args;
        int exit;
        const char* message;
    } cases[] = {
        {{"--parametres", "1500"},
         1,
         "Le profil a 2 canton(s) entre angles : il faut 2 paramètre(s), 1 donné(s)"},
        {{"--parametre", "1500", "--parametres", "1500,1500"},
         2,
         "Donnez --parametre ou --parametres, pas les deux"},
        {{"--parametre", "-3"}, 2, "Valeur incorrecte pour --parametre : -3"},
        {{"--parametres", "1500,abc"}, 2, "Valeur incorrecte pour --parametres : abc"},
        {{"--parametre"}, 2, "L'option --parametre attend une valeur"},
    };
    // A wrong number of parameters depends on the profile, so it exits 1. A malformed or
    // conflicting option is a usage error and exits 2.
    for (const auto& c : cases) {
        const CliResult r = Run(c.args);
        EXPECT_EQ(r.exitCode, c.exit) << c.message;
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.message))) << r.err.toStdString();
    }
    // With no parameter at all the run still succeeds, but every span is marked not computed, with
    // the reason given.
    const CliResult none = Run({});
    EXPECT_EQ(none.exitCode, 0);
    EXPECT_TRUE(none.out.contains("non calculée\tPas de paramètre pour le canton 1"));
    // "profile draw" and "run" read the same options, checked before any work.
    for (const QStringList verb :
         {QStringList{"profile", "draw", "--drawing", drawing, "--profile", "1"},
          QStringList{"run", "--drawing", drawing, "--points", "x.PTS", "--profile", "1", "--axis",
                      "A,B"}}) {
        // A parameter of 0 is refused just like -3. The points file x.PTS need not exist, because
        // the option error ends the run with exit 2 first.
        const CliResult r = cli.run(verb + QStringList{"--parametres", "1500,0"});
        EXPECT_EQ(r.exitCode, 2) << verb.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains("Valeur incorrecte pour --parametres : 0"));
    }
}

TEST_F(CliClearanceTest, TheSheetHangsConductorsOnlyWhenAsked) {
    const auto draw = [&](const QStringList& options) {
        const CliResult r = cli.run(
            QStringList{"profile", "draw", "--drawing", drawing, "--profile", "1", "--json"} +
            options);
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        return Json(r);
    };
    const QJsonObject plain = draw({});
    // Without a parameter the sheet has no "conducteurs" summary and its Conducteurs step adds no
    // entities.
    EXPECT_FALSE(plain.contains("conducteurs"));
    EXPECT_EQ(plain["entitiesByStep"].toObject()["Conducteurs"].toInt(), 0);
    Gardes("Survol=4\r\n");
    const QJsonObject hung = draw({"--parametre", "1500"});
    // Three spans are counted. One is flagged by the 4 m Survol setting, and one, B-C, is not
    // computed.
    EXPECT_EQ(hung["conducteurs"].toObject(),
              (QJsonObject{{"portees", 3}, {"signalees", 1}, {"nonCalculees", 1}}));
    // Two curves, each with its lowest clearance.
    EXPECT_EQ(hung["entitiesByStep"].toObject()["Conducteurs"].toInt(), 4);
    // Hanging conductors must change only the Conducteurs step. The counts for pylons, fittings,
    // crest and above-ground objects must stay the same.
    for (const char* step : {"Pylones", "Armements", "Crete", "AuDessus"})
        EXPECT_EQ(hung["entitiesByStep"].toObject()[step], plain["entitiesByStep"].toObject()[step])
            << step;
}

TEST_F(CliClearanceTest, GarbageRequiredClearancesAreRefusedOrWarnedNeverTakenSilently) {
    const struct {
        const char* setting;
        int exit;
        const char* message;
        double required;  // ground clearance of the first span when the run succeeds
    } cases[] = {
        {"Sol=10,5", 0, "", 10.5},
        {"Sol=10.5", 0, "", 10.5},
        {"Sol=nan", 1, "Réglage [GARDE] Sol = « nan » refusé : valeur non finie", 0},
        {"Sol=-5", 1, "Réglage [GARDE] Sol = « -5 » refusé : valeur négative", 0},
        {"Route=-inf", 1, "Réglage [GARDE] Route = « -inf » refusé : valeur non finie", 0},
        {"Sol=1e309", 1, "Réglage [GARDE] Sol = « 1e309 » refusé : valeur non finie", 0},
        {"Sol=10.5 m", 0, "Réglage [GARDE] Sol = « 10.5 m » illisible : valeur par défaut 6", 6},
    };
    for (const auto& c : cases) {
        // Each case rewrites the whole settings file, so a refused value cannot carry over into
        // the next case.
        Gardes(QByteArray(c.setting) + "\r\n");
        const CliResult r = Run({"--parametre", "1500", "--json"});
        EXPECT_EQ(r.exitCode, c.exit) << c.setting;
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.message))) << r.err.toStdString();
        // A refused setting must produce no report on stdout. "profile draw" with conductors must
        // fail with the same exit code and message.
        if (c.exit != 0) {
            EXPECT_TRUE(r.out.isEmpty()) << c.setting;
            const CliResult sheet = cli.run(
                {"profile", "draw", "--drawing", drawing, "--profile", "1", "--parametre", "1500"});
            EXPECT_EQ(sheet.exitCode, 1) << c.setting;
            EXPECT_TRUE(sheet.err.contains(QString::fromUtf8(c.message))) << c.setting;
            continue;
        }
        const QJsonObject first = Json(r)["portees"].toArray()[0].toObject();
        EXPECT_EQ(first["gardes"].toArray().first().toObject()["requise"].toDouble(), c.required)
            << c.setting;
    }
}

TEST_F(CliClearanceTest, ConductorDataGiveTheParameterAtTheClassTemperature) {
    const auto spans = [&](const QStringList& options) {
        const CliResult r = Run(QStringList{"--conducteur", "Almelec 54.6", "--json"} + options);
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        return Json(r)["portees"].toArray();
    };
    const QJsonArray mv = spans({"--tension-pct", "15"});
    ASSERT_EQ(mv.size(), 3);
    const QJsonObject first = mv[0].toObject();
    // The parameter is computed from the conductor data. With no --classe given, the checking
    // temperature is 40.
    EXPECT_EQ(first["source"].toString(), "calculé");
    EXPECT_EQ(first["conducteur"].toString(), "Almelec 54.6");
    EXPECT_EQ(first["temperature"].toDouble(), 40);
    EXPECT_FALSE(first.contains("parametreFroid"));
    // 15 % of 1,760 daN at 15 °C is 264 daN: hotter, the parameter falls below 264 / w.
    const double c40 = first["parametre"].toDouble();
    // The bound is 264 / 0.14612, about 1807 m.
    EXPECT_LT(c40, 264 / (0.149 * 0.980665));
    const QJsonObject hv =
        spans({"--tension", "264", "--classe", "HTB2", "--courbe-froide"})[0].toObject();
    // The class HTB2 raises the checking temperature to 75, which lowers the parameter further.
    // --courbe-froide adds a cold parameter above the 1807 m bound.
    EXPECT_EQ(hv["temperature"].toDouble(), 75);
    EXPECT_LT(hv["parametre"].toDouble(), c40);
    EXPECT_GT(hv["parametreFroid"].toDouble(), 264 / (0.149 * 0.980665));
    // A parameter given wins over the data.
    const QJsonObject given = spans({"--tension-pct", "15", "--parametre", "1500"})[0].toObject();
    EXPECT_EQ(given["source"].toString(), "donné");
    EXPECT_EQ(given["parametre"].toDouble(), 1500);
}

TEST_F(CliClearanceTest, CheckingTemperatureComesFromTheSettings) {
    ASSERT_EQ(cli.run({"workspace"}).exitCode, 0);
    // Rewrites the settings file with only a CONDUCTEUR section, then returns the checking
    // temperature of the first span together with stderr.
    const auto temperature = [&](const QByteArray& value) {
        cli.home().write("Documents/VOLTRACE/general/Tarvenis.ini",
                         "[CONDUCTEUR]\r\nTemperatureHTA=" + value + "\r\n");
        const CliResult r = Run({"--conducteur", "Almelec 54.6", "--tension-pct", "15", "--json"});
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        return std::pair{Json(r)["portees"].toArray()[0].toObject()["temperature"].toDouble(),
                         r.err};
    };
    // A comma decimal and a dot decimal are read the same way.
    EXPECT_EQ(temperature("50,5").first, 50.5);
    EXPECT_EQ(temperature("50.5").first, 50.5);
    // An unreadable value falls back to 40 and prints a warning that names the section and the
    // key.
    const auto [fallback, warning] = temperature("chaud");
    EXPECT_EQ(fallback, 40);
    EXPECT_TRUE(warning.contains("[CONDUCTEUR] TemperatureHTA")) << warning.toStdString();
}

TEST_F(CliClearanceTest, ConductorOptionsThatDoNotReadAreRefused) {
    const struct {
        QStringList args;
        const char* message;
    } cases[] = {
        {{"--conducteur", "Cuivre 12", "--tension", "300"},
         "Conducteur inconnu de la bibliothèque : Cuivre 12"},
        {{"--conducteur", "Almelec 54.6"}, "donnez la tension de pose"},
        {{"--conducteur", "Almelec 54.6", "--tension", "300", "--tension-pct", "15"},
         "Donnez --tension ou --tension-pct, pas les deux"},
        {{"--conducteur", "Almelec 54.6", "--tension", "300", "--classe", "HTC"},
         "Valeur incorrecte pour --classe : HTC"},
        {{"--conducteur", "Almelec 54.6", "--tension", "300", "--temperature-ref", "x"},
         "--temperature-ref"},
    };
    // Every malformed or conflicting conductor option is a usage error and exits 2.
    for (const auto& c : cases) {
        const CliResult r = Run(c.args);
        EXPECT_EQ(r.exitCode, 2) << c.message;
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.message))) << r.err.toStdString();
    }
}

TEST_F(CliClearanceTest, ClearancesByCategoryAsCsvWithTheClassTable) {
    ASSERT_EQ(cli.run({"workspace"}).exitCode, 0);
    // Writes only a "GARDE HTA" section, runs with the conductor data in CSV mode, and returns the
    // non-empty lines together with stderr.
    const auto csv = [&](const QByteArray& section) {
        cli.home().write("Documents/VOLTRACE/general/Tarvenis.ini", "[GARDE HTA]\r\n" + section);
        const CliResult r = Run({"--conducteur", "Almelec 54.6", "--tension-pct", "15", "--csv"});
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        return std::pair{r.out.split(u'\n', Qt::SkipEmptyParts), r.err};
    };
    // The decree's defaults: ground and public road 6 m, vegetation 2 m for MV.
    const QStringList lines = csv({}).first;
    // There is a header and five rows: Sol and Route for A-1002, Sol and Vegetation for 1002-B,
    // and one not-computed row for B-C.
    ASSERT_EQ(lines.size(), 6) << lines.join('\n').toStdString();
    EXPECT_EQ(lines[0],
              "support1;support2;canton;parametre;temperature;genre;objet;distance;"
              "garde;requise;marge;verdict");
    // Returns the first row whose sixth field, the genre, matches the name, or an empty list if
    // none does. Sol therefore finds the row of the first span.
    const auto row = [](const QStringList& lines, const QString& genre) {
        for (const QString& line : lines)
            if (line.section(u';', 5, 5) == genre) return line.split(u';');
        return QStringList();
    };
    const QStringList road = row(lines, "Route"), tree = row(lines, "Vegetation");
    ASSERT_EQ(road.size(), 12) << lines.join('\n').toStdString();
    EXPECT_EQ(road[9], "6.00");
    // The margin is the clearance minus the required value, with two decimals. For example, 7.25
    // gives "1.25".
    EXPECT_EQ(road[10], QString::number(road[8].toDouble() - 6, 'f', 2));
    EXPECT_EQ(road[11], "conforme");
    ASSERT_EQ(tree.size(), 12);
    EXPECT_EQ(tree.mid(6, 1), QStringList{"T"});
    EXPECT_EQ(tree[9], "2.00");
    EXPECT_TRUE(lines.last().endsWith(";non calculée")) << lines.last().toStdString();

    // Edited: a comma decimal, an empty value to fill in, a negative one refused by its key.
    const auto [edited, warning] = csv("Vegetation=3,5\r\nRoute=\r\nSol=-1\r\n");
    EXPECT_EQ(row(edited, "Vegetation")[9], "3.50");
    EXPECT_EQ(row(edited, "Route").mid(9), (QStringList{"", "", "à renseigner"}));
    EXPECT_EQ(row(edited, "Sol")[9], "6.00");
    EXPECT_TRUE(warning.contains("[GARDE HTA] Sol incorrect")) << warning.toStdString();
    // --json and --csv together are a usage error.
    EXPECT_EQ(Run({"--json", "--csv"}).exitCode, 2);
}
