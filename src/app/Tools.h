// Text fields and number conversions shared by every text format of the system.
#pragma once

#include <QString>

/// Stands for "no value" in searches and tables.
inline constexpr double kNoValue = 9e99;
/// An altitude of 0 or of this value means the point has no altitude.
inline constexpr double kNoAltitude = 9999.999;

/// True when the altitude is one of the two "no altitude" sentinels, or 9e99 and beyond
/// (and not a number), which older imports stored for a missing altitude.
bool IsNoAltitude(double z);

/// True for the characters that trimming takes away: the blank and the control characters
/// below it. The no-break space and the other Unicode spaces are text.
inline bool IsTrimmed(QChar c) {
    return c.unicode() <= u' ';
}
/// text without the characters IsTrimmed takes at either end: the one trimming rule of
/// names, codes and fields.
QStringView TrimBlanks(QStringView text);
inline QString TrimBlanks(const QString& text) {
    return TrimBlanks(QStringView(text)).toString();
}

/// path with the extension of its file name (from its last ".") replaced by extension (".LCD"),
/// or extension added when it has none; kept as it is when it already ends with extension in
/// any case.
QString WithExtension(const QString& path, const QString& extension);

/// The n-th field (from 1) of text cut at separator. A single blank as separator trims the
/// text first and makes every run of blanks one separator; any other separator encloses an
/// empty field between two separators in a row. Out-of-range fields give an empty text.
QString GetField(const QString& text, int n, QChar separator);
QString GetField(const QString& text, int n, const QString& separator);

/// The rest of text from the start of field n on, separators included; n = 1 gives the
/// whole text (trimmed for a blank separator); past the last field gives an empty text.
QString GetFieldsFrom(const QString& text, int n, QChar separator);

/// value with 0 to 6 decimals ("0.000" patterns) or the general form for any other count;
/// "+" in front of values of 0 or more when isSigned is set. Always "." as decimal point.
QString FormatNumber(int decimals, bool isSigned, double value);

/// Room that FormatFixed(decimals, value, out) needs.
inline constexpr int kFixedFormSize = 330;
/// FormatNumber(decimals, false, value) for 0 to 6 decimals written as ASCII into out
/// (kFixedFormSize chars at least), for writers of large files; returns its length.
int FormatFixed(int decimals, double value, char* out);

/// The general form of a real: up to 15 significant digits, no trailing zeros, exponent
/// form ("1E-5", "1.5E20") for very small or very large magnitudes.
QString FormatGeneral(double value);

/// Room that FormatGeneral(value, out) needs.
inline constexpr int kGeneralFormSize = 32;
/// The same general form written as ASCII into out (kGeneralFormSize chars at least), for
/// writers of large files; returns its length.
int FormatGeneral(double value, char* out);

/// Reads text as a number with "." as decimal point: leading blanks, a sign and an
/// exponent are allowed; an empty text gives 0; any character left over gives def.
double TextToFloat(const QString& text, double def);

/// The text of a number a user typed, trimmed, with "," made the decimal point when the
/// text holds one comma and no ".".
QString TypedNumberText(const QString& text);
/// A number a user typed: TextToFloat of TypedNumberText.
double TypedToFloat(const QString& text, double def);

/// Same rule as TextToFloat over Latin-1 / ASCII bytes (file readers use it on raw lines).
double TextToFloat(const char* begin, const char* end, double def);
