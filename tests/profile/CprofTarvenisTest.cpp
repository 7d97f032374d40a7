// TARVENIS profiles: record decoding, the sign rule of 3-byte values, continuation records,
// the three failures and bytes that are no profile at all.
#include "app/AppContext.h"
#include "app/ScriptedUserInterface.h"
#include "profile/Cprof.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <random>

namespace {

// Only the length matters to the reader: these 259 filler bytes are accepted as they are, while
// the "short header" case below shows that fewer bytes fail the import.
QByteArray Header() {
    return QByteArray(259, 'H');
}

// Appends the low size bytes of value, most significant first, so Put(r, 0x0005DC, 3) adds 00 05
// DC; any bits above those size bytes are dropped.
void Put(QByteArray& bytes, quint32 value, int size) {
    for (int shift = 8 * (size - 1); shift >= 0; shift -= 8) bytes += char(value >> shift & 0xff);
}

/// A 17-byte record; the 3-byte values are given as their raw 24 bits.
QByteArray Record(quint32 mm, int type, quint32 offset, quint32 number, quint32 altitude,
                  int code2 = 0, int code3 = 0, int mark = 0) {
    // Field widths are 4-byte distance in millimetres, 1-byte type, 3-byte offset, 3-byte number,
    // 3-byte altitude, then code2, code3 and the continuation mark, giving 4+1+3+3+3+1+1+1 = 17
    // bytes.
    QByteArray r;
    Put(r, mm, 4);
    Put(r, type, 1);
    Put(r, offset, 3);
    Put(r, number, 3);
    Put(r, altitude, 3);
    Put(r, code2, 1);
    Put(r, code3, 1);
    Put(r, mark, 1);
    return r;
}

// 0xFF and then 16 zeros keep the end record the same 17 bytes as a data record; the "short end
// record" case shows that the reader needs all 17.
QByteArray EndRecord() {
    return '\xff' + QByteArray(16, '\0');
}

// context is built from ui, so ui must stay declared above it; each test gets its own temporary
// folder and an empty profile.
struct TarvenisFixture : ::testing::Test {
    ScriptedUserInterface ui;
    ScopedContext context{ui};
    TempDir dir;
    cProf prof;

    // Writes the bytes to ligne.001 in the temporary folder and imports that path, so every case
    // goes through the real file reader.
    ImportResultat Import(const QByteArray& bytes) {
        return prof.ImporteTarvenis(dir.write("ligne.001", bytes));
    }
};

}  // namespace

TEST_F(TarvenisFixture, DecodesRecordsIntoRowsInDistanceOrder) {
    // Traced: 0x000186A0 = 100000 mm = 100 m and 50000 mm = 50 m, so the second record becomes row
    // 0; offset 0x0005DC = 1500 gives 1.5, 0xFFFC18 = 2^24 − 1000 gives −1.0, and altitude
    // 0x01E240 = 123456 gives 123.456.
    ASSERT_EQ(Import(Header() + Record(0x000186A0, 3, 0x0005DC, 0x003039, 0xF10000, 7, 0) +
                     Record(50000, 21, 0xFFFC18, 1, 0x01E240, 255, 1) + EndRecord()),
              ImportResultat::Lu);
    ASSERT_EQ(prof.Count(), 2);
    const cLProf& fence = prof.Ligne(0);
    EXPECT_EQ(fence.Distance, 50.0);
    EXPECT_EQ(fence.Type, 21);
    EXPECT_DOUBLE_EQ(fence.EcartAngle, -1.0);
    EXPECT_EQ(fence.Nom, "1");
    EXPECT_DOUBLE_EQ(fence.Altitude, 123.456);
    EXPECT_EQ(fence.Code2, "255");
    EXPECT_EQ(fence.Code3, "1");
    const cLProf& pylon = prof.Ligne(1);
    EXPECT_DOUBLE_EQ(pylon.Distance, 100.0);  // 00 01 86 A0 mm
    EXPECT_EQ(pylon.Type, 3);
    EXPECT_DOUBLE_EQ(pylon.EcartAngle, 1.5);
    EXPECT_EQ(pylon.Nom, "12345");  // 00 30 39
    // 0xF10000 = 15794176 has a first byte above 0xF0, so 2^24 is taken off: −983040 / 1000 =
    // −983.04.
    EXPECT_DOUBLE_EQ(pylon.Altitude, -983.04);
    EXPECT_EQ(pylon.Code2, "7");
    EXPECT_EQ(pylon.Code3, "0");
    EXPECT_TRUE(pylon.Commentaire.isEmpty());
    EXPECT_TRUE(ui.messages().isEmpty());
}

