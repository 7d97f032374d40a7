// Import tables for the import tests: titles over rows of cells, each row taken from the
// file line of its rank.
#pragma once

#include "topo/ImportTable.h"

inline ImportTable& FillImportTable(ImportTable& table, const QStringList& titles,
                                    const QList<QStringList>& rows, bool decimalComma = false) {
    ImportData data;
    data.titles = titles;
    data.decimalComma = decimalComma;
    for (int i = 0; i < rows.size(); ++i) data.AddRow(rows[i], i + 1);
    table.SetTable(std::move(data));
    return table;
}
