// The conductor of a section as the user types it in the window or on the command line: its
// name in the library, its reference state and its voltage class, made into the data of its
// section with the temperatures of section "CONDUCTEUR" of the settings.
#pragma once

#include "EtatConducteur.h"

#include <QString>
#include <optional>
#include <vector>

struct SaisieConducteur {
    QString nom;  ///< in the library; empty: no conductor given
    EtatReference reference;
    ClasseTension classe = ClasseTension::HTA;
    bool froide = false;  ///< draw the cold curve too
};

/// The checking temperature of the class, °C: key "Temperature" + class name of section
/// "CONDUCTEUR" ("TemperatureHTA"...), the regulation's by default.
double TemperatureChaude(ClasseTension classe);
/// The temperature of the cold curve, °C: key "TemperatureFroide", −20 by default.
double TemperatureFroide();

/// The data of a section from what the user typed and the library; none, with the French
/// reason in error, when the conductor is not in the library or the reference tension is not
/// positive.
std::optional<DonneesCanton> DonneesSaisies(const SaisieConducteur& s,
                                            const std::vector<Conducteur>& library, QString* error);
