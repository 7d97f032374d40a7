// The definition of a composite symbol (its block's description): elements separated by a
// backslash, each "block ID|width|height|repeat|width %|height %", and the table rows of the
// composite editor that stand for it.
#pragma once

#include "platform/cadengine/lcApi.h"

#include <QList>
#include <QString>

/// One row of the composite editor's table, cells as text.
struct CompositeRow {
    QString base;      ///< "Symb base": the base symbol's name
    QString largeur;   ///< width factor
    QString hauteur;   ///< height factor
    QString lPercent;  ///< "L % "
    QString hPercent;  ///< "H % "
    bool repetitif = false;

    bool operator==(const CompositeRow&) const = default;
};

/// The rows of a definition, up to its first empty element; an element whose block the
/// drawing lacks is skipped. Missing factors read as 1, missing percentages as 0.
QList<CompositeRow> ReadDefinition(lcHandle drw, const QString& definition);

/// The definition of the rows whose base symbol is not empty, cells copied as they stand;
/// the 1-based numbers of rows whose base symbol the drawing lacks go to unknownRows and
/// those rows are left out.
QString BuildDefinition(lcHandle drw, const QList<CompositeRow>& rows, QList<int>& unknownRows);

/// "Symbole de base inconnu ligne " followed by the row number.
QString UnknownBaseMessage(int row);
