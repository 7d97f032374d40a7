// The shipped prototype: band layout, styles and symbols of a sheet at 1:2500 / 1:500, for
// 29.7 cm and 42 cm high paper (25 units per cm of paper; one unit per metre of distance,
// 0.2 m of altitude per unit).
#include "CprotoGenere.h"

#include "Cproto.h"

#include "app/TextFile.h"
#include "platform/cadengine/OwnedDrawing.h"

#include <QDir>
#include <cmath>
#include <numbers>

namespace {

// ---- Layout of the sheet, units from the sheet's lower left corner ----
constexpr double kOrigineX = 200;  ///< left column of the captions; distances start here
// A line entry whose hauteur is 0 runs from its own x to here. For example, entry 2 at x 200 runs
// 200 units.
constexpr double kFinX = 400;      ///< right end of the sample lines of the prototype
// The plan band spans 40 units, from y 20 to y 60, and the axis sits in its middle.
constexpr double kYPlaniBas = 20, kYPlaniAxe = 40, kYPlaniHaut = 60;
// Angle texts sit between the top of the plan band (60) and the first band line (75).
constexpr double kYAngles = 64;
// These are in the order of entries 2 to 7. Cartouche also uses them for its caption rows, which
// gives rows 20, 20, 30, 40 and 30 units high.
constexpr double kYBandes[] = {75, 95, 115, 145, 185, 215};  ///< entries 2 to 7
constexpr double kYHaut = 700;  ///< top title block (29.7 cm sheet: 742.5 units high)

// ---- Styles ----
struct Calque {
    const char* nom;
    // This is either a single colour number or "r,g,b".
    const char* couleur;
    int epaisseur;  ///< hundredths of a millimetre
    // This must name a line type already added to the drawing, because Prepare looks it up by
    // name.
    const char* typeLigne = nullptr;
};

// Each value indexes both kCalques_ and Atelier::m_calques, so the rows of kCalques_ must follow
// this order.
enum CalqueId {
    cCadre,
    cTextes,
    cPlani,
    cAxe,
    cRappels,
    cTerrain,
    cSupports,
    cEquipement,
    cSol,
    cPC,
    kCalques
};

constexpr Calque kCalques_[kCalques] = {
    {"PROFIL_CADRE", "7", 35},
    {"PROFIL_TEXTES", "7", 18},
    {"PROFIL_PLANI", "0,128,0", 25},
    {"PROFIL_AXE", "1", 25, "AXE"},
    {"PROFIL_RAPPELS", "128,128,128", 13},
    {"PROFIL_TERRAIN", "128,64,0", 50},
    {"PROFIL_SUPPORTS", "1", 35},
    {"PROFIL_EQUIPEMENT", "5", 25},
    {"PROFIL_SOL", "0,128,0", 25},
    {"PROFIL_PC", "5", 25},
};

// Numbering starts at 1 because DescriptionProto reads GenresEntree() at genre − 1, so this order
// must match that list. Entite draws every genre other than gBloc and gTexte as a line.
enum Genre { gValeur = 1, gNumerique, gBloc, gLigne, gTexte };

/// One entry of the prototype: how its entity is drawn and how the description names it.
struct Entree {
    int numero;
    const char* libelle;
    Genre genre;
    CalqueId calque;
    double x, y;
    // For a line, 0 means the line stretches to kFinX.
    double hauteur = 0;        ///< text height, or the extent of a line (width, length)
    const char* texte = "";    ///< sample text, or the name of the referenced block
    int align = LC_TA_LEFBOT;  ///< texts
    bool vertical = false;     ///< lines drawn upwards; texts turned a quarter
};

// Entries 51 and 53 are shifted left by half these widths, so each tick is centred on x =
// kOrigineX + 150.
constexpr double kLargeurSommet = 6, kLongueurBras = 10, kLargeurAccrBas = 6;

// clang-format off
constexpr Entree kEntrees[] = {
    {1, "Cartouche des bandes", gBloc, cCadre, 0, 0, 0, "CARTOUCHE"},
    {2, "Bande 2 : bas des portées", gLigne, cCadre, kOrigineX, kYBandes[0]},
    {3, "Bande 3 : bas des numéros de supports", gLigne, cCadre, kOrigineX, kYBandes[1]},
    {4, "Bande 4 : bas des supports", gLigne, cCadre, kOrigineX, kYBandes[2]},
    {5, "Bande 5 : bas des distances partielles", gLigne, cCadre, kOrigineX, kYBandes[3]},
    {6, "Bande 6 : bas des altitudes du terrain", gLigne, cCadre, kOrigineX, kYBandes[4]},
    {7, "Ligne du plan de comparaison (origine)", gLigne, cCadre, kOrigineX, kYBandes[5]},
    {8, "Bande plani : bord bas", gLigne, cPlani, kOrigineX, kYPlaniBas},
    {9, "Bande plani : axe", gLigne, cAxe, kOrigineX, kYPlaniAxe},
    {10, "Bande plani : bord haut", gLigne, cPlani, kOrigineX, kYPlaniHaut},
    {11, "Lignes de rappel", gLigne, cRappels, kOrigineX + 20, kYBandes[3], 70, "", 0, true},
    {12, "Ligne de terrain", gLigne, cTerrain, kOrigineX, 300},
    {15, "Valeurs des angles", gTexte, cTextes, kOrigineX + 60, kYAngles, 5, "20.000 gr", LC_TA_CENBOT},
    {16, "Altitudes des supports", gTexte, cTextes, kOrigineX + 40, kYBandes[2] + 3, 4.5, "245.12", LC_TA_LEFTOP, true},
    {17, "Distances cumulées des supports", gTexte, cTextes, kOrigineX + 38, kYBandes[2] + 8, 4.5, "1520.35", LC_TA_LEFBOT, true},
    {18, "Genre de support", gTexte, cTextes, kOrigineX + 40.5, kYBandes[2] - 2, 4.5, "A", LC_TA_LEFTOP},
    {19, "Numéros des supports", gTexte, cTextes, kOrigineX + 40, kYBandes[1] + 5, 6, "112", LC_TA_CENBOT},
    {20, "Portées", gTexte, cTextes, kOrigineX + 100, kYBandes[0] + 7.5, 5, "313", LC_TA_CENBOT},
    {21, "Distances partielles", gTexte, cTextes, kOrigineX + 100, (kYBandes[3] + kYBandes[4]) / 2, 4.5, "25.40", LC_TA_CENCEN},
    {22, "Distances partielles verticales", gTexte, cTextes, kOrigineX + 130, kYBandes[3] + 3, 4, "8.20", LC_TA_LEFCEN, true},
    {23, "Distances partielles décalées", gTexte, cTextes, kOrigineX + 140, kYBandes[3] + 3, 3, "1.00", LC_TA_LEFCEN, true},
    {24, "Altitudes du terrain", gTexte, cTextes, kOrigineX + 60, kYBandes[5] - 2.5, 4, "243.87", LC_TA_RIGBOT, true},
    {25, "Plans de comparaison", gTexte, cPC, kOrigineX - 5, kYBandes[5] + 8, 5, "PC 230.00", LC_TA_RIGBOT},
    {26, "Dénivelées des accrochages bas", gTexte, cEquipement, kOrigineX + 150, 400, 3.5, "12.50", LC_TA_CENBOT, true},
    {27, "Altitudes des accrochages", gTexte, cEquipement, kOrigineX + 160, 420, 4, "262.30", LC_TA_LEFBOT},
    {29, "Points survolés", gTexte, cEquipement, kOrigineX + 60, 380, 4, "251.40", LC_TA_LEFBOT},
    {30, "Longueurs des alignements", gTexte, cTextes, kOrigineX + 100, kYHaut + 5, 6, "Alignement de 250.00m", LC_TA_CENBOT},
    {31, "Commune", gTexte, cTextes, kOrigineX + 100, kYHaut - 14, 7, "COMMUNE DE ...", LC_TA_CENBOT},
    {32, "Symbole des haies", gBloc, cSol, kOrigineX + 80, 300, 0, "HAIE"},
    {33, "Symbole des clôtures", gBloc, cSol, kOrigineX + 90, 300, 0, "CLOTURE"},
    {40, "Cartouche du haut", gBloc, cCadre, 0, kYHaut, 0, "CARTOUCHE_HAUT"},
    {50, "Lignes des supports", gLigne, cSupports, kOrigineX + 150, 300, 100, "", 0, true},
    {51, "Traits des sommets (largeur)", gLigne, cSupports, kOrigineX + 150 - kLargeurSommet / 2, 400, kLargeurSommet},
    {52, "Bras d'accrochage (longueur)", gLigne, cEquipement, kOrigineX + 150, 390, kLongueurBras},
    {53, "Traits des accrochages bas (largeur)", gLigne, cEquipement, kOrigineX + 150 - kLargeurAccrBas / 2, 380, kLargeurAccrBas},
    {55, "Cotes des angles", gLigne, cAxe, kOrigineX + 30, kYPlaniAxe, 20},
    {56, "Symbole des supports (bande plani)", gBloc, cSupports, kOrigineX + 40, kYPlaniAxe, 0, "SUPPORT"},
};
// clang-format on

/// The headings of the description, each before the first entry of its range.
struct Rubrique {
    int premier;
    const char* titre;
};
// premier must rise from row to row, because DescriptionProto walks this table and kEntrees in
// step.
constexpr Rubrique kRubriques[] = {{1, "Cartouches et bandes"},    {15, "Textes des bandes"},
                                   {26, "Textes de l'équipement"}, {30, "Haut de la feuille"},
                                   {32, "Symboles du sol"},        {40, "Cartouche du haut"},
                                   {50, "Supports et équipement"}};

// Prepare must succeed before Entite, Ligne or Texte are called, because they rely on m_style and
// on the layers in m_calques.
class Atelier {
public:
    explicit Atelier(lcHandle drw) : m_drw(drw) {}

