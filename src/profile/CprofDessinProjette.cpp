// The mapping of the rows onto the sheet: one node per drawn position of a row, alignments
// laid side by side with a gap between them, altitudes above the current comparison plane.
#include "CprofDessin.h"

#include "app/UserInterface.h"

#include <optional>

namespace {

/// Distance of the first row of the ground line, or 0 when there is none.
double PremiereDistanceTerrain(const cProf& prof) {
    for (int i = 0; i < prof.Count(); ++i)
        if (SurTerrain(prof.Ligne(i).Type)) return prof.Ligne(i).Distance;
    return 0;
}

}  // namespace

double cProfDessin::Largeur() const {
    std::optional<double> first, last;
    for (int i = 0; i < m_prof.Count(); ++i) {
        const cLProf& r = m_prof.Ligne(i);
        if (r.Type == tpPC) continue;
        if (!first) first = r.Distance;
        last = r.Distance;
    }
    return (m_prof.NbAngles() - 2) * v.gap + (first ? *last - *first : 0.0);
}

cDProf* cProfDessin::Noeud(int index, double x, double y, int onGround, int breakAfter) {
    cDProf* n = m_prof.Noeuds.Nouveau();
    n->index = index;
    n->type = m_prof.Ligne(index).Type;
    n->x = x;
    n->y = y;
    n->onGround = onGround;
    n->breakAfter = breakAfter;
    return n;
}

bool cProfDessin::Projette() {
    m_prof.Noeuds.Vide();
    for (int i = 0; i < m_prof.Count(); ++i) m_prof.At(i)->Noeud = m_prof.At(i)->Noeud2 = nullptr;
    const QPointF o = m_e.Position(epPlan);
    // Rows met before the ground line starts (the first plane, plan points) stand at its
    // start rather than nowhere.
    const double d0 = PremiereDistanceTerrain(m_prof);
    std::optional<double> plan;
    double shift = 0;
    int angles = 0;
    cLProf* lastGround = nullptr;
    const auto XD = [&](double d) { return (d - d0) / v.kx + v.x0 + shift + o.x(); };
    const auto YZ = [&](double z) { return (z - plan.value_or(0)) / v.kz + v.y0 + o.y(); };
    for (int i = 0; i < m_prof.Count(); ++i) {
        cLProf& r = *m_prof.At(i);
        const int type = r.Type;
        if (type == tpPC) {
            plan = r.Altitude;
            r.Noeud = Noeud(i, XD(r.Distance), v.y0 + o.y(), 0, 1);
            if (lastGround) {
                // The ground line jumps from the old plane to the new one at that row.
                lastGround->Noeud->breakAfter = 1;
                if (!lastGround->Noeud2)
                    lastGround->Noeud2 =
                        Noeud(lastGround->Noeud->index, lastGround->Noeud->x, 0, 1);
                lastGround->Noeud2->y = YZ(lastGround->Altitude);
            }
        } else if (type == tpAngle) {
            r.Noeud = Noeud(i, XD(r.Distance), YZ(r.Altitude), 1, angles > 0 ? 1 : 0);
            lastGround = &r;
            if (++angles >= 2 && m_prof.AngleSuivant(i) >= 0) {
                shift += v.gap;
                r.Noeud2 = Noeud(i, XD(r.Distance), YZ(r.Altitude), 1);
            }
        } else if (SurTerrain(type)) {
            r.Noeud = Noeud(i, XD(r.Distance), YZ(r.Altitude), 1);
            lastGround = &r;
        } else if (type == tpAuDessus || type == tpAccrBas || type == tpAccrPylone ||
                   type == tpSommetPyl) {
            r.Noeud = Noeud(i, XD(r.Distance), YZ(r.Altitude), 0);
        } else {
            // Plan-band and side-profile points stand at their offset across the axis, the
            // left side up as the sheet is read along the line.
            r.Noeud = Noeud(i, XD(r.Distance), v.y0 + Y(epPlaniAxe) - r.EcartAngle / v.kx, 0);
        }
    }
    if (!plan) {
        ShowInformation(QStringLiteral("Pas de plan de comparaison, ABANDON"));
        return false;
    }
    if (angles < 2) {
        ShowInformation(QStringLiteral("Il faut au moins un angle aux extrémités"));
        return false;
    }
    return true;
}
