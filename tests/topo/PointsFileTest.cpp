// The points file: cutting fields, reading numbers, encodings, line ends and writing back.
#include "support/TempDir.h"
#include "topo/PointsFile.h"

#include <gtest/gtest.h>
#include <QFile>
#include <random>

namespace {
// The store's view of a parsed line: number, X, Y, Z, codes, comment, extra.
QStringList fieldsOf(const gPoint& p) {
    // The order matches the wanted lists below. Numbers print in their shortest form, so 10.0
    // prints as 10.
    return {p.Field(1),
            QString::number(p.X()),
            QString::number(p.Y()),
            QString::number(p.Z),
            p.Field(2),
            p.Field(3),
            p.Field(4),
            p.Field(5),
            p.Field(6)};
}

QStringList fieldsOfLine(const QByteArray& line) {
    const PointList points = ParsePointsBytes(line);
    // A line that does not parse to exactly one point gives a marker with the count, so such a
    // case fails visibly.
    return points.size() == 1 ? fieldsOf(*points[0])
                              : QStringList{"lines:", QString::number(points.size())};
}

// Bytes of a literal, inner NULs included.
template <size_t N>
QByteArray raw(const char (&text)[N]) {
    // N - 1 drops only the literal's closing NUL. Building from the length keeps inner NULs, where
    // a plain char pointer would stop at the first one.
    return QByteArray(text, N - 1);
}

QByteArray bytesOf(const PointList& points) {
    gNodes nodes;
    // PointsFileBytes takes gNodes, so each parsed point is copied into one.
    for (const auto& p : points) nodes.Add(std::make_unique<gPoint>(*p));
    return PointsFileBytes(nodes);
}
}  // namespace

TEST(PointsFile, CutsFieldsAndReadsOnlyCleanNumbers) {
    // A coordinate is read only when the whole field is a number. A trailing blank, a decimal
    // comma, text, hex, an overflowing 1e999 or a lone sign gives 0. A leading blank, a sign, a
    // bare .5 and exponents are accepted, so -1.5e2 reads as -150. Text fields are trimmed, a
    // ninth field goes to extra, and an empty line still gives one point.
    const struct {
        QByteArray line;
        QStringList want;  // number, X, Y, Z, code 1, code 2, code 3, comment, extra
    } cases[] = {
        {"P1|10|20|30|A|B|C|note", {"P1", "10", "20", "30", "A", "B", "C", "note", ""}},
        {"P2|10.5 |20|30", {"P2", "0", "20", "30", "", "", "", "", ""}},  // trailing blank
        {"P3|10,5|20|30", {"P3", "0", "20", "30", "", "", "", "", ""}},   // decimal comma
        {"P4|1|2|3|A|B|C|note|more", {"P4", "1", "2", "3", "A", "B", "C", "note", "more"}},
        {"\r\n", {"", "0", "0", "0", "", "", "", "", ""}},  // an empty line
        {" P6 | -1.5e2|+7|.5| a ", {"P6", "-150", "7", "0.5", "a", "", "", "", ""}},
        {"P7|1|2", {"P7", "1", "2", "0", "", "", "", "", ""}},
        {"P8|abc|1e999|-", {"P8", "0", "0", "0", "", "", "", "", ""}},
        {"P9|0x10|1e3|1E-2", {"P9", "0", "1000", "0.01", "", "", "", "", ""}},
    };
    for (const auto& c : cases) EXPECT_EQ(fieldsOfLine(c.line), c.want) << c.line.constData();
}

TEST(PointsFile, WritesEightFieldsInTheGeneralFormWithCrLf) {
    const PointList read = ParsePointsBytes(
        "P12|2500.5|1204.25|312.7|A|CL|3|bord de route\r\n"
        "P4|1|2|3|A|B|C|note|more\r\n"
        "\r\n"
        " P5 |2500|0.00001|-0| x |  | y |  comment  \n");
    // Every point is written as eight fields ending in CR LF. The extra field of P4 is dropped,
    // the empty line becomes zeros, blanks are trimmed, 0.00001 becomes 1E-5, -0 becomes 0, and
    // the LF-only last line gets CR LF too.
    EXPECT_EQ(bytesOf(read),
              "P12|2500.5|1204.25|312.7|A|CL|3|bord de route\r\n"
              "P4|1|2|3|A|B|C|note\r\n"
              "|0|0|0||||\r\n"
              "P5|2500|1E-5|0|x||y|comment\r\n");
}

