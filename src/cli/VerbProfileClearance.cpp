// "profile clearance": the conductor of each span of profile N hung between its attachments,
// its sag and the clearances it keeps over the ground and the objects under it, each against
// the required clearance of its kind.
#include "ProfilCli.h"

#include "app/Tools.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>

namespace {

// Two-decimal metres with the unit, as every length of this report prints.
QString Metres(double value) {
    return FormatNumber(2, false, value) + QStringLiteral(" m");
}

// One string for the open state, so span verdicts, clearance verdicts and the "requis" column say
// it the same way.
const QString kARenseigner = QStringLiteral("à renseigner");

// Checks run in order of precedence: no curve gives "non calculée" even with open clearances, a
// flagged span is "INSUFFISANT" even if some clearance is still open, and only then does one open
// clearance turn "conforme" into "à renseigner".
QString Verdict(const Portee& p) {
    if (!p.courbe) return QStringLiteral("non calculée");
    if (p.Signalee()) return QStringLiteral("INSUFFISANT");
    const auto open = [](const GardeMesuree& g) { return g.aRenseigner; };
    return std::any_of(p.gardes.begin(), p.gardes.end(), open) ? kARenseigner
                                                               : QStringLiteral("conforme");
}

// An open clearance has no requirement to compare with, so it is never judged insufficient here.
QString Verdict(const GardeMesuree& g) {
    if (g.aRenseigner) return kARenseigner;
    return g.Insuffisante() ? QStringLiteral("INSUFFISANT") : QStringLiteral("conforme");
}

/// The regulation's category when the section is computed from its data, else the kind.
QString Genre(const GardeMesuree& g) {
    // A category, when present, takes over from the kind.
    return g.categorie ? CleCategorie(*g.categorie) : CleGarde(g.genre);
}

// Aucune, and any value not listed, gives an empty string, so the text output then shows "()"
// after the parameter.
QString Source(SourceParametre s) {
    switch (s) {
        case SourceParametre::Donne:
            return QStringLiteral("donné");
        case SourceParametre::Releve:
            return QStringLiteral("relevé");
        case SourceParametre::Calcule:
            return QStringLiteral("calculé");
        case SourceParametre::Aucune:
            break;
    }
    return {};
}

/// The row name of what a clearance is measured to; empty for the ground line.
QString Objet(const cProf& prof, const GardeMesuree& g) {
    // A negative row index marks the ground line, which has no row name.
    return g.ligne < 0 ? QString() : prof.Ligne(g.ligne).Nom;
}

// One header line per span, then one line per clearance, then the supports the cold curve lifts,
// then a count line totalling spans, flagged spans and spans without a curve.
void PrintText(const cProf& prof, const std::vector<Portee>& spans) {
    int flagged = 0, missing = 0;
    for (const Portee& p : spans) {
        // Support names come from the row indexes the span holds, so those indexes must be valid
        // rows of prof.
        const QString supports =
            prof.Ligne(p.support1).Nom + QStringLiteral(" - ") + prof.Ligne(p.support2).Nom;
        QStringList head{QStringLiteral("Portée"), supports, Metres(p.longueur)};
        // Parameter and sag are shown only when the span has a curve.
        if (p.courbe)
            head << QStringLiteral("C ") + FormatNumber(1, false, p.courbe->C) +
                        QStringLiteral(" m (") + Source(p.source) + u')'
                 << QStringLiteral("flèche ") + Metres(p.fleche);
        // Conductor and temperature are shown only when the parameter was computed.
        if (p.source == SourceParametre::Calcule)
            head << p.conducteur + QStringLiteral(" à ") + FormatNumber(0, false, p.temperature) +
                        QStringLiteral(" °C");
        head << Verdict(p);
        if (!p.remarque.isEmpty()) head << p.remarque;
        PrintLine(head.join(u'\t'));
        // The empty first field indents each clearance line one tab under its span.
        for (const GardeMesuree& g : p.gardes)
            PrintLine(QStringList{
                {},
                Genre(g),
                Objet(prof, g),
                Metres(g.garde) + QStringLiteral(" à ") + Metres(g.distance),
                QStringLiteral("requis ") + (g.aRenseigner ? kARenseigner : Metres(g.requise)),
                Verdict(g)}
                          .join(u'\t'));
        // The bools add as 0 or 1 to the two totals.
        flagged += p.Signalee();
        missing += !p.courbe;
    }
    for (const int support : SupportsSouleves(prof, spans))
        PrintLine(
            QStringLiteral("Support %1 soulevé par la courbe froide").arg(prof.Ligne(support).Nom));
    PrintLine(QStringLiteral("%1 portée(s), %2 insuffisante(s), %3 non calculée(s)")
                  .arg(spans.size())
                  .arg(flagged)
                  .arg(missing));
}

// Builds one span's JSON; "requise" and "marge" are null for an open clearance, and otherwise
// marge is garde minus requise, e.g. 7.20 - 6.00 = 1.20, below zero when the clearance falls
// short.
QJsonObject SpanObject(const cProf& prof, const Portee& p) {
    QJsonArray clearances;
    for (const GardeMesuree& g : p.gardes)
        clearances.append(
            QJsonObject{{"genre", Genre(g)},
                        {"objet", Objet(prof, g)},
                        {"distance", g.distance},
                        {"garde", g.garde},
                        {"requise", g.aRenseigner ? QJsonValue() : QJsonValue(g.requise)},
                        {"marge", g.aRenseigner ? QJsonValue() : QJsonValue(g.garde - g.requise)},
                        {"verdict", Verdict(g)},
                        {"insuffisante", g.Insuffisante()}});
    // canton is printed one-based: a stored 0 appears as 1.
    QJsonObject o{{"support1", prof.Ligne(p.support1).Nom},
                  {"support2", prof.Ligne(p.support2).Nom},
                  {"canton", p.canton + 1},
                  {"longueur", p.longueur},
                  {"verdict", Verdict(p)},
                  {"remarque", p.remarque},
                  {"gardes", clearances}};
    // Parameter, source and sag keys exist only when a curve was computed, so readers must allow
    // for their absence.
    if (p.courbe) {
        o["parametre"] = p.courbe->C;
        o["source"] = Source(p.source);
        o["fleche"] = p.fleche;
    }
    // Conductor, temperature and equivalent span keys appear only for a computed parameter.
    if (p.source == SourceParametre::Calcule) {
        o["conducteur"] = p.conducteur;
        o["temperature"] = p.temperature;
        o["porteeEquivalente"] = p.porteeEquivalente;
    }
    // The cold-curve parameter is added whenever the span has one, independently of the keys
    // above.
    if (p.froide) o["parametreFroid"] = p.froide->C;
    return o;
}

/// One row per clearance, a span without any on a row of its own: ";" between fields, "."
/// as decimal separator, empty fields where a value is not known.
void PrintCsv(const cProf& prof, const std::vector<Portee>& spans) {
    // Twelve columns; each data line below fills exactly these.
    PrintLine(
        QStringLiteral("support1;support2;canton;parametre;temperature;genre;objet;"
                       "distance;garde;requise;marge;verdict"));
    // Two decimals, as FormatNumber gives them, for every number of the CSV.
    const auto number = [](double value) { return FormatNumber(2, false, value); };
    for (const Portee& p : spans) {
        // The five span fields lead every line of that span: names, one-based canton, parameter if
        // a curve exists, temperature if computed.
        const QStringList span{
            prof.Ligne(p.support1).Nom, prof.Ligne(p.support2).Nom, QString::number(p.canton + 1),
            p.courbe ? number(p.courbe->C) : QString(),
            p.source == SourceParametre::Calcule ? number(p.temperature) : QString()};
        // A span without clearances still gets a line: 5 span fields, 6 empty ones and the span
        // verdict make the 12 columns.
        if (p.gardes.empty()) PrintLine((span + QStringList(6, {}) << Verdict(p)).join(u';'));
        for (const GardeMesuree& g : p.gardes) {
            const QString requise = g.aRenseigner ? QString() : number(g.requise);
            const QString marge = g.aRenseigner ? QString() : number(g.garde - g.requise);
            // 5 span fields plus 7 clearance fields make the 12 columns of the header.
            PrintLine((span + QStringList{Genre(g), Objet(prof, g), number(g.distance),
                                          number(g.garde), requise, marge, Verdict(g)})
                          .join(u';'));
        }
    }
}

}  // namespace

