// Ground features on the sheet: road edges hatched in pairs, fences, hedges and the points
// of the side profiles.
#include "CprofDessin.h"

#include "app/AppContext.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
/// Largest distance between the two edges of one road, m.
constexpr double kLargeurRouteMax = 30;
}  // namespace

void cProfDessin::Manque(int entry) {
    Ui().SetStatus(
        QStringLiteral("Entrée %1 absente du prototype : éléments non dessinés").arg(entry));
}

void cProfDessin::Routes() {
    const cDProf* kept = nullptr;
    for (const cDProf* r : Noeuds()) {
        if (r->type != tpBordRoute) continue;
        if (!kept || std::fabs(Ligne(r).Distance - Ligne(kept).Distance) > kLargeurRouteMax) {
            kept = r;  // an edge waits for its partner; one left alone is not hatched
            continue;
        }
        const cDProf* q = kept;
        kept = nullptr;
        const double yb = std::min(q->y, r->y) - v.unitsPerCm;
        lcHatchBoundStart(m_feuille);
        for (const QPointF& p :
             {QPointF(q->x, q->y), QPointF(r->x, r->y), QPointF(r->x, yb), QPointF(q->x, yb)})
            lcHatchBoundPoint(p.x(), p.y());
        lcHatchBoundEndLoop();
        lcHatchBoundEnd();
        const lcHandle hatch = lcBlockAddHatch(m_feuille, QStringLiteral("ANSI31"), 10, 0);
        if (!hatch) {
            Ui().SetStatus(QStringLiteral("Hachure ANSI31 impossible : ") + lcGetErrorStr());
            continue;
        }
        if (const lcHandle style = m_e.Ent(epRappel)) lcEntCopyBase(hatch, style);
    }
}

void cProfDessin::Symboles(int type, int entry, double scaleX, double scaleY) {
    const lcHandle block = m_e.BlocDe(entry);
    bool needed = false;
    for (const cDProf* n : Noeuds()) {
        if (n->type != type) continue;
        needed = true;
        if (!block) break;
        const lcHandle ref = lcBlockAddBlockRef(m_feuille, block, n->x, n->y, 1, 0);
        lcPropPutFloat(ref, LC_PROP_BLKREF_SCX, scaleX);
        lcPropPutFloat(ref, LC_PROP_BLKREF_SCY, scaleY);
        lcEntCopyBase(ref, m_e.Ent(entry));
    }
    if (needed && !block) Manque(entry);
}

void cProfDessin::Clotures() {
    Symboles(tpCloture, epCloture, 3, 3);
}

void cProfDessin::Haies() {
    // Two metres high at the altitude scale, whatever the symbol's own height ratio.
    Symboles(tpHaie, epHaie, 1, 2 / v.kz);
}

void cProfDessin::ContreProfils() {
    const double u = v.unitsPerCm;
    for (const cDProf* n : Noeuds()) {
        if (n->type != tpContreProfil) continue;
        if (n->y < 0 || n->y > HauteurFeuille()) {
            Ui().SetStatus(QStringLiteral("Contre profil %1 hors de la feuille, non dessiné")
                               .arg(Ligne(n).Nom));
            continue;
        }
        if (const lcHandle style = m_e.Ent(epPlan)) {
            const lcHandle p = lcBlockAddPoint2(m_feuille, n->x, n->y, 2, 0.1 * u);
            lcEntCopyBase(p, style);
        }
        Marqueur(n, 0.1 * u, std::numbers::pi / 2);
    }
}
