// GSI lines: cutting and decoding GSI-8 and GSI-16 words, unit scales, the lines that hold
// no point, malformed words, and the GSI-16 point lines the export writes.
#include "topo/LeicaGsi.h"
#include "topo/SurveyImport.h"

#include <gtest/gtest.h>
#include <cmath>

using Result = cLigneLEICA::Result;

// Tests cLigneLEICA, the GSI helpers and ReadGsiLines. Parse cuts a line into words, and Decode
// sorts the line into a Result and fills Number, X, Y, Z, NoZ and Problem. Each coordinate word is
// scaled by the factor GsiUnitScale gives for its unit character; for example, 81..00+12345678 in
// unit 0 gives 12345678 × 0.001 = 12345.678. GsiPointLine writes the GSI-16 point lines.
// ReadGsiLines turns a whole job into ImportData rows and counts the lines it skips or refuses.
TEST(LeicaGsi, DecodesPointLines) {
    const struct {
        const char* line;
        Result result;
        const char* number;
        double x, y, z;
        bool noZ;
    } cases[] = {
        {"110012+00000012 81..00+12345678 82..00+87654321 ", Result::Point, "12", 12345.678,
         87654.321, 0, true},
        {"*110001+0000000000000012 81..10+0000000001234568 82..10+0000000000567891 "
         "83..10+0000000000045200",
         Result::Point, "12", 1234.568, 567.891, 45.2, false},
        {"110001+00000000 81..00+00001000 82..00+00002000 ", Result::Point, "", 1, 2, 0, true},
        {"110001+0000PT12 81..00-00001000 82..00+00002000 83..00+00000500 ", Result::Point, "PT12",
         -1, 2, 0.5, false},
        // tenths and hundredths of a millimetre (units 6 and 8)
        {"110015+00000015 81..06+12345678 82..08+87654321 ", Result::Point, "15", 1234.5678,
         876.54321, 0, true},
        // a later word of the same index wins
        {"110002+00000002 81..00+00001000 82..00+00002000 81..00+00003000 ", Result::Point, "2", 3,
         2, 0, true},
        {"410001+000000PT 42....+0000test ", Result::NotPoint, "", 0, 0, 0, true},
        {"", Result::NotPoint, "", 0, 0, 0, true},
        // a station set-up and a raw observation hold no coordinates
        {"110013+00000013 21.324+09000000 22.324+09000000 31..00+00012345 ", Result::NoCoordinates,
         "13", 0, 0, 0, true},
        {"110014+00000014 84..00+00001000 85..00+00002000 ", Result::NoCoordinates, "14", 0, 0, 0,
         true},
        // a back-sight line: coordinate words of zeros
        {"110016+00000016 21.324+09000000 81..00+00000000 82..00+00000000 83..00+00000000 ",
         Result::ZeroCoordinates, "16", 0, 0, 0, false},
        {"110003+00000003 81..09+00001000 82..00+00002000 ", Result::Malformed, "3", 0, 0, 0, true},
        {"110004+00000004 81..00+000--000 82..00+00002000 ", Result::Malformed, "4", 0, 0, 0, true},
        {"110005+00000005 81..00+00001000 ", Result::Malformed, "5", 0, 0, 0, true},
        {"110006+00000006 81..00", Result::Malformed, "6", 0, 0, 0, true},
    };
    for (const auto& c : cases) {
        const QString line = QString::fromLatin1(c.line);  // the words are views into it
        cLigneLEICA gsi;
        gsi.Parse(line);
        const Result result = gsi.Decode();
        EXPECT_EQ(result, c.result) << c.line;
        EXPECT_EQ(gsi.Number, QString::fromLatin1(c.number)) << c.line;
        if (result != Result::Point) continue;
        EXPECT_NEAR(gsi.X, c.x, 1e-9) << c.line;
        EXPECT_NEAR(gsi.Y, c.y, 1e-9) << c.line;
        EXPECT_NEAR(gsi.Z, c.z, 1e-9) << c.line;
        EXPECT_EQ(gsi.NoZ, c.noZ) << c.line;
    }
}

