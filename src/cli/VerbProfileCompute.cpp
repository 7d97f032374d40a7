// "profile compute": profile N of a drawing computed from the points file beside it and an
// axis given by point numbers or by a polyline of the drawing; writes the profile file and
// prints the report.
#include "CliEngine.h"
#include "ProfilCli.h"

#include "platform/cadengine/OwnedDrawing.h"

int RunProfileCompute(const QStringList& args) {
    CliArgs cli(args);
    const bool json = cli.flag(QStringLiteral("--json"));
    const QString path = cli.required(QStringLiteral("--drawing"));
    const int n = LitNumeroProfil(cli);
    OptionsCalcul options;
    if (!LitOptionsCalcul(cli, options) || !cli.positional().isEmpty() || cli.bad())
        return UsageError();

    const CliEngine engine;
    if (!engine.started()) return kExitFailure;
    const OwnedDrawing drawing;
    if (!OuvreDessin(drawing, path)) return kExitFailure;
    return CalculeProfil(drawing, path, n, options, json);
}
