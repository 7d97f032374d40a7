// A temporary folder for a test, removed with the object.
#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

class TempDir {
public:
    TempDir() { m_dir.setAutoRemove(true); }
    /// Full path of name inside the folder.
    QString path(const QString& name = {}) const;
    /// Writes bytes to name and returns its full path.
    QString write(const QString& name, const QByteArray& bytes) const;
    /// The bytes of name, empty when missing.
    QByteArray read(const QString& name) const;

private:
    QTemporaryDir m_dir;
};
