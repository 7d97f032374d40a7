// "profile compute": the axis from point numbers or from a polyline, the written profile,
// the printed report and planes, and the failures that leave the profile file alone.
#include "CliRunner.h"

#include "platform/cadengine/SampleDrawing.h"

#include <gtest/gtest.h>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

/// A dossier "ligne": a drawing whose polyline of key 3 runs through A, B and C, and its
/// points file.
class CliComputeTest : public ::testing::Test {
protected:
    // Builds a polyline through (0,0), (100,0) and (160,80), the same positions as points A, B and
    // C, and gives it key 3 so that --polyline 3 finds it. Dossier number D-15 becomes the
    // profile's Nom.
    CliComputeTest() {
        EngineDrawing d;
        const lcHandle axis = lcBlockAddPolyline(d.model(), 0, false, 0);
        for (const QPointF p : {QPointF(0, 0), QPointF(100, 0), QPointF(160, 80)})
            lcPlineAddVer(axis, nullptr, p.x(), p.y());
        lcPropPutInt(axis, LC_PROP_ENT_KEY, 3);
        lcPropPutStr(d.drw(), LC_PROP_DRW_DOSNUMBER, "D-15");
        EXPECT_TRUE(lcDrwSave(d.drw(), drawing, true));
        // A, B and C form the axis. m1 lies 3.5 m off the first alignment, m2 lies off the second,
        // and m3 has an altitude of 0.
        cli.home().write("ligne.PTS",
                         "A|0|0|100|2\r\nB|100|0|104|2\r\nC|160|80|108|2\r\n"
                         "m1|50|3.5|102|1|7|3|bord\r\nm2|130|45|106|3\r\nm3|20|1|0|21\r\n");
    }
    CliResult Compute(QStringList options) const {
        return cli.run(QStringList{"profile", "compute", "--drawing", drawing, "--profile", "1"} +
                       options);
    }

    CliRunner cli;
    const QString drawing = cli.home().path("ligne.LCD");
};

}  // namespace

