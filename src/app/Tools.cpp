// Text fields and number conversions shared by every text format of the system.
#include "Tools.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

bool IsNoAltitude(double z) {
    // 9e99 is what imports wrote for a missing altitude before they wrote kNoAltitude.
    return z == 0.0 || z == kNoAltitude || !(std::fabs(z) < kNoValue);
}

QStringView TrimBlanks(QStringView text) {
    qsizetype begin = 0, end = text.size();
    while (begin < end && IsTrimmed(text[begin])) ++begin;
    while (end > begin && IsTrimmed(text[end - 1])) --end;
    return text.sliced(begin, end - begin);
}

QString WithExtension(const QString& path, const QString& extension) {
    const qsizetype slash = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    const qsizetype dot = path.lastIndexOf(u'.');
    const QString base = dot > slash ? path.left(dot) : path;
    if (path.sliced(base.size()).compare(extension, Qt::CaseInsensitive) == 0) return path;
    return base + extension;
}

namespace {

// Field n of a text trimmed first, where every run of blanks separates fields.
QString blankField(const QString& whole, int n, bool rest) {
    const QStringView text = TrimBlanks(QStringView(whole));
    const qsizetype len = text.size();
    qsizetype i = 0;
    for (int field = 1; i < len; ++field) {
        qsizetype end = i;
        while (end < len && text[end] != u' ') ++end;
        if (field == n) return (rest ? text.sliced(i) : text.sliced(i, end - i)).toString();
        i = end;
        while (i < len && text[i] == u' ') ++i;
    }
    return {};
}

// Start of field n (from 1) when fields are cut at every separator; -1 past the last field.
qsizetype fieldStart(const QString& text, int n, QStringView sep) {
    qsizetype pos = 0;
    for (int field = 1; field < n; ++field) {
        const qsizetype next = text.indexOf(sep, pos);
        if (next < 0) return -1;
        pos = next + sep.size();
    }
    return pos;
}

QString plainField(const QString& text, int n, QStringView sep) {
    const qsizetype start = fieldStart(text, n, sep);
    if (start < 0) return {};
    const qsizetype end = text.indexOf(sep, start);
    if (start == 0 && end < 0) return text;  // shares the data of a one-field text
    return text.mid(start, end < 0 ? -1 : end - start);
}

}  // namespace

QString GetField(const QString& text, int n, QChar separator) {
    if (text.isEmpty() || n < 1) return {};
    if (separator == u' ') return blankField(text, n, false);
    return plainField(text, n, QStringView(&separator, 1));
}

QString GetField(const QString& text, int n, const QString& separator) {
    if (text.isEmpty() || n < 1 || separator.isEmpty()) return {};
    if (separator == QStringLiteral(" ")) return blankField(text, n, false);
    return plainField(text, n, separator);
}

QString GetFieldsFrom(const QString& text, int n, QChar separator) {
    if (text.isEmpty() || n < 1) return {};
    if (separator == u' ') return blankField(text, n, true);
    const qsizetype start = fieldStart(text, n, QStringView(&separator, 1));
    return start < 0 ? QString() : text.mid(start);
}

int FormatGeneral(double value, char* out) {
    if (!std::isfinite(value)) {
        const char* word = std::isnan(value) ? "NAN" : value > 0 ? "INF" : "-INF";
        std::strcpy(out, word);
        return int(std::strlen(word));
    }
    if (value == 0.0) {  // -0 too
        out[0] = '0';
        return 1;
    }
    // printf's %.15g: 15 significant digits, trailing zeros dropped, exponent form below
    // 1E-4 and from 1E15 on; only the exponent is spelt differently ("e-05" -> "E-5").
    char* end =
        std::to_chars(out, out + kGeneralFormSize, value, std::chars_format::general, 15).ptr;
    char* e = std::find(out, end, 'e');
    if (e == end) return int(end - out);
    const char* exp = e + 1;
    const bool negative = *exp == '-';
    if (*exp == '+' || *exp == '-') ++exp;
    while (*exp == '0' && exp + 1 < end) ++exp;
    char* w = e;
    *w++ = 'E';
    if (negative) *w++ = '-';
    w = std::copy(exp, static_cast<const char*>(end), w);  // moves left only
    return int(w - out);
}

QString FormatGeneral(double value) {
    char buf[kGeneralFormSize];
    return QString::fromLatin1(buf, FormatGeneral(value, buf));
}

int FormatFixed(int decimals, double value, char* out) {
    // Round half away from zero, as a printed figure is expected to, and never "-0.00".
    // From 2^52 on a double has no fraction left to round, and scaling could overflow.
    static constexpr double kScale[] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6};
    const double scale = kScale[decimals];
    if (std::fabs(value) * scale < 0x1p52) {
        // The rounded value lies closer to its printed form than to any tie between two, so
        // every correct conversion spells it alike.
        double rounded = std::round(value * scale) / scale;
        if (rounded == 0.0) rounded = 0.0;
        return int(
            std::to_chars(out, out + kFixedFormSize, rounded, std::chars_format::fixed, decimals)
                .ptr -
            out);
    }
    // Large or not finite: Qt's spelling, ties included.
    const QByteArray text = QString::number(value, 'f', decimals).toLatin1();
    const int n = int(std::min<qsizetype>(text.size(), kFixedFormSize));
    std::memcpy(out, text.constData(), std::size_t(n));
    return n;
}

QString FormatNumber(int decimals, bool isSigned, double value) {
    QString text;
    if (decimals >= 0 && decimals <= 6) {
        char buf[kFixedFormSize];
        text = QString::fromLatin1(buf, FormatFixed(decimals, value, buf));
    } else {
        text = FormatGeneral(value);
    }
    if (isSigned && value >= 0) text.prepend(u'+');
    return text;
}

double TextToFloat(const char* begin, const char* end, double def) {
    if (begin == end) return 0.0;
    const char* p = begin;
    while (p < end && *p == ' ') ++p;
    bool negative = false;
    if (p < end && (*p == '+' || *p == '-')) negative = *p++ == '-';
    if (p == end || !((*p >= '0' && *p <= '9') || *p == '.')) return def;
    double value = 0;
    const auto [last, ec] = std::from_chars(p, end, value, std::chars_format::general);
    if (ec != std::errc() || last != end) return def;
    return negative ? -value : value;
}

QString TypedNumberText(const QString& text) {
    QString t = TrimBlanks(text);
    if (t.count(u',') == 1 && !t.contains(u'.')) t.replace(u',', u'.');
    return t;
}

double TypedToFloat(const QString& text, double def) {
    return TextToFloat(TypedNumberText(text), def);
}

double TextToFloat(const QString& text, double def) {
    if (text.isEmpty()) return 0.0;
    char buf[64];
    const qsizetype n = text.size();
    if (n >= qsizetype(sizeof buf)) {
        const QByteArray bytes = text.toLatin1();
        return TextToFloat(bytes.constData(), bytes.constData() + bytes.size(), def);
    }
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = text[i].unicode();
        if (c > 0x7f) return def;
        buf[i] = char(c);
    }
    return TextToFloat(buf, buf + n, def);
}
