// FreeImage decoding and the cache of decoded images.
#include "platform/cadengine/render/ImageCache.h"

#include <FreeImage.h>

#include <QDateTime>
#include "app/FileAccess.h"

#include <QFileInfo>
#include <QHash>

#include <cstring>

namespace render {

namespace {

/// Decoded images kept at most (bytes); past it the cache starts again empty.
constexpr qsizetype kCacheBytes = qsizetype(512) * 1024 * 1024;

}  // namespace

// Wraps the bytes in a FreeImage memory stream, finds the format from their content, decodes them
// and converts the result to 32 bits. The bitmaps and the stream are released on every path, and
// any failure along the way leaves the result null.
QImage DecodeRasterImage(const QByteArray& bytes) {
    if (bytes.isEmpty()) return {};
    FIMEMORY* mem = FreeImage_OpenMemory(reinterpret_cast<BYTE*>(const_cast<char*>(bytes.data())),
                                         DWORD(bytes.size()));
    QImage out;
    const FREE_IMAGE_FORMAT fif = FreeImage_GetFileTypeFromMemory(mem, 0);
    // An unknown format, or one FreeImage cannot read, falls through to the null image.
    if (fif != FIF_UNKNOWN && FreeImage_FIFSupportsReading(fif)) {
        if (FIBITMAP* dib = FreeImage_LoadFromMemory(fif, mem, 0)) {
            if (FIBITMAP* rgba = FreeImage_ConvertTo32Bits(dib)) {
                const int w = int(FreeImage_GetWidth(rgba)), h = int(FreeImage_GetHeight(rgba));
                // If allocating the image fails it is null, and the row loop below then copies
                // nothing.
                out = QImage(w, h, QImage::Format_ARGB32);
                // FreeImage keeps the bottom row first, in B, G, R, A byte order, which is
                // QImage's ARGB32 on little-endian machines.
                for (int y = 0; y < h && !out.isNull(); ++y)
                    std::memcpy(out.scanLine(h - 1 - y), FreeImage_GetScanLine(rgba, y),
                                std::size_t(w) * 4);
                FreeImage_Unload(rgba);
            }
            FreeImage_Unload(dib);
        }
    }
    FreeImage_CloseMemory(mem);
    return out;
}

// Entries are kept per path and reused only while both the modification time and the size match
// the file. A file that could not be read or decoded is cached too, as a null image, until it
// changes.
QImage LoadRasterImage(const QString& path) {
    struct Cached {
        QDateTime stamp;
        qint64 size = 0;
        QImage image;
    };
    static QHash<QString, Cached> cache;
    static qsizetype cachedBytes = 0;
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile()) return {};
    if (auto it = cache.constFind(path);
        it != cache.constEnd() && it->stamp == info.lastModified() && it->size == info.size())
        return it->image;
    QByteArray bytes;
    QString reason;
    const QImage image = ReadWholeFile(path, bytes, reason) ? DecodeRasterImage(bytes) : QImage();
    // The budget covers all entries together. Once adding this image would pass it, every entry is
    // dropped and counting restarts, so an image larger than the whole budget is still kept,
    // alone.
    if (cachedBytes + image.sizeInBytes() > kCacheBytes) {
        cache.clear();
        cachedBytes = 0;
    }
    cache.insert(path, {info.lastModified(), info.size(), image});
    cachedBytes += image.sizeInBytes();
    return image;
}

}  // namespace render
