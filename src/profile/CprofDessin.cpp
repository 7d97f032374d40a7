// The sheet driver: preparation, layout, the steps in order with their status texts, and the
// text and line helpers every step uses.
#include "CprofDessin.h"

#include "app/AppContext.h"
#include "drawing/Cent.h"
#include "drawing/Flayer.h"

#include <QFileInfo>
#include <cmath>

namespace {

/// Ordinary sheet height, cm; taller pages raise the top of the sheet (topShift).
constexpr double kPageOrdinaire = 29.7;
/// Limits of the values a row may carry to be drawn, m.
constexpr double kDistanceMax = 1e7, kAltitudeMax = 1e5, kEcartMax = 1e6;

/// A text naming the first row that cannot be drawn, or empty when every row can.
QString LigneInvalide(const cProf& prof) {
    // The negated form `!(x <= max)` also rejects NaN, since any comparison with NaN is false: a
    // row whose Distance is NaN gives `fabs(NaN) <= 1e7` false and stops the scan there. The text
    // counts rows from 1.
    for (int i = 0; i < prof.Count(); ++i) {
        const cLProf& r = prof.Ligne(i);
        if (!(std::fabs(r.Distance) <= kDistanceMax) || !(std::fabs(r.Altitude) <= kAltitudeMax) ||
            !(std::fabs(r.EcartAngle) <= kEcartMax))
            return QStringLiteral(
                       "Point %1 (ligne %2) : distance, altitude ou écart invalide, "
                       "ABANDON")
                .arg(r.Nom)
                .arg(i + 1);
    }
    // Dessine treats an empty text as "every row can be drawn".
    return {};
}

}  // namespace

// The drawing values of prof are reset first, so they are back to their defaults even when the
// preparation then fails. The prototype file is read only when the drawing has no block "Proto":
// an existing block is kept as it is.
bool InitDessin(cProf& prof, lcHandle drw, const QString& protoPath) {
    prof.Valeurs = ValeursDessin{};
    if (!lcDrwGetObjectByName(drw, LC_OBJ_BLOCK, kBlocProto)) {
        if (!QFileInfo::exists(protoPath)) {
            ShowInformation(QStringLiteral("PROTOTYPE ") + protoPath +
                            QStringLiteral(" inconnu, ADBANDON"));
            return false;
        }
        if (!lcDrwAddBlockFile(drw, protoPath, kBlocProto, 1)) {
            ShowInformation(QStringLiteral("Chargement du proto '") + protoPath +
                            QStringLiteral("' impossible !"));
            return false;
        }
    }
    // The order matters: the last layer named stays current, and Conducteurs makes the same layer
    // current again after drawing on its own.
    for (const char* layer : {"KOR_BPPOINT", "KOR_BPMAT"})  // each made current in turn
        EnsureLayer(drw, QString::fromLatin1(layer), QStringLiteral("1"));
    return true;
}

cProfDessin::cProfDessin(cProf& prof, lcHandle drw, const QString& protoPath, double pageCm)
    : m_prof(prof), v(prof.Valeurs), m_drw(drw), m_protoPath(protoPath), m_pageCm(pageCm) {}

QString cProfDessin::NomLayout() const {
    return QString::number(m_prof.Numero) + u' ' + m_prof.Libelle;
}

// 300 sheet units are added beside the profile width. The result is at least 1, so an empty
// profile still gets a usable paper size: a width of -500 gives 1.
double cProfDessin::LargeurFeuille() const {
    return std::max(1.0, Largeur() + 300);
}

// The page is in cm, so this is in sheet units: a page of 29.7 at 10 units per cm gives 297.
double cProfDessin::HauteurFeuille() const {
    return v.page * v.unitsPerCm;
}

