// Texts of a band kept clear of each other on the sheet.
#pragma once

#include "platform/cadengine/lcApi.h"

#include <QRectF>
#include <deque>
#include <limits>
#include <map>

/// The boxes placed in one band, in order of their left side, grouped in runs where no text
/// of the band fits between two neighbours: a search steps over a run at once.
class BandeTextes {
public:
    /// box moved right to the first place from its left on where it meets none of the
    /// band's boxes (kept kJeu apart).
    QRectF Libre(QRectF box);
    /// Keeps box in the band.
    void Ajoute(const QRectF& box);

private:
    struct Suite {
        std::deque<QRectF> boites;  ///< by left side
        double droite = 0;          ///< the largest right()
        double hautMax = 0;         ///< the largest top()
        double basMin = 0;          ///< the smallest bottom()
        void Prend(const QRectF& box);
        /// Takes the boxes of the run that follows it, moving the fewer.
        void Rejoint(Suite& suivante);
    };
    using Suites = std::map<double, Suite>;  ///< by the left side of their first box

    /// True when no text of the band fits between the run and a box whose left is x.
    bool Serre(const Suite& suite, double x) const;
    /// Notes the width of a text; a narrower one than before regroups the runs.
    void Mesure(double largeur);
    /// Merges the runs after it that it now reaches.
    void Fusionne(Suites::iterator it);

    Suites m_suites;
    double m_largeurMin = std::numeric_limits<double>::infinity();  ///< the narrowest box
    double m_largeurMax = 0;                                        ///< the widest box
};

/// The texts of each band, placed from left to right in node order. A text whose box would
/// meet the box of a text already placed in its band is pushed right, just clear of it: the
/// texts keep the order of their nodes and never overlap, and stay on their node wherever
/// the band has room.
class RangeesTextes {
public:
    void Vide() { m_bandes.clear(); }
    /// Places text in band, moving it right when needed; answers the shift.
    double Place(int band, lcHandle text);

private:
    std::map<int, BandeTextes> m_bandes;
};

/// The box of an entity on the sheet (its extents).
QRectF Boite(lcHandle ent);
