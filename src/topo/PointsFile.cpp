// Reading and writing the points file, straight from and to bytes: files of a million points
// are common, so lines are cut and numbers read without building a string per field.
#include "PointsFile.h"

#include "app/FileAccess.h"
#include "app/TextBlocks.h"
#include "app/TextCodec.h"
#include "app/Tools.h"

#include <QFile>
#include <algorithm>
#include <cstring>
#include <new>
#include <string>

namespace {

/// The bytes of a point's text on its line: field 1, then fields 5 to 8 as they stand, then
/// as many bars as fields are missing at the line's end.
struct TextBytes {
    const char* name;
    qsizetype nameSize;
    const char* rest;
    qsizetype restSize;
    int missingBars;
};

/// Decodes a point's text into the shared blocks of the load.
using Decoder = QString (*)(TextBlocks&, const TextBytes&);

QString decodeCp1252(TextBlocks& texts, const TextBytes& t) {
    // One unit a byte: decoded in place, without joining the bytes first.
    const qsizetype size = t.nameSize + 1 + t.restSize + t.missingBars;
    char16_t* out = texts.reserve(size);
    DecodeCp1252(t.name, t.nameSize, out);
    out += t.nameSize;
    *out++ = u'|';
    DecodeCp1252(t.rest, t.restSize, out);
    std::fill_n(out + t.restSize, t.missingBars, u'|');
    return texts.take(size);
}
QString decodeUtf8(TextBlocks& texts, const TextBytes& t) {
    std::string bytes(t.name, std::size_t(t.nameSize));
    bytes += '|';
    bytes.append(t.rest, std::size_t(t.restSize));
    bytes.append(std::size_t(t.missingBars), '|');
    const QString text = QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
    std::copy_n(reinterpret_cast<const char16_t*>(text.constData()), text.size(),
                texts.reserve(text.size()));
    return texts.take(text.size());
}

/// Turns lines of bytes into points.
class LineParser {
public:
    LineParser(Decoder decode, PointList& out) : m_decode(decode), m_out(out) {}

    /// Parses every line of [begin, end); lines end with CR LF, LF or CR, the last one may
    /// lack its end.
    void parseBlock(const char* begin, const char* end) {
        const char* p = begin;
        while (p < end) {
            // One pass finds the line's end and the bars that end fields 1 to 7.
            const char* bars[7];
            int barCount = 0;
            const char* q = p;
            for (; q < end; ++q) {
                const char c = *q;
                if (c == '|') {
                    if (barCount < 7) bars[barCount++] = q;
                } else if (c == '\n' || c == '\r') {
                    break;
                }
            }
            parseLine(p, q, bars, barCount);
            if (q == end) break;
            p = q + ((*q == '\r' && q + 1 < end && q[1] == '\n') ? 2 : 1);
        }
    }

private:
    // Fields 1 to 7 end at a "|"; field 8, the comment, runs to the end of the line; fields
    // past the last bar are missing. The text keeps fields 1 and 5 to 8.
    void parseLine(const char* begin, const char* end, const char* const* bars, int barCount) {
        const char* fieldEnd = barCount > 0 ? bars[0] : end;
        TextBytes text{begin, fieldEnd - begin, nullptr, 0, 3};
        if (barCount >= 4) {
            text.rest = bars[3] + 1;
            text.restSize = end - text.rest;
            text.missingBars = 7 - barCount;
        }
        const auto number = [&](int n) {
            if (n > barCount) return 0.0;
            return TextToFloat(bars[n - 1] + 1, n < barCount ? bars[n] : end, 0.0);
        };
        m_out.push_back(
            std::make_unique<gPoint>(number(1), number(2), number(3), m_decode(m_texts, text)));
    }

    Decoder m_decode;
    PointList& m_out;
    TextBlocks m_texts;
};

bool startsWithUtf16Mark(const QByteArray& head) {
    return head.startsWith("\xFF\xFE") || head.startsWith("\xFE\xFF");
}

}  // namespace

