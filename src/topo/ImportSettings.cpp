// Reading and writing "Import.ini".
#include "ImportSettings.h"

#include "app/AppContext.h"
#include "app/IniFile.h"
#include "app/TextFile.h"
#include "app/Tools.h"

namespace {

// A missing key or text that toInt cannot read gives def: " 12 " reads 12, "oui" gives def.
int readInt(const IniFile& ini, const char* section, const char* key, int def) {
    const std::optional<QString> v = ini.value(QLatin1String(section), QLatin1String(key));
    bool ok = false;
    const int value = v ? v->trimmed().toInt(&ok) : 0;
    return ok ? value : def;
}

// Only a missing value falls back to def; a value that is present is returned untrimmed.
QString readText(const IniFile& ini, const char* section, const char* key, const QString& def) {
    return ini.value(QLatin1String(section), QLatin1String(key)).value_or(def);
}

}  // namespace

QString ImportSettingsPath() {
    return GeneralFolder() + QStringLiteral("/Import.ini");
}

// Each field's initial value serves as its own fallback, so the struct's initializers define what
// a missing key means.
ImportSettings ReadImportSettings() {
    const IniFile ini(ImportSettingsPath());
    ImportSettings s;
    // Any non-zero integer reads as true for the boolean keys.
    s.troisD = readInt(ini, "IMPORT", "3D", s.troisD) != 0;
    s.coulLayer = readInt(ini, "IMPORT", "CoulLayer", s.coulLayer) != 0;
    s.fige = readInt(ini, "IMPORT", "Fige", s.fige);
    s.parBloc = readInt(ini, "IMPORT", "ParBloc", s.parBloc);
    s.sansZ = readInt(ini, "IMPORT", "SansZ", s.sansZ);
    s.sansM = readInt(ini, "IMPORT", "SansM", s.sansM);
    s.premier = readInt(ini, "IMPORT", "Premier", s.premier);
    s.prefixe = readText(ini, "IMPORT", "Prefixe", s.prefixe);
    s.suffixe = readText(ini, "IMPORT", "Suffixe", s.suffixe);
    s.blocNom = readText(ini, "BLOC", "Nom", s.blocNom);
    s.attM = readText(ini, "BLOC", "ATTM", s.attM);
    s.attZ = readText(ini, "BLOC", "ATTZ", s.attZ);
    s.attCode = readText(ini, "BLOC", "ATTCode", s.attCode);
    s.pointLayer = readText(ini, "POINT", "Layer", s.pointLayer);
    return s;
}

// display takes s.pointLayer before anything is written, so the caller sees the new layer even
// when saving fails.
bool WriteImportSettings(const ImportSettings& s, PointDisplayValues& display) {
    display.pointLayer = s.pointLayer;
    IniFile ini(ImportSettingsPath());
    // set changes only the in-memory ini, and nothing reaches the disk until save.
    const auto set = [&ini](const char* section, const char* key, const QString& value) {
        ini.setValue(QLatin1String(section), QLatin1String(key), value);
    };
    // Booleans pass through as 0 or 1, matching the != 0 test used when reading.
    const auto number = [](int v) { return QString::number(v); };
    set("IMPORT", "3D", number(s.troisD));
    set("IMPORT", "CoulLayer", number(s.coulLayer));
    set("IMPORT", "Fige", number(s.fige));
    set("IMPORT", "ParBloc", number(s.parBloc));
    set("IMPORT", "SansZ", number(s.sansZ));
    set("IMPORT", "SansM", number(s.sansM));
    set("IMPORT", "Premier", number(s.premier));
    set("IMPORT", "Prefixe", s.prefixe);
    set("IMPORT", "Suffixe", s.suffixe);
    set("BLOC", "Nom", s.blocNom);
    set("BLOC", "ATTM", s.attM);
    set("BLOC", "ATTZ", s.attZ);
    set("BLOC", "ATTCode", s.attCode);
    set("POINT", "Layer", display.pointLayer);
    set("POINT", "Couleur", number(display.pointColour));
    set("M", "Layer", display.numberLayer);
    set("M", "Haut", FormatGeneral(display.numberHeight));
    set("M", "Couleur", number(display.numberColour));
    set("Z", "Layer", display.altitudeLayer);
    set("Z", "Haut", FormatGeneral(display.altitudeHeight));
    set("Z", "Couleur", number(display.altitudeColour));
    set("Z", "Dec", number(display.altitudeDecimals));
    set("CODE", "Layer", display.codeLayer);
    set("CODE", "Haut", FormatGeneral(display.codeHeight));
    set("CODE", "Couleur", number(display.codeColour));
    // On failure the user is shown the path together with the error text from save.
    QString error;
    if (ini.save(&error)) return true;
    ShowInformation(WriteFailureMessage(ImportSettingsPath(), error));
    return false;
}
