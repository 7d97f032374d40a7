// The import window's settings file "Import.ini" of the general folder, and the point
// display values that travel between the store and that file.
#pragma once

#include <QString>

/// The display values of a store that the import window hands back at integration.
struct PointDisplayValues {
    QString pointLayer = QStringLiteral("PT-");
    QString numberLayer = QStringLiteral("PT-MAT");
    QString altitudeLayer = QStringLiteral("PT-ALT");
    QString codeLayer = QStringLiteral("PT-CODE1");
    double numberHeight = 1.5, altitudeHeight = 1.5, codeHeight = 1;
    int pointColour = 0xFFFFFF, numberColour = 0xFF0000, altitudeColour = 0x0000FF,
        codeColour = 0x00FF00;  ///< RGB integers: blue × 65536 + green × 256 + red
    int altitudeDecimals = 2;
};

/// The keys of "Import.ini" that are read back.
struct ImportSettings {
    bool troisD = false;    ///< "IMPORT" "3D"
    bool coulLayer = true;  ///< "IMPORT" "CoulLayer"
    int fige = 0, parBloc = 0;
    int sansZ = 0, sansM = 0;  ///< the "Sans Z" and "Sans No" boxes
    int premier = 1;
    QString prefixe, suffixe;
    QString blocNom = QStringLiteral("TCPOINT");
    QString attM = QStringLiteral("MAT"), attZ = QStringLiteral("ALT"),
            attCode = QStringLiteral("CODE");
    QString pointLayer = QStringLiteral("POINT");  ///< "POINT" "Layer"
};

/// Full path of "Import.ini" in the general folder.
QString ImportSettingsPath();

/// The settings of "Import.ini"; a missing file or key gives the default.
ImportSettings ReadImportSettings();

/// Writes every key of "Import.ini", the point display values included, keeping the other
/// keys of the file; the point layer of display becomes the "POINT" "Layer" of settings.
/// False after telling the user when the file cannot be written.
bool WriteImportSettings(const ImportSettings& settings, PointDisplayValues& display);
