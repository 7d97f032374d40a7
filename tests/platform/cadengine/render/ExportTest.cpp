// Exports: PDF pages at the layout's real size (read back with pdfinfo), SVG that parses,
// PNG at the asked resolution, French messages on failure.
#include "RenderFixture.h"

#include "platform/cadengine/render/Export.h"

#include "support/TempDir.h"

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSvgRenderer>

using namespace render;

namespace {

/// The page size pdfinfo reads in the file, in points; empty when it cannot read it.
QSizeF PdfPageSize(const QString& path) {
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {path});
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return {};
    const auto m = QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+) pts"))
                       .match(QString::fromUtf8(p.readAllStandardOutput()));
    return m.hasMatch() ? QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()) : QSizeF();
}

constexpr double kPointsPerMm = 72 / 25.4;

}  // namespace

TEST_F(RenderFixture, PdfPagesHaveTheLayoutsPaperSize) {
    TempDir dir;
    const struct {
        double w, h, unitsPerMm, mmW, mmH;
    } cases[] = {
        {1050, 742.5, 2.5, 420, 297},  // A3 landscape profile sheet, 25 units per cm
        {525, 742.5, 2.5, 210, 297},   // A4 portrait
        {1000, 400, 1, 1000, 400},     // a long sheet at 1 unit per mm
        {420, 297, 1, 420, 297},       // an A3 layout read from a DXF file in millimetres
    };
    int n = 0;
    for (const auto& c : cases) {
        const lcHandle sheet = lcDrwAddViewPaper(drw, QStringLiteral("F%1").arg(++n), c.w, c.h);
        lcPropPutFloat(sheet, LC_PROP_VIEW_PAPERSCALE, c.unitsPerMm);
        line(lcPropGetHandle(sheet, LC_PROP_VIEW_BLOCK), 0, 0, c.w, c.h);
        const QString pdf = dir.path(QStringLiteral("f%1.pdf").arg(n));
        QString error;
        ASSERT_TRUE(ExportPdf(sheet, pdf, {150}, &error)) << error.toStdString();
        const QSizeF pts = PdfPageSize(pdf);
        EXPECT_NEAR(pts.width(), c.mmW * kPointsPerMm, 1) << n;
        EXPECT_NEAR(pts.height(), c.mmH * kPointsPerMm, 1) << n;
    }
}

TEST_F(RenderFixture, TheModelIsFittedOnAnA4PageTurnedToItsShape) {
    TempDir dir;
    line(model, 0, 0, 3000, 1000);
    const ExportPage page = PageOfView(modelView());
    EXPECT_EQ(page.millimetres, QSizeF(297, 210));
    EXPECT_TRUE(page.world.contains(QRectF(0, 0, 3000, 1000)));
    const QString pdf = dir.path(QStringLiteral("model.pdf"));
    ASSERT_TRUE(ExportPdf(modelView(), pdf, {}));
    EXPECT_NEAR(PdfPageSize(pdf).width(), 297 * kPointsPerMm, 1);
}

TEST_F(RenderFixture, SvgAndPngExportsHaveThePageSize) {
    TempDir dir;
    const lcHandle sheet =
        lcDrwAddViewPaper(drw, QStringLiteral("F"), 254, 127);  // 101.6 x 50.8 mm
    lcPropPutFloat(sheet, LC_PROP_VIEW_PAPERSCALE, 2.5);
    line(lcPropGetHandle(sheet, LC_PROP_VIEW_BLOCK), 0, 63.5, 254, 63.5, QStringLiteral("1"));
    const QString svg = dir.path(QStringLiteral("f.svg")), png = dir.path(QStringLiteral("f.png"));
    ASSERT_TRUE(ExportSvg(sheet, svg, {}));
    const QSvgRenderer parsed(svg);
    ASSERT_TRUE(parsed.isValid());
    EXPECT_NEAR(parsed.viewBoxF().width(), 101.6 / 25.4 * 96, 0.5);
    EXPECT_NEAR(parsed.viewBoxF().height(), 50.8 / 25.4 * 96, 0.5);
    ASSERT_TRUE(ExportPng(sheet, png, {100}));
    const QImage image(png);
    EXPECT_EQ(image.size(), QSize(400, 200));
    EXPECT_EQ(image.pixelColor(200, 50), QColor(Qt::white));
    int reddish = 0;  // the line, antialiased across two rows
    for (int y = 97; y <= 102; ++y)
        reddish += image.pixelColor(200, y).red() - image.pixelColor(200, y).green() > 60;
    EXPECT_GT(reddish, 0);
}

TEST_F(RenderFixture, AFailedExportSaysWhyInFrenchAndKeepsThePreviousFile) {
    TempDir dir;
    const QString missingFolder = dir.path(QStringLiteral("absent/f.pdf"));
    QString error;
    EXPECT_FALSE(ExportPdf(modelView(), missingFolder, {}, &error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("Impossible d'écrire le fichier")))
        << error.toStdString();
    const QString kept = dir.write(QStringLiteral("kept.png"), "previous");
    const lcHandle huge = lcDrwAddViewPaper(drw, QStringLiteral("HUGE"), 1e6, 10);
    EXPECT_FALSE(ExportPng(huge, kept, {300}, &error));
    EXPECT_EQ(dir.read(QStringLiteral("kept.png")), QByteArray("previous"));
}
