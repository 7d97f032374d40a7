// Settings that feed a safety figure (required clearances, conductor data): a wrong value must
// never pass unnoticed. A number reads with a point or a comma as its decimal separator,
// whatever the regional settings; a value that is not finite or is negative is refused with
// its key named; a present key whose text is not a number keeps its default with a warning.
#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class IniFile;

/// The number a setting's text holds: blanks around it, one decimal point or comma, an
/// exponent; none when the text is anything else. Overflow reads as infinity.
std::optional<double> SettingNumber(const QString& text);

class SafetySettings {
public:
    /// Reads section of the settings file "Tarvenis.ini".
    explicit SafetySettings(QString section);
    ~SafetySettings();
    SafetySettings(const SafetySettings&) = delete;
    SafetySettings& operator=(const SafetySettings&) = delete;

    /// The value of key, a finite number ≥ 0; def when absent, not a number (warning) or
    /// refused (not finite or negative).
    double NonNegative(const QString& key, double def);

    /// French lines, one per refused key; a figure computed with a refusal is not to be given.
    const QStringList& Refusals() const { return m_refusals; }
    /// French lines, one per key that fell back to its default.
    const QStringList& Warnings() const { return m_warnings; }
    /// Tells the user every refusal and warning; false when a key was refused.
    bool Report() const;

private:
    std::unique_ptr<IniFile> m_ini;
    QString m_section;
    QStringList m_refusals, m_warnings;
};
