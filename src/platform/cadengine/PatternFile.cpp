// Reading hatch pattern files.
#include "platform/cadengine/PatternFile.h"

#include <QFile>
#include <QStringList>

#include <cmath>

namespace lc {

QList<PatternDef> ReadPatterns(const QString& fileName) {
    QList<PatternDef> out;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly) || file.size() > 16 * 1024 * 1024) return out;
    for (const QByteArray& raw : file.readAll().split('\n')) {
        QString line = QString::fromUtf8(raw);
        const qsizetype comment = line.indexOf(u';');
        if (comment >= 0) line.truncate(comment);
        line = line.trimmed();
        if (line.isEmpty()) continue;
        if (line.startsWith(u'*')) {
            const qsizetype comma = line.indexOf(u',');
            PatternDef def;
            def.name = (comma < 0 ? line.mid(1) : line.mid(1, comma - 1)).trimmed();
            def.description = comma < 0 ? QString() : line.mid(comma + 1).trimmed();
            out.append(def);
            continue;
        }
        if (out.isEmpty()) continue;
        const QStringList f = line.split(u',');
        if (f.size() < 5) continue;
        QList<double> v;
        bool ok = true;
        for (const QString& s : f) {
            v.append(s.trimmed().toDouble(&ok));
            if (!ok || !std::isfinite(v.last())) break;
        }
        if (!ok) continue;
        PatternLine pl{v[0], v[1], v[2], v[3], v[4], v.mid(5)};
        out.last().lines.append(pl);
    }
    return out;
}

bool FindPattern(const QString& fileName, const QString& name, PatternDef& out) {
    for (const PatternDef& p : ReadPatterns(fileName))
        if (p.name.compare(name.trimmed(), Qt::CaseInsensitive) == 0) {
            out = p;
            return true;
        }
    return false;
}

}  // namespace lc
