// A small tmpfs mounted over a temporary folder while the object lives, for tests of what a
// full disk does to a write. Mounting needs the right to mount (root in the machine or a
// container); mounted() says whether the test can run.
#pragma once

#include "support/TempDir.h"

#include <sys/mount.h>
#include <QFile>

class TinyFileSystem {
public:
    explicit TinyFileSystem(int kibibytes = 64) {
        const QByteArray options = "size=" + QByteArray::number(kibibytes) + "k";
        m_mounted = ::mount("tmpfs", QFile::encodeName(m_dir.path()).constData(), "tmpfs",
                            MS_NOSUID | MS_NODEV, options.constData()) == 0;
    }
    ~TinyFileSystem() {
        if (m_mounted) ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
    }
    TinyFileSystem(const TinyFileSystem&) = delete;
    TinyFileSystem& operator=(const TinyFileSystem&) = delete;

    bool mounted() const { return m_mounted; }
    /// Full path of name on the small file system.
    QString path(const QString& name) const { return m_dir.path(name); }
    QString write(const QString& name, const QByteArray& bytes) const {
        return m_dir.write(name, bytes);
    }
    QByteArray read(const QString& name) const { return m_dir.read(name); }
    /// Makes the file system read-only (the files stay readable).
    void remountReadOnly() const {
        ::mount("tmpfs", QFile::encodeName(m_dir.path()).constData(), "tmpfs",
                MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, nullptr);
    }
    /// Takes every free block, so that the next write fails with "disk full".
    void fill() const {
        QFile filler(path(QStringLiteral(".filler")));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return;
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size()) {
        }
        const QByteArray byte(1, 'x');
        while (filler.write(byte) == 1) {
        }
    }

private:
    TempDir m_dir;
    bool m_mounted = false;
};
