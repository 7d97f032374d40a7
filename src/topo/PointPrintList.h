// The print list of the point window: its table laid out for printing under a title, the
// dossier and the points file, those rows repeated on every page.
#pragma once

#include <QList>
#include <QStringList>

class QAbstractItemModel;

struct PointPrintList {
    /// Rows of cells; a merged row holds one cell spanning every column.
    QList<QStringList> rows;
    /// The first rows, repeated on every printed page.
    int fixedRows = 0;
    int columns = 0;

    bool IsMerged(int row) const { return rows.value(row).size() == 1 && columns > 1; }
    /// The row of column titles ("No" once trimmed in its first cell).
    int TitleRow() const { return fixedRows - 1; }
};

/// The list of a point table (the model's data rows, the last, empty one left out): the title
/// "LISTE DES POINTS TOPOGRAPHIQUES", "DOSSIER : " and the number, the label, an empty row,
/// the points file, then the column titles each after three blanks; then one row per point.
PointPrintList BuildPointPrintList(const QAbstractItemModel& table, const QString& dossierNumber,
                                   const QString& dossierLabel, const QString& pointsFile);
