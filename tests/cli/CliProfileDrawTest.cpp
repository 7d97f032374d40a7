// "profile draw": the sheet of a profile file beside a drawing, saved and exported, and the
// failures that leave the drawing alone.
#include "CliRunner.h"

#include "platform/cadengine/SampleDrawing.h"
#include "support/PdfInfo.h"

#include <gtest/gtest.h>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

/// A drawing "ligne" with its profile 2: two angles 300 m apart, a pylon between them.
class CliDrawTest : public ::testing::Test {
protected:
    // Sets dossier D-16 and writes profile 2 to ligne.P02. Its Format of 42 drives the sheet
    // height.
    CliDrawTest() {
        EngineDrawing d;
        lcPropPutStr(d.drw(), LC_PROP_DRW_DOSNUMBER, "D-16");
        EXPECT_TRUE(lcDrwSave(d.drw(), drawing, true));
        cli.home().write("ligne.P02",
                         "KOR PROFIL 1\r\nNom:D-16\r\nNumero:2\r\nLibelle:Essai\r\nFormat:42\r\n"
                         "PROFIL :\r\nP:|0|-5000.000|90.000|0.0000|||\r\n"
                         "P:A|2|0.000|100.000|200.0000|||\r\nP:m|1|80.000|101.000|0.5000|||\r\n"
                         "P:1002|3|150.000|102.000|0.0000|||\r\n"
                         "P:B|2|300.000|104.000|200.0000|||\r\n");
    }
    CliResult Draw(QStringList options) const {
        return cli.run(QStringList{"profile", "draw", "--drawing", drawing} + options);
    }

    CliRunner cli;
    const QString drawing = cli.home().path("ligne.LCD");
};

}  // namespace

TEST_F(CliDrawTest, DrawsSavesAndExportsAtThePagesHeight) {
    const QString pdf = cli.home().path("f.pdf");
    const CliResult r = Draw({"--profile", "2", "--pdf", pdf, "--json"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QJsonObject o = QJsonDocument::fromJson(r.out.toUtf8()).object();
    EXPECT_EQ(o["layout"].toString(), "2 Essai");
    // The height is 42 × 25 = 1050 drawing units.
    EXPECT_EQ(o["height"].toDouble(), 42 * 25);
    EXPECT_EQ(o["textsByEntry"].toObject()["19"].toInt(), 3);  // numbers 0 (A), 2, 0 (B)
    // A 42 cm page is 42 / 2.54 × 72, about 1190.6 PDF points.
    EXPECT_NEAR(PdfPageSize(pdf).height(), 42 / 2.54 * 72, 1);
    const QJsonObject info =
        QJsonDocument::fromJson(cli.run({"drawing", "info", drawing, "--json"}).out.toUtf8())
            .object();
    // The layout name is built from the profile number and the Libelle, and "drawing info" shows
    // that it was saved into the drawing.
    EXPECT_TRUE(QJsonDocument(info).toJson().contains("\"2 Essai\"")) << "layout saved";
}

TEST_F(CliDrawTest, FailuresLeaveTheDrawing) {
    // Every case must leave the drawing file byte for byte unchanged. Profile 3 has no file, so it
    // exits 1. Bad values, a misspelled option or a missing value exit 2.
    const QByteArray before = cli.home().read("ligne.LCD");
    const struct {
        QStringList args;
        int exit;
        const char* message;
    } cases[] = {
        {{"--profile", "3"}, 1, "inconnu !!!"},
        {{"--profile", "0"}, 2, "Valeur incorrecte pour --profile : 0"},
        {{"--profile", "2", "--dpi", "5"}, 2, "Valeur incorrecte pour --dpi : 5"},
        {{"--profile", "2", "--pfd", "x.pdf"}, 2, "Option inconnue : --pfd"},
        {{"--profile"}, 2, "L'option --profile attend une valeur"},
    };
    for (const auto& c : cases) {
        const CliResult r = Draw(c.args);
        EXPECT_EQ(r.exitCode, c.exit) << c.message;
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.message))) << r.err.toStdString();
        EXPECT_EQ(cli.home().read("ligne.LCD"), before) << c.message;
    }
}
