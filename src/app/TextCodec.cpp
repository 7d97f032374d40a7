// Windows-1252 and UTF-8 conversions and byte-order-mark detection.
#include "TextCodec.h"

#include <QStringDecoder>
#include <array>

namespace {

// Code points of the bytes 0x80 to 0x9F; 0 marks a byte Windows-1252 leaves unused.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char encodeOne(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return char(c);
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == c) return char(0x80 + i);
    if (c >= 0x80 && c < 0xA0) {  // a C1 control that stands for one of the unused bytes
        const int i = c - 0x80;
        if (kHigh[i] == 0) return char(c);
    }
    return '?';
}

/// Windows-1252 bytes that a reader would take for a byte-order mark ("þÿ", "ÿþ", "ï»¿").
bool StartsLikeAMark(const QByteArray& bytes) {
    return bytes.startsWith(kUtf8Mark) || bytes.startsWith("\xFF\xFE") ||
           bytes.startsWith("\xFE\xFF");
}

/// UTF-16 text with every surrogate that is not part of a pair replaced by U+FFFD, so that
/// what is read can be written back.
QString WithoutLoneSurrogates(QString text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            text[i] = QChar::ReplacementCharacter;
    }
    return text;
}

}  // namespace

void DecodeCp1252(const char* data, qsizetype size, char16_t* out) {
    for (qsizetype i = 0; i < size; ++i) {
        const auto b = static_cast<unsigned char>(data[i]);
        out[i] = (b >= 0x80 && b < 0xA0 && kHigh[b - 0x80]) ? kHigh[b - 0x80] : char16_t(b);
    }
}

QString DecodeCp1252(const char* data, qsizetype size) {
    QString text(size, Qt::Uninitialized);
    DecodeCp1252(data, size, reinterpret_cast<char16_t*>(text.data()));
    return text;
}

bool AppendCp1252(QByteArray& out, QStringView text) {
    const qsizetype start = out.size();
    out.resize(start + text.size());
    char* p = out.data() + start;
    bool fits = true;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        p[i] = encodeOne(c);
        if (p[i] == '?' && c != u'?') fits = false;
    }
    return fits;
}

bool AppendUtf8(QByteArray& out, QStringView text) {
    out += text.toUtf8();
    return true;
}

QByteArray EncodeCp1252(QStringView text) {
    QByteArray bytes;
    AppendCp1252(bytes, text);
    return bytes;
}

QByteArray EncodeTextBytes(QStringView text) {
    QByteArray bytes;
    if (AppendCp1252(bytes, text) && !StartsLikeAMark(bytes)) return bytes;
    bytes = kUtf8Mark;
    AppendUtf8(bytes, text);
    return bytes;
}

QString DecodeTextBytes(const QByteArray& bytes) {
    // The mark is taken off here; a U+FEFF after it is text and stays.
    const auto keepFeff = QStringConverter::Flag::ConvertInitialBom;
    if (bytes.startsWith(kUtf8Mark))
        return QStringDecoder(QStringConverter::Utf8, keepFeff)(QByteArrayView(bytes).sliced(3));
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        QStringDecoder decoder(
            bytes.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE,
            keepFeff);
        return WithoutLoneSurrogates(decoder.decode(QByteArrayView(bytes).sliced(2)));
    }
    return DecodeCp1252(bytes);
}
