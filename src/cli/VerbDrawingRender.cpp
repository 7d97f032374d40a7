// "drawing render": paints a view or the model of a drawing file to PDF, SVG or PNG.
#include "CliEngine.h"
#include "CliVerbs.h"

#include "platform/cadengine/lcApi.h"
#include "platform/cadengine/render/Export.h"

#include <cstdio>

namespace {

int Fail(const QString& message) {
    std::fprintf(stderr, "%s\n", message.toUtf8().constData());
    return kExitFailure;
}

/// The view asked for: the model view, or the view of that name.
lcHandle FindView(lcHandle drw, bool model, const QString& name) {
    for (lcHandle v = lcDrwGetFirstObject(drw, LC_OBJ_VIEW); v; v = lcDrwGetNextObject(drw, v))
        if (model ? lcPropGetBool(v, LC_PROP_VIEW_MODEL)
                  : lcPropGetStr(v, LC_PROP_OBJ_NAME).compare(name, Qt::CaseInsensitive) == 0)
            return v;
    return nullptr;
}

}  // namespace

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
    const int outputs = int(!pdf.isEmpty()) + int(!svg.isEmpty()) + int(!png.isEmpty());
    if (cli.bad() || rest.size() != 1 || model == !viewName.isEmpty() || outputs != 1 || !dpiOk ||
        settings.dpi < 10 || settings.dpi > 2400)
        return UsageError();

    const CliEngine engine;
    if (!engine.started()) return kExitFailure;
    const QString file = rest.first();
    const lcHandle drw = lcCreateDrawing();
    if (!drw || !lcDrwLoad(drw, file))
        return Fail(
            QStringLiteral("Impossible d'ouvrir le dessin %1 : %2").arg(file, lcGetErrorStr()));
    const lcHandle view = FindView(drw, model, viewName);
    if (!view) {
        lcDeleteDrawing(drw);
        return Fail(QStringLiteral("Vue %1 inconnue dans le dessin %2").arg(viewName, file));
    }
    QString error;
    const bool ok = !pdf.isEmpty()   ? render::ExportPdf(view, pdf, settings, &error)
                    : !svg.isEmpty() ? render::ExportSvg(view, svg, settings, &error)
                                     : render::ExportPng(view, png, settings, &error);
    lcDeleteDrawing(drw);
    return ok ? kExitOk : Fail(error);
}
