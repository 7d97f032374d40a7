// What every import harness checks: a table with X and Y columns gives, for each row, either
// a point whose X and Y were read from non-empty number cells, or a skipped row; and the small
// workbook the sheet harness wraps its bytes in.
#pragma once

#include "topo/ImportData.h"
#include "topo/ImportTable.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstddef>
#include <utility>

inline void CheckImportPoints(ImportTable& table) {
    PointList pending;
    QStringList skipped;
    if (!table.BuildImportList(pending, &skipped)) return;
    if (pending.size() + std::size_t(skipped.size()) != std::size_t(table.Rows())) __builtin_trap();
    const int cx = table.ColumnOf(ImportTable::NatureX), cy = table.ColumnOf(ImportTable::NatureY);
    std::size_t next = 0;
    for (int row = 1; row <= table.Rows(); ++row) {
        if (!table.RowProblem(row).isEmpty()) continue;
        const auto x = ImportNumber(table.Cell(row, cx), table.DecimalComma());
        const auto y = ImportNumber(table.Cell(row, cy), table.DecimalComma());
        if (!x || !y || next >= pending.size() || pending[next]->X() != *x ||
            pending[next]->Y() != *y)
            __builtin_trap();
        ++next;
    }
}

/// A zip archive of the parts, stored without compression, with their right checksums.
QByteArray StoredZip(const QList<std::pair<QString, QByteArray>>& parts);
