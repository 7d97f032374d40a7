// gzip packing of large ".LCD" files through zlib, with a bound on what a stream may unpack to.
#include "platform/cadengine/LcdPacking.h"

#include <zlib.h>

#include <algorithm>
#include <limits>

namespace lc {

namespace {

/// zlib's window bits plus 16: a gzip header and trailer instead of zlib's.
constexpr int kGzipWindow = 15 + 16;
/// Fast compression: large drawings save in about the time their JSON takes to write.
constexpr int kLevel = 1;
constexpr qsizetype kChunk = qsizetype(1) << 20;

uInt ChunkOf(qsizetype left) {
    return uInt(std::min<qsizetype>(left, std::numeric_limits<uInt>::max() / 2));
}

}  // namespace

QByteArray PackLcd(const QByteArray& json) {
    if (json.size() <= kLcdPackThreshold) return json;
    z_stream z{};
    if (deflateInit2(&z, kLevel, Z_DEFLATED, kGzipWindow, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return json;
    QByteArray out;
    out.resize(qsizetype(deflateBound(&z, uLong(json.size()))));
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(json.constData()));
    z.avail_in = ChunkOf(json.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = ChunkOf(out.size());
    const int status = deflate(&z, Z_FINISH);
    out.resize(qsizetype(z.total_out));
    deflateEnd(&z);
    return status == Z_STREAM_END ? out : json;
}

bool IsPackedLcd(const QByteArray& bytes) {
    return bytes.size() >= 2 && uchar(bytes[0]) == 0x1f && uchar(bytes[1]) == 0x8b;
}

bool UnpackLcd(const QByteArray& bytes, QByteArray& json, QString& error, qint64 maxBytes) {
    z_stream z{};
    if (inflateInit2(&z, kGzipWindow) != Z_OK) {
        error = QStringLiteral("décompression impossible");
        return false;
    }
    json.clear();
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.constData()));
    z.avail_in = ChunkOf(bytes.size());
    int status = Z_OK;
    while (status == Z_OK) {
        if (json.size() >= maxBytes) break;
        const qsizetype used = json.size();
        json.resize(std::min<qint64>(maxBytes, used + std::max(kChunk, used)));
        z.next_out = reinterpret_cast<Bytef*>(json.data() + used);
        z.avail_out = ChunkOf(json.size() - used);
        status = inflate(&z, Z_NO_FLUSH);
        json.resize(qsizetype(z.total_out));
    }
    inflateEnd(&z);
    if (status == Z_STREAM_END) return true;
    error = status == Z_OK ? QStringLiteral("dessin trop gros une fois décompressé")
                           : QStringLiteral("fichier compressé endommagé");
    json.clear();
    return false;
}

}  // namespace lc
