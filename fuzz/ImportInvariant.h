// What every import harness checks of the points a table builds, and the small workbook the
// sheet harness wraps its bytes in.
#pragma once

#include "topo/ImportTable.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <utility>

/// Whether every point built has its X and Y read from non-empty cells of a row, the points
/// in row order (rows may be left out, none may be invented).
bool PointsFromFilledCells(const ImportTable& table, const PointList& points);

/// Builds the table's points and traps on a broken invariant: a refusal without a reason, or
/// a point whose X or Y does not come from a filled cell.
void CheckImport(ImportTable& table);

/// A zip archive of the parts, stored without compression, with their right checksums.
QByteArray StoredZip(const QList<std::pair<QString, QByteArray>>& parts);