// No row is checked after a drawing change: the check runs before the layout or the block is
// touched. InitDessin resets the values that `v` refers to, so the page and topShift must be set
// after it.
bool cProfDessin::Dessine() {
    if (const QString bad = LigneInvalide(m_prof); !bad.isEmpty()) {
        ShowInformation(bad);
        return false;
    }
    // 1. Preparation.
    Ui().SetStatus(QStringLiteral("Préparation ..."));
    if (!InitDessin(m_prof, m_drw, m_protoPath)) return false;
    // The page-height field wins when above 0, then the profile's format; when both are 0 or less,
    // the page keeps its default. For example, a page of 42 at 10 units per cm gives a topShift of
    // (42 - 29.7) * 10 = 123; a page of 21 gives 0.
    const double page = m_pageCm > 0 ? m_pageCm : m_prof.Format;
    if (page > 0) v.page = page;
    // The top of the sheet keeps its distance to the upper paper edge: it rises by the whole
    // growth of the sheet over an ordinary page.
    v.topShift = std::max(0.0, (v.page - kPageOrdinaire) * v.unitsPerCm);
    // 2, 3. Layout, cleared when the user agrees.
    if (!PrepareLayout()) return false;
    // 4. Entries of the drawing's prototype block; events off while drawing.
    m_e.Indexe(lcDrwGetObjectByName(m_drw, LC_OBJ_BLOCK, kBlocProto));
    // These are cleared on each run, so calling Dessine again on the same object does not add to
    // the last run's counts.
    m_rangees.Vide();
    m_textes.clear();
    m_bilan.clear();
    // The previous event state is kept and restored on both exits after this point. Any new early
    // return here must restore it too.
    const bool events = lcEventsEnable(false);
    Ui().SetProgress(0, 100);
    Ui().SetStatus(QStringLiteral("Calcul ..."));
    // 5. Nodes.
    if (!Projette()) {
        lcEventsEnable(events);
        Ui().SetProgress(0, 0);
        return false;
    }
    Ui().SetProgress(10, 100);
    lcViewSetRect(m_layout, LargeurFeuille() / 2, HauteurFeuille() / 2, LargeurFeuille(),
                  HauteurFeuille());
    Etapes();
    lcEventsEnable(events);
    // 8. Regeneration.
    Ui().SetStatus(QStringLiteral("Regénération"));
    Ui().SetProgress(0, 0);
    lcViewRegen(m_layout);
    Ui().SetStatus(QString());
    return true;
}

// The layout is found by its name "Numero Libelle", so drawing the same profile again reuses its
// layout. A view that is a model view is refused like a missing one.
bool cProfDessin::PrepareLayout() {
    const double w = LargeurFeuille(), h = HauteurFeuille();
    m_layout = lcDrwGetObjectByName(m_drw, LC_OBJ_VIEW, NomLayout());
    if (!m_layout) m_layout = lcDrwAddViewPaper(m_drw, NomLayout(), w, h);
    if (!m_layout || lcPropGetBool(m_layout, LC_PROP_VIEW_MODEL)) {
        ShowInformation(QStringLiteral("Impossible de créer la mise en page ") + NomLayout());
        return false;
    }
    // A layout drawn before holds the sheet of that time: it takes the size of this one.
    lcViewSetPaperSize(m_layout, w, h);
    // One sheet unit per cm becomes a paper scale of 0.1.
    lcPropPutFloat(m_layout, LC_PROP_VIEW_PAPERSCALE, v.unitsPerCm / 10);
    lcPropPutInt(m_layout, LC_PROP_VIEW_PROFILE, m_prof.Numero);
    lcPropPutInt(m_layout, LC_PROP_VIEW_AXISID,
                 lcPropGetInt(static_cast<lcHandle>(m_prof.Axe), LC_PROP_ENT_ID));
    cEnt(m_layout).SetXData(QStringLiteral("PRL"), m_prof.Fic);
    m_feuille = lcPropGetHandle(m_layout, LC_PROP_VIEW_BLOCK);
    // The window shows the drawing's current view.
    lcPropPutHandle(m_drw, LC_PROP_DRW_VIEW, m_layout);
    lcPropPutBool(nullptr, LC_PROP_G_PAPERSHADOW, false);
    lcPropPutBool(nullptr, LC_PROP_G_LWEIGHTSHOW, true);
    lcPropPutInt(nullptr, LC_PROP_G_PICKBOX, 5);
    // An empty paper block needs no question. Otherwise a "no" returns false, and Dessine stops
    // with the old sheet intact; a "yes" clears it, and the clearing's result decides.
    if (lcPropGetInt(m_feuille, LC_PROP_BLOCK_NENT) == 0) return true;
    // Drawing over the sheet of a previous run would double it: keeping it stops here.
    if (AskYesNo(QStringLiteral("On efface le dessin en cours ?")) != kYes) return false;
    return lcBlockClear(m_feuille);
}

