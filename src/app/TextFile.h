// Whole text files as lists of lines: Windows-1252 (or a byte-order-marked Unicode form) on
// reading; on writing CR LF after every line, Windows-1252 when every character fits it and
// UTF-8 after a byte-order mark otherwise, the file replaced atomically.
#pragma once

#include "FileAccess.h"

#include <QString>
#include <QStringList>

/// Reads the whole file into lines (CR LF, LF or CR ends). False when it cannot be read, with
/// the French reason in reason when given.
bool ReadTextLines(const QString& path, QStringList& lines, QString* reason = nullptr);

/// The lines of a text (CR LF, LF or CR ends); a last line without an end counts.
QStringList SplitLines(const QString& text);

/// Reads the whole file as one text, decoded as ReadTextLines does.
bool ReadTextFile(const QString& path, QString& text, QString* reason = nullptr);

/// Writes the lines, each followed by CR LF, encoded by EncodeTextBytes. The file is replaced
/// only when the whole write succeeded: on failure the previous file stays intact and error
/// (when given) holds the reason.
bool WriteTextLines(const QString& path, const QStringList& lines, QString* error = nullptr);
