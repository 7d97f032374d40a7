// The conversion wrapper: the list of systems with their descriptions, choosing systems
// by entry text, the result codes and the degrees-minutes-seconds reading.
#include "conversion/Conversion.h"
#include "conversion/CursorReadout.h"
#include "platform/geoproj/GeoProj.h"

#include <gtest/gtest.h>

using namespace GeoConversion;

namespace {
// Path to the French system file, joined at compile time from the source-directory macro and a
// fixed relative name.
const QString kFrance = QStringLiteral(VOLTRACE_SOURCE_DIR "/data/france.txt");
}

// Before a file is loaded, ListSystems returns 0 and leaves the caller's list as it was. After
// loading, it returns n and fills n + 1 entries, with WGS84 first. So file system i sits at list
// position i + 1, and the first file system has id 0.
TEST(Conversion, ListsTheSystemsWithWgs84First) {
    geoproj::Library library;
    CConversion c(&library);
    QList<SystemEntry> list{{"ancien", 5}};
    EXPECT_EQ(c.ListSystems(list), 0);  // no file named yet
    EXPECT_EQ(list.size(), 1);
    ASSERT_EQ(c.LoadSystemFile(kFrance), geoproj::kFileRead);
    const int n = c.ListSystems(list);
    ASSERT_EQ(list.size(), n + 1);
    EXPECT_EQ(list[0].text, QStringLiteral("WGS84 _ Longitude Latitude"));
    EXPECT_EQ(list[0].id, kWgs84);
    EXPECT_EQ(list[1].text,
              QStringLiteral("Lambert93  _ Lambert 93, RGF93, France métropolitaine"));
    EXPECT_EQ(list[1].id, 0);
    // a name that begins another's finds its own line
    EXPECT_TRUE(list[c.SystemIndex("LambertII") + 1].text.contains(u"Centre"));
    EXPECT_EQ(c.SystemName(kWgs84), QStringLiteral("WGS84"));
    EXPECT_EQ(c.SystemName(c.SystemIndex("CC46")), QStringLiteral("CC46"));
    // An unknown name gives kNone, not an index.
    EXPECT_EQ(c.SystemIndex("CC51"), kNone);
}

// Selection accepts either a full entry text ("name _ description") or the bare name; both forms
// here pick CC46. Choosing the same system on both sides yields kSameSystem instead of a
// conversion.
TEST(Conversion, ChoosesSystemsAndConverts) {
    geoproj::Library library;
    CConversion c(&library);
    ASSERT_EQ(c.LoadSystemFile(kFrance), geoproj::kFileRead);
    c.SelectSource("CC46  _ Conique conforme zone 5 (CC46)");
    c.SelectDestination("CC46");
    double a = 0, b = 0;
    EXPECT_EQ(c.ConvertPoint(1842000, 5176000, a, b), kSameSystem);
    c.SelectDestination("Lambert93");
    // Changing the destination leaves the source choice untouched.
    EXPECT_EQ(c.SourceId, c.SystemIndex("CC46"));
    EXPECT_EQ(c.ConvertPoint(1842000, 5176000, a, b), kConverted);
    c.SelectDestination("WGS84 _ Longitude Latitude");
    EXPECT_EQ(c.DestinationId, kWgs84);
    EXPECT_EQ(c.ConvertPoint(1842000, 5176000, a, b), kConverted);
    EXPECT_NEAR(a, 4.83, 0.02);
    EXPECT_NEAR(b, 45.76, 0.02);
    // A destination whose domain does not hold the point fails, and the reason is kept in
    // LastMessage.
    c.SelectDestination("CC42");
    EXPECT_EQ(c.ConvertPoint(1842000, 5176000, a, b), kFailed);
    EXPECT_TRUE(c.LastMessage().contains(u"hors du domaine")) << c.LastMessage().toStdString();
    // A default-built converter has no library, so it fails even with a source set.
    CConversion without;  // no library
    without.SourceId = kWgs84;
    EXPECT_EQ(without.ConvertPoint(1, 2, a, b), kFailed);
}

