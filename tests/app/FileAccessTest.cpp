// File access: only regular files are read, writes fail loudly in French and never leave a
// damaged file in place of the previous one.
#include "app/FileAccess.h"
#include "support/FileSizeLimit.h"
#include "support/TempDir.h"
#include "support/TinyFileSystem.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

// Each case expects one French reason from ReadWholeFile: a device, a pipe, a folder, a missing
// path, or a file over the given limit. In the last case, a 2 MiB file read against a 1 MiB limit
// gives "2 Mo, 1 Mo au plus".
TEST(FileAccess, ReadsOnlyRegularFilesAndSaysWhyInFrench) {
    TempDir dir;
    const QString fifo = dir.path("tube.PTS");
    // A named pipe exists on disk but is not a regular file. The assert stops the test if the
    // system refuses to make one.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString big = dir.write("big.txt", QByteArray(2 << 20, 'x'));
    const struct {
        QString path;
        qint64 maxBytes;
        const char* reason;
    } cases[] = {
        {"/dev/zero", kMaxWholeFileSize,
         "ce n'est pas un fichier ordinaire (périphérique ou tube)"},
        {fifo, kMaxWholeFileSize, "ce n'est pas un fichier ordinaire (périphérique ou tube)"},
        {dir.path(), kMaxWholeFileSize, "c'est un dossier"},
        {dir.path("absent.txt"), kMaxWholeFileSize, "fichier ou dossier introuvable"},
        {big, 1 << 20, "fichier trop gros (2 Mo, 1 Mo au plus)"},
    };
    for (const auto& c : cases) {
        QByteArray bytes;
        QString reason;
        EXPECT_FALSE(ReadWholeFile(c.path, bytes, reason, c.maxBytes)) << c.path.toStdString();
        EXPECT_EQ(reason, QString::fromUtf8(c.reason)) << c.path.toStdString();
    }
    QByteArray bytes;
    QString reason;
    // With the default limit, the same 2 MiB file reads whole and keeps its size.
    EXPECT_TRUE(ReadWholeFile(big, bytes, reason));
    EXPECT_EQ(bytes.size(), 2 << 20);
}

// A 2 TiB sparse file takes almost no disk space, but reading it whole under a 4 TiB limit needs
// an allocation that cannot succeed. ReadWholeFile must report that as a reason, not abort. The
// test is skipped when overcommit mode 1 lets every allocation succeed, or when such a sparse file
// cannot be made.
TEST(FileAccess, MemoryThatRunsOutIsAReasonNotAnAbort) {
    QFile overcommit("/proc/sys/vm/overcommit_memory");
    if (overcommit.open(QIODevice::ReadOnly) && overcommit.readAll().trimmed() == "1")
        GTEST_SKIP() << "every allocation succeeds on this machine";
    TempDir dir;
    QFile sparse(dir.path("huge.LCD"));
    if (!sparse.open(QIODevice::WriteOnly) || !sparse.resize(qint64(2) << 40))
        GTEST_SKIP() << "no sparse file of 2 TiB here";
    sparse.close();
    QByteArray bytes;
    QString reason;
    EXPECT_FALSE(ReadWholeFile(sparse.fileName(), bytes, reason, qint64(4) << 40));
    EXPECT_EQ(reason, "mémoire insuffisante");
}

// Each case writes under a file size limit or to a bad path, and keep.txt must still hold its old
// bytes afterwards. The first two cases cover an output small enough to sit in a buffer until
// commit, and one that hits the limit while it is being written.
TEST(FileAccess, FailedWritesOfAnySizeKeepThePreviousFile) {
    TempDir dir;
    const QString blocker = dir.write("file", "x");
    const struct {
        QString path;
        QByteArray bytes;
        rlim_t sizeLimit;
        const char* reason;
    } cases[] = {
        // Small outputs stay in Qt's buffer until the file is committed.
        {dir.path("keep.txt"), "new", 2, "taille de fichier maximale dépassée"},
        {dir.path("keep.txt"), QByteArray(100000, 'n'), 4096,
         "taille de fichier maximale dépassée"},
        {dir.path("no/folder/x.txt"), "new", RLIM_INFINITY, "fichier ou dossier introuvable"},
        {dir.path(), "new", RLIM_INFINITY, "c'est un dossier"},
        {blocker + "/x.txt", "new", RLIM_INFINITY, "un élément du chemin n'est pas un dossier"},
    };
    for (const auto& c : cases) {
        // keep.txt is reset before each case, so a failure in one case cannot carry into the next.
        dir.write("keep.txt", "old\r\n");
        QString error;
        bool ok = true;
        {
            FileSizeLimit limit(c.sizeLimit);
            ok = WriteFileAtomically(c.path, c.bytes, &error);
        }
        EXPECT_FALSE(ok) << c.path.toStdString();
        EXPECT_EQ(error, QString::fromUtf8(c.reason)) << c.path.toStdString();
        EXPECT_EQ(dir.read("keep.txt"), "old\r\n") << c.path.toStdString();
    }
}

// On a small mounted file system, a full disk gives "disque plein" and a read-only remount gives
// "support en lecture seule". In both cases keep.txt keeps its old content. The test is skipped
// without the right to mount.
TEST(FileAccess, FullOrReadOnlyDiskKeepsThePreviousFile) {
    TinyFileSystem disk;
    if (!disk.mounted()) GTEST_SKIP() << "no right to mount a small file system here";
    disk.write("keep.txt", "old\r\n");
    disk.fill();
    QString error;
    EXPECT_FALSE(WriteFileAtomically(disk.path("keep.txt"), "new\r\n", &error));
    EXPECT_EQ(error, "disque plein");
    EXPECT_EQ(disk.read("keep.txt"), "old\r\n");

    disk.remountReadOnly();
    EXPECT_FALSE(WriteFileAtomically(disk.path("keep.txt"), "new\r\n", &error));
    EXPECT_EQ(error, "support en lecture seule");
    EXPECT_EQ(disk.read("keep.txt"), "old\r\n");
}
