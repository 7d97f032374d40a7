// Rows of the import table as readers build them.
#include "ImportData.h"

void ImportData::AddRow(const QStringList& cells, int line) {
    QString row;
    for (qsizetype i = 0; i < cells.size(); ++i) {
        if (i) row += kCellSeparator;
        const qsizetype at = row.size();
        row += cells[i];
        for (qsizetype k = at; k < row.size(); ++k)
            if (row[k] == kCellSeparator) row[k] = u' ';
    }
    rows.append(std::move(row));
    lines.append(line);
}

void ImportData::Note(int line, ImportNote::Kind kind, const QString& text) {
    notes.append({line, kind, text});
    if (kind == ImportNote::Kind::Refused) ++refused;
    if (kind == ImportNote::Kind::Skipped) ++skipped;
}

int ImportData::ColumnCount() const {
    int count = int(titles.size());
    for (const QString& row : rows) count = std::max(count, RowCellCount(row));
    return count;
}

QString ImportData::FirstRefusal() const {
    for (const ImportNote& note : notes)
        if (note.kind == ImportNote::Kind::Refused)
            return QStringLiteral("ligne ") + QString::number(note.line) + QStringLiteral(" : ") +
                   note.text;
    return {};
}

QStringView RowCell(const QString& row, int column) {
    qsizetype start = 0;
    for (int c = 1; c < column; ++c) {
        start = row.indexOf(ImportData::kCellSeparator, start);
        if (start < 0) return {};
        ++start;
    }
    qsizetype end = row.indexOf(ImportData::kCellSeparator, start);
    if (end < 0) end = row.size();
    return QStringView(row).mid(start, end - start);
}

int RowCellCount(const QString& row) {
    return row.isEmpty() ? 0 : int(row.count(ImportData::kCellSeparator)) + 1;
}
