// The points file (".PTS"): one point a line, "number|X|Y|Z|code 1|code 2|code 3|comment".
// Read in Windows-1252 unless a byte-order mark says UTF-8 or UTF-16; written with CR LF after
// every line, in Windows-1252 when every text fits it and in UTF-8 after a byte-order mark
// otherwise.
#pragma once

#include "geometry/Geometrie.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <vector>

/// Points as read, in file order: X, Y, Z and the text "number|code 1|code 2|code 3|comment"
/// (the comment being the rest of the line from field 8 on, further "|" included).
using PointList = std::vector<std::unique_ptr<gPoint>>;

/// Appends the points of the file to points: false when it cannot be read, with the
/// system's reason in error. A number that is not clean reads as 0, a missing field as empty.
bool ReadPointsFile(const QString& path, PointList& points, QString& error);

/// The points of a whole file's bytes, byte-order mark included.
PointList ParsePointsBytes(const QByteArray& bytes);

/// The file bytes of points in list order: trimmed number, X, Y, Z in the general form,
/// trimmed codes and comment; the extra text is not written. Encoded as the file header says.
QByteArray PointsFileBytes(const gNodes& points);
