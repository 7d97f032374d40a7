// The computation and the sheet of a profile as the verbs run them.
#include "ProfilCli.h"

#include "app/Tools.h"
#include "app/UserInterface.h"
#include "profile/Cproto.h"
#include "profile/SaisieConducteur.h"
#include "symbols/GenresCorrespondance.h"
#include "topo/Ctopo.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <limits>

// Declared here only; it gives the JSON object of one profile row for Imprime.
QJsonObject RowObject(const cLProf& row);

namespace {

void PrintJson(const QJsonObject& o) {
    // trimmed() drops the newline toJson ends with, so PrintLine does not leave an empty line.
    PrintLine(QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Indented)).trimmed());
}

// Text mode prints the full report, then "FILE : N lignes". JSON mode gives the file, each row,
// the shorter Rapport() and each comparison plane's distance and altitude.
void Imprime(const cProf& prof, const TacheProfil& calc, bool json) {
    if (!json) {
        for (const QString& line : calc.RapportComplet()) PrintLine(line);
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

QJsonObject Summary(const cProfDessin& sheet) {
    QJsonObject texts, steps, conductors;
    // Entry numbers become text because JSON object keys must be strings.
    for (const auto& [entry, count] : sheet.TextesParEntree())
        texts[QString::number(entry)] = count;
    for (const BilanEtape& step : sheet.Bilan()) steps[step.etape] = step.entites;
    const double w = sheet.LargeurFeuille(), h = sheet.HauteurFeuille();
    // The size in cm is the sheet size divided by 10 times the paper scale: with a scale of 100, a
    // width of 29700 gives 29.7 cm.
    const double unitsPerCm = 10 * lcPropGetFloat(sheet.Layout(), LC_PROP_VIEW_PAPERSCALE);
    QJsonObject summary{{"layout", sheet.NomLayout()},
                        {"width", w},
                        {"height", h},
                        {"paperCm", QJsonArray{w / unitsPerCm, h / unitsPerCm}},
                        {"textsByEntry", texts},
                        {"entitiesByStep", steps}};
    const std::vector<Portee>& spans = sheet.Portees();
    // The conductor block is added only when the sheet has spans.
    if (spans.empty()) return summary;
    const auto count = [&](auto test) {
        return int(std::count_if(spans.begin(), spans.end(), test));
    };
    // Counts the spans flagged by Signalee() and the spans whose courbe is empty, reported as not
    // computed.
    summary["conducteurs"] =
        QJsonObject{{"portees", int(spans.size())},
                    {"signalees", count([](const Portee& p) { return p.Signalee(); })},
                    {"nonCalculees", count([](const Portee& p) { return !p.courbe; })}};
    return summary;
}

/// The conductor given by its data: "--conducteur NAME" with "--tension daN" or
/// "--tension-pct P", "--temperature-ref C" (15 °C when absent), "--classe" (HTA when absent)
/// and "--courbe-froide"; for every section.
bool LitDonneesConducteur(CliArgs& cli, ParametresConducteur& o) {
    SaisieConducteur s;
    s.nom = cli.option(QStringLiteral("--conducteur"));
    // A tension or percentage of 0 stands for "not given"; the reference temperature defaults to
    // 15.
    s.reference.tension = cli.real(QStringLiteral("--tension"), 0);
    s.reference.pourcent = cli.real(QStringLiteral("--tension-pct"), 0);
    s.reference.temperature = cli.real(QStringLiteral("--temperature-ref"), 15);
    const QString classe = cli.option(QStringLiteral("--classe"));
    s.froide = cli.flag(QStringLiteral("--courbe-froide"));
    if (!classe.isEmpty()) {
        const std::optional<ClasseTension> read = LitClasse(classe);
        // An unknown class is recorded as a fault, but s.classe keeps its default so that reading
        // goes on and gathers no second message.
        if (!read)
            cli.fault(QStringLiteral("Valeur incorrecte pour --classe : %1 (BT, HTA, HTB1 ou "
                                     "HTB2 attendu)")
                          .arg(classe));
        s.classe = read.value_or(s.classe);
    }
    // The two tests add as integers, and both set give 2. An explicit 0 counts as not given.
    if ((s.reference.tension != 0) + (s.reference.pourcent != 0) > 1)
        cli.fault(QStringLiteral("Donnez --tension ou --tension-pct, pas les deux"));
    // Without a name, no conductor data is computed: tension or class options alone are accepted
    // and change nothing in o.
    if (s.nom.isEmpty() || cli.bad()) return !cli.bad();
    QString error;
    // Uses the loaded conductor list. Its error text becomes the fault, and on success o.donnees
    // holds that single entry.
    const std::optional<DonneesCanton> d = DonneesSaisies(s, ChargeConducteurs(), &error);
    if (!d) cli.fault(error);
    if (d) o.donnees = {*d};
    return !cli.bad();
}

}  // namespace

int LitNumeroProfil(CliArgs& cli) {
    // Range 1 to 99 with 0 as default: an absent option gives 0 and this fault. An out-of-range
    // value also gives 0 and calls fault twice, but only integer()'s message is kept.
    const int n = cli.integer(QStringLiteral("--profile"), 1, 99, 0);
    if (n == 0) cli.fault(QStringLiteral("Il manque l'option --profile"));
    return n;
}

bool LitOptionsCalcul(CliArgs& cli, OptionsCalcul& o) {
    ParametresProfil& p = o.parametres;
    // Starts from Lit({}). Each field of kChampsProfil is then reached through its pointer to
    // member and replaced by its option, keeping the current value when that option is absent.
    p = ParametresProfil::Lit({});
    for (const ChampProfil& c : kChampsProfil)
        p.*c.valeur = cli.real(QLatin1String(c.option), p.*c.valeur);
    const QString modif = cli.option(QStringLiteral("--modif-pc"));
    const QStringList modes{QStringLiteral("angles"), QStringLiteral("pylones"),
                            QStringLiteral("point")};
    // indexOf gives 0, 1 or 2 for the three modes and -1 for anything else; the test below also
    // covers a negative value that came from Lit.
    if (!modif.isEmpty()) p.ModifPC = int(modes.indexOf(modif));
    if (p.ModifPC < 0)
        cli.fault(QStringLiteral("Valeur incorrecte pour --modif-pc : %1 (angles, pylones ou "
                                 "point attendu)")
                      .arg(modif));
    o.axe.numeros = cli.option(QStringLiteral("--axis"));
    // 0 means no polyline, so keys start at 1.
    o.axe.cle = cli.integer(QStringLiteral("--polyline"), 1, std::numeric_limits<int>::max(), 0);
    o.libelle = cli.option(QStringLiteral("--libelle"));
    // Exactly one axis form is required: both given, or neither, is the same fault.
    if (o.axe.numeros.isEmpty() == (o.axe.cle == 0))
        cli.fault(QStringLiteral("Donnez l'axe par --axis ou par --polyline, l'un des deux"));
    return !cli.bad();
}

bool LitOptionsSorties(CliArgs& cli, SortiesFeuille& o) {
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
        // The 0 default makes unreadable text fail the positive test, and !(x > 0) also catches
        // NaN.
        o.unique = TextToFloat(TrimBlanks(one), 0);
        if (!(o.unique > 0)) wrong("--parametre", one);
    }
    // Empty items are skipped, so "1.5,,2" gives two values; each bad item records a fault, of
    // which only the first message is kept.
    for (const QString& text : list.split(u',', Qt::SkipEmptyParts)) {
        o.parCanton.push_back(TextToFloat(TrimBlanks(text), 0));
        if (!(o.parCanton.back() > 0)) wrong("--parametres", text);
    }
    // Conductor data is read last, and its result reflects every fault this function recorded
    // before.
    return LitDonneesConducteur(cli, o);
}

