// Drawings as other programs write and read them: one small file per fault (made with ezdxf
// by tests/data/dxf/make_fixtures.py), read through the engine, drawn on tiny pictures, and
// written back for ezdxf to read.
#include "platform/cadengine/dxf/DxfFormat.h"

#include "EzdxfAudit.h"
#include "platform/cadengine/SampleDrawing.h"
#include "support/TempDir.h"

#include "app/AppContext.h"
#include "app/ScriptedUserInterface.h"
#include "platform/cadengine/render/Export.h"
#include "platform/cadengine/render/Renderer.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

/// A fixture file read into a fresh drawing, with the messages the reading gave.
class Fixture {
public:
    /// A file of tests/data/dxf, or a path.
    explicit Fixture(const char* file) : m_context(m_ui) {
        RegisterDxfFormat();
        const QString name = QString::fromUtf8(file);
        m_loaded = lcDrwLoad(
            m_drawing.drw(),
            name.contains(u'/') ? name : QStringLiteral(VOLTRACE_TEST_DATA "/dxf/") + name);
    }
    bool loaded() const { return m_loaded; }
    lcHandle drw() const { return m_drawing.drw(); }
    lcHandle model() const { return m_drawing.model(); }
    QStringList messages() const { return m_ui.messages(); }
    /// The first entity of the model space.
    lcHandle first() const { return lcBlockGetFirstEnt(model()); }
    /// The drawing written as DXF; empty when it could not be.
    QString written() const {
        const QString path = m_dir.path(QStringLiteral("back.dxf"));
        return lcDrwSave(drw(), path, false) ? path : QString();
    }
    /// The drawing written as DXF, as ezdxf reads it.
    QStringList writtenBack() const {
        const QString path = written();
        if (path.isEmpty()) return {lcGetErrorStr()};
        const QString audit = EzdxfAuditErrors({path});
        return audit.isEmpty() ? EzdxfDescription(path) : QStringList{audit};
    }
    /// The model space drawn on a white picture of world (y up), `perUnit` pixels a unit.
    QImage picture(const QRectF& world, double perUnit) const {
        QImage image((world.size() * perUnit).toSize(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        render::RenderOptions options;
        options.background = Qt::white;
        options.antialias = false;
        const QRectF device(QPointF(0, 0), QSizeF(image.size()));
        render::RenderBlock(painter, model(), render::FitTransform(world, device), device, options);
        return image;
    }

private:
    ScriptedUserInterface m_ui;
    ScopedContext m_context;
    EngineDrawing m_drawing;
    TempDir m_dir;
    bool m_loaded = false;
};

/// The colour of the picture at a world point, as "#rrggbb".
QString At(const QImage& image, const QRectF& world, double x, double y) {
    const QTransform t = render::FitTransform(world, QRectF(QPointF(0, 0), QSizeF(image.size())));
    return image.pixelColor(t.map(QPointF(x, y)).toPoint()).name();
}

const QString kRed = QStringLiteral("#ff0000"), kGreen = QStringLiteral("#00ff00"),
              kWhite = QStringLiteral("#ffffff");

}  // namespace

TEST(DxfFidelity, AnArrayOfCopiesIsKeptAndDrawnWhole) {
    const Fixture f("minsert.dxf");  // 3 columns 2 apart, 2 rows 3 apart, of a unit square
    ASSERT_TRUE(f.loaded()) << lcGetErrorStr().toStdString();
    EXPECT_EQ(lcPropGetInt(f.first(), LC_PROP_BLKREF_NCOLS), 3);
    EXPECT_EQ(lcPropGetInt(f.first(), LC_PROP_BLKREF_NROWS), 2);
    const QRectF world(-1, -1, 8, 8);
    const QImage image = f.picture(world, 10);
    for (const auto& [x, y] : {std::pair(0.0, 0.5), {2, 0.5}, {4, 0.5}, {4, 3.5}, {0, 3.5}})
        EXPECT_EQ(At(image, world, x, y), kRed) << x << " " << y;
    EXPECT_EQ(At(image, world, 6, 0.5), kWhite);
    EXPECT_EQ(lcPropGetFloat(f.first(), LC_PROP_ENT_XMAX), 5);
    EXPECT_EQ(lcPropGetFloat(f.first(), LC_PROP_ENT_YMAX), 4);
    EXPECT_TRUE(f.writtenBack().contains(QStringLiteral("INSERT CARRE 3x2 2 3")))
        << f.writtenBack().join(u'\n').toStdString();
}

TEST(DxfFidelity, AnArrayTooLargeKeepsItsFirstCopyAndIsReported) {
    QFile source(QStringLiteral(VOLTRACE_TEST_DATA "/dxf/minsert.dxf"));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    QByteArray bytes = source.readAll();
    const qsizetype at = bytes.indexOf("AcDbMInsertBlock");
    ASSERT_GT(at, 0);
    bytes.replace(bytes.indexOf(" 70\n3\n", at), 6, " 70\n30000\n");
    bytes.replace(bytes.indexOf(" 71\n2\n", at), 6, " 71\n30000\n");
    TempDir dir;
    const Fixture f(dir.write(QStringLiteral("huge.dxf"), bytes).toUtf8().constData());
    ASSERT_TRUE(f.loaded()) << lcGetErrorStr().toStdString();
    EXPECT_EQ(lcPropGetInt(f.first(), LC_PROP_BLKREF_NCOLS), 1);
    EXPECT_EQ(lcPropGetInt(f.first(), LC_PROP_BLKREF_NROWS), 1);
    EXPECT_EQ(f.messages(), QStringList{QStringLiteral("Fichier DXF : détails non repris : réseau "
                                                       "de blocs trop grand (première copie "
                                                       "seule) : 1")});
}

/// A DXF file of the given entity records, with block "B" (a line from (0, 0) to (1, 0)).
QByteArray DxfOf(const QByteArray& entities) {
    return "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n8\n0\n2\nB\n70\n0\n10\n0\n20\n0\n30\n0\n"
           "0\nLINE\n8\n0\n10\n0\n20\n0\n30\n0\n11\n1\n21\n0\n31\n0\n0\nENDBLK\n8\n0\n"
           "0\nENDSEC\n0\nSECTION\n2\nENTITIES\n" +
           entities + "0\nENDSEC\n0\nEOF\n";
}

TEST(DxfFidelity, EntitiesOfAnotherPlaneAreCarriedToTheDrawingPlane) {
    const QByteArray below = "210\n0\n220\n0\n230\n-1\n";  // seen from below: X turned over
    const QByteArray aslant = "210\n0.7071067811865476\n220\n0\n230\n0.7071067811865476\n";
    const struct {
        QByteArray record;
        int type;
        QRectF extents;  // x0, y0, width, height in the drawing plane
    } cases[] = {
        {"0\nLWPOLYLINE\n8\n0\n90\n3\n70\n0\n10\n1\n20\n0\n10\n2\n20\n0\n10\n2\n20\n1\n" + below,
         LC_ENT_POLYLINE, QRectF(-2, 0, 1, 1)},
        {"0\nCIRCLE\n8\n0\n10\n5\n20\n5\n30\n0\n40\n1\n" + below, LC_ENT_CIRCLE,
         QRectF(-6, 4, 2, 2)},
        {"0\nARC\n8\n0\n10\n0\n20\n0\n30\n0\n40\n1\n50\n0\n51\n90\n" + below, LC_ENT_ARC,
         QRectF(-1, 0, 1, 1)},
        {"0\nINSERT\n8\n0\n2\nB\n10\n10\n20\n0\n30\n0\n" + below, LC_ENT_BLOCKREF,
         QRectF(-11, 0, 1, 0)},
        {"0\nSOLID\n8\n0\n10\n1\n20\n0\n30\n0\n11\n2\n21\n0\n31\n0\n12\n1\n22\n1\n32\n0\n"
         "13\n2\n23\n1\n33\n0\n" +
             below,
         LC_ENT_FACE, QRectF(-2, 0, 1, 1)},
        // Aslant: the object X axis is the world Y, the object Y leans over the world -X.
        {"0\nCIRCLE\n8\n0\n10\n0\n20\n0\n30\n0\n40\n2\n" + aslant, LC_ENT_ELLIPSE,
         QRectF(-std::sqrt(2.0), -2, 2 * std::sqrt(2.0), 4)},
        {"0\nARC\n8\n0\n10\n0\n20\n0\n30\n0\n40\n2\n50\n0\n51\n90\n" + aslant, LC_ENT_ELLIPSE,
         QRectF(-std::sqrt(2.0), 0, std::sqrt(2.0), 2)},
        {"0\nLWPOLYLINE\n8\n0\n90\n2\n70\n0\n10\n0\n20\n0\n10\n0\n20\n2\n" + aslant,
         LC_ENT_POLYLINE, QRectF(-std::sqrt(2.0), 0, std::sqrt(2.0), 0)},
    };
    QByteArray all;
    for (const auto& c : cases) all += c.record;
    TempDir dir;
    const Fixture f(dir.write(QStringLiteral("planes.dxf"), DxfOf(all)).toUtf8().constData());
    ASSERT_TRUE(f.loaded()) << lcGetErrorStr().toStdString();
    EXPECT_TRUE(f.messages().isEmpty()) << f.messages().join(u'\n').toStdString();
    lcHandle e = f.first();
    for (const auto& c : cases) {
        ASSERT_NE(e, nullptr);
        const std::string what = c.record.left(c.record.indexOf("\n8\n")).mid(2).toStdString();
        EXPECT_EQ(lcPropGetInt(e, LC_PROP_ENT_TYPE), c.type) << what;
        const QRectF box(
            QPointF(lcPropGetFloat(e, LC_PROP_ENT_XMIN), lcPropGetFloat(e, LC_PROP_ENT_YMIN)),
            QPointF(lcPropGetFloat(e, LC_PROP_ENT_XMAX), lcPropGetFloat(e, LC_PROP_ENT_YMAX)));
        EXPECT_NEAR(box.left(), c.extents.left(), 1e-6) << what;
        EXPECT_NEAR(box.right(), c.extents.right(), 1e-6) << what;
        EXPECT_NEAR(box.top(), c.extents.top(), 1e-6) << what;
        EXPECT_NEAR(box.bottom(), c.extents.bottom(), 1e-6) << what;
        e = lcBlockGetNextEnt(f.model(), e);
    }
}

TEST(DxfFidelity, WhatAnotherPlaneCannotShowFlatIsSaid) {
    const QByteArray aslant = "210\n0.6\n220\n0\n230\n0.8\n";
    const Fixture f(
        TempDir()
            .write(QStringLiteral("aslant.dxf"),
                   DxfOf("0\nTEXT\n8\n0\n10\n0\n20\n0\n30\n0\n40\n1\n1\nA\n" + aslant +
                         "0\nLWPOLYLINE\n8\n0\n90\n2\n70\n0\n10\n0\n20\n0\n42\n1\n10\n1\n20\n0\n" +
                         aslant + "0\nINSERT\n8\n0\n2\nB\n10\n0\n20\n0\n30\n0\n" + aslant))
            .toUtf8()
            .constData());
    ASSERT_TRUE(f.loaded()) << lcGetErrorStr().toStdString();
    EXPECT_EQ(f.messages(), QStringList{QStringLiteral(
                                "Fichier DXF : détails non repris : arc de polyligne hors plan : "
                                "1, bloc hors plan : 1, texte hors plan : 1")});
}

TEST(DxfFidelity, ASolidStaysFilled) {
    const Fixture f("solid.dxf");  // a red square, corners in the file's order 1-2-4-3
    ASSERT_TRUE(f.loaded());
    EXPECT_TRUE(lcPropGetBool(f.first(), LC_PROP_FACE_FILLED));
    const QRectF world(-1, -1, 12, 12);
    const QImage image = f.picture(world, 4);
    for (const auto& [x, y] : {std::pair(5.0, 5.0), {1, 9}, {9, 1}})
        EXPECT_EQ(At(image, world, x, y), kRed) << x << " " << y;
    EXPECT_TRUE(f.writtenBack().contains(QStringLiteral("SOLID")));
}

TEST(DxfFidelity, HatchEdgesOutOfOrderMakeOneLoop) {
    const Fixture f("hatch_edges.dxf");  // a red square, edges neither in order nor head to tail
    ASSERT_TRUE(f.loaded());
    EXPECT_EQ(lcHatchGetLoopSize(f.first(), 0), 4);
    const QRectF world(-1, -1, 12, 12);
    const QImage image = f.picture(world, 4);
    for (const auto& [x, y] : {std::pair(5.0, 5.0), {1, 9}, {9, 1}, {1, 1}, {9, 9}})
        EXPECT_EQ(At(image, world, x, y), kRed) << x << " " << y;
}

TEST(DxfFidelity, EveryTextAlignmentPairComesBack) {
    const Fixture f("text_align.dxf");
    ASSERT_TRUE(f.loaded());
    const QStringList back = f.writtenBack();
    for (const char* pair : {"T01 0 1", "T11 1 1", "T21 2 1", "T02 0 2", "T23 2 3", "T40 4 0"})
        EXPECT_TRUE(back.contains(QStringLiteral("TEXT ") + QLatin1String(pair)))
            << pair << "\n"
            << back.join(u'\n').toStdString();
}

namespace {

/// The lowest and highest world y of the dark pixels between x0 and x1.
std::pair<double, double> InkHeight(const QImage& image, const QRectF& world, double x0,
                                    double x1) {
    const QTransform toWorld =
        render::FitTransform(world, QRectF(QPointF(0, 0), QSizeF(image.size()))).inverted();
    double low = 1e9, high = -1e9;
    for (int py = 0; py < image.height(); ++py)
        for (int px = 0; px < image.width(); ++px) {
            const QPointF w = toWorld.map(QPointF(px + 0.5, py + 0.5));
            if (w.x() < x0 || w.x() > x1 || image.pixelColor(px, py).lightness() > 128) continue;
            low = std::min(low, w.y()), high = std::max(high, w.y());
        }
    return {low, high};
}

}  // namespace

TEST(DxfFidelity, ATextsHeightIsTheHeightOfItsCapitals) {
    const Fixture f("text_height.dxf");  // TEXT "H" and bottom-left MTEXT "M", 10 high, on y = 0
    ASSERT_TRUE(f.loaded());
    const QRectF world(-5, -10, 45, 30);
    const QImage image = f.picture(world, 8);
    for (const auto& [x0, x1] : {std::pair(-1.0, 12.0), {19, 32}}) {
        const auto [low, high] = InkHeight(image, world, x0, x1);
        EXPECT_NEAR(low, 0, 0.3) << x0;
        EXPECT_NEAR(high, 10, 0.3) << x0;
    }
}

TEST(DxfFidelity, TextsAreDecodedWithTheFilesCodePage) {
    const struct {
        const char* file;
        QString text;
    } cases[] = {{"ansi_1251.dxf", QStringLiteral("Опора №7")},
                 {"ansi_1250.dxf", QStringLiteral("Słup Žluťoučký")}};
    for (const auto& c : cases) {
        const Fixture f(c.file);
        ASSERT_TRUE(f.loaded()) << c.file;
        EXPECT_EQ(lcPropGetStr(f.first(), LC_PROP_TEXT_STR), c.text) << c.file;
        EXPECT_EQ(lcPropGetStr(lcPropGetHandle(f.first(), LC_PROP_ENT_LAYER), LC_PROP_OBJ_NAME),
                  c.text.section(u' ', 0, 0))
            << c.file;
    }
}

namespace {

/// The page size pdfinfo reads in a PDF file, "W x H pts"; empty when it cannot.
QString PdfPage(const QString& path) {
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {path});
    if (!p.waitForFinished(30000)) return {};
    const auto m = QRegularExpression(QStringLiteral("Page size:\\s+(\\S+ x \\S+ pts)"))
                       .match(QString::fromUtf8(p.readAllStandardOutput()));
    return m.captured(1);
}

}  // namespace

