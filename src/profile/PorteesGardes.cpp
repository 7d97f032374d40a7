// The clearances of a hung span: the smallest vertical distance between its conductor and the
// ground line, and between its conductor and each point flown over and road edge under it.
#include "Portees.h"

#include <algorithm>
#include <cmath>

namespace {

/// The smallest clearance over the ground line between xa and xb; none without ground there.
/// The conductor is convex and the ground straight between two vertices: on each piece the
/// clearance is smallest at an end or where the conductor has the ground's slope.
std::optional<GardeMesuree> GardeSol(const Chainette& k, double xa, double xb,
                                     const std::vector<QPointF>& sol) {
    std::optional<GardeMesuree> best;
    const auto take = [&](double x, double ground) {
        const double g = k.Y(x) - ground;
        if (!best || g < best->garde) best = GardeMesuree{.distance = x, .garde = g};
    };
    auto it = std::upper_bound(sol.begin(), sol.end(), xa,
                               [](double x, const QPointF& p) { return x < p.x(); });
    if (it != sol.begin()) --it;
    for (; it != sol.end() && it->x() <= xb; ++it) {
        if (it->x() >= xa) take(it->x(), it->y());
        const auto next = it + 1;
        if (next == sol.end() || next->x() <= it->x()) continue;
        const double lo = std::max(it->x(), xa), hi = std::min(next->x(), xb);
        if (lo > hi) continue;
        const double slope = (next->y() - it->y()) / (next->x() - it->x());
        const auto ground = [&](double x) { return it->y() + slope * (x - it->x()); };
        for (const double x : {lo, hi, std::clamp(k.XDePente(slope), lo, hi)}) take(x, ground(x));
    }
    return best;
}

std::optional<GenreGarde> GenreObjet(const cLProf& r) {
    if (r.Type == tpBordRoute) return GenreGarde::Route;
    if (r.Type == tpAuDessus && !EstPointConducteur(r)) return GenreGarde::Survol;
    return std::nullopt;
}

}  // namespace

/// The vertices of the ground line: rows of the ground types with an altitude, by distance.
std::vector<QPointF> LigneDeSol(const cProf& prof) {
    std::vector<QPointF> sol;
    for (int i = 0; i < prof.Count(); ++i) {
        const cLProf& r = prof.Ligne(i);
        if (SurTerrain(r.Type) && AltitudeConnue(r)) sol.emplace_back(r.Distance, r.Altitude);
    }
    return sol;
}

/// Fills the clearances of the hung span p over the ground line sol and the objects of prof.
void MesureGardes(const cProf& prof, const std::vector<QPointF>& sol,
                  const GardesRequises& requises, Portee& p) {
    const Chainette& k = *p.courbe;
    const double xa = prof.Ligne(p.accroche1).Distance, xb = prof.Ligne(p.accroche2).Distance;
    p.gardes.clear();
    if (std::optional<GardeMesuree> ground = GardeSol(k, xa, xb, sol)) {
        ground->requise = requises.Sol;
        p.gardes.push_back(*ground);
    }
    for (int i = prof.IndexDistance(xa); i < prof.Count() && prof.Ligne(i).Distance <= xb; ++i) {
        const cLProf& r = prof.Ligne(i);
        const std::optional<GenreGarde> genre = GenreObjet(r);
        if (!genre || !AltitudeConnue(r)) continue;
        p.gardes.push_back({.genre = *genre,
                            .ligne = i,
                            .distance = r.Distance,
                            .garde = k.Y(r.Distance) - r.Altitude,
                            .requise = requises.Requise(*genre)});
    }
}

/// Sets the category and required clearance of each clearance of p, its section's data d.
void Categorise(const cProf& prof, const DonneesCanton& d, Portee& p) {
    const bool isole = d.conducteur.matiere.contains(QStringLiteral("torsad"), Qt::CaseInsensitive);
    for (GardeMesuree& g : p.gardes) {
        CategorieGarde c = isole ? CategorieGarde::SolIsole : CategorieGarde::Sol;
        if (g.genre == GenreGarde::Route) c = CategorieGarde::Route;
        if (g.genre == GenreGarde::Survol)
            c = CategorieDe(prof.Ligne(g.ligne).Code3, prof.Ligne(g.ligne).Commentaire);
        g.categorie = c;
        const std::optional<double> requise = d.gardes.requise[size_t(c)];
        g.aRenseigner = !requise;
        g.requise = requise.value_or(0);
    }
}

const GardeMesuree* Portee::PlusBasse() const {
    const auto it =
        std::min_element(gardes.begin(), gardes.end(),
                         [](const auto& a, const auto& b) { return a.garde < b.garde; });
    return it == gardes.end() ? nullptr : &*it;
}

bool Portee::Signalee() const {
    return std::any_of(gardes.begin(), gardes.end(),
                       [](const GardeMesuree& g) { return g.Insuffisante(); });
}
