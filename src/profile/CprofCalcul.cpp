// "Calcul complet": angle rows from the axis table, then every surveyed point whose foot
// falls on an alignment becomes a row typed by its code 1, with report lines for points
// without altitude, too far from the axis or coded as angles off the vertices.
#include "CprofCalcul.h"

#include "Cprof.h"
#include "TableCalcul.h"
#include "app/AppContext.h"
#include "app/Tools.h"
#include "app/UserInterface.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

namespace {

using Lignes = std::vector<std::unique_ptr<cLProf>>;

/// How far the foot of a point may lie beyond the end of its alignment (rounding), m.
constexpr double kToleranceFin = 0.1;

/// The surveyed points in increasing X (equal X in the store's order) with their X and Y at
/// hand, so that each alignment visits only the strip of X it can reach. Points without
/// finite coordinates cannot project and are left out.
class PointsParX {
public:
    struct Entree {
        double X, Y;
        const gPoint* point;
    };

    explicit PointsParX(gNodes& points) {
        m_entrees.reserve(size_t(points.Count()));
        for (const gPoint* p = points.FirstByX(); p; p = points.NextByX()) {
            if (!std::isfinite(p->X()) || !std::isfinite(p->Y())) continue;
            m_entrees.push_back({p->X(), p->Y(), p});
            YMin = std::min(YMin, p->Y());
            YMax = std::max(YMax, p->Y());
        }
    }

    /// The points whose X lies in [xmin, xmax], in increasing X.
    std::span<const Entree> Bande(double xmin, double xmax) const {
        const auto byX = [](const Entree& e, double x) { return e.X < x; };
        const auto first = std::lower_bound(m_entrees.begin(), m_entrees.end(), xmin, byX);
        auto last = first;
        while (last != m_entrees.end() && last->X <= xmax) ++last;
        return {first, last};
    }

    double YMin = std::numeric_limits<double>::infinity();
    double YMax = -std::numeric_limits<double>::infinity();

private:
    std::vector<Entree> m_entrees;
};

/// The studied segment of one alignment: from Debut along the unit direction (UX, UY) for
/// Longueur metres; along-distances count from BaseDistance.
struct Segment {
    gXY Debut;
    double UX = 0, UY = 0, Longueur = 0, BaseDistance = 0;
    const gPoint* Sommets[2] = {nullptr, nullptr};

    /// The X range of the points whose foot may fall on the segment, among points whose Y
    /// lies in [ymin, ymax]: the band across the segment cut by that Y range.
    std::pair<double, double> BandeX(double ymin, double ymax) const {
        const double reach = Longueur + kToleranceFin;
        constexpr double inf = std::numeric_limits<double>::infinity();
        if (UX == 0) return {-inf, inf};  // the band runs along X
        double xmin = inf, xmax = -inf;
        for (const double t : {0.0, reach})
            for (const double y : {ymin, ymax}) {
                // The point of the band at along-distance t and ordinate y.
                const double across = (Debut.Y + t * UY - y) / UX;
                const double x = Debut.X + t * UX + across * UY;
                xmin = std::min(xmin, x);
                xmax = std::max(xmax, x);
            }
        const double margin = 1e-3 + 1e-9 * std::max(std::fabs(xmin), std::fabs(xmax));
        return {xmin - margin, xmax + margin};
    }
};

/// What the rows of every alignment are made with.
struct Contexte {
    const ParametresProfil& parameters;
    const OrdonneesProto& proto;
    QStringList& report;
    Lignes& rows;
};

/// A row with the point's number, altitude, codes and comment.
std::unique_ptr<cLProf> LigneDe(const gPoint& p, int type, double ecartAngle, double distance) {
    auto row = std::make_unique<cLProf>();
    row->Nom = p.Name();
    row->Type = type;
    row->EcartAngle = ecartAngle;
    row->Altitude = std::isfinite(p.Z) ? p.Z : 0;
    row->Distance = distance;
    row->Code2 = p.Field(3);
    row->Code3 = p.Field(4);
    row->Commentaire = p.Field(5);
    return row;
}

/// The type of the row of a point at offset ecart by its code 1, or -1 when the type rules
/// skip it. Remarks go to the report.
int TypePoint(const gPoint& p, double ecart, const Contexte& c) {
    const QString point = QStringLiteral("Point ") + p.Name();
    int type = TypeDuCode(p);
    const auto testeZ = [&] {
        if (!IsNoAltitude(p.Z) && std::isfinite(p.Z)) return;
        c.report << point + QStringLiteral(" Type ") + p.Field(2) +
                        QStringLiteral(" sans z ==> PLANI");
        type = tpBandePlani;
    };
    switch (type) {
        case tpAxe:
        case tpPylone:
        case tpAccrBas:
        case tpContreProfil:
        case tpAccrPylone:
        case tpSommetPyl:
        case tpBordRoute:
        case tpCloture:
        case tpHaie:
        case tpLimite:
            testeZ();
            if (std::fabs(ecart) > c.parameters.DistAxe)
                c.report << point + QStringLiteral(" Ecart ") + FormatNumber(3, false, ecart) +
                                QStringLiteral(" supérieur à ") +
                                FormatGeneral(c.parameters.DistAxe);
            break;
        case tpAngle:
            c.report << point + QStringLiteral(" Angle sur alignement ==> PYLONE");
            type = tpPylone;
            break;
        case tpAuDessus:
            testeZ();
            break;
        case tpBandePlani:
            if ((ecart < 0 && -ecart > c.proto.DemiLargeurGauche()) ||
                (ecart > 0 && ecart > c.proto.DemiLargeurDroite()))
                return -1;
            break;
        default:  // 0, 10 to 20 and the codes above 24 are not point types
            return -1;
    }
    return type;
}

/// Rows for the points whose foot falls on the segment, but its two vertex points.
void ProjetteSegment(const Segment& s, const PointsParX& points, const Contexte& c) {
    const auto [xmin, xmax] = s.BandeX(points.YMin, points.YMax);
    for (const PointsParX::Entree& e : points.Bande(xmin, xmax)) {
        if (e.point == s.Sommets[0] || e.point == s.Sommets[1]) continue;
        const double dx = e.X - s.Debut.X, dy = e.Y - s.Debut.Y;
        const double along = dx * s.UX + dy * s.UY;
        if (!(along >= 0 && along <= s.Longueur + kToleranceFin)) continue;
        const double ecart = dx * s.UY - dy * s.UX;  // positive on the right
        if (const int type = TypePoint(*e.point, ecart, c); type >= 0)
            c.rows.push_back(LigneDe(*e.point, type, ecart, s.BaseDistance + along));
    }
}

}  // namespace