int RunProfileClearance(const QStringList& args) {
    CliArgs cli(args);
    const bool json = cli.flag(QStringLiteral("--json"));
    const bool csv = cli.flag(QStringLiteral("--csv"));
    // The conflict is recorded on cli rather than returned here, so the remaining options are
    // still read before the usage check.
    if (json && csv) cli.fault(QStringLiteral("Donnez --json ou --csv, pas les deux"));
    const QString path = cli.required(QStringLiteral("--drawing"));
    const int n = LitNumeroProfil(cli);
    ParametresConducteur given;
    if (!LitOptionsConducteur(cli, given) || !cli.positional().isEmpty() || cli.bad())
        return UsageError();

    cProf prof;
    // The task works into prof, which the printing below reads.
    TacheProfil tache(prof, nullptr);
    tache.conducteur = given;
    if (!tache.Lit(path, n)) return kExitFailure;
    // No spans at all, as opposed to an empty list, means the computation failed.
    const std::optional<std::vector<Portee>> portees = tache.Portees();
    if (!portees) return kExitFailure;
    const std::vector<Portee>& spans = *portees;
    // CSV, text and JSON exclude each other: CSV and text print here, and only the JSON case goes
    // past the next return.
    if (csv) PrintCsv(prof, spans);
    if (!json && !csv) PrintText(prof, spans);
    if (!json) return kExitOk;
    QJsonArray list, lifted;
    for (const Portee& p : spans) list.append(SpanObject(prof, p));
    // Lifted supports are printed by name, in the order SupportsSouleves gives.
    for (const int support : SupportsSouleves(prof, spans)) lifted.append(prof.Ligne(support).Nom);
    PrintLine(QString::fromUtf8(
                  QJsonDocument(
                      QJsonObject{{"profil", prof.Fic}, {"portees", list}, {"souleves", lifted}})
                      .toJson(QJsonDocument::Indented))
                  .trimmed());
    return kExitOk;
}
