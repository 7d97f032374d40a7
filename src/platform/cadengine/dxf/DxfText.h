// Text inside DXF files: the code page of the bytes, the "\U+XXXX" escapes, and the
// formatting codes of multiline texts.
#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace dxf {

/// How the strings of a file are encoded: UTF-8 (from R2007 on), or up to R2004 the Windows
/// code page its header names, with escapes. We write Windows-1252.
enum class Encoding {
    Cp1252,
    Utf8,
    Cp874,
    Cp932,
    Cp936,
    Cp949,
    Cp950,
    Cp1250,
    Cp1251,
    Cp1253,
    Cp1254,
    Cp1255,
    Cp1256,
    Cp1257,
    Cp1258
};

/// The encoding of a $DWGCODEPAGE value ("ANSI_1251"); Windows-1252 for any other.
Encoding EncodingOfCodePage(std::string_view name);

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
