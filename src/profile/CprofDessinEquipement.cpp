// Supports and what hangs on them: support texts and symbols, crossarms, pylon tops,
// attachments and lower attachments around the nearest support, overflown points.
#include "CprofDessin.h"

#include "app/AppContext.h"
#include "app/Tools.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

/// Distance around a support within which attachments belong to its crossarms, m.
constexpr double kRayonArmement = 10;
/// Attachment rows a crossarm takes at most; the others are drawn by their own steps.
constexpr int kMaxArmement = 100;

/// Calls visit(row) for each row less than kRayonArmement from distance d, in row order,
/// until visit answers false. The rows are in distance order: only those near d are read.
template <typename Visit>
void RowsAround(const cProf& prof, double d, Visit&& visit) {
    // The scan starts at the index for one metre before the radius and stops at the first row one
    // metre past it. Only rows strictly within kRayonArmement are visited. Example for d = 250:
    // reading starts at the index for 239, ends past 261, and visits rows strictly between 240 and
    // 260.
    for (int i = prof.IndexDistance(d - kRayonArmement - 1); i < prof.Count(); ++i) {
        const cLProf& r = prof.Ligne(i);
        if (r.Distance > d + kRayonArmement + 1) break;
        if (std::fabs(r.Distance - d) < kRayonArmement && !visit(r)) break;
    }
}

bool EstSupportType(int type) {
    return type == tpAngle || type == tpPylone;
}

bool EstAccrochage(int type) {
    return type == tpAccrBas || type == tpAccrPylone || type == tpSommetPyl;
}

QString Altitude(double z) {
    return FormatNumber(2, false, z);
}

}  // namespace

// Only a second node at the same x is skipped. A second node at another x, as an angle gets when
// the next alignment is shifted by the gap, is drawn as a support too.
bool cProfDessin::EstSupport(const cDProf* n) const {
    // The second node a plane change gives a row stands at the same place: the support is
    // drawn once, at its first node.
    const cLProf& r = Ligne(n);
    return EstSupportType(n->type) && !(n == r.Noeud2 && r.Noeud && r.Noeud->x == n->x);
}

// Searches backward from n first and answers the first support met; only when none stands before n
// does it look forward. When n is not in the list, the backward search covers every node and the
// forward one covers none.
const cDProf* cProfDessin::SupportProche(const cDProf* n) const {
    const std::vector<cDProf*> nodes = Noeuds();
    const auto at = std::find(nodes.begin(), nodes.end(), n);
    for (auto it = std::make_reverse_iterator(at); it != nodes.rend(); ++it)
        if (EstSupport(*it)) return *it;
    for (auto it = at == nodes.end() ? at : at + 1; it != nodes.end(); ++it)
        if (EstSupport(*it)) return *it;
    return nullptr;
}

// Candidates are attachment nodes other than n, no higher on the sheet and within kRayonArmement
// of n's distance. It weighs the nearest candidate before n and every candidate after it, and
// answers the highest; on equal heights the one found first stays.
const cDProf* cProfDessin::AccrochageSous(const cDProf* n) const {
    const std::vector<cDProf*> nodes = Noeuds();
    const auto at = std::find(nodes.begin(), nodes.end(), n);
    const double d = Ligne(n).Distance;
    const auto qualifies = [&](const cDProf* t) {
        return t != n && EstAccrochage(t->type) && t->y <= n->y &&
               std::fabs(Ligne(t).Distance - d) <= kRayonArmement;
    };
    const cDProf* best = nullptr;
    const auto take = [&](const cDProf* t) {
        if (!best || t->y > best->y) best = t;
    };
    for (auto it = std::make_reverse_iterator(at); it != nodes.rend(); ++it)
        if (qualifies(*it)) {
            take(*it);
            break;
        }
    for (auto it = at == nodes.end() ? at : at + 1; it != nodes.end(); ++it)
        if (qualifies(*it)) take(*it);
    return best;
}

double cProfDessin::XSupport(const cDProf* n) const {
    const cDProf* s = SupportProche(n);
    return s ? s->x : n->x;
}

