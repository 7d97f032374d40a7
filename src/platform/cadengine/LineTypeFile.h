// Line type files (".lin"): "*NAME,description" followed by "A,dash,gap,..." lines.
#pragma once

#include <QString>
#include <QStringList>

namespace lc {

struct LineTypeDef {
    QString name, description, definition;
};

/// Empty (continuous) or "A," followed by numbers.
bool ValidLineTypeDefinition(const QString& definition);
/// The line type of that name (case ignored) in the file.
bool ReadLineType(const QString& fileName, const QString& name, LineTypeDef& out);
/// Every line type of the file.
QList<LineTypeDef> ReadLineTypes(const QString& fileName);

}  // namespace lc
