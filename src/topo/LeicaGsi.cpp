// Leica GSI line reader and GSI-16 writer.
#include "LeicaGsi.h"

#include "app/Tools.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

/// The characters of line from position pos (from 1) on, at most count; empty past the end.
QStringView at(QStringView line, int pos, int count) {
    // pos counts from 1 and the count is clipped at the end of line; for a line of 10 characters,
    // pos 9 and count 4 give start 8 and the last 2 characters.
    const qsizetype start = pos - 1;
    if (start >= line.size()) return {};
    return line.mid(start, std::min<qsizetype>(count, line.size() - start));
}

// Only two digits make an index: "81" gives 81, while "8 " or "+8" give 0 with ok false.
int wordIndex(QStringView two, bool* ok) {
    *ok = two.size() == 2 && two[0].isDigit() && two[1].isDigit();
    return *ok ? two.toInt() : 0;
}

// Blank text, text of 32 characters or more, and any non-ASCII character give NaN. Decode turns
// NaN into an unreadable value, or into a point without Z for word 83. The characters go into a
// char buffer for TextToFloat, with NaN as its fallback.
double readValue(QStringView text) {
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    char buf[32];
    if (text.trimmed().isEmpty() || text.size() >= qsizetype(sizeof buf)) return kNaN;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].unicode() > 0x7f) return kNaN;
        buf[i] = char(text[i].unicode());
    }
    return TextToFloat(buf, buf + text.size(), kNaN);
}

QString wordName(int index) {
    return QStringLiteral("mot ") + QString::number(index);
}

/// A GSI value word: index, two information characters, the unit (millimetres, or tenths
/// of a millimetre when v has a finer part), sign, 16 digits.
QString valueWord(const char* index, double v) {
    // With v = 12.3456, mm = 12346 and tenths = 123456, which differs from 123460, so the word
    // uses "..16" and 123456. With v = 12.345, tenths equals mm × 10, so the word uses "..10" and
    // 12345.
    const double mm = std::round(std::fabs(v) * 1000);
    const double tenths = std::round(std::fabs(v) * 10000);
    const bool fine = tenths != mm * 10;
    const double units = fine ? tenths : mm;
    const QString digits =
        units < 1e18 ? QString::number(qint64(units)) : QString::number(units, 'f', 0);
    return QLatin1String(index) + QLatin1String(fine ? "..16" : "..10") +
           QChar(v > 0 ? u'+' : u'-') + digits.rightJustified(16, u'0');
}

}  // namespace

// Gives metres per unit of the value digits. 0 is returned for any other character, and Decode
// reports it as an unknown unit.
double GsiUnitScale(QChar unit) {
    switch (unit.unicode()) {
        case u'0':
        case u'1':
        case u'4':
        case u'5':
            return 0.001;
        case u'2':
            return 0.00001;
        case u'3':
            return 0.00001 * 200 / 180;
        case u'6':
            return 0.0001;  // tenths of a millimetre
        case u'8':
            return 0.00001;  // hundredths of a millimetre
        default:
            return 0;
    }
}

int GsiUnitDecimals(double scale) {
    // The small epsilon keeps an exact power from rounding up by one, so 0.001 gives 3, 0.0001
    // gives 4 and 0.00001 gives 5. A scale of 0 or less gives 3.
    return scale > 0 ? std::clamp(int(std::ceil(-std::log10(scale) - 1e-9)), 0, 6) : 3;
}

void cLigneLEICA::Parse(QStringView line) {
    // A leading '*' marks GSI-16, where every position shifts by one. Word k starts at L + offset
    // + k·L + 1, so the first further word starts at 17 in GSI-8 and at 26 in GSI-16. Each word is
    // read as index (2), info (4) and value (L − 7), and its last character is left as the
    // separator. Words past the end of the line get empty views and index 0.
    const bool gsi16 = line.startsWith(u'*');
    const int offset = gsi16 ? 1 : 0;
    WordLength = gsi16 ? 24 : 16;
    bool ok = false;
    FirstIndex = wordIndex(at(line, 1 + offset, 2), &ok);
    NumberText = gsi16 ? at(line, 8, 17) : at(line, 7, 9);
    const int L = WordLength;
    for (int k = 0; k < 10; ++k) {
        const int start = L + offset + k * L + 1;
        Word& w = Words[k];
        w.index = wordIndex(at(line, start, 2), &w.hasIndex);
        w.info = at(line, start + 2, 4);
        w.value = at(line, start + 6, L - 7);
    }
}

