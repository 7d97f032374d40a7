// The conductors on the sheet: the catenary of each hung span in the layer "CONDUCTEUR", its
// lowest clearance written under it, a span below its required clearance in red. Nothing is
// drawn when no parameter is given and no conductor point is surveyed.
#include "CprofDessin.h"

#include "app/AppContext.h"
#include "app/Tools.h"
#include "drawing/Flayer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const QString kCalqueConducteur = QStringLiteral("CONDUCTEUR");
/// Colour of the layer (blue), and of a span below its required clearance (red).
const QString kCouleurCalque = QStringLiteral("5"), kRouge = QStringLiteral("1");
/// Length of conductor between two vertices of its polyline, m.
constexpr double kPasCourbe = 2;
/// Vertices of a span's polyline at least.
constexpr int kMinSommets = 8;

/// Altitude of the comparison plane in force just after distance d: the last plane change at
/// d or before it; 0 before the first one.
double PlanApres(const cProf& prof, double d) {
    const int after = prof.IndexDistance(std::nextafter(d, std::numeric_limits<double>::max()));
    for (int i = after - 1; i >= 0; --i)
        if (prof.Ligne(i).Type == tpPC) return prof.Ligne(i).Altitude;
    return 0;
}

}  // namespace

void cProfDessin::MetConducteurs(const ParametresConducteur& p, const GardesRequises& g) {
    m_conducteur = p;
    m_gardes = g;
}

void cProfDessin::Conducteurs() {
    m_portees.clear();
    if (!m_conducteur.Donne() && !ConducteurReleve(m_prof)) return;
    m_portees = CalculePortees(m_prof, m_conducteur, m_gardes);
    EnsureLayer(m_drw, kCalqueConducteur, kCouleurCalque);
    for (const Portee& p : m_portees) {
        if (p.courbe) {
            Conducteur(p);
        } else {
            Ui().SetStatus(
                QStringLiteral("Portée %1 - %2 : %3")
                    .arg(m_prof.Ligne(p.support1).Nom, m_prof.Ligne(p.support2).Nom, p.remarque));
        }
    }
    Calque(QStringLiteral("KOR_BPMAT"));
}

void cProfDessin::Conducteur(const Portee& p) {
    // The span lies in the alignment of its second support's first node; the plane may change
    // inside it, which splits the curve as it splits the ground line.
    const cLProf &s1 = m_prof.Ligne(p.support1), &s2 = m_prof.Ligne(p.support2);
    if (!s2.Noeud) return;
    const double base = v.y0 + m_e.Position(epPlan).y();
    const auto point = [&](double d, double plane) {
        return QPointF(s2.Noeud->x - (s2.Distance - d) / v.kx,
                       (p.courbe->Y(d) - plane) / v.kz + base);
    };
    const double xa = m_prof.Ligne(p.accroche1).Distance, xb = m_prof.Ligne(p.accroche2).Distance;
    const int n = std::max(kMinSommets, int(std::ceil((xb - xa) / kPasCourbe)));
    double plane = PlanApres(m_prof, s1.Distance);
    int next = m_prof.IndexDistance(std::nextafter(s1.Distance, s2.Distance));
    std::vector<lcHandle> drawn;
    std::vector<QPointF> chain{point(xa, plane)};
    const auto flush = [&] {
        const lcHandle pl = lcBlockAddPolyline(m_feuille, 0, false, 0);
        for (const QPointF& pt : chain) lcPlineAddVer(pl, nullptr, pt.x(), pt.y());
        drawn.push_back(pl);
    };
    for (int i = 1; i <= n; ++i) {
        const double d = xa + (xb - xa) * i / n;
        for (; next < m_prof.Count() && m_prof.Ligne(next).Distance < std::min(d, s2.Distance);
             ++next) {
            const cLProf& r = m_prof.Ligne(next);
            if (r.Type != tpPC) continue;
            chain.push_back(point(r.Distance, plane));
            flush();
            plane = r.Altitude;
            chain = {point(r.Distance, plane)};
        }
        chain.push_back(point(d, plane));
    }
    flush();
    // The lowest clearance under the curve, ending at mid-span: the labels of the objects
    // under the curve start at their point and run to the right.
    if (const GardeMesuree* low = p.PlusBasse()) {
        const double mid = (xa + xb) / 2;
        const QPointF at = point(mid, PlanApres(m_prof, std::clamp(mid, s1.Distance, s2.Distance)));
        drawn.push_back(lcBlockAddText2(m_feuille,
                                        FormatNumber(2, false, low->garde) + QStringLiteral(" m"),
                                        at.x() - 0.1 * v.unitsPerCm, at.y() - 0.15 * v.unitsPerCm,
                                        LC_TA_RIGTOP, m_e.HauteurTexte(epAltAccrochage), 1, 0, 0));
    }
    if (p.Signalee())
        for (lcHandle e : drawn) lcPropPutStr(e, LC_PROP_ENT_COLOR, kRouge);
}