TEST_F(TarvenisFixture, ThreeByteValuesAreNegativeOnlyAboveFirstByte240) {
    const struct {
        quint32 raw;
        double value;
    } cases[] = {{0xF10000, -983.04}, {0xF00000, 15728.64}, {0xF0FFFF, 15794.175},
                 {0xFFFFFF, -0.001},  {0x800000, 8388.608}, {0x000001, 0.001}};
    // The cases straddle the threshold: 0xF00000 and 0xF0FFFF stay positive (15728.64, 15794.175),
    // 0xF10000 and 0xFFFFFF wrap to −983.04 and −0.001, and 0x800000 shows that the top bit alone
    // does not make a value negative; offset and altitude take the same raw bits, so both readings
    // are checked on each row.
    QByteArray bytes = Header();
    for (const auto& c : cases) bytes += Record(1000, 1, c.raw, 1, c.raw);
    ASSERT_EQ(Import(bytes + EndRecord()), ImportResultat::Lu);
    ASSERT_EQ(prof.Count(), int(std::size(cases)));
    for (int i = 0; i < prof.Count(); ++i) {  // one distance: the rows keep the file's order
        EXPECT_DOUBLE_EQ(prof.Ligne(i).Altitude, cases[i].value) << std::hex << cases[i].raw;
        EXPECT_DOUBLE_EQ(prof.Ligne(i).EcartAngle, cases[i].value) << std::hex << cases[i].raw;
    }
}

TEST_F(TarvenisFixture, HeaderAndEndRecordGiveAnEmptyProfileWithoutMessage) {
    // This row is there beforehand to show that a successful import replaces the rows: an empty
    // record list still leaves the profile empty.
    prof.Ajoute("old", tpAxe, 0, 0, 1);
    EXPECT_EQ(Import(Header() + EndRecord()), ImportResultat::Lu);
    EXPECT_EQ(prof.Count(), 0);
    EXPECT_TRUE(ui.messages().isEmpty());
}

TEST_F(TarvenisFixture, ContinuationMarkSkipsOneByteAndOneRecord) {
    // The "?" byte and this 17-byte record are what mark 253 makes the reader pass over; type 15
    // fails an import when read, so a Lu result proves they were skipped.
    const QByteArray skipped = "?" + Record(9, 15, 0, 99, 0);  // a bad type, never read
    // Offset 0x030D40 = 200000 gives 200.0, and altitudes 100000 and 100500 give 100.0 and 100.5.
    ASSERT_EQ(Import(Header() + Record(1000, 2, 0x030D40, 5, 100000, 0, 0, 253) + skipped +
                     Record(2000, 1, 0, 6, 100500) + EndRecord()),
              ImportResultat::Lu);
    ASSERT_EQ(prof.Count(), 2);
    EXPECT_EQ(prof.Ligne(0).Nom, "5");
    EXPECT_DOUBLE_EQ(prof.Ligne(0).EcartAngle, 200.0);
    EXPECT_EQ(prof.Ligne(1).Nom, "6");
    EXPECT_DOUBLE_EQ(prof.Ligne(1).Altitude, 100.5);
}

