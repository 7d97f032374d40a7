// Exports: PDF pages at the layout's real size (read back with pdfinfo), SVG that parses,
// PNG at the asked resolution, French messages on failure.
#include "RenderFixture.h"

#include "platform/cadengine/render/Export.h"

#include "support/FileSizeLimit.h"
#include "support/PdfInfo.h"
#include "support/TempDir.h"
#include "support/TinyFileSystem.h"

#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QSvgRenderer>

#include "support/ScopedEngineSetting.h"

using namespace render;

namespace {

// 72 points an inch over 25.4 millimetres an inch, about 2.835 points a millimetre.
constexpr double kPointsPerMm = 72 / 25.4;

}  // namespace

// The page size in millimetres is the sheet's size in drawing units divided by the paper scale.
// For example 1050 / 2.5 = 420 and 742.5 / 2.5 = 297, and 420 mm × 2.835 ≈ 1190.6 points.
// pdfinfo's page size must match within a point.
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
        // A diagonal across the whole sheet gives the page some content.
        line(lcPropGetHandle(sheet, LC_PROP_VIEW_BLOCK), 0, 0, c.w, c.h);
        const QString pdf = dir.path(QStringLiteral("f%1.pdf").arg(n));
        QString error;
        ASSERT_TRUE(ExportPdf(sheet, pdf, {150}, &error)) << error.toStdString();
        const QSizeF pts = PdfPageSize(pdf);
        EXPECT_NEAR(pts.width(), c.mmW * kPointsPerMm, 1) << n;
        EXPECT_NEAR(pts.height(), c.mmH * kPointsPerMm, 1) << n;
    }
}

// A 3000 × 1000 model is wider than tall, so the A4 page is turned to 297 × 210 mm, and its world
// rectangle must hold the whole line.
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

// 254 / 2.5 = 101.6 mm and 127 / 2.5 = 50.8 mm, that is 4 × 2 inches. The PNG exported with {100}
// must therefore be 400 × 200 pixels, 100 a inch.
TEST_F(RenderFixture, SvgAndPngExportsHaveThePageSize) {
    TempDir dir;
    const lcHandle sheet =
        lcDrwAddViewPaper(drw, QStringLiteral("F"), 254, 127);  // 101.6 x 50.8 mm
    lcPropPutFloat(sheet, LC_PROP_VIEW_PAPERSCALE, 2.5);
    // The line at y = 63.5 is half the sheet's height, so it lands near pixel row 100 of 200.
    line(lcPropGetHandle(sheet, LC_PROP_VIEW_BLOCK), 0, 63.5, 254, 63.5, QStringLiteral("1"));
    const QString svg = dir.path(QStringLiteral("f.svg")), png = dir.path(QStringLiteral("f.png"));
    ASSERT_TRUE(ExportSvg(sheet, svg, {}));
    const QSvgRenderer parsed(svg);
    ASSERT_TRUE(parsed.isValid());
    const QString text = QString::fromUtf8(dir.read(QStringLiteral("f.svg")));
    EXPECT_TRUE(text.contains(QStringLiteral("width=\"101.6mm\" height=\"50.8mm\"")))
        << text.left(400).toStdString();
    ASSERT_TRUE(ExportPng(sheet, png, {100}));
    const QImage image(png);
    EXPECT_EQ(image.size(), QSize(400, 200));
    // The point (200, 50) lies above the line and must stay white.
    EXPECT_EQ(image.pixelColor(200, 50), QColor(Qt::white));
    int reddish = 0;  // the line, antialiased across two rows
    for (int y = 97; y <= 102; ++y)
        reddish += image.pixelColor(200, y).red() - image.pixelColor(200, y).green() > 60;
    EXPECT_GT(reddish, 0);
}

// Two failures. A folder that does not exist gives an error starting with the French message. A
// 1e6 × 10 sheet at 300 fails as a PNG, and kept.png still holds "previous" afterwards.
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

