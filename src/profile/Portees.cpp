// The spans of a profile: the supports in line order, the attachment of each, the section of
// line each span belongs to and the parameter of its conductor.
#include "Portees.h"

#include "app/Tools.h"

#include <algorithm>
#include <cmath>

void MesureGardes(const cProf& prof, const std::vector<QPointF>& sol,
                  const GardesRequises& requises, Portee& p);
std::vector<QPointF> LigneDeSol(const cProf& prof);
void Categorise(const cProf& prof, const DonneesCanton& d, Portee& p);
std::vector<double> PorteesEquivalentes(const cProf& prof, const std::vector<Portee>& spans,
                                        int cantons);

namespace {

/// Distance around a support within which its attachments stand, m.
constexpr double kRayonArmement = 10;
/// Attachments whose distances to their support differ by less are as near, m.
constexpr double kAussiPres = 1e-3;

bool EstSupport(int type) {
    return type == tpAngle || type == tpPylone;
}

QPointF Point(const cLProf& r) {
    return {r.Distance, r.Altitude};
}

/// The attachment of the support of row s: the attachment row nearest to it along the line
/// within the crossarm radius; of two as near, the lower one, then the first one.
int Accroche(const cProf& prof, int s) {
    const double d = prof.Ligne(s).Distance;
    int best = -1;
    const auto better = [&](const cLProf& r) {
        const cLProf& b = prof.Ligne(best);
        const double gap = std::fabs(r.Distance - d), bestGap = std::fabs(b.Distance - d);
        if (std::fabs(gap - bestGap) >= kAussiPres) return gap < bestGap;
        return r.Altitude < b.Altitude;
    };
    for (int i = prof.IndexDistance(d - kRayonArmement);
         i < prof.Count() && prof.Ligne(i).Distance <= d + kRayonArmement; ++i) {
        const cLProf& r = prof.Ligne(i);
        if (r.Type == tpAccrPylone && AltitudeConnue(r) && (best < 0 || better(r))) best = i;
    }
    return best;
}

/// The spans between consecutive supports, with their attachments and sections; spans before
/// the first angle belong to the first section, spans after the last angle to the last one.
std::vector<Portee> Supports(const cProf& prof) {
    std::vector<Portee> spans;
    const int last = NombreCantons(prof) - 1;
    int previous = -1, angles = 0;
    for (int i = 0; i < prof.Count(); ++i) {
        const int type = prof.Ligne(i).Type;
        if (!EstSupport(type)) continue;
        if (previous >= 0) {
            Portee& p = spans.emplace_back();
            p.support1 = previous;
            p.support2 = i;
            p.canton = std::clamp(angles - 1, 0, last);
            p.longueur = prof.Ligne(i).Distance - prof.Ligne(previous).Distance;
        }
        if (type == tpAngle) ++angles;
        previous = i;
    }
    for (Portee& p : spans) {
        p.accroche1 = Accroche(prof, p.support1);
        p.accroche2 = Accroche(prof, p.support2);
    }
    return spans;
}

/// The missing attachment of a span said in French; empty when both are there.
QString AccrocheManquante(const cProf& prof, const Portee& p) {
    for (const auto& [support, accroche] :
         {std::pair{p.support1, p.accroche1}, std::pair{p.support2, p.accroche2}})
        if (accroche < 0)
            return QStringLiteral("Pas d'accrochage au support %1").arg(prof.Ligne(support).Nom);
    if (prof.Ligne(p.accroche2).Distance <= prof.Ligne(p.accroche1).Distance)
        return QStringLiteral("Accrochages des supports %1 et %2 dans le désordre")
            .arg(prof.Ligne(p.support1).Nom, prof.Ligne(p.support2).Nom);
    return {};
}

/// Fits the parameter of each section to the first surveyed conductor point that a span of
/// the section holds between its attachments; a point no catenary passes through is said
/// on its span.
std::vector<std::optional<double>> Ajustes(const cProf& prof, std::vector<Portee>& spans,
                                           int cantons) {
    std::vector<std::optional<double>> fitted(static_cast<size_t>(cantons));
    for (Portee& p : spans) {
        if (fitted[size_t(p.canton)] || !p.remarque.isEmpty()) continue;
        const cLProf &a = prof.Ligne(p.accroche1), &b = prof.Ligne(p.accroche2);
        for (int i = prof.IndexDistance(a.Distance);
             i < prof.Count() && prof.Ligne(i).Distance < b.Distance; ++i) {
            const cLProf& r = prof.Ligne(i);
            if (!EstPointConducteur(r) || !AltitudeConnue(r)) continue;
            fitted[size_t(p.canton)] = AjusteParametre(Point(a), Point(b), Point(r));
            if (fitted[size_t(p.canton)]) break;
            p.remarque =
                QStringLiteral("Point conducteur %1 : aucune chaînette ne passe par ce point")
                    .arg(r.Nom);
        }
    }
    return fitted;
}

/// Hangs the conductor of a span whose attachments are there; false when a parameter far too
/// small for the span leaves no finite curve.
bool Pend(const cProf& prof, Portee& p, double c) {
    const QPointF a = Point(prof.Ligne(p.accroche1)), b = Point(prof.Ligne(p.accroche2));
    const Chainette k = ChainetteEntre(a, b, c);
    const double sag = Fleche(k, a, b);
    if (!std::isfinite(k.x0) || !std::isfinite(k.y0) || !std::isfinite(sag)) return false;
    p.courbe = k;
    p.fleche = sag;
    return true;
}

/// The parameter of span p and where it comes from: fitted to a surveyed point, else given,
/// else computed from the section's data at its checking temperature over its ruling span.
std::optional<double> Parametre(const ParametresConducteur& given,
                                const std::vector<std::optional<double>>& fitted,
                                const std::vector<double>& ruling, Portee& p) {
    const size_t k = size_t(p.canton);
    if (fitted[k]) {
        p.source = SourceParametre::Releve;
        return fitted[k];
    }
    const double c = k < given.parCanton.size() ? given.parCanton[k] : given.unique;
    if (c > 0) {
        p.source = SourceParametre::Donne;
        return c;
    }
    const DonneesCanton* d = given.DonneesDe(p.canton);
    if (!d) return std::nullopt;
    const std::optional<double> computed =
        ParametreA(d->conducteur, d->reference, ruling[k], d->temperatureChaude);
    if (!computed) return std::nullopt;
    p.source = SourceParametre::Calcule;
    p.conducteur = d->conducteur.nom;
    p.temperature = d->temperatureChaude;
    p.porteeEquivalente = ruling[k];
    return computed;
}

/// The cold curve of a span computed from its section's data, when a cold temperature is set.
void PendFroide(const cProf& prof, const ParametresConducteur& given, Portee& p) {
    const DonneesCanton* d = given.DonneesDe(p.canton);
    if (p.source != SourceParametre::Calcule || !d || !d->temperatureFroide) return;
    const std::optional<double> c =
        ParametreA(d->conducteur, d->reference, p.porteeEquivalente, *d->temperatureFroide);
    if (c)
        p.froide =
            ChainetteEntre(Point(prof.Ligne(p.accroche1)), Point(prof.Ligne(p.accroche2)), *c);
}

}  // namespace

