// The "GARDE" keys of the settings file.
#include "GardesRequises.h"

#include "app/SafetySettings.h"

// Kind Sol falls out of the switch into the final return, so any value other than Survol or Route
// also gets the key "Sol".
QString CleGarde(GenreGarde genre) {
    switch (genre) {
        case GenreGarde::Survol:
            return QStringLiteral("Survol");
        case GenreGarde::Route:
            return QStringLiteral("Route");
        case GenreGarde::Sol:
            break;
    }
    return QStringLiteral("Sol");
}

// Same fall-through as CleGarde: any kind other than Survol or Route yields Sol.
double GardesRequises::Requise(GenreGarde genre) const {
    switch (genre) {
        case GenreGarde::Survol:
            return Survol;
        case GenreGarde::Route:
            return Route;
        case GenreGarde::Sol:
            break;
    }
    return Sol;
}

QString GardesRequises::Section() {
    return QStringLiteral("GARDE");
}

// Starts from the struct's defaults (6, 3 and 8 m) and passes each as the fallback of its key, so
// NonNegative's result replaces it.
GardesRequises GardesRequises::Lit(SafetySettings& settings) {
    GardesRequises g;
    g.Sol = settings.NonNegative(CleGarde(GenreGarde::Sol), g.Sol);
    g.Survol = settings.NonNegative(CleGarde(GenreGarde::Survol), g.Survol);
    g.Route = settings.NonNegative(CleGarde(GenreGarde::Route), g.Route);
    return g;
}
