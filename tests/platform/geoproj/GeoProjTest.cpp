// The coordinate-system library against PROJ's own command-line tool: every system of
// "france.txt" at a place of its domain, both ways, to 1 mm and 1e-8 degree; the
// description file's faults and points outside a domain.
#include "conversion/Conversion.h"
#include "platform/geoproj/GeoProj.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <QProcess>
#include <QStandardPaths>

namespace {

// Built at compile time from the VOLTRACE_SOURCE_DIR macro. The same description file feeds both
// the library and the conversion object.
const QString kFrance = QStringLiteral(VOLTRACE_SOURCE_DIR "/data/france.txt");

// `system` is the name used in the description file and `crs` is the code handed to cs2cs. lon and
// lat are in degrees. LambertII and LambertIIe share EPSG:27572, so both entries are checked
// against the same projection.
struct Place {
    const char* system;
    const char* crs;
    double lon, lat;
};

// A town inside the domain of each system.
const Place kPlaces[] = {
    {"Lambert93", "EPSG:2154", 2.3522, 48.8566},    {"CC42", "EPSG:3942", 2.8948, 42.6887},
    {"CC43", "EPSG:3943", 1.4442, 43.6047},         {"CC44", "EPSG:3944", -0.5792, 44.8378},
    {"CC45", "EPSG:3945", 3.0870, 45.7772},         {"CC46", "EPSG:3946", 4.8357, 45.7640},
    {"CC47", "EPSG:3947", 5.0415, 47.3220},         {"CC48", "EPSG:3948", -1.6778, 48.1173},
    {"CC49", "EPSG:3949", 7.7521, 48.5734},         {"CC50", "EPSG:3950", 3.0573, 50.6292},
    {"LambertI", "EPSG:27571", 2.2958, 49.8941},    {"LambertII", "EPSG:27572", 1.9093, 47.9030},
    {"LambertIII", "EPSG:27573", 5.3698, 43.2965},  {"LambertIV", "EPSG:27574", 8.7386, 41.9192},
    {"LambertIIe", "EPSG:27572", -4.4861, 48.3904}, {"UTM30N", "EPSG:32630", -1.5536, 47.2184},
    {"UTM31N", "EPSG:32631", 2.3522, 48.8566},      {"UTM32N", "EPSG:32632", 7.2620, 43.7102},
};

/// cs2cs from one CRS to another on one "a b" line; the first two numbers it prints.
std::pair<double, double> cs2cs(const char* from, const char* to, double a, double b) {
    QProcess p;
    p.start(QStringLiteral("cs2cs"),
            {"-f", "%.12f", QString::fromLatin1(from), QString::fromLatin1(to)});
    p.write(QByteArray::number(a, 'f', 12) + ' ' + QByteArray::number(b, 'f', 12) + '\n');
    p.closeWriteChannel();
    p.waitForFinished();
    // simplified() turns tabs and runs of spaces into single spaces. For example,
    // "652469.1\t6862035.2 0.0" splits into three parts, and only the first two are kept.
    const QList<QByteArray> parts = p.readAllStandardOutput().simplified().split(' ');
    return {parts.value(0).toDouble(), parts.value(1).toDouble()};
}

class GeoProjTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The whole fixture is skipped, rather than failed, when cs2cs is not on the PATH. Every
        // test then needs the description file to load, and a failure prints the library's last
        // error.
        if (QStandardPaths::findExecutable("cs2cs").isEmpty()) GTEST_SKIP() << "cs2cs missing";
        ASSERT_EQ(library.LitFichier(kFrance), geoproj::kFileRead)
            << library.LastError().toStdString();
    }
    geoproj::Library library;
};

}  // namespace

