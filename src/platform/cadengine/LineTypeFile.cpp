// Reading line type files.
#include "platform/cadengine/LineTypeFile.h"

#include "platform/cadengine/SupportFile.h"

namespace lc {

// Empty or whitespace-only text counts as valid. Otherwise the first field must be "A" in either
// case, with at least one number after it, each number parsing as a double of magnitude at most
// 1e6. For example, "A,0.5,-0.25" passes, while "A" alone and "A,x" fail.
bool ValidLineTypeDefinition(const QString& definition) {
    const QString d = definition.trimmed();
    if (d.isEmpty()) return true;
    const QStringList parts = d.split(u',');
    if (parts.size() < 2 ||
        parts[0].trimmed().compare(QLatin1String("A"), Qt::CaseInsensitive) != 0)
        return false;
    for (qsizetype i = 1; i < parts.size(); ++i) {
        bool ok = false;
        const double v = parts[i].trimmed().toDouble(&ok);
        if (!ok || std::abs(v) > 1e6) return false;
    }
    return true;
}

// A heading line starts a new entry. Only the first valid definition line after a heading is kept;
// later ones are ignored, and so are lines that come before any heading.
QList<LineTypeDef> ReadLineTypes(const QString& fileName) {
    QList<LineTypeDef> out;
    for (const QString& line : ReadSupportLines(fileName, QStringLiteral(";;"))) {
        LineTypeDef def;
        if (ParseHeading(line, def.name, def.description))
            out.append(def);
        else if (!out.isEmpty() && out.last().definition.isEmpty() && ValidLineTypeDefinition(line))
            out.last().definition = line;
    }
    return out;
}

// Reads and parses the whole file on each call; with duplicate names, the first match in file
// order wins.
bool ReadLineType(const QString& fileName, const QString& name, LineTypeDef& out) {
    for (const LineTypeDef& def : ReadLineTypes(fileName))
        if (def.name.compare(name.trimmed(), Qt::CaseInsensitive) == 0) {
            out = def;
            return true;
        }
    return false;
}

}  // namespace lc
