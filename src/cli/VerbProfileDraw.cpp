// "profile draw": draws the sheet of profile N of a drawing into the drawing's layout, saves
// the drawing and exports the layout at its paper size.
#include "CliEngine.h"
#include "CliVerbs.h"

#include "platform/cadengine/OwnedDrawing.h"
#include "platform/cadengine/render/Export.h"
#include "profile/CprofDessin.h"
#include "profile/Cproto.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

struct Options {
    QString drawing, pdf, png, dxf;
    int profile = 0;
    render::ExportSettings settings;
    bool json = false;
};

bool ReadOptions(const QStringList& args, Options& o) {
    CliArgs cli(args);
    o.drawing = cli.option(QStringLiteral("--drawing"));
    const QString number = cli.option(QStringLiteral("--profile"));
    o.pdf = cli.option(QStringLiteral("--pdf"));
    o.png = cli.option(QStringLiteral("--png"));
    o.dxf = cli.option(QStringLiteral("--dxf"));
    const QString dpi = cli.option(QStringLiteral("--dpi"));
    o.json = cli.flag(QStringLiteral("--json"));
    bool numberOk = false, dpiOk = true;
    o.profile = number.toInt(&numberOk);
    if (!dpi.isEmpty()) o.settings.dpi = dpi.toInt(&dpiOk);
    return cli.positional().isEmpty() && !cli.bad() && !o.drawing.isEmpty() && numberOk &&
           o.profile >= 1 && o.profile <= 99 && dpiOk && o.settings.dpi >= render::kMinDpi &&
           o.settings.dpi <= render::kMaxDpi;
}

QJsonObject Summary(const cProfDessin& sheet) {
    QJsonObject texts, steps;
    for (const auto& [entry, count] : sheet.TextesParEntree())
        texts[QString::number(entry)] = count;
    for (const BilanEtape& step : sheet.Bilan()) steps[step.etape] = step.entites;
    const double w = sheet.LargeurFeuille(), h = sheet.HauteurFeuille();
    const double unitsPerCm = 10 * lcPropGetFloat(sheet.Layout(), LC_PROP_VIEW_PAPERSCALE);
    return {{"layout", sheet.NomLayout()},
            {"width", w},
            {"height", h},
            {"paperCm", QJsonArray{w / unitsPerCm, h / unitsPerCm}},
            {"textsByEntry", texts},
            {"entitiesByStep", steps}};
}

/// Saves the drawing and writes the exports asked for; false after telling the failure.
bool Outputs(lcHandle drw, lcHandle layout, const Options& o) {
    if (!lcDrwSave(drw, o.drawing))
        return FailWith(QStringLiteral("Sauvegarde ") + o.drawing + QStringLiteral(" Impossible")),
               false;
    QString error;
    if ((!o.pdf.isEmpty() && !render::ExportPdf(layout, o.pdf, o.settings, &error)) ||
        (!o.png.isEmpty() && !render::ExportPng(layout, o.png, o.settings, &error)))
        return FailWith(error), false;
    if (!o.dxf.isEmpty() && !lcDrwSave(drw, o.dxf, false))
        return FailWith(QStringLiteral("Sauvegarde ") + o.dxf + QStringLiteral(" Impossible : ") +
                        lcGetErrorStr()),
               false;
    return true;
}

int Draw(const Options& o) {
    const OwnedDrawing drw;
    if (!lcDrwLoad(drw, o.drawing))
        return FailWith(QStringLiteral("Impossible d'ouvrir le dessin %1 : %2")
                            .arg(o.drawing, lcGetErrorStr()));
    cProf prof;
    prof.Fic = FichierProfil(o.drawing, o.profile);
    if (const LitResultat result = prof.Lit(); result != LitResultat::Lu)
        return FailWith(MessageLecture(result, prof.Fic));
    prof.Numero = o.profile;
    const lcHandle axis = lcBlockGetEntByKey(lcDrwGetFirstObject(drw, LC_OBJ_BLOCK), o.profile);
    if (lcPropGetInt(axis, LC_PROP_ENT_TYPE) == LC_ENT_POLYLINE) prof.Axe = axis;
    cProfDessin sheet(prof, drw, CheminProto());
    if (!sheet.Dessine() || !Outputs(drw, sheet.Layout(), o)) return kExitFailure;
    if (o.json)
        PrintLine(QString::fromUtf8(QJsonDocument(Summary(sheet)).toJson(QJsonDocument::Indented))
                      .trimmed());
    return kExitOk;
}

}  // namespace

int RunProfileDraw(const QStringList& args) {
    Options o;
    if (!ReadOptions(args, o)) return UsageError();
    const CliEngine engine;
    if (!engine.started()) return kExitFailure;
    return Draw(o);
}
