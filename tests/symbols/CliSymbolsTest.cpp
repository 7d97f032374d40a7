// "symbols" and "codes" from the command line, over the shipped library and table.
#include "cli/CliRunner.h"

#include <gtest/gtest.h>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
QJsonObject Json(const QString& out) {
    // Text that is not JSON gives an empty object, so every key reads as missing and the checks
    // fail instead of crashing.
    return QJsonDocument::fromJson(out.toUtf8()).object();
}

/// Share of the image's pixels that are not white.
double InkShare(const QImage& image) {
    int ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) ink += image.pixel(x, y) != qRgb(255, 255, 255);
    return double(ink) / (image.width() * image.height());
}
}  // namespace

TEST(CliSymbols, ListsTheLibraryAndRendersItsSymbols) {
    CliRunner cli;
    CliResult r = cli.run({"symbols", "list", "--json"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QJsonObject o = Json(r.out);
    // The shipped library has at least 20 base symbols, and its anomaly list is empty.
    EXPECT_GE(o["base"].toArray().size(), 20);
    EXPECT_TRUE(o["plani"].toArray().contains(QStringLiteral("1001 Arbre isolé")));
    EXPECT_TRUE(o["profil"].toArray().contains(QStringLiteral("2007 Pylône treillis")));
    EXPECT_TRUE(o["anomalies"].toArray().isEmpty());

    // A symbol is found by number, by base-symbol name or by full label; each image has a longest
    // side of 800 pixels and more than 0.5 % ink, so something was drawn.
    for (const char* symbol : {"2007", "PYLONE TETE", "1002 Haie"}) {
        const QString png = cli.home().path(QStringLiteral("s.png"));
        r = cli.run({"symbols", "render", symbol, "--png", png});
        ASSERT_EQ(r.exitCode, 0) << symbol << r.err.toStdString();
        const QImage image(png);
        EXPECT_EQ(std::max(image.width(), image.height()), 800) << symbol;
        EXPECT_GT(InkShare(image), 0.005) << symbol;
    }
    r = cli.run({"symbols", "render", "9999", "--png", cli.home().path("x.png")});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("Symbole '9999' inconnu"))) << r.err.toStdString();
    // Leaving out --png gives exit code 2, apart from the 1 of an unknown symbol.
    EXPECT_EQ(cli.run({"symbols", "render", "2007"}).exitCode, 2);
}

TEST(CliSymbols, LabelsCodesAndChecksTheTable) {
    CliRunner cli;
    // "12" names no Alpha, so the row numbered 12 gives the label; an unknown code keeps its text
    // and is marked "Non défini ***".
    CliResult r = cli.run({"codes", "label", "12", "--json"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(Json(r.out)["label"].toString(), QStringLiteral("AR - Arbre isolé"));
    EXPECT_EQ(cli.run({"codes", "label", "XY"}).out.trimmed(),
              QStringLiteral("XY - Non défini ***"));

    r = cli.run({"codes", "check", "--json"});
    EXPECT_EQ(r.exitCode, 0) << r.out.toStdString();
    EXPECT_EQ(Json(r.out)["errors"].toInt(), 0);

    // A table naming a symbol the library lacks fails the check and says where.
    cli.home().write("Documents/VOLTRACE/general/ElvanCorrespondance.Txt",
                     ";;;BANDE PLANI;;PROFIL;;CONTRE PROFIL;;;SAG;;;;;;\r\n\r\n"
                     "1;ZZ;Inconnu;1999 Rien;;;;;;;;;;;;;\r\n");
    r = cli.run({"codes", "check"});
    EXPECT_EQ(r.exitCode, 1);
    // The report gives the row number, two spaces and the fault.
    EXPECT_EQ(r.out.trimmed(), QStringLiteral("1  Code Symbole Bande Plani inconnu"));
}

TEST(CliSymbols, AnEmptyOrGarbageTableIsNoTableWithoutError) {
    CliRunner cli;
    ASSERT_EQ(cli.run({"workspace"}).exitCode, 0);  // the general folder made first
    const QByteArray header =
        ";;;BANDE PLANI;;PROFIL;;CONTRE PROFIL;;;SAG;;;;;;\r\n"
        ";Alpha;Libell\xE9;Symb;N/Z;Symb;N/Z;Symb;N/Z;DZ;Symb;Classe;Haut;"
        "Ponct;G/P;J/N;P\r\n";
    const struct {
        const char* name;
        QByteArray file;
        const char* told;
    } cases[] = {
        {"empty", "", "aucune ligne de code"},
        {"header only", header, "aucune ligne de code"},
        {"garbage", "\x89PNG\r\n\x1A\nIHDR garbage\r\n", "champ(s) au lieu de 17"},
    };
    // Each bad file makes the check exit 1 without reporting success, and the reason goes to
    // standard error; the same reason comes back from "codes label".
    for (const auto& c : cases) {
        cli.home().write("Documents/VOLTRACE/general/ElvanCorrespondance.Txt", c.file);
        const CliResult r = cli.run({"codes", "check"});
        EXPECT_EQ(r.exitCode, 1) << c.name;
        EXPECT_FALSE(r.out.contains(QStringLiteral("sans erreur"))) << c.name;
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.told))) << c.name << r.err.toStdString();
        // Every command that uses the table says so.
        const CliResult label = cli.run({"codes", "label", "AR"});
        EXPECT_TRUE(label.err.contains(QString::fromUtf8(c.told))) << c.name;
    }
}
