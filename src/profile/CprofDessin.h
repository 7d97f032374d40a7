// The profile sheet: the preparation of a drawing, and the drawing of the current profile
// in its paper layout (nodes, bands, ground line, supports and ground features), every
// position and style taken from the prototype block "Proto" of the drawing.
#pragma once

#include "Cprof.h"
#include "CprofDessinRangees.h"
#include "CprotoEntrees.h"
#include "GenresSupport.h"
#include "Portees.h"

#include <QString>
#include <map>
#include <span>
#include <vector>

/// The prototype block of a drawing being drawn.
inline const QString kBlocProto = QStringLiteral("Proto");

/// The preparation: sets the drawing values of prof, adds the block "Proto" to drw from the
/// prototype file when it is missing, and makes sure of the point layers "KOR_BPPOINT" and
/// "KOR_BPMAT" ("KOR_BPMAT" current afterwards). False, after telling the user, when the
/// prototype file is missing or unreadable.
bool InitDessin(cProf& prof, lcHandle drw, const QString& protoPath);

/// The engine handle a drawing node keeps.
inline lcHandle Poignee(EngineHandle h) {
    return static_cast<lcHandle>(h);
}

/// What one step of a drawing run made.
struct BilanEtape {
    QString etape;    ///< the status text of the step
    int entites = 0;  ///< entities added to the sheet
};

/// One drawing run of the sheet of a profile in a drawing.
class cProfDessin {
public:
    /// pageCm: the page-height field (cm); 0 or less takes the profile's format, else 29.7.
    cProfDessin(cProf& prof, lcHandle drw, const QString& protoPath, double pageCm = 0);

    /// The kinds of the supports' codes; without them every support reads "A".
    void MetGenres(const GenresSupport* genres) { m_genres = genres; }
    /// The parameters of the conductors and the clearances they must keep. Without parameter
    /// and without surveyed conductor point the sheet has no conductor.
    void MetConducteurs(const ParametresConducteur& p, const GardesRequises& g);

    /// Draws the sheet in the layout "Numero Libelle" of the drawing. False, after telling
    /// the user, when the profile cannot be drawn or the user keeps the existing sheet.
    bool Dessine();

    /// Width of the profile on the sheet: the alignments with the gaps between them.
    double Largeur() const;
    /// Builds the nodes; false, after telling the user, when there is no plane or fewer than
    /// two angles.
    bool Projette();

    // Steps of the sheet (the block of the layout must be chosen).
    void Cartouche();
    void Bandes();
    void Angles();
    void Rappels();
    void Altitudes();
    void Crete();
    void BandePlani();
    void DistPartielles();
    void LabelsPC();
    void Degage();
    // Steps of the supports and the line equipment.
    void Pylones();
    void Armements();
    void Sommets();
    void Accrochages();
    void PointsHauts();
    void AuDessus();
    void Routes();
    void Clotures();
    void Haies();
    void ContreProfils();
    /// The conductor of each hung span, its lowest clearance, flagged spans in red.
    void Conducteurs();
    /// The support nearest to a node: the last one before it, else the first one after it.
    const cDProf* SupportProche(const cDProf* n) const;
    /// The highest attachment at or below the node within 10 m of it: the nearest one
    /// before it and every one after it are considered.
    const cDProf* AccrochageSous(const cDProf* n) const;

    /// A text of entry's height and style at (x, y); null when the entry is absent.
    lcHandle Texte(const QString& text, int align, int entry, double angle, double y, double x);
    /// A two-vertex polyline from (x2, y2) to (x1, y1) in entry's style; null without entry.
    lcHandle Trait(int entry, double y1, double x1, double y2, double x2);

    // Results of the run.
    lcHandle Layout() const { return m_layout; }
    lcHandle Feuille() const { return m_feuille; }
    QString NomLayout() const;
    double LargeurFeuille() const;
    double HauteurFeuille() const;
    /// Texts written per prototype entry.
    const std::map<int, int>& TextesParEntree() const { return m_textes; }
    const std::vector<BilanEtape>& Bilan() const { return m_bilan; }
    const cEntreesProto& Entrees() const { return m_e; }
    /// The spans the conductor step computed; empty when it drew nothing.
    const std::vector<Portee>& Portees() const { return m_portees; }

private:
    /// Layout of the sheet: found or added, sized, tagged, made the current view.
    bool PrepareLayout();
    /// Runs the drawing steps in the driver's order, with status and progress.
    void Etapes();
    /// The nodes of the rows, in node order.
    std::vector<cDProf*> Noeuds() const;
    /// A node for row index at (x, y).
    cDProf* Noeud(int index, double x, double y, int onGround, int breakAfter = 0);
    const cLProf& Ligne(const cDProf* n) const { return m_prof.Ligne(n->index); }
    double Y(int entry) const { return m_e.Ordonnee(entry); }
    /// A polyline through points in entry's style; vertices listed in gaps get flag 5005.
    lcHandle Polyligne(int entry, const std::vector<QPointF>& points, bool closed = false,
                       std::initializer_list<int> gaps = {});
    /// The nodes whose reference line stands at an x of [xmin, xmax].
    std::span<cDProf* const> RappelsEntre(double xmin, double xmax) const;
    /// True for the nodes where a support is drawn.
    bool EstSupport(const cDProf* n) const;
    /// x of the support nearest to n, or of n itself without support.
    double XSupport(const cDProf* n) const;
    /// The kind text of a support: "A" without kinds or code 2, else the kind and the
    /// support's height ("PY 22.5"): surveyed up to its top, or the kind's default; empty,
    /// said in the status line, when code 2 names no support kind.
    QString TexteGenre(const cLProf& support);
    /// Height of the highest top within 10 m above the support; 0 or less without top.
    double HauteurSupport(const cLProf& support) const;
    /// True when an attachment drawn at height h stays on the sheet; else says it is left out.
    bool DansFeuille(const cDProf* t, double h);
    /// The symbol of entry at every node of type, with those scales and the entry's style.
    void Symboles(int type, int entry, double scaleX, double scaleY);
    /// Says in the status line that an entry the step needs is missing.
    void Manque(int entry);
    /// Makes the layer of that name the drawing's current layer.
    void Calque(const QString& name);
    /// The marker of a point: a point and the row's number at the node.
    void Marqueur(const cDProf* n, double size, double angle);
    /// The curves and labels of a hung span; premiere: the first hung span of its section.
    void Conducteur(const Portee& p, bool premiere);
    /// The polylines of curve k over span p; mid set to its point at mid-span.
    std::vector<lcHandle> Courbe(const Portee& p, const Chainette& k, QPointF* mid);
    /// Marks the supports the cold curve pulls up.
    void Souleves();

    cProf& m_prof;
    ValeursDessin& v;
    lcHandle m_drw;
    QString m_protoPath;
    double m_pageCm;
    cEntreesProto m_e;
    const GenresSupport* m_genres = nullptr;
    lcHandle m_layout = nullptr;
    lcHandle m_feuille = nullptr;  ///< the paper block of the layout
    RangeesTextes m_rangees;
    std::vector<cDProf*> m_rappels;  ///< nodes with a reference line, by x
    std::map<int, int> m_textes;
    std::vector<BilanEtape> m_bilan;
    ParametresConducteur m_conducteur;
    GardesRequises m_gardes;
    std::vector<Portee> m_portees;
};
