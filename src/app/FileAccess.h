// Safe access to the user's files: reads of regular files only, bounded in size and safe from
// memory exhaustion; atomic writes known to be complete on disk before the old file is
// replaced; one French text for each cause of failure.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <functional>

/// Largest file read whole by default (bytes).
inline constexpr qint64 kMaxWholeFileSize = qint64(256) << 20;

/// The French text of a system error number (errno), lower case, for the end of a message.
QString SystemErrorText(int error);

/// The French text for an exhausted memory.
QString MemoryShortText();

/// Opens path for reading when it is a regular file (not a folder, device, pipe or socket),
/// without ever blocking on a pipe. False with reason (French) otherwise.
bool OpenRegularFile(QFile& file, const QString& path, QString& reason);

/// The French reason for a file of size bytes refused above maxBytes.
QString TooLargeText(qint64 size, qint64 maxBytes);

/// Reads the whole regular file at path when it holds at most maxBytes. False with reason
/// (French) when it cannot be opened, is too large, fails to read, or memory runs out.
bool ReadWholeFile(const QString& path, QByteArray& bytes, QString& reason,
                   qint64 maxBytes = kMaxWholeFileSize);

/// Replaces the file at path atomically with what write puts in the device; write answers an
/// empty text or the French reason of its failure. Every byte is flushed and synced before
/// the old file is replaced: on any failure the previous file stays intact and reason holds
/// the cause in French.
bool WriteAtomically(const QString& path, const std::function<QString(QIODevice&)>& write,
                     QString& reason);

/// Writes bytes atomically, with the same guarantee; error (when given) holds the reason.
bool WriteFileAtomically(const QString& path, const QByteArray& bytes, QString* error = nullptr);

/// The reason of a failed read or write on device: its system error when it reports one,
/// else errno as the failing call left it.
QString DeviceErrorText(const QIODevice& device);

/// The French message that tells the user a file could not be written.
QString WriteFailureMessage(const QString& path, const QString& reason);
/// The French message that tells the user a file could not be read (reason may be empty).
QString ReadFailureMessage(const QString& path, const QString& reason = {});
