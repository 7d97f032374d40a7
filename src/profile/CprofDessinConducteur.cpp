// The conductors on the sheet: the catenary of each hung span in the layer "CONDUCTEUR", its
// lowest clearance written under it, a span below its required clearance in red; for a
// section computed from its conductor's data, the conductor, parameter and temperature over
// its first span, the cold curve in cyan and the supports it pulls up. Nothing is drawn when
// no parameter is given and no conductor point is surveyed.
#include "CprofDessin.h"

#include "app/AppContext.h"
#include "app/Tools.h"
#include "drawing/Flayer.h"

#include <algorithm>
#include <cmath>

namespace {

const QString kCalqueConducteur = QStringLiteral("CONDUCTEUR");
/// Colour of the layer (blue), and of a span below its required clearance (red).
const QString kCouleurCalque = QStringLiteral("5"), kRouge = QStringLiteral("1");
/// Colour of the cold curve (cyan).
const QString kCouleurFroide = QStringLiteral("4");
/// Length of conductor between two vertices of its polyline, m.
constexpr double kPasCourbe = 2;
/// Vertices of a span's polyline at least.
constexpr int kMinSommets = 8;
/// Planes closer than this are the same plane, m.
constexpr double kMemePlan = 1e-6;

/// A change of comparison plane inside a span: from distance d, altitudes stand over plane.
struct Coupure {
    double d, plane;
};

/// The plane changes between the supports of span p that change the plane it starts over.
/// The ground line passes to a new plane at its last row before the change: so does the curve.
std::vector<Coupure> Coupures(const cProf& prof, const Portee& p, double plane) {
    std::vector<Coupure> cuts;
    double ground = prof.Ligne(p.support1).Distance;
    for (int i = p.support1 + 1; i < p.support2; ++i) {
        const cLProf& r = prof.Ligne(i);
        if (SurTerrain(r.Type)) ground = r.Distance;
        if (r.Type != tpPC || std::fabs(r.Altitude - plane) < kMemePlan) continue;
        cuts.push_back({ground, r.Altitude});
        plane = r.Altitude;
    }
    return cuts;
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
    int canton = -1;
    for (const Portee& p : m_portees) {
        if (p.courbe) {
            Conducteur(p, p.canton != canton);
            canton = p.canton;
        } else {
            Ui().SetStatus(
                QStringLiteral("Portée %1 - %2 : %3")
                    .arg(m_prof.Ligne(p.support1).Nom, m_prof.Ligne(p.support2).Nom, p.remarque));
        }
    }
    Souleves();
    Calque(QStringLiteral("KOR_BPMAT"));
}

std::vector<lcHandle> cProfDessin::Courbe(const Portee& p, const Chainette& k, QPointF* mid) {
    const cLProf &s1 = m_prof.Ligne(p.support1), &s2 = m_prof.Ligne(p.support2);
    // The span lies in the alignment of its second support's first node, and starts over the
    // plane of its first support's node on the span's side; the plane changes between the
    // two supports split the curve as they split the ground line.
    const double base = v.y0 + m_e.Position(epPlan).y();
    const cDProf* start = s1.Noeud2 ? s1.Noeud2 : s1.Noeud;
    double plane = s1.Altitude - (start->y - base) * v.kz;
    const std::vector<Coupure> cuts = Coupures(m_prof, p, plane);
    const auto point = [&](double d, double plane) {
        return QPointF(s2.Noeud->x - (s2.Distance - d) / v.kx, (k.Y(d) - plane) / v.kz + base);
    };
    const double xa = m_prof.Ligne(p.accroche1).Distance, xb = m_prof.Ligne(p.accroche2).Distance;
    auto cut = cuts.begin();
    for (; cut != cuts.end() && cut->d <= xa; ++cut) plane = cut->plane;
    std::vector<lcHandle> drawn;
    std::vector<QPointF> chain{point(xa, plane)};
    const auto flush = [&] {
        const lcHandle pl = lcBlockAddPolyline(m_feuille, 0, false, 0);
        for (const QPointF& pt : chain) lcPlineAddVer(pl, nullptr, pt.x(), pt.y());
        drawn.push_back(pl);
    };
    const int n = std::max(kMinSommets, int(std::ceil((xb - xa) / kPasCourbe)));
    const double half = (xa + xb) / 2;
    double midPlane = plane;
    for (int i = 1; i <= n; ++i) {
        const double d = xa + (xb - xa) * i / n;
        for (; cut != cuts.end() && cut->d < d; ++cut) {
            chain.push_back(point(cut->d, plane));
            flush();
            plane = cut->plane;
            chain = {point(cut->d, plane)};
        }
        chain.push_back(point(d, plane));
        if (d <= half) midPlane = plane;
    }
    flush();
    *mid = point(half, midPlane);
    return drawn;
}

void cProfDessin::Conducteur(const Portee& p, bool premiere) {
    const cLProf &s1 = m_prof.Ligne(p.support1), &s2 = m_prof.Ligne(p.support2);
    if (!s1.Noeud || !s2.Noeud) return;
    QPointF at;
    std::vector<lcHandle> drawn = Courbe(p, *p.courbe, &at);
    const double height = m_e.HauteurTexte(epAltAccrochage);
    // The lowest clearance under the curve, ending at mid-span: the labels of the objects
    // under the curve start at their point and run to the right.
    if (const GardeMesuree* low = p.PlusBasse())
        drawn.push_back(lcBlockAddText2(m_feuille,
                                        FormatNumber(2, false, low->garde) + QStringLiteral(" m"),
                                        at.x() - 0.1 * v.unitsPerCm, at.y() - 0.15 * v.unitsPerCm,
                                        LC_TA_RIGTOP, height, 1, 0, 0));
    // The first span of a section computed from its data says its conductor, parameter and
    // temperature above its curve.
    if (premiere && p.source == SourceParametre::Calcule)
        drawn.push_back(lcBlockAddText2(m_feuille,
                                        QStringLiteral("%1 - C %2 m à %3 °C")
                                            .arg(p.conducteur, FormatNumber(0, false, p.courbe->C),
                                                 FormatNumber(0, false, p.temperature)),
                                        at.x(), at.y() + 0.15 * v.unitsPerCm, LC_TA_CENBOT, height,
                                        1, 0, 0));
    if (p.Signalee())
        for (lcHandle e : drawn) lcPropPutStr(e, LC_PROP_ENT_COLOR, kRouge);
    if (!p.froide) return;
    for (lcHandle e : Courbe(p, *p.froide, &at)) lcPropPutStr(e, LC_PROP_ENT_COLOR, kCouleurFroide);
}

void cProfDessin::Souleves() {
    const double height = m_e.HauteurTexte(epAltAccrochage);
    for (const int support : SupportsSouleves(m_prof, m_portees)) {
        const cLProf& s = m_prof.Ligne(support);
        if (!s.Noeud) continue;
        const lcHandle text =
            lcBlockAddText2(m_feuille, QStringLiteral("Soulèvement"), s.Noeud->x,
                            s.Noeud->y + 0.3 * v.unitsPerCm, LC_TA_CENBOT, height, 1, 0, 0);
        lcPropPutStr(text, LC_PROP_ENT_COLOR, kRouge);
    }
}
