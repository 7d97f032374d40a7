// Checked reading of the settings behind safety figures.
#include "SafetySettings.h"

#include "UserInterface.h"

#include "IniFile.h"
#include "Settings.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

std::optional<double> SettingNumber(const QString& text) {
    // A character outside Latin-1 turns into a question mark, which makes the text unreadable.
    QByteArray bytes = text.trimmed().toLatin1();
    // Both separators together, as in 1.000,5, are refused rather than guessed.
    if (bytes.count(',') + bytes.count('.') > 1) return std::nullopt;
    bytes.replace(',', '.');
    const char* begin = bytes.constData();
    const char* end = begin + bytes.size();
    // from_chars takes no leading plus sign, so one is skipped; strtod below sees the sign and
    // handles it.
    if (begin != end && *begin == '+') ++begin;
    double value = 0;
    const auto [stop, error] = std::from_chars(begin, end, value, std::chars_format::general);
    // The whole text must be the number: 1,5 reads 1.5, while 1.5m or an empty text reads as none.
    if (stop != end || begin == end) return std::nullopt;
    // Out of range: strtod gives the infinity of an overflow or the near-zero of an underflow.
    if (error == std::errc::result_out_of_range) return std::strtod(bytes.constData(), nullptr);
    if (error != std::errc()) return std::nullopt;
    return value;
}

SafetySettings::SafetySettings(QString section)
    : m_ini(std::make_unique<IniFile>(SettingsPath())), m_section(std::move(section)) {
    // An unreadable settings file counts as a refusal, since its values cannot be checked.
    if (!m_ini->readError().isEmpty())
        m_refusals << QStringLiteral("Fichier de réglages %1 illisible : %2")
                          .arg(SettingsPath(), m_ini->readError());
}

SafetySettings::~SafetySettings() = default;

double SafetySettings::NonNegative(const QString& key, double def) {
    const std::optional<QString> present = m_ini->value(m_section, key);
    // An absent key takes its default without any warning.
    if (!present) return def;
    const QString text = present->trimmed();
    if (text.isEmpty()) {
        m_warnings << QStringLiteral("Réglage [%1] %2 vide : valeur par défaut %3")
                          .arg(m_section, key)
                          .arg(def);
        return def;
    }
    const std::optional<double> value = SettingNumber(text);
    if (!value) {
        m_warnings << QStringLiteral("Réglage [%1] %2 = « %3 » illisible : valeur par défaut %4")
                          .arg(m_section, key, text)
                          .arg(def);
        return def;
    }
    // Infinity from an overflow such as 1e999, or a NaN, is refused as not finite, and -2 is
    // refused as negative; both return def.
    if (!std::isfinite(*value) || *value < 0) {
        m_refusals << QStringLiteral("Réglage [%1] %2 = « %3 » refusé : %4")
                          .arg(m_section, key, text,
                               std::isfinite(*value) ? QStringLiteral("valeur négative")
                                                     : QStringLiteral("valeur non finie"));
        return def;
    }
    return *value;
}

bool SafetySettings::Report() const {
    // Refusals are shown before warnings; warnings alone still give true.
    for (const QString& line : m_refusals + m_warnings) ShowInformation(line);
    return m_refusals.isEmpty();
}