// For each format, a first export without a limit gives the full size, which must pass 2 × 16384 =
// 32768 bytes. Exports under smaller file size limits must then fail with the French size message
// and leave the old content. Last, on a small file system filled up, each export must fail with
// the disk-full message.
TEST_F(RenderFixture, AnExportCutShortByTheDiskKeepsThePreviousFile) {
    // Enough lines of scattered ends for outputs well past Qt's write buffer.
    for (int i = 0; i < 8000; ++i) line(model, i % 97, (i * 37) % 101, (i * 53) % 89, i % 83);
    const struct {
        const char* name;
        bool (*exporter)(lcHandle, const QString&, const ExportSettings&, QString*);
    } formats[] = {{"f.pdf", ExportPdf}, {"f.svg", ExportSvg}, {"f.png", ExportPng}};
    TempDir dir;
    for (const auto& f : formats) {
        const QString target = dir.path(QString::fromUtf8(f.name));
        ASSERT_TRUE(f.exporter(modelView(), target, {150}, nullptr)) << f.name;
        const qint64 size = QFileInfo(target).size();
        ASSERT_GT(size, 2 * 16384) << f.name;
        // The three limits cut the write near its start, in its middle and at its last byte.
        for (const rlim_t limit : {rlim_t(100), rlim_t(size / 2), rlim_t(size - 1)}) {
            // The target is reset to "previous" before each try, so the read after it shows that
            // the failed export left the file untouched.
            dir.write(QString::fromUtf8(f.name), "previous");
            QString error;
            bool ok = true;
            {
                // The limit holds only inside this scope, so the next format's first export runs
                // without it.
                FileSizeLimit small(limit);
                ok = f.exporter(modelView(), target, {150}, &error);
            }
            EXPECT_FALSE(ok) << f.name << " limit " << limit;
            EXPECT_TRUE(error.endsWith(QStringLiteral("taille de fichier maximale dépassée")))
                << error.toStdString();
            EXPECT_EQ(dir.read(QString::fromUtf8(f.name)), "previous") << f.name;
        }
    }
    TinyFileSystem disk;
    // Without the right to mount, the rest of the test is skipped; the checks above still count.
    if (!disk.mounted()) GTEST_SKIP() << "no right to mount a small file system here";
    // The old files are written before the disk is filled, so after that there is no room for
    // anything new.
    for (const auto& f : formats) disk.write(QString::fromUtf8(f.name), "previous");
    disk.fill();
    for (const auto& f : formats) {
        QString error;
        EXPECT_FALSE(f.exporter(modelView(), disk.path(QString::fromUtf8(f.name)), {150}, &error));
        EXPECT_TRUE(error.endsWith(QStringLiteral("disque plein"))) << error.toStdString();
        EXPECT_EQ(disk.read(QString::fromUtf8(f.name)), "previous") << f.name;
    }
}

// A triangle is hatched with ANSI31, and three texts use styles whose font files are txt,
// arial.ttf and times.ttf. The SVG must name font families, Arial and Times New Roman among them,
// and no file names. Drawn at a pixel a millimetre, it must show hatch ink only inside the
// triangle.
TEST_F(RenderFixture, SvgShowsHatchesCutToTheirBoundaryAndFontFamilies) {
    // The hatch pattern file is set for this test only.
    const ScopedEngineSetting patterns(LC_PROP_G_HATCHFILE,
                                       QStringLiteral(VOLTRACE_SOURCE_DIR "/data/hatches.pat"));
    const lcHandle sheet = lcDrwAddViewPaper(drw, QStringLiteral("A4"), 297, 210);
    const lcHandle paper = lcPropGetHandle(sheet, LC_PROP_VIEW_BLOCK);
    lcHatchBoundStart(paper);  // a triangle: the lower right half of (50, 50)-(150, 150)
    for (const auto& [x, y] : {std::pair(50, 50), {150, 50}, {150, 150}}) lcHatchBoundPoint(x, y);
    lcHatchBoundEndLoop();
    lcHatchBoundEnd();
    ASSERT_TRUE(lcBlockAddHatch(paper, QStringLiteral("ANSI31"), 1, 0));
    for (const char* font : {"txt", "arial.ttf", "times.ttf"}) {
        const lcHandle style = lcDrwAddTextStyle(drw, QLatin1String(font), QLatin1String(font));
        lcPropPutHandle(lcBlockAddText2(paper, QStringLiteral("P1"), 200, 100, 0, 5, 1, 0, 0),
                        LC_PROP_TEXT_STYLE, style);
    }
    TempDir dir;
    const QString svg = dir.path(QStringLiteral("a4.svg"));
    ASSERT_TRUE(ExportSvg(sheet, svg, {}));
    const QString text = QString::fromUtf8(dir.read(QStringLiteral("a4.svg")));
    EXPECT_TRUE(text.contains(QStringLiteral("width=\"297mm\" height=\"210mm\"")));
    QStringList families;
    for (const auto& m :
         QRegularExpression(QStringLiteral("font-family=\"([^\"]*)\"")).globalMatch(text))
        families << m.captured(1);
    // Family names (the painter's own default among them), never the styles' file names.
    EXPECT_TRUE(families.contains(QStringLiteral("Arial")));
    EXPECT_TRUE(families.contains(QStringLiteral("Times New Roman")));
    for (const QString& f : families)
        EXPECT_FALSE(f.contains(u'.') || f == u"txt") << f.toStdString();
    QImage image(297, 210, QImage::Format_RGB32);  // a pixel a millimetre
    image.fill(Qt::white);
    QPainter painter(&image);
    QSvgRenderer(svg).render(&painter);
    painter.end();
    // Ink in the square (x, y) + 10 of the page (millimetres, y up), pixels a millimetre.
    const auto ink = [&](int x, int y) {
        int n = 0;
        for (int px = x; px < x + 10; ++px)
            for (int py = 210 - y - 10; py < 210 - y; ++py)
                n += image.pixelColor(px, py) != QColor(Qt::white);
        return n;
    };
    // Here y stays below x, which is the triangle's side of its diagonal.
    EXPECT_GT(ink(115, 65), 0);  // inside the triangle
    // x 60–70 with y 120–130 lies inside the triangle's box but above its diagonal, where y > x.
    // No ink there shows the hatch is cut to its boundary.
    EXPECT_EQ(ink(60, 120), 0);  // above its diagonal, inside its box
    EXPECT_EQ(ink(80, 130), 0);
}
