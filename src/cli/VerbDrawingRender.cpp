// "drawing render": paints a view or the model of a drawing file to PDF, SVG or PNG.
#include "CliEngine.h"
#include "CliVerbs.h"

#include "drawing/CvecObjects.h"
#include "platform/cadengine/OwnedDrawing.h"
#include "platform/cadengine/render/Export.h"

int RunDrawingRender(const QStringList& args) {
    CliArgs cli(args);
    const QString viewName = cli.option(QStringLiteral("--view"));
    const bool model = cli.flag(QStringLiteral("--model"));
    const QString pdf = cli.option(QStringLiteral("--pdf"));
    const QString svg = cli.option(QStringLiteral("--svg"));
    const QString png = cli.option(QStringLiteral("--png"));
    const QString dpiText = cli.option(QStringLiteral("--dpi"));
    const QStringList rest = cli.positional();
    bool dpiOk = true;
    render::ExportSettings settings;
    if (!dpiText.isEmpty()) settings.dpi = dpiText.toInt(&dpiOk);
    // Each output given counts 1; exactly one of PDF, SVG and PNG is allowed.
    const int outputs = int(!pdf.isEmpty()) + int(!svg.isEmpty()) + int(!png.isEmpty());
    // "model == !viewName.isEmpty()" is true when both --model and --view are given or when
    // neither is, so exactly one must be. The --dpi value must read as an integer within
    // kMinDpi..kMaxDpi.
    if (cli.bad() || rest.size() != 1 || model == !viewName.isEmpty() || outputs != 1 || !dpiOk ||
        settings.dpi < render::kMinDpi || settings.dpi > render::kMaxDpi)
        return UsageError();
    if (!CheckDrawingPaths(rest)) return kExitFailure;

    const CliEngine engine;
    if (!engine.started()) return kExitFailure;
    const QString file = rest.first();
    const OwnedDrawing drw;
    if (!drw.get() || !lcDrwLoad(drw, file))
        return FailWith(
            QStringLiteral("Impossible d'ouvrir le dessin %1 : %2").arg(file, lcGetErrorStr()));
    // --model takes the view FindView gives; otherwise the view must exist under the name given.
    const lcHandle view = model ? FindView(drw) : lcDrwGetObjectByName(drw, LC_OBJ_VIEW, viewName);
    if (!view)
        return FailWith(QStringLiteral("Vue %1 inconnue dans le dessin %2").arg(viewName, file));
    QString error;
    // The single output that was given picks the exporter, with PDF tested first, then SVG, then
    // PNG.
    const bool ok = !pdf.isEmpty()   ? render::ExportPdf(view, pdf, settings, &error)
                    : !svg.isEmpty() ? render::ExportSvg(view, svg, settings, &error)
                                     : render::ExportPng(view, png, settings, &error);
    return ok ? kExitOk : FailWith(error);
}
