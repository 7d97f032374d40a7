// Reading support files.
#include "platform/cadengine/SupportFile.h"

#include "app/FileAccess.h"

namespace lc {

namespace {
// 16 << 20 bytes, which is 16 MiB.
constexpr qint64 kMaxSupportFileSize = qint64(16) << 20;
}

// A failed read, including a file over the size limit, gives an empty list, and the reason is
// dropped. Each line is decoded as UTF-8 on its own and cut at the first occurrence of `comment`.
// trimmed() also removes the '\r' of CRLF endings.
QStringList ReadSupportLines(const QString& fileName, const QString& comment) {
    QStringList out;
    QByteArray bytes;
    QString reason;
    if (!ReadWholeFile(fileName, bytes, reason, kMaxSupportFileSize)) return out;
    for (const QByteArray& raw : bytes.split('\n')) {
        QString line = QString::fromUtf8(raw);
        const qsizetype at = line.indexOf(comment);
        if (at >= 0) line.truncate(at);
        line = line.trimmed();
        if (!line.isEmpty()) out.append(line);
    }
    return out;
}

// For "*DASHED, a b", name is "DASHED" and description is "a b". Without a comma the rest of the
// line is the name and the description is empty. The outputs are written only when the line starts
// with '*'.
bool ParseHeading(const QString& line, QString& name, QString& description) {
    if (!line.startsWith(u'*')) return false;
    const qsizetype comma = line.indexOf(u',');
    name = (comma < 0 ? line.mid(1) : line.mid(1, comma - 1)).trimmed();
    description = comma < 0 ? QString() : line.mid(comma + 1).trimmed();
    return true;
}

}  // namespace lc
