// Leica GSI lines: the reader of one line (GSI-8 or GSI-16, words of 16 or 24 characters)
// and the writer of GSI-16 point lines.
#pragma once

#include <QString>
#include <QStringView>

/// One GSI line cut into words, then decoded into a point. The word texts are views into
/// the parsed line, which must outlive Decode.
class cLigneLEICA {
public:
    /// What Decode made of the line.
    enum class Result {
        Point,            ///< a point line with X and Y
        NotPoint,         ///< the first word is not 11: no point
        NoCoordinates,    ///< word 11 without 81 nor 82: a station or a raw observation
        ZeroCoordinates,  ///< 81 and 82 both zero: a back-sight or observation line
        Malformed,        ///< a coordinate word that cannot be read; Problem() says why
    };

    struct Word {
        int index = 0;      ///< word index, 0 when its two characters are not an integer
        QStringView info;   ///< the four information characters
        QStringView value;  ///< sign and data
        bool hasIndex = false;
    };

    /// Cuts line into its first word and ten further words, views into line: it must outlive
    /// the decoding.
    void Parse(QStringView line);
    /// Number, X, Y and Z from the words.
    Result Decode();

    int WordLength = 16;     ///< 16 (GSI-8) or 24 (GSI-16)
    int FirstIndex = 0;      ///< word index of the first word
    QStringView NumberText;  ///< sign and data of the first word
    Word Words[10];

    QString Number;
    double X = 0, Y = 0, Z = 0;
    bool NoZ = true;
    int Decimals = 3;  ///< the decimals of the finest unit of the words 81 to 83 read
    /// Why a line is Malformed, or the words that were ignored (French).
    QString Problem;
};

/// The scale of a GSI unit character (the fourth information character), 0 when the
/// character is not a unit.
double GsiUnitScale(QChar unit);

/// The decimals of a metre value in a unit of that scale: 3 for millimetres, 4 for tenths.
int GsiUnitDecimals(double scale);

/// One GSI-16 point line: line counter n, number, X, Y and, when hasZ, Z; each value in
/// millimetres, or in tenths of a millimetre (unit 6) when it has a finer part.
QString GsiPointLine(int n, const QString& number, double x, double y, double z, bool hasZ);
