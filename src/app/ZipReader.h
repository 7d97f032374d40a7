// The parts of a zip archive (the container of ".XLSX" workbooks), read whole in memory
// and unpacked with zlib: stored and deflated entries, sizes and checksums verified.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

class ZipReader {
public:
    /// Indexes the archive's central directory; Ok() tells whether it could (not when two
    /// entries share a name).
    explicit ZipReader(QByteArray archive);
    bool Ok() const { return m_ok; }
    bool Contains(const QString& name) const { return m_entries.contains(name); }
    /// The unpacked bytes of a part; false when missing, damaged or larger than maxBytes.
    bool Read(const QString& name, QByteArray& bytes, qint64 maxBytes) const;

private:
    struct Entry {
        quint16 method = 0;
        quint32 crc = 0, packed = 0, size = 0, localHeader = 0;
    };
    QByteArray m_archive;
    QHash<QString, Entry> m_entries;
    bool m_ok = false;
};
