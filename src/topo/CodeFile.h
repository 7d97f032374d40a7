// The code-file layout as the code window writes it: one comma-separated line per grid row,
// four fields (the grid's fixed column, "No", "Code", "Commentaires"), the header row first.
// A field holding a comma or a double quote is quoted, its quotes doubled.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <array>

using CodeRow = std::array<QString, 4>;

/// The four fields of a line; quoted fields are read back, fields past the fourth stay in
/// the comment with their commas.
CodeRow ParseCodeLine(const QString& line);
/// The line of a row.
QString CodeLine(const CodeRow& row);

/// Every line of the file as a row: false when it cannot be read.
bool ReadCodeFile(const QString& path, QList<CodeRow>& rows);
/// Writes the rows in Windows-1252, or in UTF-8 with a byte-order mark when some character
/// has no Windows-1252 byte, CR LF after every line; the file is replaced atomically.
bool WriteCodeFile(const QString& path, const QList<CodeRow>& rows, QString* error);
/// Writes lines already in the layout with the same encoding rule as WriteCodeFile.
bool WriteCodeLines(const QString& path, const QStringList& lines, QString* error);