int TypeDuCode(const gPoint& point) {
    bool ok = false;
    const int code = point.FieldView(2).toInt(&ok);
    if (!ok) return tpBandePlani;
    return code > 0 ? code : tpAxe;
}

CalculProfil::CalculProfil(cProf& prof, gNodes& points, TableCalcul& table, PrototypeCalcul& proto)
    : m_prof(prof), m_points(points), m_table(table), m_proto(proto) {}

namespace {

/// The angle rows: one per vertex whose number names a point of the store.
void AjouteAngles(const std::vector<SommetAxe>& vertices, const gNodes& points, const Contexte& c) {
    for (const SommetAxe& v : vertices) {
        if (v.No.isEmpty()) continue;
        const gPoint* p = points.FindByName(v.No);
        if (!p) {
            c.report << QStringLiteral("Point ") + v.No +
                            QStringLiteral(" inconnu ==> angle ignoré");
            continue;
        }
        c.rows.push_back(LigneDe(*p, tpAngle, v.Angle.value_or(200), v.Distance.value_or(0)));
    }
}

/// The studied segment of alignment k of the vertices: the first one starts parameters'
/// DistAvant earlier, the last one ends DistApres later.
Segment SegmentDe(const std::vector<SommetAxe>& vertices, size_t k, double length,
                  const ParametresProfil& parameters, const gNodes& points) {
    const gXY a = vertices[k].Position(), b = vertices[k + 1].Position();
    const double avant = k == 0 ? parameters.DistAvant : 0;
    const double apres = k + 2 == vertices.size() ? parameters.DistApres : 0;
    Segment s;
    s.UX = (b.X - a.X) / length;
    s.UY = (b.Y - a.Y) / length;
    s.Debut = {a.X - avant * s.UX, a.Y - avant * s.UY};
    s.Longueur = length + avant + apres;
    s.BaseDistance = vertices[k].Distance.value_or(0) - avant;
    s.Sommets[0] = points.FindByName(vertices[k].No);
    s.Sommets[1] = points.FindByName(vertices[k + 1].No);
    return s;
}

}  // namespace

CalculProfil::Fin CalculProfil::CalculComplet() {
    const OrdonneesProto proto = m_proto.Ordonnees();
    if (AskYesNo(QStringLiteral(
            "ATTENTION ce calcul va effacer le profil en cours, on continue ?")) != kYes)
        return Arret;
    m_prof.Vide();
    m_rapport = QStringList{QStringLiteral("RAPPORT")};
    m_plans.clear();
    m_table.MajAxe();
    const std::vector<SommetAxe> vertices = m_table.Sommets();
    if (vertices.size() < 2) {
        ShowInformation(QStringLiteral("Saisissez au moins 1 alignement"));
        return Arret;
    }
    Lignes rows;
    const Contexte c{Parametres, proto, m_rapport, rows};
    AjouteAngles(vertices, m_points, c);
    const PointsParX points(m_points);
    for (size_t k = 0; k + 1 < vertices.size(); ++k) {
        const QString names = vertices[k].No + QStringLiteral(" / ") + vertices[k + 1].No;
        Ui().SetStatus(QStringLiteral("Etude de l'alignement : ") + names);
        const gXY a = vertices[k].Position(), b = vertices[k + 1].Position();
        const double length = std::hypot(b.X - a.X, b.Y - a.Y);
        if (length == 0) {
            m_prof.PrendLignes(std::move(rows));
            ShowInformation(QStringLiteral("Alignement : ") + names +
                            QStringLiteral(" de longueur Nulle ! ARRET"));
            return Arret;
        }
        ProjetteSegment(SegmentDe(vertices, k, length, Parametres, m_points), points, c);
    }
    Ui().SetStatus({});
    m_prof.PrendLignes(std::move(rows));
    if (m_prof.NbAngles() < 2) {
        ShowInformation(
            QStringLiteral("il faut au moins 2 angles !, placez les angles pour le calcul du PC"));
        return Enregistre() ? SansPlan : Arret;
    }
    return CalculPlan() && Enregistre() ? Ecrit : Arret;
}

CalculProfil::Fin CalculProfil::PlanDeComparaison() {
    return CalculPlan() && Enregistre() ? Ecrit : Arret;
}

bool CalculProfil::Enregistre() {
    m_prof.Signale();
    return m_prof.Ecrit();
}