TEST(DxfFidelity, PaperLayoutsKeepTheirUnitsAndPrintAtTheirPaperSize) {
    const struct {
        const char* file;
        const char* layout;
        int units;
        const char* paper;  ///< as ezdxf reads it back
        const char* page;   ///< as pdfinfo reads our PDF
    } cases[] = {
        {"units_mm.dxf", "A3", 4, "LAYOUT A3 420 x 297 mm", "1191 x 842 pts"},
        {"layout_inches.dxf", "A4", 1, "LAYOUT A4 297.18 x 210.82 mm", "842 x 598 pts"},
    };
    for (const auto& c : cases) {
        const Fixture f(c.file);
        ASSERT_TRUE(f.loaded()) << c.file;
        EXPECT_EQ(lcPropGetInt(f.drw(), LC_PROP_DRW_UNITS), c.units) << c.file;
        const lcHandle layout = lcDrwGetObjectByName(f.drw(), LC_OBJ_VIEW, QLatin1String(c.layout));
        TempDir dir;
        const QString pdf = dir.path(QStringLiteral("layout.pdf"));
        ASSERT_TRUE(render::ExportPdf(layout, pdf, {}));
        EXPECT_EQ(PdfPage(pdf), QLatin1String(c.page)) << c.file;
        const QStringList back = f.writtenBack();
        EXPECT_TRUE(back.contains(QStringLiteral("$INSUNITS %1").arg(c.units))) << c.file;
        EXPECT_TRUE(back.contains(QLatin1String(c.paper))) << back.join(u'\n').toStdString();
    }
}

