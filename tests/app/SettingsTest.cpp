// Settings helpers over "Tarvenis.ini": key-by-key edits, regional reals, defaults.
#include "app/AppContext.h"
#include "app/ScriptedUserInterface.h"
#include "app/Settings.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {
struct SettingsFixture : ::testing::Test {
    ScriptedUserInterface ui;
    ScopedContext context{ui};
    TempDir dir;
    SettingsFixture() { context.context().workspace.generalFolder = dir.path(); }
};
}  // namespace

TEST_F(SettingsFixture, WritingAKeyKeepsTheOtherKeysSectionsAndComments) {
    dir.write("Tarvenis.ini",
              "; user notes\r\n[POINTS]\r\nTaille=3\r\n\r\n[PROFIL]\r\n"
              "DistAvant=50\r\n; keep me\r\nDistAxe=2\r\n");
    ASSERT_TRUE(EcritEntier("PROFIL", "DistAvant", 75));
    ASSERT_TRUE(EcritTexte("NOUVEAU", "Nom", QStringLiteral("Élément")));
    const QByteArray bytes = dir.read("Tarvenis.ini");
    for (const char* kept : {"; user notes\r\n", "[POINTS]\r\nTaille=3\r\n", "DistAvant=75\r\n",
                             "; keep me\r\nDistAxe=2\r\n"})
        EXPECT_TRUE(bytes.contains(kept)) << kept << " in " << bytes.constData();
    EXPECT_LT(bytes.indexOf("[POINTS]"), bytes.indexOf("[PROFIL]"));
    EXPECT_TRUE(bytes.contains("[NOUVEAU]\r\nNom=\xC9l\xE9ment\r\n")) << bytes.constData();
    EXPECT_EQ(LitEntier("points", "taille", 0), 3);  // names ignore case
    EXPECT_EQ(LitTexte("NOUVEAU", "Nom", ""), QStringLiteral("Élément"));
}

TEST_F(SettingsFixture, ATextOutsideWindows1252IsKeptByWritingTheFileInUtf8) {
    dir.write("Tarvenis.ini", "[PROFIL]\r\nLibelle=Trac\xE9\r\n");
    ASSERT_TRUE(EcritTexte("PROFIL", "Point", QStringLiteral("PΩ")));
    EXPECT_TRUE(dir.read("Tarvenis.ini").startsWith("\xEF\xBB\xBF[PROFIL]\r\n"));
    EXPECT_EQ(LitTexte("PROFIL", "Point", ""), QStringLiteral("PΩ"));
    EXPECT_EQ(LitTexte("PROFIL", "Libelle", ""), QStringLiteral("Tracé"));
}

TEST_F(SettingsFixture, ValuesThatDoNotReadGiveTheDefault) {
    dir.write("Tarvenis.ini", "[PROFIL]\r\nIncrement=abc\r\nModifPC=x1\r\n");
    EXPECT_EQ(LitReel("PROFIL", "Increment", 10), 10);
    EXPECT_EQ(LitEntier("PROFIL", "ModifPC", 0), 0);
    EXPECT_EQ(LitReel("PROFIL", "Absent", 5), 5);
    EXPECT_EQ(LitTexte("ABSENT", "Key", "def"), QStringLiteral("def"));
}

TEST_F(SettingsFixture, RealsUseTheRegionalDecimalForm) {
    const struct {
        QLocale::Language language;
        const char* written;
    } cases[] = {{QLocale::C, "Increment=2.5"}, {QLocale::French, "Increment=2,5"}};
    for (const auto& c : cases) {
        context.context().locale = QLocale(c.language);
        ASSERT_TRUE(EcritReel("PROFIL", "Increment", 2.5));
        EXPECT_TRUE(dir.read("Tarvenis.ini").contains(c.written));
        EXPECT_EQ(LitReel("PROFIL", "Increment", 0), 2.5);
    }
}

TEST_F(SettingsFixture, UnwritableFileIsToldInFrench) {
    context.context().workspace.generalFolder = dir.path("missing-folder");
    EXPECT_FALSE(EcritTexte("PROFIL", "ForPage", "A3"));
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_TRUE(ui.messages()[0].startsWith(QStringLiteral("Impossible d'écrire")));
}
