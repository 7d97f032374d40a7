// Whole-file text reading and atomic writing.
#include "TextFile.h"

#include "TextCodec.h"

#include <QFile>
#include <QSaveFile>

bool ReadTextFile(const QString& path, QString& text) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    text = DecodeTextBytes(file.readAll());
    return file.error() == QFile::NoError;
}

bool ReadTextLines(const QString& path, QStringList& lines) {
    QString text;
    if (!ReadTextFile(path, text)) return false;
    lines.clear();
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c != u'\n' && c != u'\r') continue;
        lines << text.mid(start, i - start);
        if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n') ++i;
        start = i + 1;
    }
    if (start < n) lines << text.mid(start);
    return true;
}

bool WriteFileAtomically(const QString& path, const QByteArray& bytes, QString* error) {
    QSaveFile file(path);
    const bool ok =
        file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
    if (!ok) {
        if (error) *error = file.errorString();
        file.cancelWriting();
    }
    return ok;
}

bool WriteTextLines(const QString& path, const QStringList& lines, QString* error) {
    qsizetype total = 0;
    for (const QString& line : lines) total += line.size() + 2;
    QString text;
    text.reserve(total);
    for (const QString& line : lines) {
        text += line;
        text += QStringLiteral("\r\n");
    }
    return WriteFileAtomically(path, EncodeTextBytes(text), error);
}

QString WriteFailureMessage(const QString& path, const QString& reason) {
    return QStringLiteral("Impossible d'écrire le fichier :\n%1\n%2").arg(path, reason);
}

QString ReadFailureMessage(const QString& path, const QString& reason) {
    QString text = QStringLiteral("Impossible de lire le fichier :\n%1").arg(path);
    if (!reason.isEmpty()) text += u'\n' + reason;
    return text;
}