TEST(DxfFidelity, AnotherProgramPrintsOurDxfAtItsPaperSize) {
    if (QStandardPaths::findExecutable(QStringLiteral("librecad")).isEmpty())
        GTEST_SKIP() << "LibreCAD is not installed";
    // An A3 layout in millimetres, and the demo's drawing in metres with its A4 layout.
    for (const char* file : {"units_mm.dxf", VOLTRACE_SOURCE_DIR "/tests/data/dxf/demo_plan.dxf"}) {
        const Fixture f(file);
        ASSERT_TRUE(f.loaded()) << file;
        const lcHandle layout =
            render::IsPaperLayout(lcDrwGetFirstObject(f.drw(), LC_OBJ_VIEW))
                ? lcDrwGetFirstObject(f.drw(), LC_OBJ_VIEW)
                : lcDrwGetNextObject(f.drw(), lcDrwGetFirstObject(f.drw(), LC_OBJ_VIEW));
        ASSERT_TRUE(render::IsPaperLayout(layout)) << file;
        const QSizeF mm = render::PageOfView(layout).millimetres;
        const QString dxf = f.written();  // printed beside itself, with the ending ".pdf"
        const QString pdf = dxf.left(dxf.size() - 3) + QStringLiteral("pdf");
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        p.setProcessEnvironment(env);
        p.start(QStringLiteral("librecad"), {QStringLiteral("dxf2pdf"), dxf});
        ASSERT_TRUE(p.waitForFinished(120000)) << file;
        const QStringList page = PdfPage(pdf).split(u' ');
        ASSERT_EQ(page.size(), 4) << file << " " << PdfPage(pdf).toStdString();
        EXPECT_NEAR(page[0].toDouble(), mm.width() * 72 / 25.4, 1) << file;
        EXPECT_NEAR(page[2].toDouble(), mm.height() * 72 / 25.4, 1) << file;
    }
}

