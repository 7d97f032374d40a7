// Profile files: the written lines, reading back, the quirks of hand-edited files, the result
// codes, header keys read alone and the file names of a drawing's profiles.
#include "app/AppContext.h"
#include "app/ScriptedUserInterface.h"
#include "profile/Cprof.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <random>
#include <tuple>

namespace {

// Hand-edited profile file from the test data folder, shared by the reading and key tests.
const QString kQuirks = QStringLiteral(VOLTRACE_TEST_DATA "/profile/quirks.P07");

// Plain copy of one profile row's fields. It lets whole row lists compare with ==, with doubles
// compared exactly.
struct Row {
    QString nom;
    int type;
    double distance, altitude, ecartAngle;
    QString code2, code3, commentaire;
    bool operator==(const Row&) const = default;
};

// Copies the rows in the profile's own order, which is sorted by distance after a read.
std::vector<Row> RowsOf(const cProf& prof) {
    std::vector<Row> rows;
    for (int i = 0; i < prof.Count(); ++i) {
        const cLProf& r = prof.Ligne(i);
        rows.push_back(
            {r.Nom, r.Type, r.Distance, r.Altitude, r.EcartAngle, r.Code2, r.Code3, r.Commentaire});
    }
    return rows;
}

// Ajoute takes ecart, altitude and distance in the reverse order of Row's fields. The codes and
// comment are set afterwards on the returned row.
void Fill(cProf& prof, const std::vector<Row>& rows) {
    for (const Row& r : rows) {
        cLProf* row = prof.Ajoute(r.nom, r.type, r.ecartAngle, r.altitude, r.distance);
        row->Code2 = r.code2;
        row->Code3 = r.code3;
        row->Commentaire = r.commentaire;
    }
}

}  // namespace

// The header keys come out in a fixed order with CRLF endings, and "é" is written as the single
// byte 0xE9. Rows are written sorted by distance (0, 800, 1520), not in fill order. Distances and
// altitudes keep 3 decimals (800.0004 becomes 800.000) and the ecart keeps 4 (185.12345 becomes
// 185.1235).
TEST(ProfileFile, WritesTheHeaderAndOneLinePerRow) {
    TempDir dir;
    cProf prof;
    prof.Nom = "D-042";
    prof.Numero = 3;
    prof.Fic = dir.path("ligne.P03");
    prof.Proto = "Standard";
    prof.Libelle = "Départ";
    prof.Dessin = "ligne";
    prof.Format = 29.7;
    Fill(prof, {{"112", 3, 1520.35, 245.12, 0, "", "", ""},
                {"", 0, 0, 200, 0, "", "", ""},
                {"7", 2, 800.0004, 9999.999, 185.12345, "PY12", "B", "tourne à droite"}});
    ASSERT_TRUE(prof.Ecrit());
    const QByteArray expected =
        "KOR PROFIL 1\r\nNom:D-042\r\nNumero:3\r\nFic:" + prof.Fic.toUtf8() +
        "\r\nProto:Standard\r\nLibelle:D\xe9part\r\nDessin:ligne\r\nFormat:29.7\r\nPROFIL :\r\n"
        "P:|0|0.000|200.000|0.0000|||\r\n"
        "P:7|2|800.000|9999.999|185.1235|PY12|B|tourne \xe0 droite\r\n"
        "P:112|3|1520.350|245.120|0.0000|||\r\n";
    EXPECT_EQ(dir.read("ligne.P03"), expected);
}

// "Ω" has no Windows-1252 byte, so the whole file becomes UTF-8 with a leading BOM, and "é" turns
// into two bytes. Unset header fields are written empty, or as 0 for the numbers.
TEST(ProfileFile, ATextOutsideWindows1252WritesTheWholeFileInUtf8) {
    TempDir dir;
    cProf prof;
    prof.Fic = dir.path("ligne.P01");
    prof.Libelle = "Départ";
    Fill(prof, {{"1", 3, 10, 200, 0, "", "", "pylône Ω"}});
    ASSERT_TRUE(prof.Ecrit());
    EXPECT_EQ(dir.read("ligne.P01"),
              "\xef\xbb\xbfKOR PROFIL 1\r\nNom:\r\nNumero:0\r\nFic:" + prof.Fic.toUtf8() +
                  "\r\nProto:\r\nLibelle:D\xc3\xa9part\r\nDessin:\r\nFormat:0\r\n"
                  "PROFIL :\r\nP:1|3|10.000|200.000|0.0000|||pyl\xc3\xb4ne \xce\xa9\r\n");
}

