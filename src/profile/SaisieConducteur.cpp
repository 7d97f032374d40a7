// The conductor typed by the user made into its section's data.
#include "SaisieConducteur.h"

#include "app/IniFile.h"
#include "app/Settings.h"
#include "app/UserInterface.h"

#include <cmath>

namespace {

// Name of the settings section that both temperature keys are read from; it also appears in the
// message about an unreadable value.
const QString kSection = QStringLiteral("CONDUCTEUR");

/// A temperature of the settings: "." or "," as decimal separator; a value that is not a
/// finite number keeps def and is told with its key.
double LitTemperature(const QString& key, double def) {
    const std::optional<QString> text = IniFile(SettingsPath()).value(kSection, key);
    // An absent key falls back to def with no message; only a key that is present but unreadable
    // is reported.
    if (!text) return def;
    bool ok = false;
    // A comma decimal separator is accepted: " -5,5 " is trimmed, becomes "-5.5" and reads as
    // −5.5.
    const double value = QString(*text).trimmed().replace(u',', u'.').toDouble(&ok);
    // Text that parses but is infinite or NaN is refused too, so def is kept and reported.
    if (ok && std::isfinite(value)) return value;
    ShowInformation(QStringLiteral("Réglage [%1] %2 incorrect : « %3 » ; %4 °C retenu")
                        .arg(kSection, key, *text)
                        .arg(def));
    return def;
}

}  // namespace

// The key is "Temperature" followed by the class name; with no such key, the regulation's maximum
// for the class is used.
double TemperatureChaude(ClasseTension classe) {
    return LitTemperature(QStringLiteral("Temperature") + NomClasse(classe),
                          TemperatureMaxReglementaire(classe));
}

double TemperatureFroide() {
    return LitTemperature(QStringLiteral("TemperatureFroide"), -20);
}

std::optional<DonneesCanton> DonneesSaisies(const SaisieConducteur& s,
                                            const std::vector<Conducteur>& library,
                                            QString* error) {
    // Every failure writes to *error, so the caller must pass a non-null pointer.
    const std::optional<Conducteur> c = TrouveConducteur(library, s.nom);
    if (!c) {
        *error = QStringLiteral("Conducteur inconnu de la bibliothèque : %1").arg(s.nom);
        return std::nullopt;
    }
    const double tension = s.reference.Tension(*c);
    // Written as !(tension > 0) so that a NaN tension is refused as well as zero and negative
    // ones.
    if (!(tension > 0) || !std::isfinite(tension) || !std::isfinite(s.reference.temperature)) {
        *error = QStringLiteral(
                     "Conducteur %1 : donnez la tension de pose (daN ou %) et sa "
                     "température")
                     .arg(c->nom);
        return std::nullopt;
    }
    DonneesCanton d{.conducteur = *c,
                    .reference = s.reference,
                    .classe = s.classe,
                    .gardes = GardesClasse::Lit(s.classe)};
    d.temperatureChaude = TemperatureChaude(s.classe);
    // The cold temperature is read only when the cold curve is asked for; otherwise the field
    // keeps DonneesCanton's own default.
    if (s.froide) d.temperatureFroide = TemperatureFroide();
    return d;
}