TEST(LeicaGsi, UnitScales) {
    cLigneLEICA gsi;
    gsi.Parse(u"110001+00000001 81..00+00001000 82..00+00002000 21..03+09000000 ");
    ASSERT_EQ(gsi.Decode(), Result::Point);
    EXPECT_EQ(gsi.Words[2].index, 21);
    EXPECT_NEAR(9000000 * GsiUnitScale(gsi.Words[2].info[3]), 100, 1e-9);  // degrees to grads
    const struct {
        char unit;
        double scale;
    } cases[] = {{'0', 0.001},  {'1', 0.001},   {'2', 0.00001}, {'4', 0.001}, {'5', 0.001},
                 {'6', 0.0001}, {'8', 0.00001}, {'7', 0},       {'.', 0}};
    // Unit characters outside the table, such as 7 or '.', give a scale of 0.
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(GsiUnitScale(QChar(c.unit)), c.scale) << c.unit;
}

// An altitude of dashes does not make the line fail. Decode still returns Point with X and Y, sets
// NoZ and names the altitude in Problem.
TEST(LeicaGsi, AnUnreadableAltitudeLeavesThePointWithoutZ) {
    cLigneLEICA gsi;
    gsi.Parse(u"110007+00000007 81..00+00001000 82..00+00002000 83..00+--------");
    EXPECT_EQ(gsi.Decode(), Result::Point);
    EXPECT_TRUE(gsi.NoZ);
    EXPECT_TRUE(gsi.Problem.contains(u"altitude")) << gsi.Problem.toStdString();
}

TEST(LeicaGsi, WritesGsi16PointLines) {
    const struct {
        int n;
        const char* number;
        double x, y, z;
        bool hasZ;
        const char* line;
    } cases[] = {
        {1, "12", 1234.568, 567.891, 45.2, true,
         "*110001+0000000000000012 81..10+0000000001234568 82..10+0000000000567891 "
         "83..10+0000000000045200"},
        {2, "", 0, -12.346, 0, false,
         "*110002+0000000000000000 81..10-0000000000000000 82..10-0000000000012346"},
        {10000, "ABCDEFGHIJKLMNOPQR", 1, 1, 0, false,
         "*1110000+ABCDEFGHIJKLMNOPQR 81..10+0000000000001000 82..10+0000000000001000"},
        // a tenth of a millimetre is written in unit 6
        {3, "S2", 652350.1234, 6862350.4567, 0.001, true,
         "*110003+00000000000000S2 81..16+0000006523501234 82..16+0000068623504567 "
         "83..10+0000000000000001"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GsiPointLine(c.n, QString::fromLatin1(c.number), c.x, c.y, c.z, c.hasZ),
                  QString::fromLatin1(c.line));
}

TEST(LeicaGsi, ReadsAnInstrumentFileLineByLine) {
    // A GSI-8 job as a total station writes it: station, backsight, measured points.
    const QStringList lines = {
        "410001+00000JOB 42....+0000LIGNE ",
        "110001+0000ST01 84..10+00100000 85..10+00200000 86..10+00010000 ",
        "110002+00000R01 21.324+12345670 22.324+09876540 31..00+00054321 ",
        "110003+00000101 81..00+01000123 82..00+02000456 83..00+00101789 ",
        "110004+00000102 81..06+10001230 82..06+20004560 ",
        "110005+00000103 81..09+01000123 82..00+02000456 ",
        "",
    };
    ImportData data;
    ReadGsiLines(lines, data);
    ASSERT_EQ(data.rows.size(), 2);
    EXPECT_EQ(data.titles.first(), QStringLiteral("No"));
    EXPECT_EQ(data.rows[0].split(ImportData::kCellSeparator),
              (QStringList{"101", "1000.123", "2000.456", "101.789"}));
    EXPECT_EQ(data.rows[1].split(ImportData::kCellSeparator),
              (QStringList{"102", "1000.123", "2000.456", ""}));
    EXPECT_EQ(data.lines, (QList<int>{4, 5}));
    EXPECT_EQ(data.skipped, 4);
    EXPECT_EQ(data.refused, 1);
    EXPECT_TRUE(data.FirstRefusal().startsWith(u"ligne 6 : unité « 9 »"))
        << data.FirstRefusal().toStdString();
}
