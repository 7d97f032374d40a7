// A small zip reader over zlib.
#include "ZipReader.h"

#include <zlib.h>

namespace {

// Little-endian reads of 2 and 4 bytes; the caller must keep at and the bytes after it inside b.
quint32 u16(const QByteArray& b, qsizetype at) {
    return quint32(quint8(b[at])) | quint32(quint8(b[at + 1])) << 8;
}
quint32 u32(const QByteArray& b, qsizetype at) {
    return u16(b, at) | u16(b, at + 2) << 16;
}

constexpr quint32 kEndOfDirectory = 0x06054b50, kDirectoryEntry = 0x02014b50,
                  kLocalHeader = 0x04034b50;

}  // namespace

ZipReader::ZipReader(QByteArray archive) : m_archive(std::move(archive)) {
    const QByteArray& b = m_archive;
    // The end-of-directory record takes at least 22 bytes, and its comment at most 65535, so the
    // search goes back from size - 22 to no further than 65535 bytes before. Example: a 100-byte
    // archive starts at 78 and stops at 0.
    qsizetype end = b.size() - 22;
    const qsizetype stop = std::max<qsizetype>(0, end - 65535);
    while (end >= stop && (end < 0 || u32(b, end) != kEndOfDirectory)) --end;
    if (end < stop || end < 0) return;
    // The record's entry count sits at offset 10 and the directory's start at offset 16.
    const quint32 count = u16(b, end + 10);
    qsizetype at = u32(b, end + 16);
    for (quint32 i = 0; i < count; ++i) {
        // Each directory entry is 46 fixed bytes followed by a name, an extra field and a comment,
        // whose lengths are at 28, 30 and 32.
        if (at < 0 || at + 46 > b.size() || u32(b, at) != kDirectoryEntry) return;
        const qsizetype nameLength = u16(b, at + 28);
        const qsizetype next = at + 46 + nameLength + u16(b, at + 30) + u16(b, at + 32);
        if (next > b.size()) return;
        Entry e{quint16(u16(b, at + 10)), u32(b, at + 16), u32(b, at + 20), u32(b, at + 24),
                u32(b, at + 42)};
        const QString name = QString::fromUtf8(b.constData() + at + 46, nameLength);
        if (m_entries.contains(name)) return;  // two parts of one name: which one is meant?
        m_entries.insert(name, e);
        at = next;
    }
    // Reached only after every entry is indexed. An earlier return leaves m_ok false, but the
    // entries indexed before it stay readable.
    m_ok = true;
}

bool ZipReader::Read(const QString& name, QByteArray& bytes, qint64 maxBytes) const {
    const auto it = m_entries.constFind(name);
    if (it == m_entries.cend() || qint64(it->size) > maxBytes) return false;
    const QByteArray& b = m_archive;
    const qsizetype header = it->localHeader;
    // The local header has its own name and extra lengths at 26 and 28, and they may differ from
    // the directory's, so the data start is found from them.
    if (header + 30 > b.size() || u32(b, header) != kLocalHeader) return false;
    const qsizetype data = header + 30 + u16(b, header + 26) + u16(b, header + 28);
    if (data + qint64(it->packed) > b.size()) return false;
    bytes.resize(qsizetype(it->size));
    if (it->method == 0) {
        if (it->packed != it->size) return false;
        std::copy_n(b.constData() + data, it->size, bytes.data());
    } else if (it->method == 8) {
        z_stream z{};
        // Negative window bits read raw deflate data with no zlib header, which is how zip stores
        // it.
        if (inflateInit2(&z, -MAX_WBITS) != Z_OK) return false;
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(b.constData() + data));
        z.avail_in = it->packed;
        z.next_out = reinterpret_cast<Bytef*>(bytes.data());
        z.avail_out = it->size;
        const int result = inflate(&z, Z_FINISH);
        // Success needs the stream to end and to fill exactly the size the directory gives.
        const bool whole = result == Z_STREAM_END && z.total_out == it->size;
        inflateEnd(&z);
        if (!whole) return false;
    } else {
        return false;
    }
    // The checksum covers the unpacked bytes and is compared with the one in the directory.
    const uLong crc =
        crc32(0, reinterpret_cast<const Bytef*>(bytes.constData()), uInt(bytes.size()));
    return crc == it->crc;
}
