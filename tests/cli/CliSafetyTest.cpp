// The command line facing a hostile user and a failing disk: what it cannot write never
// replaces a file, what is not a file is refused at once, every failure exits 1 in French.
#include "CliRunner.h"

#include "platform/cadengine/SampleDrawing.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
// Unlike the profile tests, this prefix has no trailing slash, so each path below adds its own
// "/".
const QString kData = QStringLiteral(VOLTRACE_TEST_DATA);
}

// Every command writes to old.LCD under a file size limit; the failure must exit 1, name the
// limit, and leave the earlier content untouched.
TEST(CliSafety, AWriteThatFailsKeepsThePreviousFileAndSaysWhy) {
    CliRunner cli;
    const QString lcd = SaveSampleDrawing(cli.home().path("plan.LCD"));
    const QString dxf = kData + "/dxf/foreign_r2000.dxf";
    const QString target = cli.home().path("old.LCD");
    const QStringList commands[] = {
        {"points", "check", kData + "/topo/Chantier.PTS", "--to", target},
        {"profile", "tarvenis", kData + "/profile/ligne.001", "--to", target},
        {"drawing", "convert", dxf, target},
        {"drawing", "render", lcd, "--model", "--pdf", target},
        {"drawing", "render", lcd, "--model", "--svg", target},
    };
    for (const QStringList& args : commands) {
        // Rewritten before each command, so every command starts from the same "previous" content.
        cli.home().write("old.LCD", "previous");
        // Small outputs too: Qt keeps them in its buffer until the file is committed.
        for (const rlim_t limit : {rlim_t(3), rlim_t(100)}) {
            // {limit, {}} lowers the size limit but keeps stdout captured in the result.
            const CliResult r = cli.run(args, {limit, {}});
            EXPECT_EQ(r.exitCode, 1) << args.join(' ').toStdString() << " limit " << limit;
            EXPECT_TRUE(r.err.contains(QStringLiteral("taille de fichier maximale dépassée")))
                << r.err.toStdString();
            // Equality with "previous" shows that the target was neither replaced nor truncated by
            // the failed write.
            EXPECT_EQ(cli.home().read("old.LCD"), "previous") << args.join(' ').toStdString();
        }
    }
}

// Reading /dev/zero never ends and opening a FIFO without a writer blocks, so each command must
// refuse these paths before reading them.
TEST(CliSafety, WhatIsNotARegularFileIsRefusedAtOnce) {
    CliRunner cli;
    const QString fifo = cli.home().path("tube");
    // Creates the FIFO readable and writable by the owner only; mkfifo returns 0 on success.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString out = cli.home().path("out.LCD");
    for (const QString& special : {QStringLiteral("/dev/zero"), fifo}) {
        const QStringList commands[] = {
            {"points", "info", special},
            {"profile", "show", special},
            {"profile", "tarvenis", special, "--to", cli.home().path("x.P01")},
        };
        for (const QStringList& args : commands) {
            const CliResult r = cli.run(args);
            EXPECT_EQ(r.exitCode, 1) << args.join(' ').toStdString();
            EXPECT_TRUE(r.err.contains(QStringLiteral("ce n'est pas un fichier ordinaire")))
                << args.join(' ').toStdString() << ": " << r.err.toStdString();
        }
        // The drawing formats are chosen by extension: a link gives the special file one.
        for (const char* ext : {".LCD", ".DXF"}) {
            const QString link = cli.home().path(QStringLiteral("special") + ext);
            // QFile::link fails when the name already exists, and the loop over the two special
            // files reuses the same link names.
            QFile::remove(link);
            ASSERT_TRUE(QFile::link(special, link));
            const CliResult r = cli.run({"drawing", "convert", link, out});
            EXPECT_EQ(r.exitCode, 1) << ext;
            EXPECT_TRUE(r.err.contains(QStringLiteral("ce n'est pas un fichier ordinaire")))
                << ext << ": " << r.err.toStdString();
        }
    }
}

// Writing to /dev/full fails with ENOSPC, so each command's normal output cannot be written; that
// failure must turn into exit 1 with the disk-full message.
TEST(CliSafety, UnwrittenStandardOutputIsAFailure) {
    CliRunner cli;
    const QString lcd = SaveSampleDrawing(cli.home().path("plan.LCD"));
    const QString pts = kData + "/topo/Chantier.PTS";
    const QStringList commands[] = {
        {"points", "info", pts, "--json"},
        {"points", "check", pts},
        {"profile", "show", kData + "/profile/quirks.P07"},
        {"drawing", "info", lcd},
    };
    for (const QStringList& args : commands) {
        const CliResult r = cli.run(args, {RLIM_INFINITY, "/dev/full"});
        EXPECT_EQ(r.exitCode, 1) << args.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains(
            QStringLiteral("Écriture sur la sortie standard impossible : disque plein")))
            << r.err.toStdString();
    }
}

