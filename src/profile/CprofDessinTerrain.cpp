// The ground: reference lines, ground altitudes, the ground line and the plan band's points.
#include "CprofDessin.h"

#include "app/AppContext.h"
#include "app/Tools.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

// For each ground node, builds a vertical reference line at the node's x. It runs from the band-5
// y to the plan y, steps 1 unit, then runs to the node's own y. Only nodes whose polyline was
// created are kept in m_rappels. Angle nodes also get a line from band 4 to band 2.
void cProfDessin::Rappels() {
    const double y5 = Y(epBande5), y7 = Y(epPlan);
    m_rappels.clear();
    for (cDProf* n : Noeuds()) {
        if (!n->onGround) continue;
        // Vertices 1 and 3 start gaps, of no length until labels open them.
        n->line = Polyligne(
            epRappel,
            {{n->x, y5}, {n->x, y7}, {n->x, y7}, {n->x, y7 + 1}, {n->x, y7 + 1}, {n->x, n->y}},
            false, {1, 3});
        if (n->line) m_rappels.push_back(n);
        if (n->type == tpAngle) Trait(epRappel, Y(epBande4), n->x, Y(epBande2), n->x);
    }
    // RappelsEntre binary-searches m_rappels, so it must be sorted by x. The stable sort keeps
    // nodes with equal x in creation order.
    std::stable_sort(m_rappels.begin(), m_rappels.end(),
                     [](const cDProf* a, const cDProf* b) { return a->x < b->x; });
}

// Returns the reference-line nodes with x in [xmin, xmax], both ends included, as a view into
// m_rappels. It is valid only after Rappels and until m_rappels changes. When xmin > xmax,
// upper_bound stops at lower and the span is empty.
std::span<cDProf* const> cProfDessin::RappelsEntre(double xmin, double xmax) const {
    const auto lower = std::lower_bound(m_rappels.begin(), m_rappels.end(), xmin,
                                        [](const cDProf* n, double x) { return n->x < x; });
    const auto upper = std::upper_bound(lower, m_rappels.end(), xmax,
                                        [](double x, const cDProf* n) { return x < n->x; });
    return {lower, upper};
}

// Writes each ground node's altitude as a text turned a quarter turn, one kx left of the node.
// Labels too close to the previous one are moved to a second row by the plane line.
void cProfDessin::Altitudes() {
    const double h = m_e.HauteurTexte(epAltSol);
    const double yA = Y(epPlan) - 0.1 * v.unitsPerCm;
    double p = 0;             // x of the previous label's node
    std::optional<double> q;  // x of the previous label lowered above the plane line
    for (cDProf* n : Noeuds()) {
        const bool endsAlignment = n->type == tpAngle && n->breakAfter;
        // Plane-change rows are skipped, and so are break nodes other than angles.
        if (!n->onGround || n->type == tpPC || (n->breakAfter && n->type != tpAngle)) continue;
        double x = n->x - v.kx;
        const lcHandle t = Texte(FormatNumber(2, false, Ligne(n).Altitude), LC_TA_RIGBOT, epAltSol,
                                 std::numbers::pi / 2, yA, x);
        n->altText = t;
        // The previous label's node is too close when the text height h exceeds the gap. With h =
        // 5 and the previous node at x 100, a node at 103 (gap 3) is moved, while one at 106
        // stays.
        if (t && h > n->x - p) {
            // No room beside the previous label: the label stands above the plane line.
            if (endsAlignment) x += v.unitsPerCm;
            // Moved labels are kept at least h apart: after one moved to 200, with h 5, the next
            // one at 202 is pushed to 205.
            if (q && x < *q + h) x = *q + h;
            q = x;
            lcPropPutInt(t, LC_PROP_TEXT_ALIGN, endsAlignment ? LC_TA_LEFTOP : LC_TA_LEFBOT);
            lcPropPutFloat(t, LC_PROP_TEXT_X, x);
            lcPropPutFloat(t, LC_PROP_TEXT_Y, yA + 0.3 * v.unitsPerCm);
            // The negated rank keeps moved labels in a row separate from those left in place.
            m_rangees.Place(-epAltSol, t);
        } else {
            m_rangees.Place(epAltSol, t);
        }
        // After an alignment's end p goes back to 0. The next label is then compared with x 0 and
        // stays in place unless its node's x is under h.
        p = endsAlignment ? 0 : n->x;
    }
}

// Draws the ground line as one polyline per run of ground nodes, cutting after each breakAfter
// node. A run of one point draws nothing: nodes A, B(break), C give A–B only.
void cProfDessin::Crete() {
    std::vector<QPointF> chain;
    const auto flush = [&] {
        if (chain.size() >= 2) Polyligne(epCrete, chain);
        chain.clear();
    };
    for (const cDProf* n : Noeuds()) {
        if (!n->onGround) continue;
        chain.emplace_back(n->x, n->y);
        if (n->breakAfter) flush();
    }
    flush();
}

// Puts a point block of the given size at the node after Calque("KOR_BPPOINT"), then the row's
// name in bold after Calque("KOR_BPMAT"), at the same place and angle.
void cProfDessin::Marqueur(const cDProf* n, double size, double angle) {
    Calque(QStringLiteral("KOR_BPPOINT"));
    lcBlockAddPoint2(m_feuille, n->x, n->y, 2, size);
    Calque(QStringLiteral("KOR_BPMAT"));
    const lcHandle t =
        lcBlockAddTextWin2(m_feuille, Ligne(n).Nom, n->x, n->y, LC_TA_LEFBOT, size, 1, angle);
    lcPropPutBool(t, LC_PROP_TEXTW_BOLD, true);
}

// Marks plan-band nodes with size-10 markers, then reports 40% progress. It then puts a 0.2 cm
// point on the plan axis for each row that has a node and is tpAuDessus or in
// tpBordRoute..tpLimite.
void cProfDessin::BandePlani() {
    for (const cDProf* n : Noeuds())
        if (n->type == tpBandePlani) Marqueur(n, 10, 0);
    Ui().SetProgress(40, 100);
    Calque(QStringLiteral("KOR_BPPOINT"));
    for (int i = 0; i < m_prof.Count(); ++i) {
        const cLProf& r = m_prof.Ligne(i);
        if (r.Noeud && (r.Type == tpAuDessus || (r.Type >= tpBordRoute && r.Type <= tpLimite)))
            lcBlockAddPoint2(m_feuille, r.Noeud->x, Y(epPlaniAxe), 2, 0.2 * v.unitsPerCm);
    }
}
