// Code tables: the codes allowed in one of the three code positions of a point, each with a
// number, a short code, a comment and a visibility, loaded from the standard code files.
#pragma once

#include "geometry/Geometrie.h"

#include <QString>

/// One code: text field 1 is the code number (the key), field 3 the short code, field 4 the
/// comment; X, Y and Z stay 0.
class cUnCode : public gPoint {
public:
    cUnCode(const QString& number, const QString& code, const QString& comment);

    QString Number() const { return Field(1); }
    QString Code() const { return Field(3); }
    QString Comment() const { return Field(4); }
    bool Visible() const { return m_visible; }
    void SetVisible(bool visible) { m_visible = visible; }

private:
    bool m_visible = true;
};

/// The entries of one code position in file order, indexed by code number; a later entry
/// with the number of an earlier one is not added.
class cCode : public gNodes {
public:
    /// Replaces the entries by those of the standard file of table 1, 2 or 3: the number of
    /// entries, 0 for another table number or a missing file.
    int LoadCodeTable(int table);
    /// The entry whose number is code, trimmed; null when there is none.
    cUnCode* FindCode(QStringView code) const;
    cUnCode* FindCode(const QString& code) const { return FindCode(QStringView(code)); }
    /// The entry at index in file order, null outside the list.
    cUnCode* Entry(int index) const { return static_cast<cUnCode*>(At(index)); }
    /// True when some entry is hidden.
    bool HasHidden() const;
};

/// The standard code file of table 1, 2 or 3 in the general folder ("Standard.CD1"...);
/// empty for another table number.
QString StandardCodeFile(int table);
