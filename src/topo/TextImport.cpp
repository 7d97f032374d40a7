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

QStringList cut(const QString& line, const TextCutting& cutting, QChar separator) {
    if (cutting.mode == TextCutting::Mode::Fixed) return cutFixed(line, cutting.widths);
    const QString collapsed = collapseBlanks(line);
    if (separator == u' ') return collapsed.trimmed().split(u' ');
    return splitQuoted(collapsed, separator);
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
        QStringList cells = cut(lines[i], cutting, separator);
        if (titlesPending) {
            data.titles = cells;
            titlesPending = false;
            data.Note(line, ImportNote::Kind::Skipped, QStringLiteral("titres des colonnes"));
            continue;
        }
        data.AddRow(cells, line);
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