// For each support, writes its altitude and its distance upright on either side of its x, then the
// genre text, the number modulo 1000, and the span from the previous support unless a break lies
// between. It then puts the symbol block on the plan axis. The distance text joins the altitude
// band, so the two push each other apart. A name of 12045 gives 45, and a name that is not a
// number gives 0.
void cProfDessin::Pylones() {
    const double u = v.unitsPerCm;
    const cDProf* prev = nullptr;
    const lcHandle symbol = m_e.BlocDe(epSymboleSupport);
    // A missing symbol is reported once, and the texts are still written.
    if (!symbol) Manque(epSymboleSupport);
    for (const cDProf* s : Noeuds()) {
        if (!EstSupport(s)) continue;
        const cLProf& r = Ligne(s);
        m_rangees.Place(epAltSupport,
                        Texte(Altitude(r.Altitude), LC_TA_LEFTOP, epAltSupport,
                              std::numbers::pi / 2, Y(epAltSupport), s->x + 0.05 * u));
        m_rangees.Place(epAltSupport,
                        Texte(FormatNumber(2, false, r.Distance), LC_TA_LEFBOT, epDistSupport,
                              std::numbers::pi / 2, Y(epDistSupport) - 0.2 * u, s->x - 0.05 * u));
        if (const QString genre = TexteGenre(r); !genre.isEmpty())
            m_rangees.Place(epGenreSupport, Texte(genre, LC_TA_LEFTOP, epGenreSupport, 0,
                                                  Y(epGenreSupport), s->x + 0.02 * u));
        m_rangees.Place(epNumSupport, Texte(QString::number(r.Nom.toInt() % 1000), LC_TA_CENBOT,
                                            epNumSupport, 0, Y(epNumSupport), s->x));
        if (prev)
            m_rangees.Place(epPortee,
                            Texte(FormatNumber(0, false, r.Distance - Ligne(prev).Distance),
                                  LC_TA_CENBOT, epPortee, 0, Y(epPortee), (s->x + prev->x) / 2));
        prev = s->breakAfter ? nullptr : s;
        if (symbol)
            lcEntCopyBase(lcBlockAddBlockRef(m_feuille, symbol, s->x, Y(epPlaniAxe), 1, 0),
                          m_e.Ent(epSymboleSupport));
    }
}

// Answers the highest pylon top within the radius less the support's altitude; with no top this is
// minus infinity, which TexteGenre treats like an unsurveyed height.
double cProfDessin::HauteurSupport(const cLProf& support) const {
    double top = -std::numeric_limits<double>::infinity();
    RowsAround(m_prof, support.Distance, [&](const cLProf& r) {
        if (r.Type == tpSommetPyl) top = std::max(top, r.Altitude);
        return true;
    });
    return top - support.Altitude;
}

// A blank code or no genre table gives A. An unknown code is reported and gives an empty text,
// which Pylones leaves out. The surveyed height is used when positive, otherwise the genre's
// height; with neither positive only the code is written. Example: a top at 32.4 over a support at
// 12.0 gives the genre code followed by 20.4 with one decimal.
QString cProfDessin::TexteGenre(const cLProf& support) {
    const QString code = support.Code2.trimmed();
    if (!m_genres || code.isEmpty()) return QStringLiteral("A");
    const std::optional<GenreSupport> genre = m_genres->Genre(code);
    if (!genre) {
        Ui().SetStatus(QStringLiteral("Support %1 : le code %2 ne désigne aucun genre de support")
                           .arg(support.Nom, code));
        return {};
    }
    const double surveyed = HauteurSupport(support);
    const double height = surveyed > 0 ? surveyed : genre->hauteur;
    return height > 0 ? genre->code + u' ' + FormatNumber(1, false, height) : genre->code;
}

// Only the upper edge of the sheet is checked; each rejected attachment is reported on its own.
bool cProfDessin::DansFeuille(const cDProf* t, double h) {
    if (h <= HauteurFeuille()) return true;
    Ui().SetStatus(
        QStringLiteral("Accrochage %1 au-dessus de la feuille, non dessiné").arg(Ligne(t).Nom));
    return false;
}

