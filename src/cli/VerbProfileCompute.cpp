// "profile compute": profile N of a drawing computed from the points file beside it and an
// axis given by point numbers or by a polyline of the drawing; writes the profile file and
// prints the report.
#include "CliEngine.h"
#include "CliVerbs.h"

#include "app/Tools.h"
#include "app/UserInterface.h"
#include "platform/cadengine/OwnedDrawing.h"
#include "profile/AxeMoteur.h"
#include "profile/Cprof.h"
#include "profile/CprofCalcul.h"
#include "profile/PrototypeOLV.h"
#include "profile/TableCalcul.h"
#include "topo/Ctopo.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>
#include <limits>

// Defined in VerbProfile.cpp, so compute's rows use the same keys as "profile show --json".
QJsonObject RowObject(const cLProf& row);

namespace {

/// The parameters of the settings file, overridden by the options given; false when an
/// option does not read.
bool LitParametres(CliArgs& cli, ParametresProfil& p) {
    // Maps each real-valued option to the settings field it overrides, so one loop reads them all.
    const struct {
        const char* option;
        double* value;
    } reals[] = {{"--avant", &p.DistAvant},        {"--apres", &p.DistApres},
                 {"--ecart", &p.DistAxe},          {"--page", &p.Page},
                 {"--marge-basse", &p.MargeBasse}, {"--marge-haute", &p.MargeHaute},
                 {"--pas", &p.Increment}};
    bool ok = true;
    for (const auto& r : reals) {
        const QString text = cli.option(QLatin1String(r.option));
        // An absent option keeps the value from the settings file.
        if (text.isEmpty()) continue;
        *r.value = TextToFloat(text, std::numeric_limits<double>::quiet_NaN());
        ok = ok && std::isfinite(*r.value);
    }
    const QString modif = cli.option(QStringLiteral("--modif-pc"));
    const QStringList modes{QStringLiteral("angles"), QStringLiteral("pylones"),
                            QStringLiteral("point")};
    // The mode's position in the list is its value: "angles" 0, "pylones" 1, "point" 2; an unknown
    // word gives -1.
    if (!modif.isEmpty()) p.ModifPC = int(modes.indexOf(modif));
    // A negative mode fails whether it came from --modif-pc or from the settings file.
    return ok && p.ModifPC >= 0;
}

/// Fills the axis table from point numbers or from the polyline of that key; false after
/// telling the user.
bool LitAxe(TableCalcul& table, AxeMoteur& axes, const QString& numbers, const QString& key) {
    // The caller lets through exactly one of the two sources; the polyline key is used when given.
    if (!key.isEmpty()) {
        // The caller has already checked that the key reads as an integer.
        const EngineHandle polyline = axes.PolyligneDeCle(key.toInt());
        if (!polyline) {
            FailWith(QStringLiteral("Pas de polyligne de clé %1 dans le dessin").arg(key));
            return false;
        }
        table.AxeDepuisPolyligne(polyline);
        return true;
    }
    // Each comma-separated number is entered at the table's input row in turn: "12, 15,20" enters
    // 12, 15 and 20; the first one setData refuses stops the loop and the rest are not entered.
    for (const QString& number : numbers.split(u','))
        if (!table.setData(table.index(table.LigneSaisie(), TableCalcul::colNo),
                           TrimBlanks(number)))
            return false;
    return true;
}

// Text prints the report, one "PC" line per comparison plane and a summary; JSON gives rows,
// report and planes in one object.
void Imprime(const cProf& prof, const CalculProfil& calc, bool json) {
    if (!json) {
        for (const QString& line : calc.Rapport()) PrintLine(line);
        for (const PlanComparaison& plane : calc.Plans())
            PrintLine(QStringLiteral("PC\t") + FormatNumber(3, false, plane.Distance) + u'\t' +
                      FormatNumber(3, false, plane.Altitude));
        PrintLine(prof.Fic + QStringLiteral(" : ") + QString::number(prof.Count()) +
                  QStringLiteral(" lignes"));
        return;
    }
    QJsonArray rows, planes;
    for (int i = 0; i < prof.Count(); ++i) rows.append(RowObject(prof.Ligne(i)));
    for (const PlanComparaison& plane : calc.Plans())
        planes.append(QJsonObject{{"distance", plane.Distance}, {"altitude", plane.Altitude}});
    const QJsonObject o{{"fichier", prof.Fic},
                        {"rows", rows},
                        {"report", QJsonArray::fromStringList(calc.Rapport())},
                        {"planes", planes}};
    PrintLine(QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Indented)).trimmed());
}

