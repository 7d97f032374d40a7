// The "GARDE" keys of the settings file.
#include "GardesRequises.h"

#include "app/Settings.h"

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

GardesRequises GardesRequises::Lit() {
    const QString section = QStringLiteral("GARDE");
    GardesRequises g;
    g.Sol = LitReel(section, CleGarde(GenreGarde::Sol), g.Sol);
    g.Survol = LitReel(section, CleGarde(GenreGarde::Survol), g.Survol);
    g.Route = LitReel(section, CleGarde(GenreGarde::Route), g.Route);
    return g;
}
