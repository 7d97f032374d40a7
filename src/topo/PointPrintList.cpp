// The print list of the point window.
#include "PointPrintList.h"

#include <QAbstractItemModel>

PointPrintList BuildPointPrintList(const QAbstractItemModel& table, const QString& dossierNumber,
                                   const QString& dossierLabel, const QString& pointsFile) {
    PointPrintList list;
    // The column count follows the model, so every title and point row has one cell per model
    // column.
    list.columns = table.columnCount();
    // Each of these five rows has one cell, so IsMerged holds for them only when the table has
    // more than one column.
    list.rows = {{QStringLiteral("LISTE DES POINTS TOPOGRAPHIQUES")},
                 {QStringLiteral("DOSSIER : ") + dossierNumber},
                 {dossierLabel},
                 {QString()},
                 {pointsFile}};
    QStringList titles;
    for (int c = 0; c < list.columns; ++c)
        titles << QStringLiteral("   ") + table.headerData(c, Qt::Horizontal).toString();
    list.rows << titles;
    // Six fixed rows: five title rows and the column titles, so TitleRow() is 5.
    list.fixedRows = int(list.rows.size());
    // rowCount() − 1 leaves out the model's last row; an empty model gives no point rows.
    for (int r = 0; r < table.rowCount() - 1; ++r) {
        QStringList cells;
        for (int c = 0; c < list.columns; ++c) cells << table.index(r, c).data().toString();
        list.rows << cells;
    }
    return list;
}