// A header-only read still drops the rows the profile held. "€" goes out in Windows-1252 and must
// read back as the same character.
TEST(ProfileFile, TheHeaderAloneLeavesTheRowsUnread) {
    TempDir dir;
    cProf written;
    written.Fic = dir.path("ligne.P02");
    written.Nom = "D-7";
    written.Proto = "Standard";
    written.Libelle = "Ligne €";
    written.Format = 42;
    Fill(written, {{"1", 3, 10, 200, 0, "", "", ""}, {"2", 1, 20, 201, 0, "", "", ""}});
    ASSERT_TRUE(written.Ecrit());
    cProf head;
    head.Fic = written.Fic;
    head.Ajoute("old", tpAxe, 0, 0, 1);
    ASSERT_EQ(head.Lit(LitPartie::Entete), LitResultat::Lu);
    EXPECT_EQ(head.Count(), 0);
    EXPECT_EQ(std::tie(head.Nom, head.Proto, head.Libelle, head.Format),
              std::tie(written.Nom, written.Proto, written.Libelle, written.Format));
    // Without the "PROFIL :" line the whole file is the header: keys after the rows count.
    head.Fic = dir.write("sans.P01", "KOR PROFIL 1\r\nP:1|3|10|1|0|||\r\nProto:Autre\r\n");
    ASSERT_EQ(head.Lit(LitPartie::Entete), LitResultat::Lu);
    EXPECT_EQ(head.Proto, "Autre");
}

// The values are chosen to fit the written precision (3 decimals, 4 for the ecart) so that they
// read back exactly. The two rows at 12.5 must keep their file order, and colons inside values
// must survive.
TEST(ProfileFile, RoundTripGivesTheSameRowsAndHeader) {
    TempDir dir;
    const std::vector<Row> rows = {
        {"", 0, 0, 180, 0, "", "", ""},
        {"1", 2, 0, 212.345, 200, "", "", "départ"},
        {"2", 1, 12.5, 213.1, -3.25, "TN", "", ""},
        {"3", 5, 12.5, 0, 45.5, "", "", "même distance, après"},
        {"4", 3, 150.125, 220, 0.0001, "PY12", "ANC", "Pylône 4"},
        {"5", 15, 151, 9999.999, -0.5, "", "", ""},
    };
    cProf written;
    written.Fic = dir.path("aller.PRL");
    written.Nom = "D:1";
    written.Numero = 12;
    written.Libelle = "Ligne: 20 kV";
    written.Dessin = "d";
    written.Format = 42;
    Fill(written, rows);
    ASSERT_TRUE(written.Ecrit());

    cProf read;
    read.Fic = written.Fic;
    ASSERT_EQ(read.Lit(), LitResultat::Lu);
    EXPECT_EQ(RowsOf(read), rows);
    EXPECT_EQ(read.Nom, "D:1");
    EXPECT_EQ(read.Numero, 12);
    EXPECT_EQ(read.Libelle, "Ligne: 20 kV");
    EXPECT_EQ(read.Dessin, "d");
    EXPECT_EQ(read.Format, 42);
}

TEST(ProfileFile, ReadsHandEditedFilesAsTheSystemDoes) {
    cProf prof;
    prof.Fic = kQuirks;
    ASSERT_EQ(prof.Lit(), LitResultat::Lu);
    EXPECT_EQ(prof.Nom, "AB:CD");  // lower-case key; colons after the first belong to the value
    EXPECT_EQ(prof.Numero, 7);     // "7:x"
    EXPECT_EQ(prof.Proto, "Standard");
    EXPECT_EQ(prof.Libelle, "Traversée RN7");
    EXPECT_EQ(prof.Dessin, "ligne");
    EXPECT_EQ(prof.Format, 42);
    EXPECT_EQ(prof.Fic, kQuirks);  // the "Fic:" line is not read
    const std::vector<Row> expected = {
        {"12", 24, 0, 1, 1, "", "", ""},                 // distance "bad" reads as 0
        {"10", 1, 100, 100, -1.5, "C2", "C3", "avant"},  // a "|" cuts the comment
        {"11", 5, 100, 0, 2.5, "", "", ""},              // type "x" gives 5
        {"9", 21, 100, 99, 0, "", "", "dernier à 100"},  // same distance, file order
        {"20", 2, 200, 101.5, 185.5, "", "", ""},
        {"30", 3, 300, 245.12, 0, "", "", ""},
    };
    EXPECT_EQ(RowsOf(prof), expected);
}