// The table order is the drawing order, and the progress values never go down. A step with a null
// status leaves the previous status text shown.
void cProfDessin::Etapes() {
    using Step = void (cProfDessin::*)();
    struct Etape {
        const char* nom;
        const char* status;  ///< null: the step announces nothing of its own
        int progress;
        Step step;
    };
    static const Etape kEtapes[] = {
        {"Cartouche", nullptr, 10, &cProfDessin::Cartouche},
        {"Bandes", nullptr, 10, &cProfDessin::Bandes},
        {"Angles", "Dessin des Angles", 15, &cProfDessin::Angles},
        {"Rappels", "Dessin des lignes de Rappel", 20, &cProfDessin::Rappels},
        {"Altitudes", "Dessin des Altitudes", 25, &cProfDessin::Altitudes},
        {"Crete", "Dessin Ligne de Crete", 30, &cProfDessin::Crete},
        {"BandePlani", "Dessin Bande plani", 35, &cProfDessin::BandePlani},
        {"DistPartielles", "Dessin Dist partielles", 45, &cProfDessin::DistPartielles},
        {"Pylones", "Dessin des Pylones", 50, &cProfDessin::Pylones},
        {"Armements", "Dessin des Armements", 55, &cProfDessin::Armements},
        {"Sommets", "Dessin des Sommets", 60, &cProfDessin::Sommets},
        {"Accrochages", "Dessin des Accrochages", 65, &cProfDessin::Accrochages},
        {"PointsHauts", "Dessin des Points Haut", 70, &cProfDessin::PointsHauts},
        {"Conducteurs", "Dessin des Conducteurs", 75, &cProfDessin::Conducteurs},
        {"AuDessus", "Dessin des points Au dessus", 80, &cProfDessin::AuDessus},
        {"LabelsPC", "Dessin des PC", 85, &cProfDessin::LabelsPC},
        {"Routes", "Dessin des Routes", 90, &cProfDessin::Routes},
        {"Clotures", "Dessin des Clotures", 95, &cProfDessin::Clotures},
        {"Haies", "Dessin des Haies", 100, &cProfDessin::Haies},
        {"Degage", nullptr, 100, &cProfDessin::Degage},
        {"ContreProfils", "Dessin des Contre profils", 100, &cProfDessin::ContreProfils},
    };
    for (const Etape& e : kEtapes) {
        if (e.status) Ui().SetStatus(QString::fromUtf8(e.status));
        Ui().SetProgress(e.progress, 100);
        // The entity count of the paper block before and after each step gives what that step
        // added; the name recorded is the step's name.
        const int before = lcPropGetInt(m_feuille, LC_PROP_BLOCK_NENT);
        (this->*e.step)();
        m_bilan.push_back(
            {QString::fromLatin1(e.nom), lcPropGetInt(m_feuille, LC_PROP_BLOCK_NENT) - before});
    }
}

// The arguments are given as y before x. An absent entry adds nothing and returns null, and only
// texts actually added are counted per entry. The base properties come from the prototype entity,
// and the text style too when that entity has one.
lcHandle cProfDessin::Texte(const QString& text, int align, int entry, double angle, double y,
                            double x) {
    const lcHandle proto = m_e.Ent(entry);
    if (!proto) return nullptr;
    const lcHandle t =
        lcBlockAddText2(m_feuille, text, x, y, align, m_e.HauteurTexte(entry), 1, angle, 0);
    if (!t) return nullptr;
    lcEntCopyBase(t, proto);
    if (const lcHandle style = lcPropGetHandle(proto, LC_PROP_TEXT_STYLE))
        lcPropPutHandle(t, LC_PROP_TEXT_STYLE, style);
    ++m_textes[entry];
    return t;
}

// As in Texte, y comes before x; the vertices run from the second point to the first.
lcHandle cProfDessin::Trait(int entry, double y1, double x1, double y2, double x2) {
    return Polyligne(entry, {{x2, y2}, {x1, y1}});
}

// Nothing is added when the entry is absent. The gap indices refer to vertices in the order they
// are listed in points.
lcHandle cProfDessin::Polyligne(int entry, const std::vector<QPointF>& points, bool closed,
                                std::initializer_list<int> gaps) {
    const lcHandle proto = m_e.Ent(entry);
    if (!proto) return nullptr;
    const lcHandle p = lcBlockAddPolyline(m_feuille, 0, closed, 0);
    for (const QPointF& pt : points) lcPlineAddVer(p, nullptr, pt.x(), pt.y());
    for (int i : gaps) lcPropPutBool(lcPlineGetVer(p, i), LC_PROP_VER_GAP, true);
    lcEntCopyBase(p, proto);
    return p;
}

// The nodes are copied out of the profile's node list, in the same order and at the same indices.
std::vector<cDProf*> cProfDessin::Noeuds() const {
    std::vector<cDProf*> nodes(size_t(m_prof.Noeuds.Count()));
    for (int i = 0; i < m_prof.Noeuds.Count(); ++i) nodes[size_t(i)] = m_prof.Noeuds.At(i);
    return nodes;
}

void cProfDessin::Calque(const QString& name) {
    lcPropPutHandle(m_drw, LC_PROP_DRW_LAYER, lcDrwGetObjectByName(m_drw, LC_OBJ_LAYER, name));
}
