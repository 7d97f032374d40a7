// Field codes recoded at import: surveys coded with letters (TN, PYL, ANG…) get the code 1
// the profile reads (a type number), from lines "FIELD=CODE1" of a section "[CODES]".
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

class ImportTable;

/// Whether a code 1 is a type of the profile (0 to 9, 21 to 24); other points go to the
/// plan band.
bool IsProfileTypeCode(QStringView code);

class FieldCodes {
public:
    /// Reads the lines "FIELD=CODE1" of the section "[CODES]" of path, and with wholeFile
    /// those before any section too (a file of codes given by itself). Blank lines and lines
    /// starting with ";" or "#" are comments. False, with the French reason, when the file
    /// cannot be read or a line of the codes is not "FIELD=CODE1".
    bool Read(const QString& path, bool wholeFile, QString* error);
    bool IsEmpty() const { return m_codes.isEmpty(); }
    /// Recodes the code 1 cells of table found in the mapping (the case of the field code
    /// ignored); the count of cells recoded.
    int Apply(ImportTable& table) const;

private:
    QHash<QString, QString> m_codes;  ///< upper-case field code → code 1
};
