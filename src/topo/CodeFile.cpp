// Reading and writing the code-file layout.
#include "CodeFile.h"

#include "app/QuotedFields.h"
#include "app/TextFile.h"

#include <QStringList>

CodeRow ParseCodeLine(const QString& line) {
    // Quoted fields are read back as text. "1,12,AR,Arbre, isolé" keeps the comment "Arbre,
    // isolé". Fields that are missing stay empty strings.
    const QStringList fields = SplitQuoted(line, u',');
    CodeRow row;
    for (int f = 0; f < 3 && f < fields.size(); ++f) row[f] = fields[f];
    if (fields.size() > 3) row[3] = fields.mid(3).join(u',');
    return row;
}

QString CodeLine(const CodeRow& row) {
    return JoinQuoted(QStringList(row.begin(), row.end()), u',');
}

bool ReadCodeFile(const QString& path, QList<CodeRow>& rows) {
    QStringList lines;
    if (!ReadTextLines(path, lines)) return false;
    // The rows are cleared only after a successful read, so a failure leaves the caller's list
    // untouched.
    rows.clear();
    for (const QString& line : lines) rows << ParseCodeLine(line);
    return true;
}

bool WriteCodeFile(const QString& path, const QList<CodeRow>& rows, QString* error) {
    QStringList lines;
    // Each row goes through CodeLine, so fields holding commas or quotes are quoted.
    for (const CodeRow& row : rows) lines << CodeLine(row);
    return WriteCodeLines(path, lines, error);
}

bool WriteCodeLines(const QString& path, const QStringList& lines, QString* error) {
    return WriteTextLines(path, lines, error);
}