// Names in angle brackets, used as input or output, must be refused with "Nom de fichier réservé".
TEST(CliSafety, TheEngineReservedNamesAreNoFileNames) {
    CliRunner cli;
    QFile fixture(kData + "/dxf/foreign_r2000.dxf");
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    const QByteArray before = fixture.readAll();
    const QString dxf = cli.home().write("plan.DXF", before);
    const QStringList commands[] = {
        {"drawing", "convert", dxf, "<Origin>"},
        {"drawing", "convert", "<Recent>", cli.home().path("x.LCD")},
        {"drawing", "info", "<Dialog>"},
        {"drawing", "render", "<Origin>", "--model", "--png", cli.home().path("x.png")},
    };
    for (const QStringList& args : commands) {
        const CliResult r = cli.run(args);
        EXPECT_EQ(r.exitCode, 1) << args.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains(QStringLiteral("Nom de fichier réservé")))
            << r.err.toStdString();
    }
    // The copied DXF is compared byte for byte, showing that the convert with "<Origin>" as output
    // did not touch its input.
    EXPECT_EQ(cli.home().read("plan.DXF"), before);
}

// X and Y lie at ±1e100 and ±2e100; following the test's name, these bounds come out as null in
// JSON, while the Z extent of 5 to 7 is kept.
TEST(CliSafety, ExtentBoundsBeyondTheSentinelsAreNoValues) {
    CliRunner cli;
    const QString pts = cli.home().write("far.PTS", "1|1e100|-1e100|5\r\n2|2e100|-2e100|7\r\n");
    const CliResult r = cli.run({"points", "info", pts, "--json"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QJsonObject o = QJsonDocument::fromJson(r.out.toUtf8()).object();
    EXPECT_EQ(o["count"].toInt(), 2);
    for (const char* key : {"xmin", "xmax", "ymin", "ymax"}) EXPECT_TRUE(o[key].isNull()) << key;
    EXPECT_EQ(o["zmin"].toDouble(), 5);
    EXPECT_EQ(o["zmax"].toDouble(), 7);
    const CliResult text = cli.run({"points", "info", pts});
    // The text form leaves out the four X and Y bounds entirely instead of printing an empty value
    // for them.
    EXPECT_EQ(text.out, "count\t2\nzmin\t5\nzmax\t7\n");
}

// The home folder itself is a directory; two cases run the same command so that both the general
// text and its cause are checked in the message.
TEST(CliSafety, ReadFailuresTellTheirCauseInFrench) {
    CliRunner cli;
    const struct {
        QStringList args;
        const char* message;
    } cases[] = {
        {{"profile", "show", cli.home().path()}, "Impossible de lire le fichier :"},
        {{"profile", "show", cli.home().path()}, "c'est un dossier"},
        {{"profile", "show", cli.home().path("absent.P01")}, "absent.P01 inconnu !!!"},
        {{"points", "check", kData + "/topo/Chantier.PTS", "--to", cli.home().path("a/b.PTS")},
         "fichier ou dossier introuvable"},
    };
    for (const auto& c : cases) {
        const CliResult r = cli.run(c.args);
        EXPECT_EQ(r.exitCode, 1) << c.args.join(' ').toStdString();
        // fromUtf8 because the expected messages hold accented characters.
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.message)))
            << c.message << " in " << r.err.toStdString();
    }
}

TEST(CliSafety, ABlockFanOutStopsTheRenderWithAMessage) {
    CliRunner cli;
    const QString bomb = cli.home().path("bomb.LCD");
    {
        EngineDrawing d;
        AddNestedBlocks(d.drw(), "B", 12, 8);  // 8^12 lines from 13 entities
        ASSERT_TRUE(lcDrwSave(d.drw(), bomb, true));
    }
    // The existing PDF must survive the stopped render unchanged.
    const QString pdf = cli.home().write("bomb.pdf", "previous");
    const CliResult r = cli.run({"drawing", "render", bomb, "--model", "--pdf", pdf});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("dessin trop chargé"))) << r.err.toStdString();
    EXPECT_EQ(cli.home().read("bomb.pdf"), "previous");
}