    bool Prepare() {
        // The line type comes first because the layer for the axis looks up "AXE" by name when it
        // is created.
        if (!lcDrwAddLineType(m_drw, QStringLiteral("AXE"), QStringLiteral("Axe __ . __"),
                              QStringLiteral("A,10,-3,0,-3")))
            return false;
        m_style = lcDrwAddTextStyle(m_drw, QStringLiteral("PROFIL"), QStringLiteral("Arial"));
        // The loop stops at the first layer the engine refuses. Objects made before that stay in
        // the drawing.
        for (int i = 0; i < kCalques; ++i) {
            const Calque& c = kCalques_[i];
            const lcHandle lt =
                c.typeLigne ? lcDrwGetObjectByName(m_drw, LC_OBJ_LINETYPE, c.typeLigne) : nullptr;
            m_calques[i] = lcDrwAddLayer(m_drw, QString::fromUtf8(c.nom),
                                         QString::fromUtf8(c.couleur), lt, c.epaisseur);
            if (!m_calques[i]) return false;
        }
        // Blocks are filled last because Pose needs the layers. The text style is checked only
        // here, after the layers are made.
        return m_style && Blocs();
    }

    lcHandle Ligne(lcHandle block, CalqueId calque, double x0, double y0, double x1, double y1) {
        const lcHandle p = lcBlockAddPolyline(block, 0, false, 0);
        lcPlineAddVer(p, nullptr, x0, y0);
        lcPlineAddVer(p, nullptr, x1, y1);
        return Pose(p, calque);
    }