TEST(PointsFile, HonoursByteOrderMarksAndEveryLineEnd) {
    // Without a byte order mark the bytes read as Windows-1252. UTF-8, UTF-16 LE and UTF-16 BE
    // marks are honoured. A lone CR ends a line like CR LF, and a blank line between two lines is
    // a point of its own.
    const struct {
        QByteArray bytes;
        QStringList comments;
    } cases[] = {
        {"A|1|1|1||||Pyl\xF4ne \x80\r\nB|2|2|2||||x\r\n", {QStringLiteral("Pylône €"), "x"}},
        {"\xEF\xBB\xBF"
         "A|1|1|1||||Pyl\xC3\xB4ne\nB|2|2|2||||x",
         {QStringLiteral("Pylône"), "x"}},
        {raw("\xFF\xFE"
             "A\0|\0"
             "1\0|\0|\0|\0|\0|\0|\0\xF4\0\r\0\n\0"),
         {QStringLiteral("ô")}},
        {raw("\xFE\xFF\0A\0|\0"
             "1\0|\0|\0|\0|\0|\0|\0\xF4\0\r"),
         {QStringLiteral("ô")}},
        {"A|1|1|1||||a\rB|2|2|2||||b\r", {"a", "b"}},
        {"A|1|1|1||||a\r\n\r\nB", {"a", "", ""}},
    };
    for (const auto& c : cases) {
        QStringList comments;
        for (const auto& p : ParsePointsBytes(c.bytes)) comments << p->Field(5);
        EXPECT_EQ(comments, c.comments) << c.bytes.toHex().constData();
    }
    gNodes nodes;
    // The written line puts X, Y and Z after the text's first field, followed by the rest of the
    // text.
    nodes.Add(std::make_unique<gPoint>(1, 2, 3, QStringLiteral("Pyl\u00f4ne||||\u0152uvre")));
    // When every character fits Windows-1252 the file is written in it, with Œ as its single byte.
    EXPECT_EQ(PointsFileBytes(nodes), "Pyl\xF4ne|1|2|3||||\x8Cuvre\r\n");
    nodes.Add(std::make_unique<gPoint>(4, 5, 6, QStringLiteral("P\u03a9")));  // no 1252 byte
    // One character outside Windows-1252 switches the whole file, earlier lines included, to UTF-8
    // with a byte order mark.
    EXPECT_EQ(PointsFileBytes(nodes),
              "\xEF\xBB\xBFPyl\xC3\xB4ne|1|2|3||||\xC5\x92uvre\r\nP\xCE\xA9|4|5|6||||\r\n");
}

TEST(PointsFile, ReadingByBlocksGivesWhatTheWholeBytesGive) {
    // Past the reader's 4 MiB block, with a CR LF astride the first block end, and a
    // CR-only file that has no LF at all.
    constexpr int kBlock = 1 << 22;
    QByteArray crlf;
    for (int i = 0; crlf.size() < kBlock - 40; ++i)
        crlf += QByteArray("P") + QByteArray::number(i) + "|1.5|2|3|A|B|C|x\r\n";
    // The padding puts '|' at kBlock - 2 and the CR at kBlock - 1, so the LF becomes the first
    // byte of the second block.
    crlf += QByteArray(kBlock - 1 - crlf.size() - 1, 'n') + "|\r\nLAST|4|5|6";
    ASSERT_EQ(crlf[kBlock - 1], '\r');
    QByteArray cr = crlf;
    // The same content with CR-only line ends, so no LF appears anywhere.
    cr.replace("\r\n", "\r");
    // A line of 3 blocks without a line end between whole lines.
    const QByteArray longLine =
        "A|1|2|3\r\n" + QByteArray(3 * (1 << 20), 'n') + "|7|8|9\r\nB|4|5|6\r\nLAST|4|5|6";
    TempDir dir;
    // The UTF-8 mark shifts every byte by three, which also checks mark handling when reading in
    // blocks.
    for (const QByteArray& bytes : {crlf, cr, "\xEF\xBB\xBF" + crlf, longLine}) {
        const QString path = dir.write("big.PTS", bytes);
        PointList fromFile;
        QString error;
        ASSERT_TRUE(ReadPointsFile(path, fromFile, error)) << error.toStdString();
        // Reading in blocks must give the same points, field by field, as parsing all the bytes at
        // once.
        const PointList whole = ParsePointsBytes(bytes);
        ASSERT_EQ(fromFile.size(), whole.size());
        for (size_t i = 0; i < whole.size(); ++i)
            ASSERT_EQ(fieldsOf(*fromFile[i]), fieldsOf(*whole[i])) << i;
        EXPECT_EQ(fromFile.back()->Name(), "LAST");
    }
}

TEST(PointsFile, ReportsAFileThatCannotBeRead) {
    TempDir dir;
    PointList points;
    QString error;
    EXPECT_FALSE(ReadPointsFile(dir.path(), points, error));  // a folder
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(ReadPointsFile(dir.path("missing.PTS"), points, error));
    // Larger than any survey: refused before reading, as a drawing is.
    QFile huge(dir.write("huge.PTS", "P|1|2|3\r\n"));
    // One byte past 512 MiB, just over the limit, which the message rounds up to 513.
    ASSERT_TRUE(huge.resize((qint64(512) << 20) + 1));
    EXPECT_FALSE(ReadPointsFile(huge.fileName(), points, error));
    EXPECT_EQ(error, QStringLiteral("fichier trop gros (513 Mo, 512 Mo au plus)"));
    EXPECT_TRUE(points.empty());
}

TEST(PointsFile, ArbitraryBytesNeverBreakReadingOrWriting) {
    // A fixed seed makes every run try the same 2000 inputs.
    std::mt19937 rng(1234);
    const char alphabet[] = {'|',    '|',    '\r',   '\n',   '0',    '9',   '.',
                             'e',    '-',    '+',    ' ',    'P',    '\0',  '\xFF',
                             '\xFE', '\xEF', '\xBB', '\xBF', '\x80', '\x81'};
    for (int round = 0; round < 2000; ++round) {
        QByteArray bytes(int(rng() % 200), Qt::Uninitialized);
        // Two bytes in three come from the alphabet of separators, digits, line ends and mark
        // bytes; the third is any byte.
        for (char& b : bytes) b = rng() % 3 ? alphabet[rng() % sizeof alphabet] : char(rng());
        gNodes nodes;
        for (auto& p : ParsePointsBytes(bytes)) nodes.Add(std::move(p));
        const QByteArray written = PointsFileBytes(nodes);
        // Each written point must end in exactly one CR LF, so no field may carry a line end into
        // the file.
        EXPECT_EQ(written.count("\r\n"), nodes.Count());
    }
}
