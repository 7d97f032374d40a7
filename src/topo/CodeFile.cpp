// Reading and writing the code-file layout.
#include "CodeFile.h"

#include "app/TextFile.h"

#include <QStringList>

CodeRow ParseCodeLine(const QString& line) {
    QStringList fields;
    const qsizetype n = line.size();
    qsizetype i = 0;
    for (;;) {
        QString field;
        if (i < n && line[i] == u'"') {
            // Quoted: up to the quote that is not doubled, then anything before the comma.
            for (++i; i < n; ++i) {
                if (line[i] != u'"')
                    field += line[i];
                else if (i + 1 < n && line[i + 1] == u'"')
                    field += line[++i];
                else
                    break;
            }
            ++i;
        }
        const qsizetype comma = i < n ? line.indexOf(u',', i) : -1;
        if (i < n) field += line.mid(i, comma < 0 ? -1 : comma - i);
        fields << field;
        if (comma < 0) break;
        i = comma + 1;
    }
    CodeRow row;
    for (int f = 0; f < 3 && f < fields.size(); ++f) row[f] = fields[f];
    if (fields.size() > 3) row[3] = fields.mid(3).join(u',');
    return row;
}

QString CodeLine(const CodeRow& row) {
    QStringList fields;
    for (const QString& cell : row) {
        if (!cell.contains(u',') && !cell.contains(u'"')) {
            fields << cell;
            continue;
        }
        QString quoted = cell;
        quoted.replace(u'"', QStringLiteral("\"\""));
        fields << u'"' + quoted + u'"';
    }
    return fields.join(u',');
}

bool ReadCodeFile(const QString& path, QList<CodeRow>& rows) {
    QStringList lines;
    if (!ReadTextLines(path, lines)) return false;
    rows.clear();
    for (const QString& line : lines) rows << ParseCodeLine(line);
    return true;
}

bool WriteCodeFile(const QString& path, const QList<CodeRow>& rows, QString* error) {
    QStringList lines;
    for (const CodeRow& row : rows) lines << CodeLine(row);
    return WriteTextLines(path, lines, error);
}
