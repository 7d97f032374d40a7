// Windows-1252, the 8-bit code page of every text file the system reads and writes.
#pragma once

#include <QByteArray>
#include <QString>

/// Decodes Windows-1252 bytes (the five unused bytes map to the C1 controls of Latin-1).
QString DecodeCp1252(const char* data, qsizetype size);
inline QString DecodeCp1252(const QByteArray& bytes) {
    return DecodeCp1252(bytes.constData(), bytes.size());
}

/// Encodes text in Windows-1252; characters outside it become '?'.
QByteArray EncodeCp1252(QStringView text);
/// Appends the Windows-1252 form of text to out, as EncodeCp1252 does.
void AppendCp1252(QByteArray& out, QStringView text);
/// True when every character of text has a Windows-1252 byte.
bool FitsCp1252(QStringView text);

/// Decodes a whole text file's bytes: UTF-8 or UTF-16 when a byte-order mark says so,
/// Windows-1252 otherwise.
QString DecodeTextBytes(const QByteArray& bytes);