// In each text, the leading minus applies to the whole value, even when the degrees are 0
// ("-0°30'0'" gives -0.5). A missing seconds part counts as zero ("2°15'" gives 2 + 15/60 = 2.25).
// A degrees part that is not a number reads as 0.
TEST(Conversion, ReadsDegreesMinutesSeconds) {
    const struct {
        const char* text;
        double degrees;
    } cases[] = {
        {"48°51'23.76'", 48 + (51 + 23.76 / 60) / 60},
        {"-0°30'0'", -0.5},
        {"-4°29'9.96'", -(4 + (29 + 9.96 / 60) / 60)},  // west of Greenwich: the whole value
        {"x°30'0'", 0.5},
        {"2°15'", 2.25},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(ReadDms(QString::fromUtf8(c.text)), c.degrees, 1e-12) << c.text;
    // FormatDms and ReadDms round-trip to 1e-9 degrees.
    EXPECT_NEAR(ReadDms(geoproj::FormatDms(-4.486111111)), -4.486111111, 1e-9);
    // Rounding to seven decimals of seconds carries up into the degrees, giving 3°0'0', not
    // 2°59'60'.
    EXPECT_EQ(geoproj::FormatDms(2.999999999999), QStringLiteral("3°0'0.0000000'"));
}

// With conversion off, or with no converter, the readout is the raw pair with three decimals
// separated by three spaces. With OnOff set, it is prefixed by the destination name and uses six
// decimals for WGS84 and three for a projection. If the systems are the same or the conversion
// fails, it falls back to the raw pair.
TEST(Conversion, TheCursorReadoutShowsTheDisplaySystemWhenConversionIsOn) {
    geoproj::Library library;
    CConversion c(&library);
    ASSERT_EQ(c.LoadSystemFile(kFrance), geoproj::kFileRead);
    c.SelectSource("CC46");
    c.SelectDestination("WGS84 _ Longitude Latitude");
    const QString plain = QStringLiteral("1842000.000   5176000.000");
    EXPECT_EQ(CursorReadout(&c, 1842000, 5176000), plain);  // conversion off
    EXPECT_EQ(CursorReadout(nullptr, 1842000, 5176000), plain);
    c.OnOff = 1;
    const QString wgs = CursorReadout(&c, 1842000, 5176000);
    EXPECT_TRUE(wgs.startsWith(u"WGS84  4.8")) << wgs.toStdString();
    EXPECT_EQ(wgs.split(u'.').last().size(), 6);  // six decimals
    c.SelectDestination("Lambert93");
    const QString lambert = CursorReadout(&c, 1842000, 5176000);
    EXPECT_TRUE(lambert.startsWith(u"Lambert93  8")) << lambert.toStdString();
    EXPECT_EQ(lambert.split(u'.').last().size(), 3);
    c.SelectDestination("CC46");  // the same system: plain co-ordinates
    EXPECT_EQ(CursorReadout(&c, 1842000, 5176000), plain);
    c.SelectDestination("CC42");  // outside its domain: plain co-ordinates
    EXPECT_EQ(CursorReadout(&c, 1842000, 5176000), plain);
}

// ConvertPoints must give exactly what repeated ConvertPoint calls give. The reference loop stops
// at the first result other than kConverted, and ConvertPoints must stop at the same count and
// leave the same LastMessage. In the second case, the point (9e6, 1) is fourth, so 3 points come
// back. In the CC46-to-CC46 case, ConvertPoint returns kSameSystem, so the expected count is 0.
TEST(Conversion, ConvertsManyPointsAsOneByOne) {
    geoproj::Library library;
    CConversion c(&library);
    ASSERT_EQ(c.LoadSystemFile(kFrance), geoproj::kFileRead);
    // Between projections, from and to WGS84; the fourth point lies outside Lambert 93.
    const struct {
        const char* source;
        const char* destination;
        std::vector<std::pair<double, double>> points;
    } cases[] = {
        {"Lambert93", "CC46", {{842123.456789012, 6519876.54321}, {790000, 6500000}}},
        {"Lambert93",
         "CC46",
         {{842000, 6519000}, {850000.1, 6520000.2}, {860000, 6530000}, {9e6, 1}, {870000, 1}}},
        {"CC46", "WGS84", {{1842000, 5176000}, {1850000.25, 5180000.75}}},
        {"WGS84", "Lambert93", {{4.83, 45.76}, {2.3522219, 48.856614}}},
        {"CC46", "CC46", {{1842000, 5176000}}},
    };
    for (const auto& k : cases) {
        c.SelectSource(k.source);
        c.SelectDestination(k.destination);
        std::vector<std::pair<double, double>> expected;
        QString message;
        for (const auto& [a, b] : k.points) {
            double ra = 0, rb = 0;
            // kSameSystem also ends the reference run, because only kConverted counts as done.
            if (c.ConvertPoint(a, b, ra, rb) != kConverted) {
                message = c.LastMessage();
                break;
            }
            expected.emplace_back(ra, rb);
        }
        auto points = k.points;
        // Points are rewritten in place; the converted prefix is compared with exact equality, not
        // a tolerance.
        const std::size_t done = c.ConvertPoints(points);
        ASSERT_EQ(done, expected.size()) << k.source << " " << k.destination;
        EXPECT_EQ(c.LastMessage(), message);
        for (std::size_t i = 0; i < done; ++i) EXPECT_EQ(points[i], expected[i]) << i;
    }
}