void cProfDessin::Armements() {
    const double u = v.unitsPerCm;
    const double w51 = m_e.Largeur(epTraitSommet), w52 = m_e.Largeur(epBras),
                 w53 = m_e.Largeur(epTraitAccrBas);
    const double y7 = Y(epPlan);
    for (const cDProf* s : Noeuds()) {
        if (!EstSupport(s)) continue;
        const cLProf& rs = Ligne(s);
        const double x = s->x;
        std::vector<cDProf*> attachments;
        // Stops after kMaxArmement attachments; rows without a node are skipped.
        RowsAround(m_prof, rs.Distance, [&](const cLProf& r) {
            if (EstAccrochage(r.Type) && r.Noeud) attachments.push_back(r.Noeud);
            return int(attachments.size()) < kMaxArmement;
        });
        // plane is the altitude that y7 stands for at this support, so h reduces to s->y +
        // (altitude − support altitude) / kz. Attachments are therefore drawn from the support's
        // own foot, whatever plane their nodes were projected under. Example: a foot at y = 50, a
        // support at 100 m, an attachment at 120 m and kz = 0.5 give h = 90.
        const double plane = rs.Altitude + v.kz * (y7 + v.y0 - s->y);
        const auto h = [&](const cDProf* t) {
            return (Ligne(t).Altitude - plane) / v.kz + v.y0 + y7;
        };
        std::erase_if(attachments, [&](const cDProf* t) { return !DansFeuille(t, h(t)); });
        if (attachments.empty()) continue;
        const auto highest = std::max_element(attachments.begin(), attachments.end(),
                                              [&](auto* a, auto* b) { return h(a) < h(b); });
        // The support line runs from the foot up to the highest attachment kept.
        Trait(epLigneSupport, h(*highest), x, s->y, x);
        for (cDProf* t : attachments) {
            const cLProf& r = Ligne(t);
            const double ht = h(t);
            // Marking the attachment done stops Sommets, Accrochages and PointsHauts from drawing
            // it again, so this method has to run before them.
            t->done = 1;
            // A positive EcartAngle puts the arm and the text on the right; zero or a negative
            // value puts them on the left.
            const bool right = r.EcartAngle > 0;
            // A lower attachment gets a centred tick and, upright left of the support, its height
            // above the support. A pylon attachment gets an arm of the crossarm width. A pylon top
            // gets the support line raised to it, a tick, and its altitude 0.2 cm above.
            if (t->type == tpAccrBas) {
                Trait(epTraitAccrBas, ht, x + w53 / 2, ht, x - w53 / 2);
                Texte(Altitude(r.Altitude), right ? LC_TA_LEFBOT : LC_TA_RIGBOT, epAltAccrochage, 0,
                      ht, right ? x + w53 / 2 + 0.1 * u : x - w53 / 2 - 0.1 * u);
                Texte(FormatNumber(2, false, r.Altitude - rs.Altitude), LC_TA_CENBOT, epDenivele,
                      std::numbers::pi / 2, (s->y + ht) / 2, x - 0.1 * u);
            } else if (t->type == tpAccrPylone) {
                Trait(epBras, ht, right ? x + w52 : x - w52, ht, x);
                Texte(Altitude(r.Altitude), right ? LC_TA_LEFBOT : LC_TA_RIGBOT, epAltAccrochage, 0,
                      ht, right ? x + w52 + 0.1 * u : x - w52 - 0.1 * u);
            } else {
                Trait(epLigneSupport, ht, x, s->y, x);
                Trait(epTraitSommet, ht, x + w51 / 2, ht, x - w51 / 2);
                Texte(Altitude(r.Altitude), LC_TA_CENBOT, epAltAccrochage, 0, ht + 0.2 * u, x);
            }
        }
    }
}

