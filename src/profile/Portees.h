// The spans of a profile's line: the conductor hung between the attachments of two
// consecutive supports, its parameter (given per section between two angle supports, or
// fitted to a surveyed point of the conductor) and the clearances it keeps over the ground,
// the points flown over and the road edges. No drawing here: the sheet and the command line
// read these results.
#pragma once

#include "Chainette.h"
#include "Cprof.h"
#include "EtatConducteur.h"
#include "GardesRequises.h"

#include <QString>
#include <optional>
#include <vector>

/// The conductor as the user gives it, for each section of line between two consecutive angle
/// supports or once for every section: its parameter C, or its data and reference state from
/// which C is computed. A parameter given wins over the data.
struct ParametresConducteur {
    std::vector<double> parCanton;       ///< C of each section, m, in line order
    double unique = 0;                   ///< C of every section, m; 0 when not given
    std::vector<DonneesCanton> donnees;  ///< one for every section, or one per section

    bool Donne() const { return unique > 0 || !parCanton.empty() || !donnees.empty(); }
    /// The data of section canton; null without any.
    const DonneesCanton* DonneesDe(int canton) const;
};

/// The parameters as typed: empty for none, one length for every section, or one per section
/// separated by commas; none when a value is not a positive length.
std::optional<ParametresConducteur> LitParametresConducteur(const QString& text);

/// Where the parameter of a span comes from.
enum class SourceParametre : int {
    Aucune = 0,   ///< none: the span has no curve
    Donne = 1,    ///< given by the user
    Releve = 2,   ///< fitted to a surveyed point of the conductor in the section
    Calcule = 3,  ///< computed from the conductor's data at the checking temperature
};

/// One clearance: the smallest vertical distance between the conductor and an object.
struct GardeMesuree {
    GenreGarde genre = GenreGarde::Sol;
    int ligne = -1;       ///< row of the object; -1 for the ground line
    double distance = 0;  ///< where along the line it occurs, m
    double garde = 0;     ///< conductor altitude minus the object's, m
    double requise = 0;   ///< the required clearance of the kind, m
    /// The regulation's category, for a section computed from its conductor's data.
    std::optional<CategorieGarde> categorie;
    bool aRenseigner = false;  ///< the category's required clearance is not filled in
    bool Insuffisante() const { return !aRenseigner && garde < requise; }
};

struct Portee {
    int support1 = -1, support2 = -1;    ///< rows of the two supports
    int accroche1 = -1, accroche2 = -1;  ///< rows of their attachments; -1 when missing
    int canton = 0;       ///< section of line, from 0 at the first angle (spans beyond the end
                          ///< angles belong to the end sections)
    double longueur = 0;  ///< support to support, m
    SourceParametre source = SourceParametre::Aucune;
    std::optional<Chainette> courbe;   ///< none when the span cannot be hung (see remarque)
    std::optional<Chainette> froide;   ///< the cold curve, from the conductor's data only
    QString conducteur;                ///< name of the conductor when computed from its data
    double temperature = 0;            ///< °C of courbe when computed from the data
    double porteeEquivalente = 0;      ///< ruling span of the section when computed, m
    double fleche = 0;                 ///< sag at mid-span, m
    std::vector<GardeMesuree> gardes;  ///< the ground first (when under the span), then objects
    QString remarque;                  ///< why the span has no curve, or a note on its parameter

    /// The smallest clearance of the span, or null without any.
    const GardeMesuree* PlusBasse() const;
    /// True when a clearance is below its required value.
    bool Signalee() const;
};

/// Code 3 of a row of type 4 ("Au dessus") that is a surveyed point of the conductor: the
/// parameter of its section is fitted to it, and it is no object flown over.
inline const QString kCodeConducteur = QStringLiteral("CDT");

/// True when the row has an altitude (neither 0 nor 9999.999).
bool AltitudeConnue(const cLProf& row);
/// True when row is a surveyed point of the conductor.
bool EstPointConducteur(const cLProf& row);
/// True when prof has a surveyed point of the conductor.
bool ConducteurReleve(const cProf& prof);

/// Number of sections of line of prof: one between each two consecutive angle supports, at
/// least one.
int NombreCantons(const cProf& prof);

/// The French message telling why the parameters do not suit prof (a count of per-section
/// values other than the number of sections, a value not above 0); empty when they do.
QString ErreurParametres(const cProf& prof, const ParametresConducteur& p);

/// The supports of spans where the cold curve pulls the conductor up: the conductor rises on
/// both sides of their attachment. Rows of the supports, in line order.
std::vector<int> SupportsSouleves(const cProf& prof, const std::vector<Portee>& spans);

/// The spans of prof in line order with their curves and clearances. The clearances of a
/// section whose conductor's data are given are required by the regulation's categories of
/// its class: the ground (insulated or bare conductor), road edges as public roads, a point
/// flown over by the category of its code 3 or comment (CategorieDe). Spans of a section
/// without parameter, and spans with an attachment missing, have no curve and say why.
std::vector<Portee> CalculePortees(const cProf& prof, const ParametresConducteur& p,
                                   const GardesRequises& requises);
