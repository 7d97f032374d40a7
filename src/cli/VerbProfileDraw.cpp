// "profile draw": draws the sheet of profile N of a drawing into the drawing's layout, saves
// the drawing and exports the layout at its paper size.
#include "CliEngine.h"
#include "ProfilCli.h"

int RunProfileDraw(const QStringList& args) {
    CliArgs cli(args);
    const bool json = cli.flag(QStringLiteral("--json"));
    const QString path = cli.required(QStringLiteral("--drawing"));
    const int n = LitNumeroProfil(cli);
    OptionsSorties outputs;
    if (!LitOptionsSorties(cli, outputs) || !cli.positional().isEmpty() || cli.bad())
        return UsageError();

    const CliEngine engine;
    if (!engine.started()) return kExitFailure;
    const lcHandle drawing = OuvreDessin(path);
    if (!drawing) return kExitFailure;
    const int result = DessineProfil(drawing, path, n, outputs, json);
    lcDeleteDrawing(drawing);
    return result;
}
