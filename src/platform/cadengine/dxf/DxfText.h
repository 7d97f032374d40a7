// Text inside DXF files: the code page of the bytes, the "\U+XXXX" escapes, and the
// formatting codes of multiline texts.
#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace dxf {

/// How the strings of a file are encoded: Windows-1252 with escapes (up to R2004), or UTF-8.
enum class Encoding { Cp1252, Utf8 };

/// Text to file bytes: characters outside the encoding (and control characters) become
/// "\U+XXXX", so a value never breaks its line.
std::string EncodeText(QStringView text, Encoding enc);
/// File bytes to text, with the "\U+XXXX" escapes resolved.
QString DecodeText(std::string_view bytes, Encoding enc);

/// A multiline text's plain lines ("\n") to its DXF form: "\P" between lines, "\\", "\{", "\}".
QString PlainToMText(const QString& text);
/// The DXF form of a multiline text to plain lines: paragraph breaks become "\n", formatting
/// codes and braces are dropped, escaped characters kept.
QString MTextToPlain(const QString& text);
/// The special sequences of single-line texts: "%%d" degree, "%%p" plus-minus, "%%c" diameter,
/// "%%%" percent; underline and overline toggles dropped.
QString DecodeTextSpecials(const QString& text);

}  // namespace dxf