// Draws the pylon tops that Armements left, at the nearest support's x, or at their own x when
// there is no support. The support line comes up from the highest attachment below the top nearby.
void cProfDessin::Sommets() {
    const double u = v.unitsPerCm;
    // The tick is at least 0.3 units wide even when the entry gives less.
    const double w = std::max(m_e.Largeur(epTraitSommet), 0.3);
    for (const cDProf* t : Noeuds()) {
        if (t->type != tpSommetPyl || t->done || !DansFeuille(t, t->y)) continue;
        const double xs = XSupport(t);
        if (const cDProf* b = AccrochageSous(t)) Trait(epLigneSupport, b->y, xs, t->y, xs);
        Trait(epTraitSommet, t->y, xs + w / 2, t->y, xs - w / 2);
        Texte(Altitude(Ligne(t).Altitude), LC_TA_CENBOT, epAltAccrochage, 0, t->y + 0.2 * u, xs);
    }
}

// Draws the pylon attachments that Armements left: the support line from the nearest support's
// foot, an arm from the attachment to the support's side, its altitude and a marker.
void cProfDessin::Accrochages() {
    const double u = v.unitsPerCm, w52 = m_e.Largeur(epBras);
    for (const cDProf* t : Noeuds()) {
        if (t->type != tpAccrPylone || t->done || !DansFeuille(t, t->y)) continue;
        const cDProf* s = SupportProche(t);
        const double xs = s ? s->x : t->x;
        if (s) Trait(epLigneSupport, t->y, xs, s->y, xs);
        const bool right = Ligne(t).EcartAngle > 0;
        Texte(Altitude(Ligne(t).Altitude), right ? LC_TA_LEFBOT : LC_TA_RIGBOT, epAltAccrochage, 0,
              t->y, right ? xs + w52 + 0.1 * u : xs - 0.1 * u);
        Trait(epBras, t->y, t->x, t->y, right ? xs + w52 : xs - w52);
        Marqueur(t, 0.12 * u, std::numbers::pi / 2);
    }
}

// Draws the lower attachments that Armements left, with a tick at the nearest support's x. When
// there is a support, it also draws the line from its foot and the upright height difference.
void cProfDessin::PointsHauts() {
    const double u = v.unitsPerCm, w53 = m_e.Largeur(epTraitAccrBas);
    for (const cDProf* t : Noeuds()) {
        if (t->type != tpAccrBas || t->done || !DansFeuille(t, t->y)) continue;
        const cDProf* s = SupportProche(t);
        const double xs = s ? s->x : t->x;
        const cLProf& r = Ligne(t);
        const bool right = r.EcartAngle > 0;
        Trait(epTraitAccrBas, t->y, xs + w53 / 2, t->y, xs - w53 / 2);
        Texte(Altitude(r.Altitude), right ? LC_TA_LEFBOT : LC_TA_RIGBOT, epAltAccrochage, 0, t->y,
              right ? xs + w53 / 2 + 0.1 * u : xs - w53 / 2 - 0.1 * u);
        if (s) {
            Trait(epLigneSupport, s->y, xs, t->y, xs);
            Texte(FormatNumber(2, false, r.Altitude - Ligne(s).Altitude), LC_TA_CENBOT, epDenivele,
                  std::numbers::pi / 2, (t->y + s->y) / 2, xs - 0.1 * u);
        }
        Marqueur(t, 0.12 * u, std::numbers::pi / 2);
    }
}

// Each overflown point gets a marker, a point entity in the epAuDessus style with absolute size
// when that entry exists, and its altitude beside it.
void cProfDessin::AuDessus() {
    const double u = v.unitsPerCm;
    for (const cDProf* t : Noeuds()) {
        if (t->type != tpAuDessus) continue;
        Marqueur(t, 0.1 * u, 0);
        if (const lcHandle style = m_e.Ent(epAuDessus)) {
            const lcHandle p = lcBlockAddPoint2(m_feuille, t->x, t->y, 2, 0.01 * u);
            lcEntCopyBase(p, style);
            lcPropPutBool(p, LC_PROP_POINT_ABSSIZE, true);
        }
        Texte(Altitude(Ligne(t).Altitude), LC_TA_LEFBOT, epAuDessus, 0, t->y, t->x);
    }
}
