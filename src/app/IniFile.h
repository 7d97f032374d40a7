// A Windows initialisation file edited key by key: other keys, sections and comments stay
// as they were. Read and written back atomically through the text-file helper (Windows-1252,
// or UTF-8 with a byte-order mark when a character does not fit it; CR LF).
#pragma once

#include <QString>
#include <memory>
#include <optional>

class IniFile {
public:
    /// Loads path; a missing or unreadable file reads as empty. A file that exists but could
    /// not be read is never written back (its other keys would be lost).
    explicit IniFile(QString path);
    ~IniFile();
    IniFile(const IniFile&) = delete;
    IniFile& operator=(const IniFile&) = delete;

    /// The value of key in section, none when absent. Keys and sections ignore case.
    std::optional<QString> value(const QString& section, const QString& key) const;
    /// Sets the value of key in section, adding the section or the key when missing.
    void setValue(const QString& section, const QString& key, const QString& value);
    /// Writes the file back. False (file untouched) when it cannot be written or could not be
    /// read.
    bool save(QString* error = nullptr) const;
    /// Why the existing file could not be read (French); empty when it was read or is absent.
    const QString& readError() const { return m_readError; }

private:
    struct Impl;
    QString m_path;
    QString m_readError;
    std::unique_ptr<Impl> m_impl;
};