TEST_F(TarvenisFixture, FailuresAreToldAndLeaveTheProfileEmpty) {
    // A valid type-1 record at 1 m, placed before several failures so that rows already read must
    // also be dropped; in the "continuation past the end" case, mark 253 asks to skip a record
    // beyond the end record.
    const QByteArray good = Record(1000, 1, 0, 1, 100000);
    const QString notAProfile = "Ce n'est pas un fichier Profil ABANDON";
    const QString readError = "Erreur de lecture du fichier";
    const struct {
        const char* what;
        QByteArray bytes;
        ImportResultat result;
        QString message;
    } cases[] = {
        {"type 15", Header() + good + Record(2000, 15, 0, 2, 0) + EndRecord(),
         ImportResultat::PasUnProfil, notAProfile},
        {"type 10", Header() + Record(2000, 10, 0, 2, 0) + EndRecord(), ImportResultat::PasUnProfil,
         notAProfile},
        {"type 25", Header() + Record(2000, 25, 0, 2, 0) + EndRecord(), ImportResultat::PasUnProfil,
         notAProfile},
        {"no end record", Header() + good + good, ImportResultat::ErreurLecture, readError},
        {"short end record", Header() + good + "\xff", ImportResultat::ErreurLecture, readError},
        {"cut record", Header() + good + good.left(9), ImportResultat::ErreurLecture, readError},
        {"continuation past the end", Header() + Record(1, 1, 0, 1, 0, 0, 0, 253) + EndRecord(),
         ImportResultat::ErreurLecture, readError},
        {"header only", Header(), ImportResultat::ErreurLecture, readError},
        {"short header", Header().left(100), ImportResultat::ErreurLecture, readError},
        {"empty file", {}, ImportResultat::ErreurLecture, readError},
    };
    // Each case first adds an old row and clears the messages, so Count() == 0 proves the failed
    // import emptied the profile and exactly one message is posted per failure.
    for (const auto& c : cases) {
        ui.clear();
        prof.Ajoute("old", tpAxe, 0, 0, 1);
        EXPECT_EQ(Import(c.bytes), c.result) << c.what;
        EXPECT_EQ(prof.Count(), 0) << c.what;
        EXPECT_EQ(ui.messages(), QStringList{c.message}) << c.what;
    }
}

TEST_F(TarvenisFixture, AMissingFileIsNamed) {
    const QString path = dir.path("absent.001");
    // A missing path gives Absent and a message naming it; a folder path is also reported as
    // Absent.
    EXPECT_EQ(prof.ImporteTarvenis(path), ImportResultat::Absent);
    EXPECT_EQ(ui.messages(), QStringList{"Fichier " + path + " inconnu"});
    EXPECT_EQ(prof.ImporteTarvenis(dir.path()), ImportResultat::Absent);  // a folder is no file
}

TEST_F(TarvenisFixture, RandomBytesNeverLeaveAHalfFilledProfile) {
    // A fixed seed makes every round reproducible.
    std::mt19937 rng(2024);
    std::uniform_int_distribution<int> byte(0, 255), length(0, 1200), type(0, 12);
    for (int round = 0; round < 300; ++round) {
        QByteArray bytes(length(rng), '\0');
        for (char& b : bytes) b = char(byte(rng));
        // Plausible records make the reader go past the first one now and then.
        for (qsizetype at = 259; at + 17 <= bytes.size(); at += 17) {
            bytes[at] = char(byte(rng) % 250);
            bytes[at + 4] = char(type(rng));
            bytes[at + 16] = char(round % 3 == 0 ? 253 : 0);
        }
        ui.clear();
        // Either the import succeeds without a message, or the profile ends empty with exactly one
        // message; no partly filled profile survives a failure.
        if (Import(bytes) == ImportResultat::Lu) {
            EXPECT_TRUE(ui.messages().isEmpty());
        } else {
            EXPECT_EQ(prof.Count(), 0);
            EXPECT_EQ(ui.messages().size(), 1);
        }
    }
}
