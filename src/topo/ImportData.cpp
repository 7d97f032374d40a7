// Rows of the import table as readers build them.
#include "ImportData.h"

#include "app/Tools.h"

#include <algorithm>
#include <cmath>
#include <limits>

// Each cell is appended after a kCellSeparator, and any separator inside the cell's own text
// becomes a blank, so RowCell and RowCellCount later split at exactly these joins: cells {"a",
// "b"} give "a␟b", which counts 2 cells.
void ImportData::AddRow(const QStringList& cells, int line) {
    QString row;
    for (qsizetype i = 0; i < cells.size(); ++i) {
        if (i) row += kCellSeparator;
        // Only the characters of the cell just appended are scanned, from at onward, so the
        // separator placed before it survives.
        const qsizetype at = row.size();
        row += cells[i];
        for (qsizetype k = at; k < row.size(); ++k)
            if (row[k] == kCellSeparator) row[k] = u' ';
    }
    // rows and lines grow together, so lines[i] is always the file line of rows[i]; DropRows
    // relies on this pairing.
    rows.append(std::move(row));
    lines.append(line);
}

void ImportData::Note(int line, ImportNote::Kind kind, const QString& text) {
    notes.append({line, kind, text});
    // Remark notes raise neither counter, and Layout notes count with skipped.
    if (kind == ImportNote::Kind::Refused) ++refused;
    if (kind == ImportNote::Kind::Skipped || kind == ImportNote::Kind::Layout) ++skipped;
}

// The kept rows and their lines are rebuilt side by side into fresh lists; each dropped row goes
// through Note as Skipped, which also raises skipped.
void ImportData::DropRows(const std::function<QString(const QString& row)>& why) {
    QList<QString> kept;
    QList<int> keptLines;
    kept.reserve(rows.size());
    keptLines.reserve(lines.size());
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QString reason = why(rows[i]);
        if (!reason.isEmpty()) {
            Note(lines[i], ImportNote::Kind::Skipped, reason);
            continue;
        }
        kept.append(std::move(rows[i]));
        keptLines.append(lines[i]);
    }
    rows = std::move(kept);
    lines = std::move(keptLines);
    // The new notes were appended at the end, so a stable sort by line slots them among the
    // earlier notes while notes of the same line keep their order.
    std::stable_sort(notes.begin(), notes.end(),
                     [](const ImportNote& a, const ImportNote& b) { return a.line < b.line; });
}

void ImportData::DropRowsWiderThan(int count) {
    DropRows([count](const QString& row) {
        int used = RowCellCount(row);
        while (used > count && RowCell(row, used).trimmed().isEmpty()) --used;
        if (used <= count) return QString();
        return QString::number(used) + QStringLiteral(" champs pour ") + QString::number(count) +
               QStringLiteral(" colonnes");
    });
}

// At least the number of titles, even when every row is narrower.
int ImportData::ColumnCount() const {
    int count = int(titles.size());
    for (const QString& row : rows) count = std::max(count, RowCellCount(row));
    return count;
}

// The first refusal in notes order, which is by line once DropRows has sorted the notes.
QString ImportData::FirstRefusal() const {
    for (const ImportNote& note : notes)
        if (note.kind == ImportNote::Kind::Refused)
            return QStringLiteral("ligne ") + QString::number(note.line) + QStringLiteral(" : ") +
                   note.text;
    return {};
}

// Skips column − 1 separators, so column 1 or less gives the first cell: in "a␟b␟c", column 2
// starts at 2, ends at 3 and gives "b"; running out of separators gives an empty view.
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
    // An empty row counts 0 cells, while "a␟" counts 2, the second one empty.
    return row.isEmpty() ? 0 : int(row.count(ImportData::kCellSeparator)) + 1;
}

std::optional<double> ImportNumber(QStringView text, bool decimalComma) {
    char buf[64];
    // buf holds 64 bytes and gets no terminating zero, so texts of 64 characters or more are
    // refused outright.
    if (text.isEmpty() || text.size() >= qsizetype(sizeof buf)) return std::nullopt;
    bool sawComma = false, sawPoint = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        char16_t c = text[i].unicode();
        // Any character outside ASCII makes the cell unreadable rather than being narrowed.
        if (c > 0x7f) return std::nullopt;
        sawPoint |= c == u'.';
        // Only the first comma turns into a point, and only with decimalComma; any later comma is
        // copied as it stands.
        if (c == u',' && decimalComma && !sawComma) sawComma = true, c = u'.';
        buf[i] = char(c);
    }
    // A cell mixing a point and a converted comma, such as "1.234,5", is refused as ambiguous.
    if (sawComma && sawPoint) return std::nullopt;
    // The NaN default and any infinite value both fail the isfinite test, so they give no number.
    const double v = TextToFloat(buf, buf + text.size(), std::numeric_limits<double>::quiet_NaN());
    return std::isfinite(v) ? std::optional<double>(v) : std::nullopt;
}

QString QuotedCell(QStringView text) {
    constexpr qsizetype kShown = 60;
    QString out = QStringLiteral("« ");
    for (const QChar c : text.left(kShown)) {
        // Characters below 0x20 and DEL are written as two hex digits, a tab becoming "\x09".
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            out += QStringLiteral("\\x") + QString::number(c.unicode(), 16).rightJustified(2, u'0');
        else
            out += c;
    }
    // The ellipsis marks that characters past the 60th were cut.
    if (text.size() > kShown) out += u'…';
    return out + QStringLiteral(" »");
}
