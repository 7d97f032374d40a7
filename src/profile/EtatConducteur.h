// The change of state of a conductor in a section of line between two anchor or angle
// supports: from its horizontal tension at a reference temperature, its horizontal tension at
// another temperature over the section's ruling span, no wind, no ice, final modulus.
//   H₂ − H₁ + E·S·α·(θ₂ − θ₁) = (E·S·w²·a²/24)·(1/H₂² − 1/H₁²)
// with w the weight per metre and a the ruling span. The parameter of the catenary is H / w.
#pragma once

#include "Conducteurs.h"
#include "GardesCategories.h"

#include <QString>
#include <optional>
#include <vector>

/// The voltage classes of the regulation: LV, MV, HV up to 100 kV and above.
enum class ClasseTension : int { BT = 0, HTA = 1, HTB1 = 2, HTB2 = 3 };

/// "BT", "HTA", "HTB1", "HTB2".
QString NomClasse(ClasseTension classe);
/// The class named text (case ignored); none for another text.
std::optional<ClasseTension> LitClasse(const QString& text);
/// The conductor temperature at which the regulation checks clearances, °C: 40 for LV and
/// MV, 65 up to 100 kV, 75 above.
double TemperatureMaxReglementaire(ClasseTension classe);

/// The state a conductor is strung at.
struct EtatReference {
    double temperature = 15;  ///< °C
    double tension = 0;       ///< horizontal tension, daN; 0 when given in percent
    double pourcent = 0;      ///< horizontal tension in percent of the rated strength

    /// The horizontal tension of c in this state, daN.
    double Tension(const Conducteur& c) const;
};

/// The conductor of a section of line and what its curves need.
struct DonneesCanton {
    Conducteur conducteur;
    EtatReference reference;
    ClasseTension classe = ClasseTension::HTA;
    double temperatureChaude = 40;            ///< °C of the curve checked for clearances
    std::optional<double> temperatureFroide;  ///< °C of the cold curve; none: not drawn
    GardesClasse gardes;  ///< required clearances of its class; the decree's by default
};

/// A span of a section as the ruling span needs it: horizontal length and height difference
/// between its attachments, m.
struct PorteeDeCanton {
    double longueur = 0, denivele = 0;
};

/// The ruling span of a section, m: √(Σa³ / Σa) for level spans; with height differences,
/// each span's slack and stretch taken along its chord b = √(a² + h²): √(Σ(a⁴/b) / Σb).
double PorteeEquivalente(const std::vector<PorteeDeCanton>& spans);

/// The horizontal tension of c at temperature theta over the ruling span a, daN, from the
/// reference state ref. None when the data give no positive tension.
std::optional<double> TensionA(const Conducteur& c, const EtatReference& ref, double a,
                               double theta);

/// The parameter of the catenary at temperature theta, m: TensionA / weight per metre.
std::optional<double> ParametreA(const Conducteur& c, const EtatReference& ref, double a,
                                 double theta);