    lcHandle Texte(lcHandle block, CalqueId calque, const QString& text, double x, double y,
                   double h, int align, double angle = 0) {
        // The angle is passed through unchanged; Entite gives π/2 for texts turned a quarter.
        const lcHandle t = lcBlockAddText2(block, text, x, y, align, h, 1, angle, 0);
        lcPropPutHandle(t, LC_PROP_TEXT_STYLE, m_style);
        return Pose(t, calque);
    }

    lcHandle Entite(const Entree& e, lcHandle model) {
        const QString texte = QString::fromUtf8(e.texte);
        switch (e.genre) {
            case gBloc:
                // The block is found by the name held in texte, so Blocs must already have created
                // a block with that exact name.
                return Pose(
                    lcBlockAddBlockRef(model, lcDrwGetObjectByName(m_drw, LC_OBJ_BLOCK, texte), e.x,
                                       e.y, 1, 0),
                    e.calque);
            case gTexte:
                return Texte(model, e.calque, texte, e.x, e.y, e.hauteur, e.align,
                             e.vertical ? std::numbers::pi / 2 : 0);
            default: {
                // For example, entry 11 (vertical, hauteur 70, y 145) runs up to y 215, which is
                // the comparison-plane line. Entry 8 (hauteur 0, x 200) runs to x 400.
                const double extent = e.hauteur > 0 ? e.hauteur : kFinX - e.x;
                return e.vertical ? Ligne(model, e.calque, e.x, e.y, e.x, e.y + extent)
                                  : Ligne(model, e.calque, e.x, e.y, e.x + extent, e.y);
            }
        }
    }

private:
    // Returns its argument, so that callers can set the layer and return the entity in one
    // expression.
    lcHandle Pose(lcHandle e, CalqueId calque) {
        lcPropPutHandle(e, LC_PROP_ENT_LAYER, m_calques[calque]);
        return e;
    }

