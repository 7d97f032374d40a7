// "drawing convert IN OUT" between .LCD and .DXF; DWG and broken files fail with the reason.
#include "CliRunner.h"

#include "platform/cadengine/SampleDrawing.h"
#include "platform/cadengine/dxf/EzdxfAudit.h"

#include <gtest/gtest.h>
#include <QFile>

namespace {

// Saves the sample drawing as sample.LCD in the runner's own home and returns what
// SaveSampleDrawing gives back, so each test converts a file of its own.
QString SampleLcd(const CliRunner& cli) {
    return SaveSampleDrawing(cli.home().path("sample.LCD"));
}

}  // namespace

TEST(CliDrawingConvert, LcdToDxfAndBack) {
    CliRunner cli;
    const QString lcd = SampleLcd(cli), dxf = cli.home().path("sample.dxf"),
                  back = cli.home().path("back.LCD");
    CliResult r = cli.run({"drawing", "convert", lcd, dxf});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // An empty string from the ezdxf audit means the written DXF has no audit errors.
    EXPECT_EQ(EzdxfAuditErrors({dxf}), QString());
    r = cli.run({"drawing", "convert", dxf, back});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // After LCD to DXF and back to LCD, the info JSON must still count one "tin" entity, so that
    // entity survives both conversions.
    r = cli.run({"drawing", "info", back, "--json"});
    EXPECT_TRUE(r.out.contains("\"tin\": 1")) << r.out.toStdString();
}

TEST(CliDrawingConvert, FailsWithTheFrenchReasonAndWritesNothing) {
    CliRunner cli;
    const QString lcd = SampleLcd(cli);
    const QString dwg = cli.home().path("sample.dwg");
    CliResult r = cli.run({"drawing", "convert", lcd, dwg});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains("DWG") && r.err.contains(".DXF") && r.err.contains(".LCD"))
        << r.err.toStdString();
    EXPECT_FALSE(QFile::exists(dwg));
    // The DXF text stops right after a LINE entity; the reader must call it truncated, and the
    // failed run must leave no out.LCD behind.
    const QString broken = cli.home().write("broken.dxf", "0\nSECTION\n2\nENTITIES\n0\nLINE\n");
    r = cli.run({"drawing", "convert", broken, cli.home().path("out.LCD")});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains("tronqué")) << r.err.toStdString();
    EXPECT_FALSE(QFile::exists(cli.home().path("out.LCD")));
    // A missing output path is a usage error, exit 2, unlike the exit 1 of a conversion that
    // fails.
    EXPECT_EQ(cli.run({"drawing", "convert", lcd}).exitCode, 2);
}