PointList ParsePointsBytes(const QByteArray& bytes) {
    PointList points;
    if (startsWithUtf16Mark(bytes)) {
        const QByteArray utf8 = DecodeTextBytes(bytes).toUtf8();
        LineParser(decodeUtf8, points).parseBlock(utf8.constData(), utf8.constData() + utf8.size());
    } else if (bytes.startsWith(kUtf8Mark)) {
        LineParser(decodeUtf8, points)
            .parseBlock(bytes.constData() + 3, bytes.constData() + bytes.size());
    } else {
        LineParser(decodeCp1252, points)
            .parseBlock(bytes.constData(), bytes.constData() + bytes.size());
    }
    return points;
}

namespace {

/// Largest points file read, as for a drawing (bytes).
constexpr qint64 kMaxPointsFileSize = qint64(512) << 20;

bool ReadOpenPointsFile(QFile& file, PointList& points, QString& error) {
    const QByteArray head = file.peek(3);
    if (startsWithUtf16Mark(head)) {
        const QByteArray bytes = file.readAll();
        if (file.error() != QFile::NoError) {
            error = DeviceErrorText(file);
            return false;
        }
        for (auto& p : ParsePointsBytes(bytes)) points.push_back(std::move(p));
        return true;
    }
    Decoder decode = decodeCp1252;
    if (head.startsWith(kUtf8Mark)) {
        file.skip(3);
        decode = decodeUtf8;
    }
    // Block by block, so that the whole file never sits in memory beside its points.
    LineParser parser(decode, points);
    constexpr qint64 kBlock = qint64(1) << 20;
    QByteArray pending;
    QByteArray block(kBlock, Qt::Uninitialized);
    for (;;) {
        const qint64 got = file.read(block.data(), kBlock);
        if (got < 0) {
            error = DeviceErrorText(file);
            return false;
        }
        if (got == 0) break;
        // Only the new bytes are searched for the last line end: a long run without one
        // costs its length once.
        const qsizetype cut = QByteArrayView(block.constData(), got).lastIndexOf('\n');
        pending.append(block.constData(), got);
        if (cut < 0) continue;
        const qsizetype end = pending.size() - got + cut + 1;
        parser.parseBlock(pending.constData(), pending.constData() + end);
        pending.remove(0, end);
    }
    parser.parseBlock(pending.constData(), pending.constData() + pending.size());
    return true;
}

}  // namespace

bool ReadPointsFile(const QString& path, PointList& points, QString& error) {
    QFile file;
    if (!OpenRegularFile(file, path, error)) return false;
    if (file.size() > kMaxPointsFileSize) {
        error = TooLargeText(file.size(), kMaxPointsFileSize);
        return false;
    }
    try {
        return ReadOpenPointsFile(file, points, error);
    } catch (const std::bad_alloc&) {
        error = MemoryShortText();
        return false;
    }
}

namespace {

/// Appends the lines of points to out with append, the text encoder: false when some text
/// did not fit the encoding.
bool AppendPointLines(QByteArray& out, const gNodes& points,
                      bool (*append)(QByteArray&, QStringView)) {
    out.reserve(out.size() + qsizetype(points.Count()) * 64);
    char number[kGeneralFormSize];
    bool fits = true;
    for (int i = 0; i < points.Count(); ++i) {
        const gPoint* p = points.At(i);
        fits &= append(out, p->FieldView(1));
        // Any missing altitude but 0 is written as the one sentinel files know.
        const double z = p->Z != 0 && IsNoAltitude(p->Z) ? kNoAltitude : p->Z;
        for (const double v : {p->X(), p->Y(), z}) {
            out += '|';
            out.append(number, FormatGeneral(v, number));
        }
        for (int n = 2; n <= 5; ++n) {
            out += '|';
            fits &= append(out, p->FieldView(n));
        }
        out += "\r\n";
    }
    return fits;
}

}  // namespace

QByteArray PointsFileBytes(const gNodes& points) {
    QByteArray out;
    if (AppendPointLines(out, points, AppendCp1252)) return out;
    out = kUtf8Mark;
    AppendPointLines(out, points, AppendUtf8);
    return out;
}
