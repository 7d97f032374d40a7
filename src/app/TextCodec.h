// The encodings of the system's text files: Windows-1252 when every character has a byte in
// it, else UTF-8 after a byte-order mark, so that no character is lost.
#pragma once

#include <QByteArray>
#include <QString>

/// Decodes Windows-1252 bytes (the five unused bytes map to the C1 controls of Latin-1).
QString DecodeCp1252(const char* data, qsizetype size);
/// Decodes size Windows-1252 bytes into out, one UTF-16 unit a byte.
void DecodeCp1252(const char* data, qsizetype size, char16_t* out);
inline QString DecodeCp1252(const QByteArray& bytes) {
    return DecodeCp1252(bytes.constData(), bytes.size());
}

/// Encodes text in Windows-1252; characters outside it become '?'.
QByteArray EncodeCp1252(QStringView text);
/// Appends the Windows-1252 form of text to out, as EncodeCp1252 does: false when a
/// character had no byte and was written as '?'.
bool AppendCp1252(QByteArray& out, QStringView text);
/// Appends the UTF-8 form of text to out; true.
bool AppendUtf8(QByteArray& out, QStringView text);

/// The bytes of a whole text file: Windows-1252 when text fits it, else UTF-8 after a
/// byte-order mark.
QByteArray EncodeTextBytes(QStringView text);
/// The byte-order mark of UTF-8.
inline constexpr char kUtf8Mark[] = "\xEF\xBB\xBF";

/// Decodes a whole text file's bytes: UTF-8 or UTF-16 when a byte-order mark says so,
/// Windows-1252 otherwise.
QString DecodeTextBytes(const QByteArray& bytes);
