// The computation and the sheet of a profile as the verbs run them.
#include "ProfilCli.h"

#include "app/SafetySettings.h"
#include "app/Tools.h"
#include "app/UserInterface.h"
#include "profile/AxeMoteur.h"
#include "profile/Cprof.h"
#include "profile/CprofCalcul.h"
#include "profile/CprofDessin.h"
#include "profile/Cproto.h"
#include "profile/PrototypeOLV.h"
#include "profile/TableCalcul.h"
#include "symbols/GenresCorrespondance.h"
#include "topo/Ctopo.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <limits>

QJsonObject RowObject(const cLProf& row);

namespace {

void PrintJson(const QJsonObject& o) {
    PrintLine(QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Indented)).trimmed());
}

/// Fills the axis table from point numbers or from the polyline of that key; false after
/// telling the user.
bool LitAxe(TableCalcul& table, AxeMoteur& axes, const OptionsCalcul& o) {
    if (o.cle > 0) {
        const EngineHandle polyline = axes.PolyligneDeCle(o.cle);
        if (!polyline) {
            FailWith(QStringLiteral("Pas de polyligne de clé %1 dans le dessin").arg(o.cle));
            return false;
        }
        table.AxeDepuisPolyligne(polyline);
        return true;
    }
    for (const QString& number : o.numeros.split(u','))
        if (!table.setData(table.index(table.LigneSaisie(), TableCalcul::colNo),
                           TrimBlanks(number)))
            return false;
    return true;
}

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
    PrintJson({{"fichier", prof.Fic},
               {"rows", rows},
               {"report", QJsonArray::fromStringList(calc.Rapport())},
               {"planes", planes}});
}

/// The profile's header values from its file when there is one; the rows are recomputed.
/// A file that is there but cannot be read as a profile is never overwritten: false.
bool PrepareProfil(cProf& prof, lcHandle drawing, const QString& path, int n,
                   const QString& libelle) {
    prof.Fic = FichierProfil(QFileInfo(path).absoluteFilePath(), n);
    if (QFileInfo::exists(prof.Fic)) {
        const LitResultat result = prof.Lit();
        if (result != LitResultat::Lu && result != LitResultat::Vide) {
            ShowInformation(MessageLecture(result, prof.Fic));
            return false;
        }
    }
    prof.Numero = n;
    prof.Nom = lcPropGetStr(drawing, LC_PROP_DRW_DOSNUMBER);
    if (!libelle.isEmpty()) prof.Libelle = libelle;
    return true;
}

QJsonObject Summary(const cProfDessin& sheet) {
    QJsonObject texts, steps, conductors;
    for (const auto& [entry, count] : sheet.TextesParEntree())
        texts[QString::number(entry)] = count;
    for (const BilanEtape& step : sheet.Bilan()) steps[step.etape] = step.entites;
    const double w = sheet.LargeurFeuille(), h = sheet.HauteurFeuille();
    const double unitsPerCm = 10 * lcPropGetFloat(sheet.Layout(), LC_PROP_VIEW_PAPERSCALE);
    QJsonObject summary{{"layout", sheet.NomLayout()},
                        {"width", w},
                        {"height", h},
                        {"paperCm", QJsonArray{w / unitsPerCm, h / unitsPerCm}},
                        {"textsByEntry", texts},
                        {"entitiesByStep", steps}};
    const std::vector<Portee>& spans = sheet.Portees();
    if (spans.empty()) return summary;
    const auto count = [&](auto test) {
        return int(std::count_if(spans.begin(), spans.end(), test));
    };
    summary["conducteurs"] =
        QJsonObject{{"portees", int(spans.size())},
                    {"signalees", count([](const Portee& p) { return p.Signalee(); })},
                    {"nonCalculees", count([](const Portee& p) { return !p.courbe; })}};
    return summary;
}

/// Saves the drawing and writes the exports asked for; false after telling the failure.
bool Sorties(lcHandle drw, const QString& path, lcHandle layout, const OptionsSorties& o) {
    if (!lcDrwSave(drw, path))
        return FailWith(QStringLiteral("Sauvegarde ") + path + QStringLiteral(" Impossible")),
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

}  // namespace

int LitNumeroProfil(CliArgs& cli) {
    const int n = cli.integer(QStringLiteral("--profile"), 1, 99, 0);
    if (n == 0) cli.fault(QStringLiteral("Il manque l'option --profile"));
    return n;
}

bool LitOptionsCalcul(CliArgs& cli, OptionsCalcul& o) {
    ParametresProfil& p = o.parametres;
    p = ParametresProfil::Lit({});
    const struct {
        const char* option;
        double* value;
    } reals[] = {{"--avant", &p.DistAvant},        {"--apres", &p.DistApres},
                 {"--ecart", &p.DistAxe},          {"--page", &p.Page},
                 {"--marge-basse", &p.MargeBasse}, {"--marge-haute", &p.MargeHaute},
                 {"--pas", &p.Increment}};
    for (const auto& r : reals) *r.value = cli.real(QLatin1String(r.option), *r.value);
    const QString modif = cli.option(QStringLiteral("--modif-pc"));
    const QStringList modes{QStringLiteral("angles"), QStringLiteral("pylones"),
                            QStringLiteral("point")};
    if (!modif.isEmpty()) p.ModifPC = int(modes.indexOf(modif));
    if (p.ModifPC < 0)
        cli.fault(QStringLiteral("Valeur incorrecte pour --modif-pc : %1 (angles, pylones ou "
                                 "point attendu)")
                      .arg(modif));
    o.numeros = cli.option(QStringLiteral("--axis"));
    o.cle = cli.integer(QStringLiteral("--polyline"), 1, std::numeric_limits<int>::max(), 0);
    o.libelle = cli.option(QStringLiteral("--libelle"));
    if (o.numeros.isEmpty() == (o.cle == 0))
        cli.fault(QStringLiteral("Donnez l'axe par --axis ou par --polyline, l'un des deux"));
    return !cli.bad();
}

