// The settings helpers over "Tarvenis.ini" in the general folder: each call opens the file,
// does one access and closes it. Reals use the decimal form of the regional settings
// captured at start-up; a value that does not read gives the default.
#pragma once

#include <QString>

/// Full path of the settings file "Tarvenis.ini" of the current workspace.
QString SettingsPath();

int LitEntier(const QString& section, const QString& key, int def);
double LitReel(const QString& section, const QString& key, double def);
QString LitTexte(const QString& section, const QString& key, const QString& def);

/// The writers return false, after telling the user, when the file cannot be written.
bool EcritTexte(const QString& section, const QString& key, const QString& value);
bool EcritEntier(const QString& section, const QString& key, int value);
bool EcritReel(const QString& section, const QString& key, double value);
