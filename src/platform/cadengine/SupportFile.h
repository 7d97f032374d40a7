// Support files of the engine (line types, hatch patterns): lines read whole, comments
// dropped, and the "*NAME,description" heading that starts each definition.
#pragma once

#include <QString>
#include <QStringList>

namespace lc {

/// The trimmed, non-empty lines of a support file with the comment after `comment` removed;
/// empty for a missing or oversized file.
QStringList ReadSupportLines(const QString& fileName, const QString& comment);
/// Splits "*NAME,description"; false when the line is no heading.
bool ParseHeading(const QString& line, QString& name, QString& description);

}  // namespace lc
