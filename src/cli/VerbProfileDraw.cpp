// "profile draw": draws the sheet of profile N of a drawing into the drawing's layout, with
// its conductors when a parameter is given, saves the drawing and exports the layout at its
// paper size.
#include "CliEngine.h"
#include "ProfilCli.h"

#include "platform/cadengine/OwnedDrawing.h"

int RunProfileDraw(const QStringList& args) {
    CliArgs cli(args);
    const bool json = cli.flag(QStringLiteral("--json"));
    const QString path = cli.required(QStringLiteral("--drawing"));
    const int n = LitNumeroProfil(cli);
    SortiesFeuille outputs;
    ParametresConducteur conducteur;
    if (!LitOptionsSorties(cli, outputs) || !LitOptionsConducteur(cli, conducteur) ||
        !cli.positional().isEmpty() || cli.bad())
        return UsageError();

    const CliEngine engine;
    if (!engine.started()) return kExitFailure;
    const OwnedDrawing drawing;
    if (!OuvreDessin(drawing, path)) return kExitFailure;
    return DessineProfil(drawing, path, n, outputs, conducteur, json);
}
