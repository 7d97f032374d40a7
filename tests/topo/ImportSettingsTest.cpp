// "Import.ini": defaults, the keys read back, and a write that keeps the file's other keys.
#include "TopoFixture.h"
#include "app/IniFile.h"
#include "topo/ImportSettings.h"

// Tests ReadImportSettings and WriteImportSettings on Import.ini in the test directory. When the
// file is missing, every field read here has its default. A value that is not a number falls back
// to its default. A write keeps the file's leading comment line and any keys it does not know,
// adds the Z and M sections from the display values, and copies the point layer into those display
// values.
class ImportSettingsTest : public TopoTest {};

TEST_F(ImportSettingsTest, DefaultsWithoutTheFile) {
    const ImportSettings s = ReadImportSettings();
    EXPECT_FALSE(s.troisD);
    EXPECT_TRUE(s.coulLayer);
    EXPECT_EQ(s.premier, 1);
    EXPECT_EQ(s.blocNom, QStringLiteral("TCPOINT"));
    EXPECT_EQ(s.attCode, QStringLiteral("CODE"));
    EXPECT_EQ(s.pointLayer, QStringLiteral("POINT"));
}

TEST_F(ImportSettingsTest, WritesEveryKeyAndReadsThemBack) {
    // Premier=x is not a number. Autre is a key the settings do not use, and the write must keep
    // it.
    dir.write("Import.ini", "; réglages\r\n[IMPORT]\r\nPremier=x\r\nAutre=garde\r\n");
    ImportSettings s = ReadImportSettings();
    EXPECT_EQ(s.premier, 1);  // not a number: the default
    s.sansZ = 1;
    s.premier = 7;
    s.prefixe = QStringLiteral("A");
    s.pointLayer = QStringLiteral("TOPO");
    PointDisplayValues display;
    display.altitudeDecimals = 3;
    // The write also puts s.pointLayer into display, as the next check shows.
    ASSERT_TRUE(WriteImportSettings(s, display));
    EXPECT_EQ(display.pointLayer, QStringLiteral("TOPO"));
    const ImportSettings back = ReadImportSettings();
    EXPECT_EQ(back.sansZ, 1);
    EXPECT_EQ(back.premier, 7);
    EXPECT_EQ(back.prefixe, QStringLiteral("A"));
    EXPECT_EQ(back.pointLayer, QStringLiteral("TOPO"));
    const IniFile ini(ImportSettingsPath());
    EXPECT_EQ(ini.value("IMPORT", "Autre"), QStringLiteral("garde"));
    // Dec comes from display.altitudeDecimals. Haut is written as 1.5 even though this test never
    // sets it.
    EXPECT_EQ(ini.value("Z", "Dec"), QStringLiteral("3"));
    EXPECT_EQ(ini.value("M", "Haut"), QStringLiteral("1.5"));
    EXPECT_TRUE(dir.read("Import.ini").startsWith("; réglages"));
}
