// "drawing render": a saved drawing painted to PDF, SVG and PNG from the command line.
#include "CliRunner.h"

#include "platform/cadengine/OwnedDrawing.h"

#include <gtest/gtest.h>
#include <QImage>
#include <QProcess>
#include <QSvgRenderer>

namespace {

/// A drawing file with a line in the model and a 1050 x 742.5 layout "PROFIL 1".
QString SavedDrawing(const TempDir& dir) {
    // Returns an empty path if the drawing cannot be created or saved; both callers assert on that
    // before running any command.
    lcInitialize();
    const OwnedDrawing drw;
    if (!lcDrwNew(drw, {})) return {};
    // The model block is reached through the view named "Model"; the line from (0,0) to (300,100)
    // gives the model something to paint.
    const lcHandle model = lcPropGetHandle(
        lcDrwGetObjectByName(drw, LC_OBJ_VIEW, QStringLiteral("Model")), LC_PROP_VIEW_BLOCK);
    lcBlockAddLine(model, 0, 0, 300, 100);
    const lcHandle sheet = lcDrwAddViewPaper(drw, QStringLiteral("PROFIL 1"), 1050, 742.5);
    // At 25 units a centimetre the 1050 x 742.5 paper is 42 x 29.7 cm, the A3 size the first test
    // expects pdfinfo to report.
    lcPropPutFloat(sheet, LC_PROP_VIEW_PAPERSCALE, 2.5);  // 25 units a centimetre
    lcBlockAddText2(lcPropGetHandle(sheet, LC_PROP_VIEW_BLOCK), QStringLiteral("PROFIL : 1"), 10,
                    730, 6, 10, 1, 0, 0);
    const QString path = dir.path(QStringLiteral("ligne.lcd"));
    return lcDrwSave(drw, path) ? path : QString();
}

// Runs the pdfinfo tool and returns its standard output, waiting up to 30 seconds; if the tool
// cannot start, the output is empty and the A3 check fails.
QString PdfInfo(const QString& path) {
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {path});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace

TEST(CliDrawingRender, WritesTheLayoutOrTheModelInEachFormat) {
    CliRunner cli;
    const QString file = SavedDrawing(cli.home());
    ASSERT_FALSE(file.isEmpty());
    const QString pdf = cli.home().path(QStringLiteral("f.pdf"));
    // The view is asked for as "profil 1" in lower case and must still find the layout "PROFIL 1".
    CliResult r = cli.run({"drawing", "render", file, "--view", "profil 1", "--pdf", pdf});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(PdfInfo(pdf).contains(QStringLiteral("(A3)"))) << PdfInfo(pdf).toStdString();

    const QString png = cli.home().path(QStringLiteral("m.png"));
    r = cli.run({"drawing", "render", file, "--model", "--png", png, "--dpi", "50"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // 297 mm at 50 dpi is 584.6 pixels and 210 mm is 413.4, which round to 585 x 413.
    EXPECT_EQ(QImage(png).size(), QSize(585, 413));  // A4 landscape at 50 dpi

    const QString svg = cli.home().path(QStringLiteral("m.svg"));
    // The model can also be chosen by its view name instead of by --model.
    r = cli.run({"drawing", "render", file, "--view", "Model", "--svg", svg});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(QSvgRenderer(svg).isValid());
}

TEST(CliDrawingRender, FailuresExitOneWithAFrenchMessage) {
    CliRunner cli;
    const QString out = cli.home().path(QStringLiteral("f.pdf"));
    CliResult r = cli.run({"drawing", "render", cli.home().path(QStringLiteral("absent.lcd")),
                           "--model", "--pdf", out});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("Impossible d'ouvrir le dessin")))
        << r.err.toStdString();

    const QString file = SavedDrawing(cli.home());
    ASSERT_FALSE(file.isEmpty());
    r = cli.run({"drawing", "render", file, "--view", "PROFIL 9", "--pdf", out});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("Vue PROFIL 9 inconnue"))) << r.err.toStdString();
    // The folder "no" does not exist under the home, so writing the PDF fails with exit 1 rather
    // than a usage error.
    r = cli.run({"drawing", "render", file, "--model", "--pdf",
                 cli.home().path(QStringLiteral("no/f.pdf"))});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("Impossible d'écrire le fichier")))
        << r.err.toStdString();
}

TEST(CliDrawingRender, BadArgumentsExitTwoWithUsage) {
    // a.lcd never exists, yet every case must exit 2, so the arguments are judged before any file
    // is opened, since an open failure would give exit 1. The cases include two outputs at once, a
    // DPI that is not a number and a DPI of 5.
    const QStringList cases[] = {
        {"drawing"},
        {"drawing", "paint"},
        {"drawing", "render", "a.lcd", "--pdf", "o.pdf"},                            // no view
        {"drawing", "render", "a.lcd", "--model", "--view", "X", "--pdf", "o.pdf"},  // two views
        {"drawing", "render", "a.lcd", "--model"},                                   // no output
        {"drawing", "render", "a.lcd", "--model", "--pdf", "o.pdf", "--png", "o.png"},
        {"drawing", "render", "a.lcd", "--model", "--png", "o.png", "--dpi", "abc"},
        {"drawing", "render", "a.lcd", "--model", "--png", "o.png", "--dpi", "5"},
        {"drawing", "render", "--model", "--png", "o.png"},  // no file
    };
    for (const QStringList& args : cases) {
        const CliResult r = CliRunner().run(args);
        EXPECT_EQ(r.exitCode, 2) << args.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains("Usage:")) << args.join(' ').toStdString();
    }
}
