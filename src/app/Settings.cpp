// Settings helpers over the general settings file.
#include "Settings.h"

#include "AppContext.h"
#include "IniFile.h"
#include "TextFile.h"

QString SettingsPath() {
    return GeneralFolder() + QStringLiteral("/Tarvenis.ini");
}

// Each reader opens the file anew, so it sees what an earlier writer saved; a missing key gives
// def.
QString LitTexte(const QString& section, const QString& key, const QString& def) {
    return IniFile(SettingsPath()).value(section, key).value_or(def);
}

int LitEntier(const QString& section, const QString& key, int def) {
    const auto text = IniFile(SettingsPath()).value(section, key);
    if (!text) return def;
    bool ok = false;
    // Blanks around the number are ignored, but a text such as "12a" fails toInt and gives def.
    const int value = text->trimmed().toInt(&ok);
    return ok ? value : def;
}

double LitReel(const QString& section, const QString& key, double def) {
    const auto text = IniFile(SettingsPath()).value(section, key);
    if (!text) return def;
    bool ok = false;
    // Read with the regional settings, so "3,5" gives 3.5 where the decimal mark is a comma.
    const double value = App().locale.toDouble(text->trimmed(), &ok);
    return ok ? value : def;
}

bool EcritTexte(const QString& section, const QString& key, const QString& value) {
    IniFile ini(SettingsPath());
    ini.setValue(section, key, value);
    QString error;
    if (ini.save(&error)) return true;
    // The user is told of the failure here, so callers only check the result.
    ShowInformation(WriteFailureMessage(SettingsPath(), error));
    return false;
}

bool EcritEntier(const QString& section, const QString& key, int value) {
    return EcritTexte(section, key, QString::number(value));
}

bool EcritReel(const QString& section, const QString& key, double value) {
    QLocale locale = App().locale;
    // Group separators are left out so that LitReel, using the same locale, can read back the 15
    // significant digits.
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return EcritTexte(section, key, locale.toString(value, 'g', 15));
}
