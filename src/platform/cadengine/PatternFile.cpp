// Reading hatch pattern files.
#include "platform/cadengine/PatternFile.h"

#include "platform/cadengine/SupportFile.h"

#include <cmath>

namespace lc {

// Each line from ReadSupportLines either starts a new pattern through ParseHeading or becomes a
// line family of the latest pattern. A data line needs at least five comma-separated fields; the
// first five fill angle, x, y, dx, dy and any further fields become dashes. For example "45, 0,0,
// 0,0.125" gives angle 45, dy 0.125 and no dashes.
QList<PatternDef> ReadPatterns(const QString& fileName) {
    QList<PatternDef> out;
    for (const QString& line : ReadSupportLines(fileName, QStringLiteral(";"))) {
        PatternDef def;
        if (ParseHeading(line, def.name, def.description)) {
            out.append(def);
            continue;
        }
        const QStringList f = line.split(u',');
        // Data lines that come before any heading have no pattern to join and are dropped, as are
        // lines with fewer than five fields.
        if (out.isEmpty() || f.size() < 5) continue;
        QList<double> v;
        bool ok = true;
        for (const QString& s : f) {
            v.append(s.trimmed().toDouble(&ok));
            // The loop stops at the first field that does not convert, which leaves ok false and
            // drops the whole line.
            if (!ok || !std::isfinite(v.last())) break;
        }
        if (ok) out.last().lines.append(PatternLine{v[0], v[1], v[2], v[3], v[4], v.mid(5)});
    }
    return out;
}

// Reads and parses the whole file on every call. The first pattern whose name matches wins, so a
// later duplicate is never found. Only the requested name is trimmed before comparing.
bool FindPattern(const QString& fileName, const QString& name, PatternDef& out) {
    for (const PatternDef& p : ReadPatterns(fileName))
        if (p.name.compare(name.trimmed(), Qt::CaseInsensitive) == 0) {
            out = p;
            return true;
        }
    return false;
}

}  // namespace lc
