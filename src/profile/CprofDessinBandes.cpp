// The frame of the sheet: title blocks, band lines and plan band along each alignment,
// alignment lengths, and the angles between alignments.
#include "CprofDessin.h"

#include "app/Tools.h"

#include <QFileInfo>
#include <cmath>
#include <numbers>

namespace {

/// The label of an angle: its deviation from straight on, in grads.
QString LibelleAngle(double angle) {
    return FormatNumber(3, false, std::fabs(std::fmod(angle - 200, 200))) + QStringLiteral(" gr");
}

}  // namespace

void cProfDessin::Cartouche() {
    v.x0 = v.y0 = 0;
    if (const lcHandle b = m_e.BlocDe(epCartouche)) {
        const QPointF p = m_e.Position(epCartouche);
        lcBlockAddBlockRef(m_feuille, b, p.x(), p.y(), 1, 0);
    }
    if (const lcHandle b = m_e.BlocDe(epCartoucheHaut)) {
        const QPointF p = m_e.Position(epCartoucheHaut);
        lcBlockAddBlockRef(m_feuille, b, p.x(), p.y() + v.topShift, 1, 0);
    }
}

void cProfDessin::Bandes() {
    // Alignment k runs from the start node of angle k to the first node of angle k + 1.
    std::vector<const cLProf*> angles;
    for (int i = 0; i < m_prof.Count(); ++i)
        if (m_prof.Ligne(i).Type == tpAngle && m_prof.Ligne(i).Noeud)
            angles.push_back(&m_prof.Ligne(i));
    for (size_t k = 0; k + 1 < angles.size(); ++k) {
        const cLProf& a = *angles[k];
        const cLProf& b = *angles[k + 1];
        const cDProf* start = k > 0 && a.Noeud2 ? a.Noeud2 : a.Noeud;
        const double xs = start->x, xe = b.Noeud->x;
        for (int entry : {epBande2, epBande3, epBande4, epBande5, epBande6, epPlan})
            Trait(entry, Y(entry), xe, Y(entry), xs);
        // Plan band, each end cut along the bisector of its angle.
        const double h = Y(epPlaniHaut) - Y(epPlaniBas);
        const double ts = std::sin((a.EcartAngle - 200) * std::numbers::pi / 400);
        const double te = std::sin((b.EcartAngle - 200) * std::numbers::pi / 400);
        const double yh = Y(epPlaniHaut), yb = Y(epPlaniBas);
        Trait(epPlaniHaut, yh, xe + te * h, yh, xs - ts * h);
        Trait(epPlaniBas, yb, xe - te * h, yb, xs + ts * h);
        Trait(epPlaniHaut, yb, xs + ts * h, yh, xs - ts * h);
        Trait(epPlaniHaut, yb, xe - te * h, yh, xe + te * h);
        Trait(epPlaniAxe, Y(epPlaniAxe), xe, Y(epPlaniAxe), xs);
        // Its length, at the top of the sheet.
        const double l = (xe - xs) * v.kx;
        const double y = Y(epAlignement) + v.topShift;
        if (l < v.longAlign) {
            const QString text =
                l < 5 ? FormatNumber(2, false, l) + u'm'
                      : QStringLiteral("Alignement de ") + FormatNumber(2, false, l) + u'm';
            m_rangees.Place(epAlignement,
                            Texte(text, LC_TA_CENBOT, epAlignement, 0, y, (xs + xe) / 2));
        } else {
            const QString text =
                QStringLiteral("Alignement de ") + FormatNumber(2, false, l) + u'm';
            Texte(text, LC_TA_LEFBOT, epAlignement, 0, y, xs + 0.5);
            Texte(text, LC_TA_RIGBOT, epAlignement, 0, y, xe - 0.5);
        }
    }
    if (m_e.Entree(epCommune) && m_prof.Noeuds.Count() > 1)
        Texte(QStringLiteral("COMMUNE DE ..."), LC_TA_CENBOT, epCommune, 0,
              Y(epCommune) + v.topShift, m_prof.Noeuds.At(1)->x);
    const QString title = QStringLiteral("PROFIL :") + QString::number(m_prof.Numero) +
                          QStringLiteral("  ") + m_prof.Dessin + QStringLiteral(" /TOPO :") +
                          QFileInfo(lcPropGetStr(m_drw, LC_PROP_DRW_FILENAME)).fileName();
    lcBlockAddText2(m_feuille, title, 0, -3, LC_TA_LEFTOP, 2, 1, 0, 0);
}

void cProfDessin::Angles() {
    const double y9 = Y(epPlaniAxe);
    const auto strokes = [&](double x, double m, double c, double s, bool dimension) {
        Trait(epAngle, y9, x + 0.4 * v.gap * m, y9, x);
        Trait(epPlaniAxe, y9 + 1.2 * s, x + 1.2 * c * m, y9, x);
        if (!dimension || !m_e.Ent(epCoteAngle)) return;
        // The arc passes between the two strokes, on the bisector of their directions.
        const double a1 = std::atan2(0.0, m), a2 = std::atan2(s, c * m);
        double mid = (a1 + a2) / 2;
        if (std::fabs(a1 - a2) > std::numbers::pi) mid += std::numbers::pi;
        const double r = 0.3 * v.gap;
        const lcHandle d =
            lcBlockAddDimAng(m_feuille, x, y9, x + 0.4 * v.gap * m, y9, x + 1.2 * c * m,
                             y9 + 1.2 * s, x + r * std::cos(mid), y9 + r * std::sin(mid));
        lcEntCopyBase(d, m_e.Ent(epCoteAngle));
    };
    bool first = true;
    for (int i = 0; i < m_prof.Count(); ++i) {
        const cLProf& r = m_prof.Ligne(i);
        if (r.Type != tpAngle || !r.Noeud) continue;
        const double a = r.EcartAngle;
        const double delta = (200 - a) * std::numbers::pi / 200;
        const double c = std::cos(delta) * v.gap / 3, s = std::sin(delta) * v.gap / 3;
        const double m = first ? -1 : 1;
        first = false;
        const bool dimension = a != 200;
        strokes(r.Noeud->x, m, c, s, dimension);
        m_rangees.Place(epAngle, Texte(LibelleAngle(a), LC_TA_CENBOT, epAngle, 0, Y(epAngle),
                                       r.Noeud->x + v.gap / 2 * m));
        // The start of the next alignment (a plane change may give a second node in place).
        if (r.Noeud2 && r.Noeud2->x != r.Noeud->x) strokes(r.Noeud2->x, -1, c, s, dimension);
    }
}
