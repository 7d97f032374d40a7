// Partial distances between ground nodes, comparison-plane labels, and the gaps opened in
// the reference lines behind the labels that stand over them.
#include "CprofDessin.h"

#include "app/Tools.h"

#include <cmath>
#include <numbers>

namespace {
/// Texts of the partial distances share one band whatever their fall-back.
constexpr int kBandeDistances = epDistPartielle;
}  // namespace

// Between each two ground nodes that no break separates, writes the difference of their distances,
// centred between them. A text wider than the gap between the two nodes is turned upright in the
// epDistVerticale band. When even the upright height exceeds the gap and an epDistDecalee entry
// exists, it goes to that band instead, with that entry's height. Every text then passes through
// the band, which pushes it clear of the texts placed before it.
void cProfDessin::DistPartielles() {
    const cDProf* prev = nullptr;
    bool raised = false;  // the second fall-back alternates between two heights
    for (cDProf* n : Noeuds()) {
        if (!n->onGround) continue;
        if (prev) {
            const double room = n->x - prev->x;
            const double d = Ligne(n).Distance - Ligne(prev).Distance;
            const lcHandle t = Texte(FormatNumber(2, false, d), LC_TA_CENCEN, epDistPartielle, 0,
                                     Y(epDistPartielle), (n->x + prev->x) / 2);
            n->distText = t;
            if (t && lcPropGetFloat(t, LC_PROP_TEXT_WIDTH) > room) {
                // Too wide: turned upright, then smaller and staggered.
                const bool second =
                    m_e.HauteurTexte(epDistVerticale) > room && m_e.Ent(epDistDecalee);
                const int entry = second ? epDistDecalee : epDistVerticale;
                double y = Y(entry);
                if (second) {
                    // raised flips on each staggered text and is not reset at breaks, so staggered
                    // texts stand by turns at Y(entry) and half a centimetre above it.
                    if (raised) y += 0.5 * v.unitsPerCm;
                    raised = !raised;
                }
                lcPropPutFloat(t, LC_PROP_TEXT_ANGLE, std::numbers::pi / 2);
                lcPropPutInt(t, LC_PROP_TEXT_ALIGN, LC_TA_LEFCEN);
                lcPropPutFloat(t, LC_PROP_TEXT_Y, y);
                if (const lcHandle proto = m_e.Ent(entry)) {
                    lcPropPutFloat(t, LC_PROP_TEXT_H, m_e.HauteurTexte(entry));
                    lcEntCopyBase(t, proto);
                    lcPropPutHandle(t, LC_PROP_TEXT_STYLE,
                                    lcPropGetHandle(proto, LC_PROP_TEXT_STYLE));
                }
            }
            m_rangees.Place(kBandeDistances, t);
        }
        // After a node with breakAfter, the next ground node has no predecessor, so no distance is
        // written across the break.
        prev = n->breakAfter ? nullptr : n;
    }
    // Reference lines under the smallest texts start above them.
    const double small = m_e.HauteurTexte(epDistDecalee);
    const double y = Y(epBande6) - 0.05 * v.unitsPerCm;
    for (const cDProf* n : Noeuds()) {
        if (!n->distText || lcPropGetFloat(Poignee(n->distText), LC_PROP_TEXT_H) > small) continue;
        const QRectF box = Boite(Poignee(n->distText));
        for (cDProf* r : RappelsEntre(box.left(), box.right()))
            lcPropPutFloat(lcPlineGetVer(Poignee(r->line), 0), LC_PROP_VER_Y, y);
    }
}

// Each comparison-plane node gets "PC" and its altitude, right-aligned left of xl, inside a
// polyline frame 0.1 cm clear of the text. Example with u = 10, xl = 100 and a 20-unit text: the
// text spans 78 to 98 and the frame 77 to 99.
void cProfDessin::LabelsPC() {
    const std::vector<cDProf*> nodes = Noeuds();
    const double y = Y(epLabelPC), u = v.unitsPerCm;
    for (size_t i = 0; i < nodes.size(); ++i) {
        const cDProf* n = nodes[i];
        if (n->type != tpPC) continue;
        // A plane at the first node takes the x of the second node instead of its own.
        const double xl = i == 0 && nodes.size() > 1 ? nodes[1]->x : n->x - 0.2;
        const lcHandle t = Texte(QStringLiteral("PC ") + FormatNumber(2, false, Ligne(n).Altitude),
                                 LC_TA_RIGBOT, epLabelPC, 0, y, xl - 0.2 * u);
        if (!t) continue;
        const double w = lcPropGetFloat(t, LC_PROP_TEXT_WIDTH),
                     h = lcPropGetFloat(t, LC_PROP_TEXT_H);
        const double x1 = xl - w - 0.3 * u, x3 = xl - 0.1 * u;
        const double yb = y - 0.1 * u, yh = y + h + 0.1 * u;
        Polyligne(epLabelPC, {{x1, yb}, {x1, yh}, {x3, yh}, {x3, yb}}, true);
        // Vertices 3 and 4 of the reference lines inside the frame move to the frame's bottom and
        // top.
        for (cDProf* r : RappelsEntre(x1, x3)) {
            lcPropPutFloat(lcPlineGetVer(Poignee(r->line), 3), LC_PROP_VER_Y, yb);
            lcPropPutFloat(lcPlineGetVer(Poignee(r->line), 4), LC_PROP_VER_Y, yh);
        }
    }
}

// For altitude texts whose Y is at or above the plane line, sets vertex 4 of each reference line
// under the text's extent to 1.1 cm above that line.
void cProfDessin::Degage() {
    const double y7 = Y(epPlan);
    for (const cDProf* n : Noeuds()) {
        if (!n->altText || lcPropGetFloat(Poignee(n->altText), LC_PROP_TEXT_Y) < y7) continue;
        const QRectF box = Boite(Poignee(n->altText));
        for (cDProf* r : RappelsEntre(box.left(), box.right()))
            lcPropPutFloat(lcPlineGetVer(Poignee(r->line), 4), LC_PROP_VER_Y,
                           y7 + 1.1 * v.unitsPerCm);
    }
}