bool AltitudeConnue(const cLProf& row) {
    return !IsNoAltitude(row.Altitude) && std::isfinite(row.Altitude);
}

bool EstPointConducteur(const cLProf& row) {
    return row.Type == tpAuDessus &&
           row.Code3.trimmed().compare(kCodeConducteur, Qt::CaseInsensitive) == 0;
}

bool ConducteurReleve(const cProf& prof) {
    for (int i = 0; i < prof.Count(); ++i)
        if (EstPointConducteur(prof.Ligne(i))) return true;
    return false;
}

int NombreCantons(const cProf& prof) {
    return std::max(1, prof.NbAngles() - 1);
}

std::optional<ParametresConducteur> LitParametresConducteur(const QString& text) {
    ParametresConducteur p;
    const QStringList values = text.split(u',', Qt::SkipEmptyParts);
    for (const QString& value : values) {
        const double c = TextToFloat(TrimBlanks(value), 0);
        if (!(c > 0)) return std::nullopt;
        p.parCanton.push_back(c);
    }
    if (p.parCanton.size() == 1) {
        p.unique = p.parCanton.front();
        p.parCanton.clear();
    }
    return p;
}

QString ErreurParametres(const cProf& prof, const ParametresConducteur& p) {
    const int cantons = NombreCantons(prof);
    if (!p.parCanton.empty() && int(p.parCanton.size()) != cantons)
        return QStringLiteral(
                   "Le profil a %1 canton(s) entre angles : il faut %1 paramètre(s), "
                   "%2 donné(s)")
            .arg(cantons)
            .arg(p.parCanton.size());
    if (p.donnees.size() > 1 && int(p.donnees.size()) != cantons)
        return QStringLiteral(
                   "Le profil a %1 canton(s) entre angles : il faut un conducteur pour tous "
                   "ou %1 conducteur(s), %2 donné(s)")
            .arg(cantons)
            .arg(p.donnees.size());
    const auto bad = [](double c) { return !(c > 0) || !std::isfinite(c); };
    if (std::any_of(p.parCanton.begin(), p.parCanton.end(), bad) ||
        (p.unique != 0 && bad(p.unique)))
        return QStringLiteral("Le paramètre de la chaînette doit être un nombre de mètres positif");
    return {};
}

std::vector<Portee> CalculePortees(const cProf& prof, const ParametresConducteur& given,
                                   const GardesRequises& requises) {
    std::vector<Portee> spans = Supports(prof);
    for (Portee& p : spans) p.remarque = AccrocheManquante(prof, p);
    const int cantons = NombreCantons(prof);
    const std::vector<std::optional<double>> fitted = Ajustes(prof, spans, cantons);
    const std::vector<double> ruling = PorteesEquivalentes(prof, spans, cantons);
    const std::vector<QPointF> sol = LigneDeSol(prof);
    for (Portee& p : spans) {
        if (!AccrocheManquante(prof, p).isEmpty()) continue;
        const std::optional<double> c = Parametre(given, fitted, ruling, p);
        if (!c) {
            const QString none =
                QStringLiteral("Pas de paramètre pour le canton %1").arg(p.canton + 1);
            p.remarque = p.remarque.isEmpty() ? none : p.remarque + QStringLiteral(" ; ") + none;
            continue;
        }
        if (Pend(prof, p, *c)) {
            MesureGardes(prof, sol, requises, p);
            if (const DonneesCanton* d = given.DonneesDe(p.canton)) Categorise(prof, *d, p);
            PendFroide(prof, given, p);
        } else {
            p.remarque = QStringLiteral("Paramètre %1 m trop petit pour la portée")
                             .arg(FormatNumber(1, false, *c));
        }
    }
    return spans;
}