// Every case is read both in full and header-only. Both reads must give the same code and leave
// the prefilled profile with no rows and no nodes. A magic line without a newline is still a
// profile, but a different version number is not.
TEST(ProfileFile, ResultCodesAndAnEmptiedProfileOnFailure) {
    TempDir dir;
    const struct {
        const char* name;
        const char* bytes;  // null: no such file
        LitResultat result;
    } cases[] = {{"missing.P01", nullptr, LitResultat::Absent},
                 {"empty.P01", "", LitResultat::Vide},
                 {"blank.P01", "\r\n", LitResultat::PasUnProfil},
                 {"foreign.P01", "KOR PROFIL 2\r\nP:1|1|10|1|0|||\r\n", LitResultat::PasUnProfil},
                 {"binary.P01", "\x01\xff\x13KOR", LitResultat::PasUnProfil},
                 {"magic-only.P01", "KOR PROFIL 1", LitResultat::Lu}};
    for (const auto& c : cases) {
        for (const LitPartie part : {LitPartie::Tout, LitPartie::Entete}) {
            cProf prof;
            prof.Ajoute("old", tpAxe, 0, 0, 1);
            // The extra node shows that a read also clears Noeuds, not just the rows.
            prof.Noeuds.Nouveau();
            prof.Fic = c.bytes ? dir.write(c.name, c.bytes) : dir.path(c.name);
            EXPECT_EQ(prof.Lit(part), c.result) << c.name;
            EXPECT_EQ(prof.Count(), 0) << c.name;
            EXPECT_EQ(prof.Noeuds.Count(), 0) << c.name;
        }
    }
    cProf folder;
    folder.Fic = dir.path();
    EXPECT_EQ(folder.Lit(), LitResultat::Absent);
}

// The fixed seed makes the 100 rounds repeatable. The bytes can include NUL and 0xFF, yet the read
// must still succeed and leave the distances non-decreasing.
TEST(ProfileFile, RandomLinesAfterTheMagicReadIntoSortedRows) {
    TempDir dir;
    static const char kAlphabet[] = "Pp:|0123456789.-+eE NOMnumeroFORMAT\r\n\xe9\xff\x00";
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> pick(0, int(sizeof kAlphabet) - 1);
    for (int round = 0; round < 100; ++round) {
        QByteArray bytes = "KOR PROFIL 1\r\n";
        for (int i = 0; i < 2000; ++i) bytes += kAlphabet[pick(rng)];
        cProf prof;
        prof.Fic = dir.write("random.P01", bytes);
        ASSERT_EQ(prof.Lit(), LitResultat::Lu);
        for (int i = 1; i < prof.Count(); ++i)
            EXPECT_LE(prof.Ligne(i - 1).Distance, prof.Ligne(i).Distance);
    }
}

// Writing into a missing folder fails with one message and leaves no file behind.
TEST(ProfileFile, AFailedWriteIsToldAndKeepsNothingHalfWritten) {
    ScriptedUserInterface ui;
    ScopedContext context(ui);
    TempDir dir;
    cProf prof;
    prof.Fic = dir.path("no-such-folder/ligne.P01");
    EXPECT_FALSE(prof.Ecrit());
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_TRUE(ui.messages()[0].startsWith("Impossible d'écrire le fichier :\n" + prof.Fic));
    EXPECT_TRUE(dir.read("no-such-folder/ligne.P01").isEmpty());
}

// LitCle matches keys without regard to case and keeps the last occurrence, even one after the
// rows. The value is everything after the first colon. Unlike Lit, it returns the "Fic" key. It
// gives an empty string for an absent key, a file without the magic line or a missing file.
TEST(ProfileFile, LitCleReadsOneHeaderKey) {
    TempDir dir;
    const QString twice = dir.write("twice.P02",
                                    "KOR PROFIL 1\r\nLibelle:premier\r\n"
                                    "P:1|1|0|0|0|||\r\nlibelle:second: fin\r\n");
    const QString foreign = dir.write("foreign.P03", "Libelle:x\r\n");
    const struct {
        QString path;
        const char* key;
        QString value;
    } cases[] = {{kQuirks, "LIBELLE", "Traversée RN7"},   {kQuirks, "NUMERO", "7:x"},
                 {kQuirks, "FIC", "C:\\old\\place.P07"},  {kQuirks, "ABSENT", ""},
                 {twice, "LIBELLE", "second: fin"},       {foreign, "LIBELLE", ""},
                 {dir.path("missing.P04"), "LIBELLE", ""}};
    for (const auto& c : cases) EXPECT_EQ(LitCle(c.path, c.key), c.value) << c.key;
}

// Only the drawing's last extension is swapped for "P" plus a two-digit number; dots in folder
// names are left alone. A name with no extension gets the suffix appended, and backslash paths
// split the same way.
TEST(ProfileFile, NamesOfADrawingsProfiles) {
    const struct {
        const char* drawing;
        int n;
        const char* file;
    } cases[] = {{"/d/ligne.lcd", 3, "/d/ligne.P03"},
                 {"/d/ligne.lcd", 12, "/d/ligne.P12"},
                 {"/d/ligne.v2.LCD", 1, "/d/ligne.v2.P01"},
                 {"/d/dossier.1/ligne", 5, "/d/dossier.1/ligne.P05"},
                 {"C:\\d.x\\ligne", 99, "C:\\d.x\\ligne.P99"}};
    for (const auto& c : cases) EXPECT_EQ(FichierProfil(c.drawing, c.n), c.file) << c.drawing;
}
