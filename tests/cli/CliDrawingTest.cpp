// "drawing info" on a drawing file: its layers, blocks, views and entity counts.
#include "CliRunner.h"

#include "platform/cadengine/SampleDrawing.h"

#include <gtest/gtest.h>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

TEST(CliDrawing, InfoListsLayersBlocksViewsAndEntityCounts) {
    CliRunner cli;
    const QString path = cli.home().path("sample.LCD");
    {
        // The block scope ends the engine drawing before the command reads the saved file.
        EngineDrawing d;
        BuildSampleDrawing(d.drw());
        ASSERT_TRUE(lcDrwSave(d.drw(), path, true));
    }
    const CliResult r = cli.run({"drawing", "info", path, "--json"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QJsonObject o = QJsonDocument::fromJson(r.out.toUtf8()).object();
    // Layer 1, not layer 0, is PYLONES with the DASHED line type.
    EXPECT_EQ(o["layers"].toArray()[1].toObject()["name"].toString(), "PYLONES");
    EXPECT_EQ(o["layers"].toArray()[1].toObject()["lineType"].toString(), "DASHED");
    const QJsonArray blocks = o["blocks"].toArray();
    // Exactly three blocks, so the indexing below reads model, composite and paper in that order.
    ASSERT_EQ(blocks.size(), 3);
    EXPECT_EQ(blocks[0].toObject()["kind"].toString(), "model");
    EXPECT_EQ(blocks[0].toObject()["entities"].toInt(), 22);
    EXPECT_EQ(blocks[1].toObject()["name"].toString(), "1001 Arbre isolé");
    EXPECT_EQ(blocks[1].toObject()["kind"].toString(), "composite");
    EXPECT_EQ(blocks[2].toObject()["kind"].toString(), "paper");
    EXPECT_EQ(o["views"].toArray()[1].toObject()["paperHeight"].toDouble(), 742.5);
    EXPECT_EQ(o["entities"].toObject()["line"].toInt(), 2);
    EXPECT_EQ(o["entities"].toObject()["circle"].toInt(), 2);
    EXPECT_EQ(o["entities"].toObject()["tin"].toInt(), 1);

    const CliResult text = cli.run({"drawing", "info", path});
    // Without --json each view is printed on one line: two spaces, its number, its name, a tab,
    // then its kind and paper size.
    EXPECT_TRUE(text.out.contains("  12 Profil\tpaper 800 x 742.5\n")) << text.out.toStdString();
}

TEST(CliDrawing, AFileThatDoesNotLoadFailsWithTheReason) {
    CliRunner cli;
    // A file with the LCD format marker but version 9 fails to load, and the reason must name that
    // version.
    const QString bad = cli.home().write("bad.LCD", "{\"format\":\"VOLTRACE-LCD\",\"version\":9}");
    const CliResult r = cli.run({"drawing", "info", bad});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains("version 9")) << r.err.toStdString();
    // A missing path, or an unknown action such as "list" even on an existing file, is a usage
    // error, exit 2.
    EXPECT_EQ(cli.run({"drawing", "info"}).exitCode, 2);
    EXPECT_EQ(cli.run({"drawing", "list", bad}).exitCode, 2);
}