// Three checks per place: WGS84 to the system, back from the system to WGS84, and from the system
// to Lambert93, each compared with cs2cs.
TEST_F(GeoProjTest, AgreesWithCs2csForEverySystem) {
    GeoConversion::CConversion conversion(&library);
    ASSERT_EQ(conversion.LoadSystemFile(kFrance), geoproj::kFileRead);
    for (const Place& p : kPlaces) {
        // For EPSG:4326, cs2cs takes and prints latitude before longitude, hence lat, lon here,
        // while ConvertPoint takes longitude first.
        const auto [e, n] = cs2cs("EPSG:4326", p.crs, p.lat, p.lon);  // cs2cs: latitude first
        conversion.SelectSource("WGS84 _ Longitude Latitude");
        conversion.SelectDestination(QString::fromLatin1(p.system));
        double x = 0, y = 0;
        ASSERT_EQ(conversion.ConvertPoint(p.lon, p.lat, x, y), GeoConversion::kConverted)
            << p.system << conversion.LastMessage().toStdString();
        EXPECT_NEAR(x, e, 0.001) << p.system;
        EXPECT_NEAR(y, n, 0.001) << p.system;

        // The reverse call prints latitude first, so the binding is [lat, lon], and rl is compared
        // with lon.
        const auto [lat, lon] = cs2cs(p.crs, "EPSG:4326", e, n);
        conversion.SelectSource(QString::fromLatin1(p.system));
        conversion.SelectDestination("WGS84");
        double rl = 0, rb = 0;
        ASSERT_EQ(conversion.ConvertPoint(e, n, rl, rb), GeoConversion::kConverted) << p.system;
        // 1e-8 degree is about a millimetre on the ground, matching the 0.001 m tolerance of the
        // projected checks.
        EXPECT_NEAR(rl, lon, 1e-8) << p.system;
        EXPECT_NEAR(rb, lat, 1e-8) << p.system;

        const auto [le, ln] = cs2cs(p.crs, "EPSG:2154", e, n);
        // Lambert93 to itself is not compared.
        if (QString::fromLatin1(p.system) == u"Lambert93") continue;
        conversion.SelectSource(QString::fromLatin1(p.system));
        conversion.SelectDestination("Lambert93");
        ASSERT_EQ(conversion.ConvertPoint(e, n, x, y), GeoConversion::kConverted) << p.system;
        EXPECT_NEAR(x, le, 0.001) << p.system;
        EXPECT_NEAR(y, ln, 0.001) << p.system;
    }
}

TEST_F(GeoProjTest, NtfGoesThroughTheIgnGrid) {
    // OperationBetween returns an optional-like value. Only the presence of that operation name in
    // op->name is required, not the whole name.
    const auto op = library.OperationBetween("LambertIIe", "Lambert93");
    ASSERT_TRUE(op);
    EXPECT_TRUE(op->name.contains("RGF93 v1 to NTF (2)")) << op->name.toStdString();
}

// The cases cover an unknown destination system, a point outside the destination's domain, a
// source point outside its own domain, and two unreadable coordinate strings. Messages are matched
// by prefix, so details may follow the text.
TEST_F(GeoProjTest, RefusesWhatItCannotConvert) {
    QString message, a, b;
    const struct {
        const char* from;
        const char* to;
        const char* x;
        const char* y;
        const char* says;
    } cases[] = {
        {"Lambert93", "Inconnu", "652345", "6862345", "Système inconnu : Inconnu"},
        {"Lambert93", "CC42", "652345", "6862345", "Point hors du domaine de CC42"},
        {"CC46", "Lambert93", "1e9", "5e9", "Point hors du domaine de CC46"},
        {"Lambert93", "CC49", "nan", "6862345", "Coordonnées illisibles"},
        {"WGS84", "Lambert93", "2°20'x'", "48.8°", "Coordonnées illisibles"},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(library.Conversion(c.from, c.to, c.x, c.y, message, a, b)) << c.says;
        EXPECT_TRUE(message.startsWith(QString::fromUtf8(c.says))) << message.toStdString();
    }
}

// Each case overwrites the same f.txt and reuses one library. A file with a single bad line, a
// duplicate name or a line without a name is damaged as a whole and leaves 0 active projections,
// even though other lines would parse.
TEST(GeoProjFile, DamagedOrMissingFiles) {
    TempDir dir;
    geoproj::Library library;
    const struct {
        const char* text;
        bool ok;
    } cases[] = {
        {"# rien\r\n", false},
        {"Lambert93 \"EPSG:2154\"Lambert 93\"\r\nFaux \"EPSG:999999\"inconnu\"\r\n", false},
        {"Lambert93 \"EPSG:2154\"a\"\r\nLambert93 \"EPSG:2154\"b\"\r\n", false},
        {"\"EPSG:2154\"sans nom\"\r\n", false},
        {"Lambert93 \"EPSG:2154\"Lambert 93\"\r\n", true},
    };
    for (const auto& c : cases) {
        const QString path = dir.write("f.txt", c.text);
        EXPECT_EQ(library.LitFichier(path), c.ok ? geoproj::kFileRead : geoproj::kFileDamaged)
            << c.text;
        EXPECT_EQ(library.Nb_Projection_Active(), c.ok ? 1 : 0) << c.text;
    }
    GeoConversion::CConversion conversion(&library);
    // A missing file, and a real file loaded by a CConversion built without a library, both give
    // the code 2.
    EXPECT_EQ(conversion.LoadSystemFile(dir.path("absent.txt")), 2);
    EXPECT_EQ(GeoConversion::CConversion().LoadSystemFile(kFrance), 2);
}
