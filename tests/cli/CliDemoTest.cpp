// The main task end to end: "demo" writes the drawing, points, profile, sheet and exports of
// the shipped dossier; each output is read back by the tools that judge it. The sheet hangs
// the conductors of the dossier's sections.
#include "CliRunner.h"

#include "platform/cadengine/dxf/EzdxfAudit.h"
#include "support/PdfInfo.h"

#include "platform/cadengine/lcConstants.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

/// The paths "demo" prints, by what they hold.
QMap<QString, QString> Ecrits(const QString& out) {
    QMap<QString, QString> paths;
    for (const QString& line : out.split(u'\n'))
        if (const QStringList f = line.split(u'\t'); f.size() == 2) paths[f[0]] = f[1];
    return paths;
}

QJsonObject Json(const CliResult& r) {
    return QJsonDocument::fromJson(r.out.toUtf8()).object();
}

int RowsOfType(const QJsonArray& rows, int type) {
    return int(std::count_if(rows.begin(), rows.end(), [&](const QJsonValue& v) {
        return v.toObject()["type"].toInt() == type;
    }));
}

}  // namespace

TEST(CliDemo, WritesTheWholeDossierThatOtherToolsRead) {
    CliRunner cli;
    const CliResult r = cli.run({"demo"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QMap<QString, QString> paths = Ecrits(r.out);
    const QString folder = cli.home().path("Documents/VOLTRACE/Demo/");
    EXPECT_EQ(paths.keys(), (QStringList{"DXF", "Dessin", "PDF", "PNG", "Points", "Profil"}));
    EXPECT_EQ(paths["Dessin"], folder + "LigneDemo.LCD");
    for (const QString& path : paths) EXPECT_TRUE(QFileInfo(path).size() > 0) << path.toStdString();

    // The profile: every angle of the axis, several comparison planes, supports, features.
    const CliResult show = cli.run({"profile", "show", paths["Profil"], "--json"});
    ASSERT_EQ(show.exitCode, 0) << show.err.toStdString();
    const QJsonObject profile = Json(show);
    EXPECT_EQ(profile["nom"].toString(), "4127");
    EXPECT_EQ(profile["libelle"].toString(), "Ligne 63 kV Montferrand - Les Crouzets");
    const QJsonArray rows = profile["rows"].toArray();
    EXPECT_EQ(RowsOfType(rows, 2), 6);
    EXPECT_EQ(RowsOfType(rows, 3), 7);
    EXPECT_GE(RowsOfType(rows, 0), 2);
    for (const int type : {1, 4, 5, 6, 7, 8, 9, 21, 22, 23, 24})
        EXPECT_GT(RowsOfType(rows, type), 0) << type;

    EXPECT_EQ(EzdxfAuditErrors({paths["DXF"]}), QString());

    // The drawing's layout: its paper is the PDF's page, 29.7 cm high.
    const QJsonObject info = Json(cli.run({"drawing", "info", paths["Dessin"], "--json"}));
    QJsonObject layout;
    for (const QJsonValue& v : info["views"].toArray())
        if (!v.toObject()["model"].toBool()) layout = v.toObject();
    EXPECT_EQ(layout["name"].toString(), "1 Ligne 63 kV Montferrand - Les Crouzets");
    const QSizeF page = PdfPageSize(paths["PDF"]);
    const double pointsPerUnit = 72 / 25.4 / 2.5;
    EXPECT_NEAR(page.height(), 29.7 / 2.54 * 72, 1);
    EXPECT_NEAR(page.width(), layout["paperWidth"].toDouble() * pointsPerUnit, 1);
    EXPECT_NEAR(QImage(paths["PNG"]).height(), 29.7 / 2.54 * 100, 2);
}

TEST(CliDemo, TheSheetHoldsItsBandsAndSupports) {
    CliRunner cli;
    const QString folder = cli.home().path("demo");
    ASSERT_EQ(cli.run({"demo", "--out", folder}).exitCode, 0);
    // Drawn again over the saved sheet, which the batch run clears.
    const CliResult r = cli.run(
        {"profile", "draw", "--drawing", folder + "/LigneDemo.LCD", "--profile", "1", "--json"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QJsonObject sheet = Json(r);
    const QJsonObject texts = sheet["textsByEntry"].toObject();
    // 13 supports, the four inner angles written at both of their nodes; the spans of each
    // alignment (2 + 3 + 2 + 3 + 2), none across the gap between two alignments.
    EXPECT_EQ(texts["19"].toInt(), 17);
    EXPECT_EQ(texts["20"].toInt(), 12);
    for (const char* band : {"16", "17", "18", "21", "24"})
        EXPECT_GT(texts[band].toInt(), 0) << band;
    const QJsonObject steps = sheet["entitiesByStep"].toObject();
    for (const char* step :
         {"Bandes", "Angles", "Crete", "BandePlani", "LabelsPC", "Pylones", "Armements", "AuDessus",
          "Routes", "Clotures", "Haies", "ContreProfils"})
        EXPECT_GT(steps[step].toInt(), 0) << step;
}

TEST(CliDemo, TheSheetHangsItsConductorsAndFlagsTheSpanTooLow) {
    CliRunner cli;
    const QString folder = cli.home().path("demo");
    ASSERT_EQ(cli.run({"demo", "--out", folder}).exitCode, 0);
    const QString drawing = folder + "/LigneDemo.LCD";

    // The saved sheet: a curve and its clearance per span in the layer "CONDUCTEUR", those of
    // the span under the telephone line in red.
    QFile lcd(drawing);
    ASSERT_TRUE(lcd.open(QIODevice::ReadOnly));
    const QJsonObject file = QJsonDocument::fromJson(lcd.readAll()).object();
    int layer = 0;
    for (const QJsonValue& l : file["layers"].toArray())
        if (l["name"].toString() == "CONDUCTEUR") layer = l["id"].toInt();
    ASSERT_GT(layer, 0);
    QMap<QString, int> onLayer;  // "polyline" / "text", with " red" for the flagged ones
    for (const QJsonValue& b : file["blocks"].toArray())
        for (const QJsonValue& e : b["ents"].toArray())
            if (e["layer"].toInt() == layer)
                ++onLayer[QString(e["t"].toInt() == LC_ENT_POLYLINE ? "polyline" : "text") +
                          (e["color"].toString() == "1" ? " red" : "")];
    EXPECT_EQ(onLayer, (QMap<QString, int>{
                           {"polyline", 11}, {"polyline red", 1}, {"text", 11}, {"text red", 1}}));

    // The clearances the command line reports: the surveyed point fits its section, the span
    // over the telephone line is below the example clearance of section "GARDE".
    const CliResult r = cli.run({"profile", "clearance", "--drawing", drawing, "--profile", "1",
                                 "--parametres", "1500,1500,1500,1500,1150", "--json"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QJsonArray spans = Json(r)["portees"].toArray();
    ASSERT_EQ(spans.size(), 12);
    QStringList fitted, flagged;
    for (const QJsonValue& v : spans) {
        const QJsonObject s = v.toObject();
        const QString name = s["support1"].toString() + '-' + s["support2"].toString();
        if (s["source"].toString() == "relevé") {
            fitted << name;
            EXPECT_NEAR(s["parametre"].toDouble(), 1100, 5) << name.toStdString();
        }
        if (s["verdict"].toString() == "INSUFFISANT") flagged << name;
        for (const QJsonValue& g : s["gardes"].toArray())
            if (g["insuffisante"].toBool()) {
                EXPECT_EQ(g["genre"].toString(), "Survol");
                EXPECT_EQ(g["distance"].toDouble(), 2400);
            }
    }
    EXPECT_EQ(fitted, (QStringList{"1003-1004", "1004-1005", "1005-1006"}));
    EXPECT_EQ(flagged, QStringList{"1011-1012"});
}
