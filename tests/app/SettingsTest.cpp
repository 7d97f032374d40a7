// Settings helpers over "Tarvenis.ini": key-by-key edits, regional reals, defaults; the
// checked reading of safety values; an unreadable file is never written back.
#include "app/AppContext.h"
#include "app/FileAccess.h"
#include "app/SafetySettings.h"
#include "app/ScriptedUserInterface.h"
#include "app/Settings.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <QFileInfo>

#include <cmath>
#include <limits>

namespace {
// The settings helpers find their file in the workspace's general folder, so pointing that folder
// at a temporary folder keeps every test on its own file.
struct SettingsFixture : ::testing::Test {
    ScriptedUserInterface ui;
    ScopedContext context{ui};
    TempDir dir;
    SettingsFixture() { context.context().workspace.generalFolder = dir.path(); }
};
}  // namespace

// Changing one key rewrites only that value. The comments, the blank line and the other keys and
// sections stay, and a key in a section not yet in the file adds that section.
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
    // Sections keep their order in the file after the rewrite.
    EXPECT_LT(bytes.indexOf("[POINTS]"), bytes.indexOf("[PROFIL]"));
    // A text whose characters all fit in Windows-1252 is stored with one byte per accented letter,
    // with no byte-order mark.
    EXPECT_TRUE(bytes.contains("[NOUVEAU]\r\nNom=\xC9l\xE9ment\r\n")) << bytes.constData();
    // Section and key names are matched without regard to case: "points" and "taille" find
    // [POINTS] Taille.
    EXPECT_EQ(LitEntier("points", "taille", 0), 3);  // names ignore case
    EXPECT_EQ(LitTexte("NOUVEAU", "Nom", ""), QStringLiteral("Élément"));
}

// One character outside Windows-1252 makes the whole file be rewritten as UTF-8 with a byte-order
// mark. The value first written in Windows-1252 still reads back the same after the switch.
TEST_F(SettingsFixture, ATextOutsideWindows1252IsKeptByWritingTheFileInUtf8) {
    dir.write("Tarvenis.ini", "[PROFIL]\r\nLibelle=Trac\xE9\r\n");
    ASSERT_TRUE(EcritTexte("PROFIL", "Point", QStringLiteral("PΩ")));
    EXPECT_TRUE(dir.read("Tarvenis.ini").startsWith("\xEF\xBB\xBF[PROFIL]\r\n"));
    EXPECT_EQ(LitTexte("PROFIL", "Point", ""), QStringLiteral("PΩ"));
    EXPECT_EQ(LitTexte("PROFIL", "Libelle", ""), QStringLiteral("Tracé"));
}

// A value that does not read entirely as a number gives the default, just like a missing key or
// section.
TEST_F(SettingsFixture, ValuesThatDoNotReadGiveTheDefault) {
    dir.write("Tarvenis.ini", "[PROFIL]\r\nIncrement=abc\r\nModifPC=x1\r\n");
    EXPECT_EQ(LitReel("PROFIL", "Increment", 10), 10);
    EXPECT_EQ(LitEntier("PROFIL", "ModifPC", 0), 0);
    EXPECT_EQ(LitReel("PROFIL", "Absent", 5), 5);
    EXPECT_EQ(LitTexte("ABSENT", "Key", "def"), QStringLiteral("def"));
}

// EcritReel writes the decimal mark of the context's locale (a point in C, a comma in French), and
// LitReel reads 2.5 back in both cases.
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

// When the folder does not exist, the write fails and exactly one message, in French, reaches the
// interface.
TEST_F(SettingsFixture, UnwritableFileIsToldInFrench) {
    context.context().workspace.generalFolder = dir.path("missing-folder");
    EXPECT_FALSE(EcritTexte("PROFIL", "ForPage", "A3"));
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_TRUE(ui.messages()[0].startsWith(QStringLiteral("Impossible d'écrire")));
}