    bool Blocs() {
        // All five blocks are created before any is filled. Their names must match the texte of
        // the gBloc rows in kEntrees.
        const lcHandle cartouche = lcDrwAddBlock(m_drw, QStringLiteral("CARTOUCHE"), 0, 0);
        const lcHandle haut = lcDrwAddBlock(m_drw, QStringLiteral("CARTOUCHE_HAUT"), 0, 0);
        const lcHandle haie = lcDrwAddBlock(m_drw, QStringLiteral("HAIE"), 0, 0);
        const lcHandle cloture = lcDrwAddBlock(m_drw, QStringLiteral("CLOTURE"), 0, 0);
        const lcHandle support = lcDrwAddBlock(m_drw, QStringLiteral("SUPPORT"), 0, 0);
        if (!cartouche || !haut || !haie || !cloture || !support) return false;
        Cartouche(cartouche);
        CartoucheHaut(haut);
        Haie(haie);
        Cloture(cloture);
        Support(support);
        return true;
    }

    /// The left column: a frame and the caption of every band.
    void Cartouche(lcHandle b) {
        // This gives eight horizontal rules. The angle row has no rule of its own; its caption
        // spans from the top of the plan band to the first band.
        const double ys[] = {kYPlaniBas,  kYPlaniHaut, kYBandes[0], kYBandes[1],
                             kYBandes[2], kYBandes[3], kYBandes[4], kYBandes[5]};
        for (double y : ys) Ligne(b, cCadre, 0, y, kOrigineX, y);
        // The two verticals close the frame at x 0 and at x kOrigineX.
        Ligne(b, cCadre, 0, kYPlaniBas, 0, kYBandes[5]);
        Ligne(b, cCadre, kOrigineX, kYPlaniBas, kOrigineX, kYBandes[5]);
        const struct {
            double bas, haut;
            const char* titre;
        } legendes[] = {{kYPlaniBas, kYPlaniHaut, "PLAN (bande de 40 m)"},
                        {kYPlaniHaut, kYBandes[0], "ANGLES (grades)"},
                        {kYBandes[0], kYBandes[1], "PORTÉES (m)"},
                        {kYBandes[1], kYBandes[2], "NUMÉROS DES SUPPORTS"},
                        {kYBandes[2], kYBandes[3], "SUPPORTS : altitude, distance"},
                        {kYBandes[3], kYBandes[4], "DISTANCES PARTIELLES (m)"},
                        {kYBandes[4], kYBandes[5], "ALTITUDES DU TERRAIN (m)"}};
        // Each caption sits 6 units from the left edge, at the middle of its row. For example,
        // "PORTÉES (m)" sits at y (75 + 95) / 2 = 85.
        for (const auto& l : legendes)
            Texte(b, cTextes, QString::fromUtf8(l.titre), 6, (l.bas + l.haut) / 2, 5, LC_TA_LEFCEN);
    }

    /// The title of the sheet with its scales.
    void CartoucheHaut(lcHandle b) {
        // These four lines draw a frame 200 by 40 units, with its corner at the block's origin.
        Ligne(b, cCadre, 0, 0, kOrigineX, 0);
        Ligne(b, cCadre, kOrigineX, 0, kOrigineX, 40);
        Ligne(b, cCadre, 0, 40, kOrigineX, 40);
        Ligne(b, cCadre, 0, 0, 0, 40);
        // The title and the scales are centred horizontally on x 100.
        Texte(b, cTextes, QStringLiteral("PROFIL EN LONG"), kOrigineX / 2, 20, 9, LC_TA_CENBOT);
        Texte(b, cTextes, QStringLiteral("Longueurs 1/2500 - Hauteurs 1/500"), kOrigineX / 2, 7, 5,
              LC_TA_CENBOT);
    }

