// Cutting text survey files into rows.
#include "TextImport.h"

#include "app/TextFile.h"
#include "app/Tools.h"

#include <QHash>
#include <algorithm>

namespace {

QString collapseBlanks(const QString& line) {
    QString out;
    out.reserve(line.size());
    for (const QChar c : line)
        if (c != u' ' || !out.endsWith(u' ')) out += c;
    return out;
}

/// Fields cut at separator; a field that starts with a double quote runs to the closing
/// quote, two quotes inside standing for one.
QStringList splitQuoted(const QString& line, QChar separator) {
    QStringList cells;
    QString cell;
    bool quoted = false, atStart = true;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (quoted) {
            if (c != u'"')
                cell += c;
            else if (i + 1 < line.size() && line[i + 1] == u'"')
                cell += c, ++i;
            else
                quoted = false;
        } else if (c == separator) {
            cells << cell.trimmed();
            cell.clear();
            atStart = true;
            continue;
        } else if (c == u'"' && atStart && cell.trimmed().isEmpty()) {
            quoted = true;
            cell.clear();
        } else {
            cell += c;
        }
        atStart = false;
    }
    cells << cell.trimmed();
    return cells;
}

QStringList cutFixed(const QString& line, const QList<int>& widths) {
    QStringList cells;
    qsizetype at = 0;
    for (const int w : widths) {
        cells << line.mid(at, std::max(w, 0)).trimmed();
        at += std::max(w, 0);
    }
    cells << (at < line.size() ? line.mid(at).trimmed() : QString());
    return cells;
}

/// Appends cell to row, trimmed, a cell separator inside it turned into a blank.
void appendCell(QString& row, QStringView cell) {
    const qsizetype at = row.size();
    row += cell.trimmed();
    for (qsizetype k = at; k < row.size(); ++k)
        if (row[k] == ImportData::kCellSeparator) row[k] = u' ';
}

QString joined(const QStringList& cells) {
    QString row;
    for (qsizetype i = 0; i < cells.size(); ++i) {
        if (i) row += ImportData::kCellSeparator;
        appendCell(row, cells[i]);
    }
    return row;
}

/// The cells of line joined into a row. Blanks cut at runs of blanks; other separators
/// enclose empty cells; quoted fields take the slow road.
QString cut(const QString& line, const TextCutting& cutting, QChar separator) {
    if (cutting.mode == TextCutting::Mode::Fixed) return joined(cutFixed(line, cutting.widths));
    const QString collapsed = line.contains(QLatin1String("  ")) ? collapseBlanks(line) : line;
    if (collapsed.contains(u'"'))
        return joined(splitQuoted(separator == u' ' ? collapsed.trimmed() : collapsed, separator));
    QString row;
    row.reserve(collapsed.size());
    bool first = true;
    for (const QStringView cell : QStringView(collapsed).tokenize(separator)) {
        if (separator == u' ' && cell.isEmpty()) continue;
        if (!first) row += ImportData::kCellSeparator;
        first = false;
        appendCell(row, cell);
    }
    return row;
}

/// The field count most lines have (the largest of equally frequent ones: a line that lacks
/// a field is the odd one), 0 without rows.
int usualFieldCount(const QList<QString>& rows) {
    QHash<int, int> frequency;
    for (const QString& row : rows) ++frequency[RowCellCount(row)];
    int usual = 0, best = 0;
    for (auto it = frequency.cbegin(); it != frequency.cend(); ++it)
        if (it.value() > best || (it.value() == best && it.key() > usual))
            usual = it.key(), best = it.value();
    return usual;
}

/// Drops, with a note, the rows whose field count is above the usual one, or below it when
/// shortShifts (blank-separated lines, where a missing field moves the next ones).
void dropIrregularRows(ImportData& data, bool shortShifts) {
    const int usual = usualFieldCount(data.rows);
    data.DropRows([usual, shortShifts](const QString& row) {
        const int count = RowCellCount(row);
        if (count <= usual && (!shortShifts || count == usual)) return QString();
        return QString::number(count) + QStringLiteral(" champs au lieu de ") +
               QString::number(usual);
    });
}

/// How many of the first lines separator cuts into the usual field count with numbers in
/// fields 2 and 3.
int separatorScore(const QStringList& lines, QChar separator) {
    constexpr qsizetype kSampled = 50;
    TextCutting cutting;
    cutting.mode = TextCutting::Mode::Delimited;
    QList<QString> rows;
    for (qsizetype i = 0; i < lines.size() && rows.size() < kSampled; ++i)
        if (!lines[i].trimmed().isEmpty()) rows << cut(lines[i], cutting, separator);
    const int usual = usualFieldCount(rows);
    if (usual < 3) return 0;
    const bool comma = separator != u',';
    return int(std::count_if(rows.cbegin(), rows.cend(), [&](const QString& row) {
        return RowCellCount(row) == usual && ImportNumber(RowCell(row, 2), comma) &&
               ImportNumber(RowCell(row, 3), comma);
    }));
}

}  // namespace

QChar TextCutting::DetectSeparator(const QStringList& lines) {
    QChar best = u' ';
    int bestScore = 0;
    for (const QChar candidate :
         {QChar(u';'), QChar(u'\t'), QChar(u'|'), QChar(u' '), QChar(u',')}) {
        const int score = separatorScore(lines, candidate);
        if (score > bestScore) best = candidate, bestScore = score;
    }
    return best;
}

void CutTextLines(const QStringList& allLines, const TextCutting& cutting, ImportData& data) {
    const qsizetype skip = std::clamp<qsizetype>(cutting.skipLines, 0, allLines.size());
    for (qsizetype i = 0; i < skip; ++i)
        data.Note(int(i + 1), ImportNote::Kind::Layout, QStringLiteral("en-tête sauté"));
    const QStringList lines = allLines.mid(skip);
    const QChar separator = cutting.mode == TextCutting::Mode::Automatic
                                ? TextCutting::DetectSeparator(lines)
                                : cutting.separator;
    data.decimalComma = cutting.mode == TextCutting::Mode::Fixed || separator != u',';
    bool titlesPending = cutting.firstLineTitles;
    data.rows.reserve(lines.size());
    data.lines.reserve(lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const int line = int(skip + i + 1);
        if (lines[i].trimmed().isEmpty()) {
            data.Note(line, ImportNote::Kind::Layout, QStringLiteral("ligne vide"));
            continue;
        }
        QString row = cut(lines[i], cutting, separator);
        if (titlesPending) {
            data.titles = row.split(ImportData::kCellSeparator);
            titlesPending = false;
            data.Note(line, ImportNote::Kind::Layout, QStringLiteral("titres des colonnes"));
            continue;
        }
        data.rows.append(std::move(row));
        data.lines.append(line);
    }
    if (cutting.mode != TextCutting::Mode::Fixed) dropIrregularRows(data, separator == u' ');
}

bool ReadTextImport(const QString& path, const TextCutting& cutting, ImportData& data,
                    QString* error) {
    QStringList lines;
    if (!ReadTextLines(path, lines)) {
        if (error) *error = ReadFailureMessage(path);
        return false;
    }
    CutTextLines(lines, cutting, data);
    return true;
}