bool LitOptionsSorties(CliArgs& cli, OptionsSorties& o) {
    o.pdf = cli.option(QStringLiteral("--pdf"));
    o.png = cli.option(QStringLiteral("--png"));
    o.dxf = cli.option(QStringLiteral("--dxf"));
    o.settings.dpi =
        cli.integer(QStringLiteral("--dpi"), render::kMinDpi, render::kMaxDpi, o.settings.dpi);
    return !cli.bad();
}

bool LitOptionsConducteur(CliArgs& cli, ParametresConducteur& o) {
    const auto wrong = [&](const char* option, const QString& text) {
        cli.fault(QStringLiteral("Valeur incorrecte pour %1 : %2 (longueur positive attendue, m)")
                      .arg(QLatin1String(option), text));
    };
    const QString one = cli.option(QStringLiteral("--parametre"));
    const QString list = cli.option(QStringLiteral("--parametres"));
    if (!one.isEmpty() && !list.isEmpty())
        cli.fault(QStringLiteral("Donnez --parametre ou --parametres, pas les deux"));
    if (!one.isEmpty()) {
        o.unique = TextToFloat(TrimBlanks(one), 0);
        if (!(o.unique > 0)) wrong("--parametre", one);
    }
    for (const QString& text : list.split(u',', Qt::SkipEmptyParts)) {
        o.parCanton.push_back(TextToFloat(TrimBlanks(text), 0));
        if (!(o.parCanton.back() > 0)) wrong("--parametres", text);
    }
    return !cli.bad();
}

bool OuvreDessin(lcHandle drw, const QString& path) {
    if (drw && lcDrwLoad(drw, path)) return true;
    return FailWith(
               QStringLiteral("Impossible d'ouvrir le dessin %1 : %2").arg(path, lcGetErrorStr())),
           false;
}

int CalculeProfil(lcHandle drw, const QString& path, int n, const OptionsCalcul& o, bool json) {
    const QFileInfo info(path);
    cTopo store;
    store.PointsFile = info.path() + u'/' + info.completeBaseName() + QStringLiteral(".PTS");
    if (store.LoadPoints() != LecturePoints::Lu || store.Count() == 0)
        return FailWith(QStringLiteral("Pas de points Topo"));
    cProf prof;
    if (!PrepareProfil(prof, drw, path, n, o.libelle)) return kExitFailure;
    prof.Format = o.parametres.Page;
    AxeMoteur axes(drw);
    prof.Axe = axes.PolyligneDeCle(n);
    TableCalcul table(prof, store, &axes);
    if (!LitAxe(table, axes, o)) return kExitFailure;
    cProtoOLV prototype;
    if (!prototype.Charge(CheminProto())) return kExitFailure;
    PrototypeOLV proto(prototype, prof, drw);
    CalculProfil calc(prof, store, table, proto);
    calc.Parametres = o.parametres;
    const CalculProfil::Fin fin = calc.CalculComplet();
    if (fin != CalculProfil::Arret) Imprime(prof, calc, json);
    return fin == CalculProfil::Ecrit ? kExitOk : kExitFailure;
}

bool LitProfilConducteur(cProf& prof, const QString& path, int n,
                         const ParametresConducteur& conducteur) {
    prof.Fic = FichierProfil(path, n);
    if (const LitResultat result = prof.Lit(); result != LitResultat::Lu)
        return FailWith(MessageLecture(result, prof.Fic)), false;
    if (const QString error = ErreurParametres(prof, conducteur); !error.isEmpty())
        return FailWith(error), false;
    return true;
}

int DessineProfil(lcHandle drw, const QString& path, int n, const OptionsSorties& o,
                  const ParametresConducteur& conducteur, bool json) {
    cProf prof;
    if (!LitProfilConducteur(prof, path, n, conducteur)) return kExitFailure;
    prof.Numero = n;
    const lcHandle axis = lcBlockGetEntByKey(lcDrwGetFirstObject(drw, LC_OBJ_BLOCK), n);
    if (lcPropGetInt(axis, LC_PROP_ENT_TYPE) == LC_ENT_POLYLINE) prof.Axe = axis;
    cProfDessin sheet(prof, drw, CheminProto());
    CorrespondenceTable codes;
    codes.LoadCorrespondence();
    const GenresCorrespondance genres(codes);
    sheet.MetGenres(&genres);
    // The clearances are read, and refused settings stop the sheet, only for conductors drawn.
    if (conducteur.Donne() || ConducteurReleve(prof)) {
        SafetySettings settings(GardesRequises::Section());
        sheet.MetConducteurs(conducteur, GardesRequises::Lit(settings));
        if (!ReportSafetySettings(settings)) return kExitFailure;
    }
    if (!sheet.Dessine() || !Sorties(drw, path, sheet.Layout(), o)) return kExitFailure;
    if (json) PrintJson(Summary(sheet));
    return kExitOk;
}
