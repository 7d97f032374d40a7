// Loading the coordinate systems for the command line.
#include "CliConversion.h"

#include "app/AppContext.h"
#include "app/UserInterface.h"

bool CliConversion::Load() {
    const QString path = App().workspace.programFolder + QStringLiteral("france.txt");
    const int result = conversion.LoadSystemFile(path);
    // Success is kFileRead alone. A result of 2 is told as a missing file, with its path; every
    // other result shows the library's last error.
    if (result == geoproj::kFileRead) return true;
    ShowInformation(result == 2 ? QStringLiteral("Fichier des systèmes introuvable :\n") + path
                                : library.LastError());
    return false;
}

bool CliConversion::Select(const QString& source, const QString& destination) {
    // "WGS84" is accepted without lookup. Both names are checked before either is selected, so an
    // unknown name leaves the current selection unchanged.
    for (const QString& name : {source, destination})
        if (name != QStringLiteral("WGS84") &&
            conversion.SystemIndex(name) == GeoConversion::kNone) {
            ShowInformation(QStringLiteral("Système inconnu : ") + name);
            return false;
        }
    conversion.SelectSource(source);
    conversion.SelectDestination(destination);
    return true;
}