    /// A shrub one unit high, stretched by its reference to the hedge's height.
    void Haie(lcHandle b) {
        const lcHandle p = lcBlockAddPolyline(b, 0, true, 0);
        // The points rise from y 0 to y 1 and spread from −2.2 to 2.2, so a reference scales them
        // to the hedge's real size.
        const double pts[][2] = {{-2, 0},  {-2.2, 0.5}, {-1.2, 1}, {0, 0.8},
                                 {1.2, 1}, {2.2, 0.5},  {2, 0}};
        for (const auto& pt : pts) lcPlineAddVer(p, nullptr, pt[0], pt[1]);
        Pose(p, cSol);
    }

    /// A post with two wires.
    void Cloture(lcHandle b) {
        // A post 2.5 units high, with wires at 1.2 and 2.2.
        Ligne(b, cSol, 0, 0, 0, 2.5);
        Ligne(b, cSol, -1.2, 1.2, 1.2, 1.2);
        Ligne(b, cSol, -1.2, 2.2, 1.2, 2.2);
    }

    /// A lattice pylon seen from above: a square with its diagonals.
    void Support(lcHandle b) {
        const lcHandle p = lcBlockAddPolyline(b, 0, true, 0);
        // A square 6 units wide, centred on the insertion point, with the diagonals added below.
        for (const auto& pt : {QPointF(-3, -3), QPointF(3, -3), QPointF(3, 3), QPointF(-3, 3)})
            lcPlineAddVer(p, nullptr, pt.x(), pt.y());
        Pose(p, cSupports);
        Ligne(b, cSupports, -3, -3, 3, 3);
        Ligne(b, cSupports, -3, 3, 3, -3);
    }

    lcHandle m_drw;
    lcHandle m_style = nullptr;
    // These stay null until Prepare fills them.
    lcHandle m_calques[kCalques] = {};
};

}  // namespace

bool GenereProto(lcHandle drw) {
    Atelier atelier(drw);
    if (!atelier.Prepare()) return false;
    // Every entry entity is added to the first block object of the drawing.
    const lcHandle model = lcDrwGetFirstObject(drw, LC_OBJ_BLOCK);
    for (const Entree& e : kEntrees) {
        const lcHandle h = atelier.Entite(e, model);
        // Generation stops at the first entity the engine refuses, and the entities made before it
        // stay in the drawing.
        if (!h) return false;
        // The key carries the entry number that cEntreesProto::Indexe reads back. That is why no
        // entry uses 0, which Indexe skips.
        lcPropPutInt(h, LC_PROP_ENT_KEY, e.numero);
    }
    return true;
}

QStringList DescriptionProto() {
    // Lines starting with "*" are comments. Headings start with "xx ", and each entry line has the
    // form number|label|kind name.
    QStringList lines = {
        QStringLiteral("* Description des entrées du prototype de profil ProtoOLV.LCD"),
        QStringLiteral("* numéro|libellé|genre (1 Valeur, 2 Numérique, 3 Bloc, 4 Ligne, 5 Texte)"),
        QStringLiteral("* Feuille au 1/2500 (longueurs) et 1/500 (hauteurs) : 25 unités par cm")};
    const Rubrique* rubrique = std::begin(kRubriques);
    for (const Entree& e : kEntrees) {
        // A while loop, not an if, lets several headings pass before one entry when a range holds
        // no entry. For example, entry 15 receives "Textes des bandes", and entry 26 "Textes de
        // l'équipement".
        while (rubrique != std::end(kRubriques) && e.numero >= rubrique->premier)
            lines << QStringLiteral("xx ") + QString::fromUtf8((rubrique++)->titre);
        lines << QStringLiteral("%1|%2|%3")
                     .arg(e.numero)
                     .arg(QString::fromUtf8(e.libelle))
                     .arg(GenresEntree().at(e.genre - 1));
    }
    return lines;
}

bool EcritProto(const QString& folder, QString* error) {
    const OwnedDrawing drw;
    const QString lcd = QDir(folder).filePath(kFichierProto);
    // The drawing is saved only when generation succeeded. The engine's message goes into error
    // only on that failure.
    const bool ok = GenereProto(drw) && lcDrwSave(drw, lcd);
    if (!ok && error) *error = lcGetErrorStr();
    // The description file is written only after the drawing is saved; error is passed on to
    // WriteTextLines.
    return ok && WriteTextLines(QDir(folder).filePath(kFichierDescriptionProto), DescriptionProto(),
                                error);
}
