// Pattern files and their cache.
#include "platform/cadengine/render/HatchPatterns.h"

#include "app/TextFile.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>

#include <cmath>

namespace render {

std::vector<HatchPattern> ParseHatchPatterns(const QString& text) {
    std::vector<HatchPattern> out;
    for (QString line : text.split(u'\n')) {
        if (const qsizetype c = line.indexOf(u';'); c >= 0) line.truncate(c);
        line = line.trimmed();
        if (line.isEmpty()) continue;
        if (line.startsWith(u'*')) {
            out.push_back({line.mid(1).section(u',', 0, 0).trimmed(), {}});
            continue;
        }
        if (out.empty()) continue;
        std::vector<double> v;
        bool ok = true;
        for (const QString& f : line.split(u',')) {
            v.push_back(f.trimmed().toDouble(&ok));
            if (!ok) break;
        }
        if (!ok || v.size() < 5 || std::fabs(v[4]) < 1e-12) continue;
        out.back().lines.push_back({v[0], v[1], v[2], v[3], v[4], {v.begin() + 5, v.end()}});
    }
    return out;
}

const HatchPattern* FindHatchPattern(const QString& file, const QString& name) {
    struct Cached {
        QDateTime stamp;
        std::vector<HatchPattern> patterns;
    };
    static QHash<QString, Cached> cache;
    const QFileInfo info(file);
    if (file.isEmpty() || !info.isFile()) return nullptr;
    auto it = cache.find(file);
    if (it == cache.end() || it->stamp != info.lastModified()) {
        QString text;
        if (!ReadTextFile(file, text)) return nullptr;
        it = cache.insert(file, {info.lastModified(), ParseHatchPatterns(text)});
    }
    for (const HatchPattern& p : it->patterns)
        if (p.name.compare(name, Qt::CaseInsensitive) == 0) return &p;
    return nullptr;
}

}  // namespace render