cLigneLEICA::Result cLigneLEICA::Decode() {
    // Every output is reset first, so an object reused for several lines carries nothing over.
    // Decimals restarts at 0 here, not at its declared 3.
    Number.clear();
    X = Y = Z = 0;
    NoZ = true;
    Decimals = 0;
    Problem.clear();
    if (FirstIndex != 11) return Result::NotPoint;
    // The sign character is dropped and leading zeros are stripped: "+0000A12" gives "A12", and an
    // all-zero number gives an empty one.
    QStringView number = NumberText.trimmed().mid(1);
    while (number.startsWith(u'0')) number = number.mid(1);
    Number = number.toString();
    bool hasX = false, hasY = false;
    QString notes;
    const auto note = [&notes](const QString& text) {
        notes += (notes.isEmpty() ? QString() : QStringLiteral(", ")) + text;
    };
    for (const Word& w : Words) {
        // Only words 81 to 83 are read. A word without a two-digit index but with some value is
        // only noted.
        if (w.index < 81 || w.index > 83) {
            if (!w.hasIndex && !w.value.trimmed().isEmpty())
                note(QStringLiteral("mot sans index ignoré"));
            continue;
        }
        // A missing unit character gives a null QChar, whose scale is 0. The scale is tested
        // before the value, so an unknown unit is reported even when the value is unreadable too.
        const QChar unit = w.info.size() == 4 ? w.info[3] : QChar();
        const double scale = GsiUnitScale(unit);
        const double value = readValue(w.value) * scale;
        if (scale == 0) {
            Problem = QStringLiteral("unité « ") + unit + QStringLiteral(" » inconnue dans le ") +
                      wordName(w.index);
            return Result::Malformed;
        }
        if (!std::isfinite(value)) {
            // An unreadable Z turns the line into a point without Z. An unreadable X or Y makes
            // the line Malformed.
            if (w.index == 83) {
                note(QStringLiteral("altitude « ") + w.value.trimmed().toString() +
                     QStringLiteral(" » illisible, point sans Z"));
                Z = 0;
                NoZ = true;
                continue;
            }
            Problem = QStringLiteral("valeur « ") + w.value.trimmed().toString() +
                      QStringLiteral(" » illisible dans le ") + wordName(w.index);
            return Result::Malformed;
        }
        // Decimals keeps the finest unit among the words that were read.
        Decimals = std::max(Decimals, GsiUnitDecimals(scale));
        if (w.index == 81) X = value, hasX = true;
        if (w.index == 82) Y = value, hasY = true;
        if (w.index == 83) Z = value, NoZ = false;
    }
    // The notes stay in Problem even when the line decodes as a Point.
    Problem = notes;
    // A line with only word 83 also counts as NoCoordinates.
    if (!hasX && !hasY) return Result::NoCoordinates;
    if (!hasX || !hasY) {
        Problem =
            hasX ? QStringLiteral("mot 82 (Y) manquant") : QStringLiteral("mot 81 (X) manquant");
        return Result::Malformed;
    }
    if (X == 0 && Y == 0) return Result::ZeroCoordinates;
    return Result::Point;
}

QString GsiPointLine(int n, const QString& number, double x, double y, double z, bool hasZ) {
    // "*11", the counter padded to 4 digits, "+" and the number padded to 16 make a first word of
    // 24 characters including '*'. This matches the positions Parse reads. Each value word brings
    // its own leading blank.
    QString line = QStringLiteral("*11") + QString::number(n).rightJustified(4, u'0') + u'+' +
                   number.rightJustified(16, u'0') + valueWord(" 81", x) + valueWord(" 82", y);
    if (hasZ) line += valueWord(" 83", z);
    return line;
}
