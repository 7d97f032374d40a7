// Cutting text survey files into rows.
#include "TextImport.h"

#include "app/TextFile.h"
#include "app/Tools.h"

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
    if (separator != u' ' && collapsed.contains(u'"'))
        return joined(splitQuoted(collapsed, separator));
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

}  // namespace

QChar TextCutting::DetectSeparator(const QStringList& lines) {
    for (const QChar candidate : {QChar(u';'), QChar(u'\t'), QChar(u'|'), QChar(u',')})
        for (qsizetype i = 0; i < std::min<qsizetype>(lines.size(), 20); ++i)
            if (lines[i].contains(candidate)) return candidate;
    return u' ';
}

void CutTextLines(const QStringList& lines, const TextCutting& cutting, ImportData& data) {
    const QChar separator = cutting.mode == TextCutting::Mode::Automatic
                                ? TextCutting::DetectSeparator(lines)
                                : cutting.separator;
    data.decimalComma = cutting.mode == TextCutting::Mode::Fixed || separator != u',';
    bool titlesPending = cutting.firstLineTitles;
    data.rows.reserve(lines.size());
    data.lines.reserve(lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const int line = int(i + 1);
        if (lines[i].trimmed().isEmpty()) {
            data.Note(line, ImportNote::Kind::Skipped, QStringLiteral("ligne vide"));
            continue;
        }
        QString row = cut(lines[i], cutting, separator);
        if (titlesPending) {
            data.titles = row.split(ImportData::kCellSeparator);
            titlesPending = false;
            data.Note(line, ImportNote::Kind::Skipped, QStringLiteral("titres des colonnes"));
            continue;
        }
        data.rows.append(std::move(row));
        data.lines.append(line);
    }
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
