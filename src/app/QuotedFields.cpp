// Splitting and joining lines of quoted fields.
#include "QuotedFields.h"

// For example "a""b"x,c cut at ',' gives a"bx and c; an empty line gives one empty field, and a
// trailing separator adds an empty last field.
QStringList SplitQuoted(const QString& line, QChar separator) {
    QStringList fields;
    const qsizetype n = line.size();
    qsizetype i = 0;
    for (;;) {
        QString field;
        if (i < n && line[i] == u'"') {
            // Quoted: up to the quote that is not doubled, then anything before the separator.
            for (++i; i < n; ++i) {
                if (line[i] != u'"')
                    field += line[i];
                else if (i + 1 < n && line[i + 1] == u'"')
                    field += line[++i];
                else
                    break;
            }
            // Steps past the closing quote; an unclosed quote leaves i past the end, and the field
            // ends there.
            ++i;
        }
        const qsizetype next = i < n ? line.indexOf(separator, i) : -1;
        if (i < n) field += line.mid(i, next < 0 ? -1 : next - i);
        fields << field;
        if (next < 0) break;
        i = next + 1;
    }
    return fields;
}

QString JoinQuoted(const QStringList& fields, QChar separator) {
    QStringList out;
    out.reserve(fields.size());
    for (const QString& cell : fields) {
        // With ',' as the separator, a,b becomes "a,b" and say "hi" becomes "say ""hi""", which
        // SplitQuoted reads back unchanged.
        if (!cell.contains(separator) && !cell.contains(u'"')) {
            out << cell;
            continue;
        }
        QString quoted = cell;
        quoted.replace(u'"', QStringLiteral("\"\""));
        out << u'"' + quoted + u'"';
    }
    return out.join(separator);
}
