// The "PROFIL" keys of the settings file: defaults, what the window writes, and reading back.
#include "app/AppContext.h"
#include "app/ScriptedUserInterface.h"
#include "profile/ParametresProfil.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <tuple>

namespace {
// Ties the nine stored fields into a tuple of references, so a single EXPECT_EQ compares every
// setting at once.
auto Values(const ParametresProfil& p) {
    return std::tie(p.DistAvant, p.DistApres, p.DistAxe, p.Page, p.ForPage, p.MargeBasse,
                    p.MargeHaute, p.Increment, p.ModifPC);
}

struct ProfileSettingsFixture : ::testing::Test {
    ScriptedUserInterface ui;
    ScopedContext context{ui};
    TempDir dir;
    ProfileSettingsFixture() {
        // Tarvenis.ini is read from and written to this temporary general folder.
        context.context().workspace.generalFolder = dir.path();
        // The French locale uses a decimal comma, which matches the Increment=2,5 checked below.
        context.context().locale = QLocale(QLocale::French);
    }
};
}  // namespace

TEST_F(ProfileSettingsFixture, MissingKeysGiveTheDefaults) {
    // DistAxe=abc cannot be read, so DistAxe falls back to its default of 2, the same as the
    // missing keys.
    dir.write("Tarvenis.ini", "[PROFIL]\r\nDistAxe=abc\r\n");
    ParametresProfil defaults;
    // Lit's argument supplies ForPage when the key is absent, so the expected defaults set it to
    // match.
    defaults.ForPage = "A4";
    EXPECT_EQ(Values(ParametresProfil::Lit("A4")), Values(defaults));
    EXPECT_EQ(Values(defaults), std::make_tuple(100, 100, 2, 29.7, QString("A4"), 5, 8, 10, 0));
}

TEST_F(ProfileSettingsFixture, WrittenValuesReadBack) {
    dir.write("Tarvenis.ini", "[DOSSIER]\r\nRepert=/d\r\n");
    ParametresProfil p;
    p.DistAvant = 50.5;
    p.DistApres = 75;
    p.DistAxe = 3.25;
    p.Page = 42;
    p.ForPage = "A3 paysage";
    p.MargeBasse = 4.5;
    p.MargeHaute = 9;
    p.Increment = 2.5;
    p.ModifPC = 2;
    ASSERT_TRUE(p.Ecrit());
    EXPECT_EQ(ParametresProfil::Lit("").ModifPC, 0);  // written only on its own
    ASSERT_TRUE(p.EcritModifPC());

    // All nine values read back, and the written ForPage wins over the "A4" argument.
    EXPECT_EQ(Values(ParametresProfil::Lit("A4")), Values(p));
    const QByteArray ini = dir.read("Tarvenis.ini");
    EXPECT_TRUE(ini.contains("Increment=2,5\r\n")) << ini.constData();
    // The [DOSSIER] section survives the rewrite unchanged.
    EXPECT_TRUE(ini.contains("[DOSSIER]\r\nRepert=/d\r\n")) << ini.constData();
}
