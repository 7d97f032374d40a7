// The cache of pattern files.
#include "platform/cadengine/render/HatchPatterns.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>

namespace render {

// Patterns are cached per file path. A file is read again through the engine's reader only when
// its modification time differs from the one stored, so a pattern file edited on disk is reread on
// the next lookup.
const lc::PatternDef* FindHatchPattern(const QString& file, const QString& name) {
    struct Cached {
        QDateTime stamp;
        QList<lc::PatternDef> patterns;
    };
    static QHash<QString, Cached> cache;
    const QFileInfo info(file);
    // An empty path, or one that is not a regular file, gives null without touching the cache.
    if (file.isEmpty() || !info.isFile()) return nullptr;
    auto it = cache.find(file);
    if (it == cache.end() || it->stamp != info.lastModified())
        it = cache.insert(file, {info.lastModified(), lc::ReadPatterns(file)});
    for (const lc::PatternDef& p : it->patterns)
        if (p.name.compare(name.trimmed(), Qt::CaseInsensitive) == 0) return &p;
    return nullptr;
}

}  // namespace render
