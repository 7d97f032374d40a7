// Whole-file text reading and atomic writing.
#include "TextFile.h"

#include "TextCodec.h"

#include <new>

bool ReadTextFile(const QString& path, QString& text, QString* reason) {
    QString why;
    // A failed allocation while reading or decoding becomes the memory reason instead of escaping.
    try {
        QByteArray bytes;
        if (ReadWholeFile(path, bytes, why)) {
            text = DecodeTextBytes(bytes);
            return true;
        }
    } catch (const std::bad_alloc&) {
        why = MemoryShortText();
    }
    // reason is set only on failure; on success it keeps what it held.
    if (reason) *reason = why;
    return false;
}

QStringList SplitLines(const QString& text) {
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c != u'\n' && c != u'\r') continue;
        lines << text.mid(start, i - start);
        // CR LF ends one line, and a lone CR or LF ends one too. "a\r\nb\n\nc" gives "a", "b", ""
        // and "c".
        if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n') ++i;
        start = i + 1;
    }
    // A text that ends with a line end adds no empty last line, and an empty text gives no lines.
    if (start < n) lines << text.mid(start);
    return lines;
}

bool ReadTextLines(const QString& path, QStringList& lines, QString* reason) {
    QString text;
    if (!ReadTextFile(path, text, reason)) return false;
    try {
        lines = SplitLines(text);
    } catch (const std::bad_alloc&) {
        if (reason) *reason = MemoryShortText();
        return false;
    }
    return true;
}

bool WriteTextLines(const QString& path, const QStringList& lines, QString* error) {
    qsizetype total = 0;
    // Two units per line leave room for CR LF, so the appends below fit in one allocation.
    for (const QString& line : lines) total += line.size() + 2;
    QString text;
    text.reserve(total);
    for (const QString& line : lines) {
        text += line;
        text += QStringLiteral("\r\n");
    }
    return WriteFileAtomically(path, EncodeTextBytes(text), error);
}
