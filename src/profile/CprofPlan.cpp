// "Plan de comparaison": the comparison planes under the rows of a profile.
//
// A row is checked when it has an altitude and is neither a plane change (0) nor a
// plan-band point (5). Under plane P a checked row of altitude A is drawn at
// y = y7 + (A - P) / kz (kz = 0.2 m of altitude per unit) and must stay within
// [bottom, top] of the page, that is P in [A - (top - y7) × kz, A - (bottom - y7) × kz].
//
// The first plane P0 lies a bottom margin and one step under the lowest checked row, on the
// multiple of 10 m below (rounded down, so that negative altitudes keep their margin too). Further
// planes are candidates P0 + k × step (k ≥ 0). The profile is cut into runs of rows, each under one
// plane, with the fewest runs:
//  - a run may end only at a change row that "Modif PC sur" allows: an angle (0), an angle
//    or a pylon (1), any row (2); the next plane row is placed 0.001 m after it;
//  - the change row is drawn under both planes (the ground line jumps there), so it must
//    fit under both; rows within that 0.001 m stay under the old plane;
//  - each run takes the lowest candidate that holds all its checked rows;
//  - runs are grown as far as they can hold (greedy): since a run that starts later can
//    only reach further, this gives the fewest changes, and the same rows always give the
//    same planes.
// When a row cannot be held by any candidate together with the rows back to the last
// possible change, the search fails at that row's distance.
#include "CprofCalcul.h"

#include "Cprof.h"
#include "app/Tools.h"
#include "app/UserInterface.h"

#include <cmath>
#include <limits>

namespace {

/// Distance after a change row at which the next plane starts, m.
constexpr double kDecalagePC = 0.001;
/// Rounding allowance of the fit tests, m of altitude.
constexpr double kTolerance = 1e-6;
/// How far before the first row the first plane row stands, m.
constexpr double kAvantPremier = 5000;

bool Verifiee(const cLProf& row) {
    return row.Type != tpPC && row.Type != tpBandePlani && !IsNoAltitude(row.Altitude) &&
           std::isfinite(row.Altitude);
}

/// The planes a run of rows accepts, [Bas, Haut].
struct Intervalle {
    double Bas = -std::numeric_limits<double>::infinity();
    double Haut = std::numeric_limits<double>::infinity();
};

class Recherche {
public:
    Recherche(const ParametresProfil& p, const ValeursDessin& v, double y7, double p0)
        : m_pas(p.Increment),
          m_p0(p0),
          m_sousHaut(((p.Page - p.MargeHaute) * v.unitsPerCm - y7) * v.kz),
          m_sousBas(p.MargeBasse * v.metresPerCmZ),
          m_modif(p.ModifPC) {}

    /// Narrows the interval to the planes that hold row too.
    void Prend(Intervalle& iv, const cLProf& row) const {
        if (!Verifiee(row)) return;
        iv.Bas = std::max(iv.Bas, row.Altitude - m_sousHaut);
        iv.Haut = std::min(iv.Haut, row.Altitude - m_sousBas);
    }

    /// The lowest candidate plane within the interval, if any.
    std::optional<double> Candidat(const Intervalle& iv) const {
        const double k = std::max(0.0, std::ceil((iv.Bas - kTolerance - m_p0) / m_pas));
        const double plane = m_p0 + k * m_pas;
        if (!(plane <= iv.Haut + kTolerance)) return std::nullopt;
        return plane;
    }

    /// Whether a plane may change after row.
    bool Coupure(const cLProf& row) const {
        switch (m_modif) {
            case 2:
                return true;
            case 1:
                return row.Type == tpAngle || row.Type == tpPylone;
            default:
                return row.Type == tpAngle;
        }
    }

private:
    double m_pas, m_p0;
    double m_sousHaut;  ///< altitude above the plane of a row drawn at the top
    double m_sousBas;   ///< altitude above the plane of a row drawn at the bottom
    int m_modif;
};

/// A possible end of the current run: the change row and the run's plane.
struct Coupe {
    size_t Ligne;
    double Plan;
};

}  // namespace

RecherchePlans CherchePlans(const cProf& prof, const ParametresProfil& parameters, double y7) {
    std::vector<const cLProf*> rows;
    double lowest = std::numeric_limits<double>::infinity();
    for (int i = 0; i < prof.Count(); ++i) {
        const cLProf& row = prof.Ligne(i);
        if (row.Type == tpPC) continue;
        rows.push_back(&row);
        if (Verifiee(row)) lowest = std::min(lowest, row.Altitude);
    }
    RecherchePlans result;
    if (!std::isfinite(lowest)) return result;
    const ValeursDessin& v = prof.Valeurs;
    const double p0 =
        10 *
        std::floor((lowest - parameters.MargeBasse * v.metresPerCmZ - parameters.Increment) / 10);
    const Recherche search(parameters, v, y7, p0);
    double start = rows.front()->Distance - kAvantPremier;
    for (size_t s = 0;;) {
        Intervalle run;
        std::optional<Coupe> cut;
        size_t i = s;
        for (; i < rows.size(); ++i) {
            search.Prend(run, *rows[i]);
            if (!search.Candidat(run)) break;
            if (i == s || !search.Coupure(*rows[i])) continue;
            // The rows up to the next plane's start stay under this one.
            Intervalle upTo = run;
            size_t j = i + 1;
            for (; j < rows.size() && rows[j]->Distance <= rows[i]->Distance + kDecalagePC; ++j)
                search.Prend(upTo, *rows[j]);
            if (const auto plane = search.Candidat(upTo); plane && j < rows.size())
                cut = Coupe{i, *plane};
        }
        if (i == rows.size()) {
            result.Plans.push_back({start, *search.Candidat(run)});
            return result;
        }
        if (!cut) {
            result.Echec = rows[i]->Distance;
            return result;
        }
        result.Plans.push_back({start, cut->Plan});
        start = rows[cut->Ligne]->Distance + kDecalagePC;
        s = cut->Ligne;
    }
}

bool CalculProfil::CalculPlan() {
    if (!m_proto.PrepareDessin()) return false;
    const double y7 = m_proto.Ordonnees().y7;
    const double bottom = y7 + Parametres.MargeBasse * m_prof.Valeurs.unitsPerCm;
    const double top = (Parametres.Page - Parametres.MargeHaute) * m_prof.Valeurs.unitsPerCm;
    if (bottom > top) {
        ShowInformation(
            QStringLiteral("Limite Basse supérieure à limite Haute, corrigez les marges !"));
        return false;
    }
    if (!(Parametres.Increment > 0) || !std::isfinite(Parametres.Increment)) {
        ShowInformation(QStringLiteral("L'incrément du PC doit être un nombre supérieur à 0"));
        return false;
    }
    const RecherchePlans found = CherchePlans(m_prof, Parametres, y7);
    if (found.Echec) {
        ShowInformation(QStringLiteral("Calcul Plan de comparaison impossible, Arret ") +
                        FormatNumber(3, false, *found.Echec) +
                        QStringLiteral("\nModifiez les marges ou Hauteur page"));
        return false;
    }
    if (found.Plans.empty()) {
        ShowInformation(QStringLiteral("Aucun point avec altitude : pas de plan de comparaison"));
        return false;
    }
    m_prof.RetireType(tpPC);
    for (const PlanComparaison& plane : found.Plans)
        m_prof.Ajoute(QString(), tpPC, 0, plane.Altitude, plane.Distance);
    m_plans = found.Plans;
    return true;
}