TEST_F(CliComputeTest, AxisByNumbersPrintsRowsReportAndPlanes) {
    // --ecart 3 sets the offset threshold, so m1 at 3.5 m is reported.
    const CliResult r = Compute({"--axis", "A,B,C", "--ecart", "3", "--json"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QJsonObject o = QJsonDocument::fromJson(r.out.toUtf8()).object();
    const QJsonArray rows = o["rows"].toArray();
    // The rows are a type 0 row followed by the six points in axis order: A at 0, m3 at 20, m1 at
    // 50, B at 100, m2 at 154, and C. This is why m1 is rows[3].
    ASSERT_EQ(rows.size(), 7);
    EXPECT_EQ(rows[0].toObject()["type"].toInt(), 0);
    const QJsonObject m1 = rows[3].toObject();
    EXPECT_EQ(m1.keys(), (QStringList{"altitude", "code2", "code3", "commentaire", "distance",
                                      "ecartAngle", "nom", "type"}));
    EXPECT_EQ(m1["nom"].toString(), "m1");
    EXPECT_EQ(m1["distance"].toDouble(), 50);
    // m1 lies at y = 3.5, on the left of A to B, and that side is written as negative.
    EXPECT_EQ(m1["ecartAngle"].toDouble(), -3.5);
    EXPECT_EQ(m1["code2"].toString(), "7");
    EXPECT_EQ(o["report"].toVariant().toStringList(),
              (QStringList{"RAPPORT", "Point m3 Type 21 sans z ==> PLANI",
                           "Point m1 Ecart -3.500 supérieur à 3"}));
    const QJsonArray planes = o["planes"].toArray();
    ASSERT_EQ(planes.size(), 1);
    EXPECT_EQ(planes[0].toObject()["altitude"].toDouble(), 60);
    EXPECT_EQ(planes[0].toObject()["distance"].toDouble(), -5000);
    const QByteArray file = cli.home().read("ligne.P01");
    EXPECT_TRUE(file.startsWith("KOR PROFIL 1\r\nNom:D-15\r\nNumero:1\r\n")) << file.data();
    // The second alignment runs from B with direction (0.6, 0.8). m2 minus B is (30, 45), which
    // projects to 18 + 36 = 54, so m2 is at distance 154. Its offset is 0.6·45 − 0.8·30 = 3,
    // written as -3.
    EXPECT_TRUE(file.contains("\r\nP:m2|3|154.000|106.000|-3.0000|||\r\n")) << file.data();
}

TEST_F(CliComputeTest, AxisByPolylineGivesTheSameProfileAsItsNumbers) {
    ASSERT_EQ(Compute({"--axis", "A,B,C"}).exitCode, 0);
    const QByteArray byNumbers = cli.home().read("ligne.P01");
    const CliResult r = Compute({"--polyline", "3"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // The polyline axis must give a profile file identical byte for byte to the one from the same
    // points given by name.
    EXPECT_EQ(cli.home().read("ligne.P01"), byNumbers);
    EXPECT_TRUE(r.out.startsWith("RAPPORT\n")) << r.out.toStdString();
    // Without --json the report comes first, and the plane is printed as PC, its distance and its
    // altitude.
    EXPECT_TRUE(r.out.contains("PC\t-5000.000\t60.000\n")) << r.out.toStdString();
}

TEST_F(CliComputeTest, FailuresExitOneAndLeaveTheProfileFile) {
    ASSERT_EQ(Compute({"--axis", "A,B,C"}).exitCode, 0);
    const QByteArray before = cli.home().read("ligne.P01");
    const struct {
        QStringList options;
        const char* message;
    } cases[] = {
        {{"--axis", "A,Z9,C"}, "Point inconnuZ9"},
        {{"--axis", "A"}, "Saisissez au moins 1 alignement"},
        {{"--axis", "A,A,B"}, "Alignement : A / A de longueur Nulle ! ARRET"},
        {{"--polyline", "8"}, "Pas de polyligne de clé 8 dans le dessin"},
        {{"--axis", "A,B", "--marge-basse", "30"},
         "Limite Basse supérieure à limite Haute, corrigez les marges !"},
    };
    for (const auto& c : cases) {
        const CliResult r = Compute(c.options);
        EXPECT_EQ(r.exitCode, 1) << c.message;
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.message))) << r.err.toStdString();
        // Every failure must leave the profile file computed earlier unchanged.
        EXPECT_EQ(cli.home().read("ligne.P01"), before) << c.message;
    }
    // A file that does not start like a profile is refused and not overwritten.
    cli.home().write("ligne.P01", "avant");
    const CliResult foreign = Compute({"--axis", "A,B"});
    EXPECT_EQ(foreign.exitCode, 1);
    EXPECT_TRUE(foreign.err.contains("n'est pas un fichier profil")) << foreign.err.toStdString();
    EXPECT_EQ(cli.home().read("ligne.P01"), "avant");
    // With the points file removed, the failure is reported as an absence of topo points.
    QFile::remove(cli.home().path("ligne.PTS"));
    const CliResult none = Compute({"--axis", "A,B"});
    EXPECT_EQ(none.exitCode, 1);
    EXPECT_TRUE(none.err.contains("Pas de points Topo")) << none.err.toStdString();
}

TEST_F(CliComputeTest, BadArgumentsAreUsageErrors) {
    // Each of these is a usage error: no axis, both --axis and --polyline, a malformed step, an
    // unknown --modif-pc value, or --polyline with no value.
    for (const QStringList& options : {QStringList{},
                                       {"--axis", "A,B", "--polyline", "3"},
                                       {"--axis", "A,B", "--pas", "x"},
                                       {"--axis", "A,B", "--modif-pc", "tout"},
                                       {"--axis", "A,B", "--polyline"}}) {
        EXPECT_EQ(Compute(options).exitCode, 2) << options.join(' ').toStdString();
    }
    // Profile number 100 is refused as a usage error.
    EXPECT_EQ(
        cli.run({"profile", "compute", "--drawing", drawing, "--profile", "100", "--axis", "A,B"})
            .exitCode,
        2);
}