// The file is one byte over kMaxWholeFileSize, so it cannot be read. The write is refused with a
// message, and the file keeps its size and its first section. SafetySettings then reports the
// unreadable file as a refusal and returns the default.
TEST_F(SettingsFixture, AFileThatCouldNotBeReadIsNeverWrittenBack) {
    // Too large to be read whole: writing a key back would keep only that key.
    const QByteArray head = "[GARDE]\r\nSol=10.5\r\n";
    QFile big(dir.write("Tarvenis.ini", head));
    // Growing the file past the limit keeps the head written just before.
    ASSERT_TRUE(big.resize(kMaxWholeFileSize + 1));
    EXPECT_FALSE(EcritTexte("PROFIL", "ForPage", "A3"));
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_TRUE(ui.messages()[0].contains(QStringLiteral("il n'est pas réécrit")))
        << ui.messages()[0].toStdString();
    EXPECT_EQ(QFileInfo(big.fileName()).size(), kMaxWholeFileSize + 1);
    EXPECT_TRUE(dir.read("Tarvenis.ini").startsWith(head));

    SafetySettings garde(QStringLiteral("GARDE"));
    EXPECT_EQ(garde.NonNegative(QStringLiteral("Sol"), 6), 6);
    ASSERT_EQ(garde.Refusals().size(), 1);
    EXPECT_TRUE(garde.Refusals()[0].contains(QStringLiteral("illisible")));
}

// SettingNumber takes a point or a comma as the decimal mark, surrounding blanks, a sign and an
// exponent. Overflow gives an infinity and underflow gives 0. A unit, a thousands mark, a
// hexadecimal form, a second decimal mark, an empty text or letters give no value.
TEST(SettingNumber, ReadsEitherDecimalSeparatorAndNothingElse) {
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        const char* text;
        std::optional<double> want;
    } cases[] = {
        {"10.5", 10.5},  {"10,5", 10.5},   {" 7 ", 7},     {"+2.5", 2.5}, {"-5", -5},
        {"1e309", inf},  {"-1e309", -inf}, {"1e-400", 0},  {"inf", inf},  {"10.5 m", {}},
        {"1.000,5", {}}, {"0x10", {}},     {"12.5.6", {}}, {"", {}},      {"abc", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(SettingNumber(c.text), c.want) << c.text;
    // "nan" reads as NaN. It is tested with isnan because NaN never compares equal, not even to
    // itself.
    EXPECT_TRUE(std::isnan(SettingNumber("nan").value_or(0)));
}

// NonNegative returns the default 6 for a refused value (not finite, or negative) and for a warned
// one (unreadable, or empty). An absent key also gets 6 but appears in neither list. Both locales
// give the same results and messages, so these reads do not depend on the locale.
TEST_F(SettingsFixture, SafetyValuesAreRefusedOrWarnedWithTheirKeyNamed) {
    dir.write("Tarvenis.ini",
              "[GARDE]\r\nA=10,5\r\nB=10.5\r\nC=nan\r\nD=-5\r\nE=-inf\r\nF=1e309\r\n"
              "G=10.5 m\r\nH=\r\n");
    const struct {
        const char* key;
        double want;
    } values[] = {{"A", 10.5}, {"B", 10.5}, {"C", 6}, {"D", 6},     {"E", 6},
                  {"F", 6},    {"G", 6},    {"H", 6}, {"Absent", 6}};
    for (const QLocale::Language language : {QLocale::C, QLocale::French}) {
        context.context().locale = QLocale(language);
        // A fresh SafetySettings on each pass keeps each list to the messages of that locale's
        // reads.
        SafetySettings garde(QStringLiteral("GARDE"));
        for (const auto& v : values)
            EXPECT_EQ(garde.NonNegative(QString::fromUtf8(v.key), 6), v.want) << v.key;
        EXPECT_EQ(garde.Refusals(),
                  (QStringList{"Réglage [GARDE] C = « nan » refusé : valeur non finie",
                               "Réglage [GARDE] D = « -5 » refusé : valeur négative",
                               "Réglage [GARDE] E = « -inf » refusé : valeur non finie",
                               "Réglage [GARDE] F = « 1e309 » refusé : valeur non finie"}));
        EXPECT_EQ(garde.Warnings(),
                  (QStringList{"Réglage [GARDE] G = « 10.5 m » illisible : valeur par défaut 6",
                               "Réglage [GARDE] H vide : valeur par défaut 6"}));
    }
}
