// The profile computation: the surveyed points projected onto the alignments of the axis
// table become the rows of the profile, with a report of what was found on the way; then
// the comparison planes are placed under the rows so that the sheet fits its page.
#pragma once

#include "ParametresProfil.h"

#include <QStringList>
#include <optional>
#include <vector>

class cProf;
class gNodes;
class gPoint;
class TableCalcul;

/// The ordinates of the prototype entries the computation reads; an absent entry reads 0.
struct OrdonneesProto {
    double y7 = 0;   ///< the comparison-plane line, origin of altitudes
    double y8 = 0;   ///< lower border of the plan band
    double y9 = 0;   ///< centre line of the plan band (the axis)
    double y10 = 0;  ///< upper border of the plan band

    /// How far left and right of the axis a plan-band point is still kept, m.
    double DemiLargeurGauche() const { return (y10 - y9) * 1.1; }
    double DemiLargeurDroite() const { return (y9 - y8) * 1.1; }
};

/// The prototype as the computation sees it.
class PrototypeCalcul {
public:
    virtual ~PrototypeCalcul() = default;
    /// The ordinates, read again from the prototype drawing.
    virtual OrdonneesProto Ordonnees() = 0;
    /// Prepares the sheet's drawing values and the prototype block of the current drawing;
    /// false, after telling the user, when the prototype drawing is missing.
    virtual bool PrepareDessin() = 0;
};

/// A prototype with no entry: every ordinate 0, nothing to prepare.
class PrototypeVide : public PrototypeCalcul {
public:
    OrdonneesProto Ordonnees() override { return {}; }
    bool PrepareDessin() override { return true; }
};

/// The row type of a surveyed point: its code 1 when that is a whole number above 0, 1 for
/// 0 or below, 5 when code 1 is not a whole number.
int TypeDuCode(const gPoint& point);

/// A comparison plane: the distance where it starts and its altitude.
struct PlanComparaison {
    double Distance = 0;
    double Altitude = 0;
};

/// The planes that hold the rows of a profile, or the distance of the row none can hold.
struct RecherchePlans {
    std::vector<PlanComparaison> Plans;
    std::optional<double> Echec;
};

/// The comparison planes of the rows of prof (plane rows left out) for the page of
/// parameters, at the scales of prof's drawing values, y7 being the ordinate of the plane
/// line. Margins must not cross.
RecherchePlans CherchePlans(const cProf& prof, const ParametresProfil& parameters, double y7);

/// "Calcul complet" and "Plan de comparaison" over a profile, its axis table and the
/// surveyed points of the drawing.
class CalculProfil {
public:
    CalculProfil(cProf& prof, gNodes& points, TableCalcul& table, PrototypeCalcul& proto);

    ParametresProfil Parametres;

    /// How a button press ended.
    enum Fin {
        Ecrit,     ///< rows and planes computed, profile file written
        SansPlan,  ///< fewer than two angles: rows written without a plane
        Arret,     ///< stopped with a message (or declined); the profile file is untouched
    };

    /// Projects the points onto the alignments, places the planes and writes the file.
    Fin CalculComplet();
    /// Places the planes under the current rows and writes the file.
    Fin PlanDeComparaison();
    /// The report: "RAPPORT", then one line per remark.
    const QStringList& Rapport() const { return m_rapport; }
    /// The planes of the last successful plane computation.
    const std::vector<PlanComparaison>& Plans() const { return m_plans; }

private:
    /// Replaces the plane rows of the profile by new ones; false after a message.
    bool CalculPlan();
    /// The listeners are told of the new rows; the file is written.
    bool Enregistre();

    cProf& m_prof;
    gNodes& m_points;
    TableCalcul& m_table;
    PrototypeCalcul& m_proto;
    QStringList m_rapport;
    std::vector<PlanComparaison> m_plans;
};