/// The profile's header values from its file when there is one; the rows are recomputed.
/// A file that is there but cannot be read as a profile is never overwritten: false.
bool PrepareProfil(cProf& prof, lcHandle drawing, const QString& path, int n) {
    // The profile file is named from the drawing's absolute path and the profile number.
    prof.Fic = FichierProfil(QFileInfo(path).absoluteFilePath(), n);
    if (QFileInfo::exists(prof.Fic)) {
        const LitResultat result = prof.Lit();
        // Lu and Vide both let the computation go on; any other result keeps the existing file
        // from being overwritten.
        if (result != LitResultat::Lu && result != LitResultat::Vide) {
            ShowInformation(MessageLecture(result, prof.Fic));
            return false;
        }
    }
    // Number and name are set after reading, so they always come from the arguments and the
    // drawing's DOSNUMBER property, not the file.
    prof.Numero = n;
    prof.Nom = lcPropGetStr(drawing, LC_PROP_DRW_DOSNUMBER);
    return true;
}

int Calcule(lcHandle drawing, const QString& path, int n, const ParametresProfil& parameters,
            const QString& numbers, const QString& key, bool json) {
    const QFileInfo info(path);
    cTopo store;
    // The points file sits beside the drawing with the last suffix swapped: "/a/site.v2.dwg" gives
    // "/a/site.v2.PTS".
    store.PointsFile = info.path() + u'/' + info.completeBaseName() + QStringLiteral(".PTS");
    // An empty points file fails just as an unreadable one does.
    if (store.LoadPoints() != LecturePoints::Lu || store.Count() == 0)
        return FailWith(QStringLiteral("Pas de points Topo"));
    cProf prof;
    if (!PrepareProfil(prof, drawing, path, n)) return kExitFailure;
    // The page from settings or --page replaces whatever page the existing file held.
    prof.Format = parameters.Page;
    AxeMoteur axes(drawing);
    // The profile axis is the drawing's polyline whose key equals the profile number.
    prof.Axe = axes.PolyligneDeCle(n);
    TableCalcul table(prof, store, &axes);
    // The axis must be in the table before the calculation, which reads it.
    if (!LitAxe(table, axes, numbers, key)) return kExitFailure;
    cProtoOLV prototype;
    if (!prototype.Charge(CheminProto())) return kExitFailure;
    PrototypeOLV proto(prototype, prof, drawing);
    CalculProfil calc(prof, store, table, proto);
    calc.Parametres = parameters;
    const CalculProfil::Fin fin = calc.CalculComplet();
    // A stop prints nothing; any other end prints the report, yet only Ecrit exits successfully.
    if (fin != CalculProfil::Arret) Imprime(prof, calc, json);
    return fin == CalculProfil::Ecrit ? kExitOk : kExitFailure;
}

}  // namespace

int RunProfileCompute(const QStringList& args) {
    CliArgs cli(args);
    const bool json = cli.flag(QStringLiteral("--json"));
    const QString path = cli.option(QStringLiteral("--drawing"));
    const QString number = cli.option(QStringLiteral("--profile"));
    const QString numbers = cli.option(QStringLiteral("--axis"));
    const QString key = cli.option(QStringLiteral("--polyline"));
    // Settings file values first, then the command-line overrides on top.
    ParametresProfil parameters = ParametresProfil::Lit({});
    const bool ok = LitParametres(cli, parameters);
    bool keyOk = true;
    // Only a non-empty key is checked to read as an integer.
    if (!key.isEmpty()) key.toInt(&keyOk);
    const int n = number.toInt();
    // The profile number must be 1 to 99, a missing or non-numeric one reading as 0; the equality
    // test rejects giving both --axis and --polyline or neither.
    if (!ok || cli.bad() || !cli.positional().isEmpty() || path.isEmpty() || n < 1 || n > 99 ||
        numbers.isEmpty() == key.isEmpty() || !keyOk)
        return UsageError();

    // The engine is started before the drawing object is created.
    const CliEngine engine;
    if (!engine.started()) return kExitFailure;
    const OwnedDrawing drawing;
    if (!drawing.get() || !lcDrwLoad(drawing, path))
        return FailWith(
            QStringLiteral("Impossible d'ouvrir le dessin %1 : %2").arg(path, lcGetErrorStr()));
    return Calcule(drawing, path, n, parameters, numbers, key, json);
}
