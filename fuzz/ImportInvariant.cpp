// The stored zip writer of the sheet harness.
#include "ImportInvariant.h"

#include <zlib.h>

namespace {

void Put16(QByteArray& out, quint16 v) {
    out.append(char(v & 0xFF)).append(char(v >> 8));
}

void Put32(QByteArray& out, quint32 v) {
    Put16(out, quint16(v & 0xFFFF));
    Put16(out, quint16(v >> 16));
}

/// The fields a local header and a central directory entry share, from "version needed".
void PutCommon(QByteArray& out, quint32 crc, quint32 size, quint16 nameSize) {
    Put16(out, 20);  // version needed
    Put16(out, 0);   // flags
    Put16(out, 0);   // stored
    Put32(out, 0);   // time and date
    Put32(out, crc);
    Put32(out, size);
    Put32(out, size);
    Put16(out, nameSize);
    Put16(out, 0);  // extra field
}

}  // namespace

QByteArray StoredZip(const QList<std::pair<QString, QByteArray>>& parts) {
    QByteArray out, directory;
    for (const auto& [name, bytes] : parts) {
        const QByteArray n = name.toUtf8();
        const quint32 crc = quint32(
            crc32(0, reinterpret_cast<const Bytef*>(bytes.constData()), uInt(bytes.size())));
        const quint32 offset = quint32(out.size());
        Put32(out, 0x04034b50);
        PutCommon(out, crc, quint32(bytes.size()), quint16(n.size()));
        out += n + bytes;
        Put32(directory, 0x02014b50);
        Put16(directory, 20);  // version made by
        PutCommon(directory, crc, quint32(bytes.size()), quint16(n.size()));
        Put16(directory, 0);  // comment
        Put16(directory, 0);  // disk
        Put16(directory, 0);  // internal attributes
        Put32(directory, 0);  // external attributes
        Put32(directory, offset);
        directory += n;
    }
    const quint32 start = quint32(out.size());
    out += directory;
    Put32(out, 0x06054b50);
    Put16(out, 0);
    Put16(out, 0);
    Put16(out, quint16(parts.size()));
    Put16(out, quint16(parts.size()));
    Put32(out, quint32(directory.size()));
    Put32(out, start);
    Put16(out, 0);
    return out;
}