bool OuvreDessin(lcHandle drw, const QString& path) {
    if (drw && lcDrwLoad(drw, path)) return true;
    // The comma operator discards FailWith's exit code and returns false. A null handle also
    // reaches the message, with whatever lcGetErrorStr reports.
    return FailWith(
               QStringLiteral("Impossible d'ouvrir le dessin %1 : %2").arg(path, lcGetErrorStr())),
           false;
}

int CalculeProfil(lcHandle drw, const QString& path, int n, const OptionsCalcul& o, bool json) {
    const QFileInfo info(path);
    cTopo store;
    // The points file sits beside the drawing with the same base name: "/d/ligne.v2.LCD" gives
    // "/d/ligne.v2.PTS", since completeBaseName drops only the last suffix.
    store.PointsFile = info.path() + u'/' + info.completeBaseName() + QStringLiteral(".PTS");
    // A points file that does not read, or one that holds no point, stops the computation before
    // the profile is prepared.
    if (store.LoadPoints() != LecturePoints::Lu || store.Count() == 0)
        return FailWith(QStringLiteral("Pas de points Topo"));
    cProf prof;
    TacheProfil tache(prof, drw);
    tache.parametres = o.parametres;
    // These failures return kExitFailure with no message from this function.
    if (!tache.Prepare(path, n, o.libelle)) return kExitFailure;
    cProtoOLV prototype;
    if (!prototype.Charge(CheminProto())) return kExitFailure;
    const CalculProfil::Fin fin = tache.Calcule(o.axe, store, prototype);
    // The report is printed unless the run stopped with Arret; only Ecrit counts as success, so
    // other ends print and still fail.
    if (fin != CalculProfil::Arret) Imprime(prof, tache, json);
    return fin == CalculProfil::Ecrit ? kExitOk : kExitFailure;
}

int DessineProfil(lcHandle drw, const QString& path, int n, const SortiesFeuille& o,
                  const ParametresConducteur& conducteur, bool json) {
    cProf prof;
    TacheProfil tache(prof, drw);
    tache.conducteur = conducteur;
    if (!tache.Lit(path, n)) return kExitFailure;
    CorrespondenceTable codes;
    codes.LoadCorrespondence();
    // tache.genres keeps the address of genres, which stays valid because both live until this
    // function returns.
    const GenresCorrespondance genres(codes);
    tache.genres = &genres;
    if (!tache.Dessine()) return kExitFailure;
    // The drawing is saved to its own path before the exports, so a failed export still leaves the
    // drawing saved.
    if (!lcDrwSave(drw, path))
        return FailWith(QStringLiteral("Sauvegarde ") + path + QStringLiteral(" Impossible"));
    if (!tache.Exporte(o)) return kExitFailure;
    // The JSON summary is printed only after drawing, saving and exporting have all succeeded.
    if (json) PrintJson(Summary(*tache.Feuille()));
    return kExitOk;
}
