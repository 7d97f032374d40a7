// "run": the main task on a survey: drawing, points, profile, sheet and exports.
#include "TacheComplete.h"

int RunRun(const QStringList& args) {
    CliArgs cli(args);
    TacheComplete t;
    t.dessin = cli.required(QStringLiteral("--drawing"));
    t.points = cli.required(QStringLiteral("--points"));
    t.dossier = cli.option(QStringLiteral("--dossier"));
    t.profil = LitNumeroProfil(cli);
    if (!LitOptionsCalcul(cli, t.calcul) || !LitOptionsSorties(cli, t.sorties) ||
        !LitOptionsConducteur(cli, t.conducteur) || !cli.positional().isEmpty() || cli.bad())
        return UsageError();
    return DerouleTache(t);
}
