// The conductor library: one conductor a row of "Conducteurs.txt" in the general folder, its
// mechanical and thermal data as the change of state needs them.
#pragma once

#include <QString>
#include <optional>
#include <vector>

/// Standard gravity, m/s².
inline constexpr double kGravite = 9.80665;

struct Conducteur {
    QString nom, matiere;
    double section = 0;     ///< mm², of the part that carries the tension
    double diametre = 0;    ///< mm
    double masse = 0;       ///< kg/m
    double module = 0;      ///< final modulus of elasticity, MPa
    double dilatation = 0;  ///< coefficient of linear expansion, 1/°C
    double rupture = 0;     ///< rated tensile strength, daN

    /// Weight per metre, daN/m.
    double Poids() const { return masse * kGravite / 10; }
    /// Final modulus times section, daN.
    double RaideurES() const { return module * section / 10; }
};

/// "Conducteurs.txt" of the general folder.
QString CheminConducteurs();

/// The conductors of a library text, in its order: "#" starts a comment line, fields are
/// separated by ";", reals take "." or ",". A row that does not read is skipped and told in
/// errors with its line number.
std::vector<Conducteur> LitConducteurs(const QString& text, QStringList* errors = nullptr);

/// The conductors of the library file; empty after telling the user when it cannot be read.
std::vector<Conducteur> ChargeConducteurs();

/// The conductor named nom (case and surrounding blanks ignored); none when absent.
std::optional<Conducteur> TrouveConducteur(const std::vector<Conducteur>& library,
                                           const QString& nom);
