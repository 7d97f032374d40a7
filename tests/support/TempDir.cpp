// Temporary folders for tests.
#include "TempDir.h"

#include <QFile>

QString TempDir::path(const QString& name) const {
    // An empty name gives the folder itself; any other name is joined with '/'.
    return name.isEmpty() ? m_dir.path() : m_dir.path() + u'/' + name;
}

QString TempDir::write(const QString& name, const QByteArray& bytes) const {
    QFile file(path(name));
    // The path is returned even when the file cannot be opened, and write errors are not reported.
    if (file.open(QIODevice::WriteOnly)) file.write(bytes);
    return file.fileName();
}

QByteArray TempDir::read(const QString& name) const {
    QFile file(path(name));
    // A missing or unreadable file reads as empty, the same as an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