TEST(DxfFidelity, EntitiesOnLayerZeroInABlockTakeTheReferencesLayer) {
    const Fixture f("block_layer0.dxf");  // on layer ROUGE (red): one reference ByLayer, one green
    ASSERT_TRUE(f.loaded());
    const QRectF world(-2, -2, 14, 30);
    const QImage image = f.picture(world, 4);
    EXPECT_EQ(At(image, world, 5, 0), kRed);     // layer 0, ByLayer
    EXPECT_EQ(At(image, world, 5, 5), kRed);     // ByBlock, the reference ByLayer
    EXPECT_EQ(At(image, world, 5, 20), kRed);    // layer 0, ByLayer
    EXPECT_EQ(At(image, world, 5, 25), kGreen);  // ByBlock, the reference green
}

TEST(DxfFidelity, DetailsLeftOutAreSaidInTheOneMessage) {
    // A tapered polyline, a line with a thickness, a tilted circle (drawn as the ellipse it
    // looks from above, so nothing to say), a text at z = 3.
    const Fixture f("details.dxf");
    ASSERT_TRUE(f.loaded());
    EXPECT_EQ(f.messages(), QStringList{QStringLiteral(
                                "Fichier DXF : détails non repris : altitude de texte : 1, "
                                "largeurs variables de polyligne : 1, épaisseur : 1")});
}
