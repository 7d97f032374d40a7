// "demo": the main task on the shipped demo dossier, into a folder of the user's workspace.
#include "TacheComplete.h"

#include "app/AppContext.h"
#include "app/IniFile.h"

#include <QFileInfo>

namespace {

/// The demo dossier shipped beside the program.
QString DossierDemo() {
    return App().workspace.programFolder + QStringLiteral("demo/");
}

/// The task of the dossier's description into out; false after telling what is missing.
bool LitDemo(const QString& out, TacheComplete& t) {
    const QString ini = DossierDemo() + QStringLiteral("Demo.ini");
    const IniFile file(ini);
    const auto value = [&](const char* key) {
        return file.value(QStringLiteral("DEMO"), QLatin1String(key)).value_or(QString());
    };
    const QString points = value("Points");
    t.calcul.axe.numeros = value("Axe");
    t.calcul.libelle = value("Libelle");
    t.dossier = value("Dossier");
    t.profil = value("Profil").toInt();
    // The conductors' parameters, one per section, read as the option that gives them.
    CliArgs conductor(QStringList{QStringLiteral("--parametres"), value("Parametres")});
    if (points.isEmpty() || t.calcul.axe.numeros.isEmpty() || t.profil < 1 || t.profil > 99 ||
        !LitOptionsConducteur(conductor, t.conducteur))
        return FailWith(QStringLiteral("Dossier de démonstration incomplet : ") + ini), false;
    t.points = DossierDemo() + points;
    const QString base = out + u'/' + QFileInfo(points).completeBaseName();
    t.dessin = base + QStringLiteral(".LCD");
    t.sorties.pdf = base + QStringLiteral(".pdf");
    t.sorties.png = base + QStringLiteral(".png");
    t.sorties.dxf = base + QStringLiteral(".DXF");
    t.sorties.settings.dpi = 100;
    return true;
}

}  // namespace

int RunDemo(const QStringList& args) {
    CliArgs cli(args);
    QString out = cli.option(QStringLiteral("--out"));
    if (!cli.positional().isEmpty() || cli.bad()) return UsageError();
    if (out.isEmpty()) out = QFileInfo(GeneralFolder()).absolutePath() + QStringLiteral("/Demo");
    TacheComplete t;
    t.calcul.parametres = ParametresProfil::Lit({});
    if (!LitDemo(out, t)) return kExitFailure;
    return DerouleTache(t);
}
