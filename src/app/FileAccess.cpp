// Regular-file reads, checked atomic writes and French reasons of the system's errors.
#include "FileAccess.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <new>

namespace {

// One errno value and its French text, lower case for the end of a message.
struct ErrorText {
    int error;
    const char* text;
};

// Searched in order and the first match wins; EMFILE and ENFILE share a text, as do EBUSY and
// ETXTBSY, and a number not listed reads as "erreur système" with its number.
constexpr ErrorText kErrorTexts[] = {
    {ENOENT, "fichier ou dossier introuvable"},
    {EACCES, "accès refusé"},
    {EPERM, "opération non permise"},
    {ENOSPC, "disque plein"},
    {EDQUOT, "quota de disque dépassé"},
    {EFBIG, "taille de fichier maximale dépassée"},
    {EROFS, "support en lecture seule"},
    {EISDIR, "c'est un dossier"},
    {ENOTDIR, "un élément du chemin n'est pas un dossier"},
    {ENAMETOOLONG, "nom de fichier trop long"},
    {ELOOP, "trop de liens symboliques"},
    {ENOMEM, "mémoire insuffisante"},
    {EIO, "erreur matérielle d'entrée-sortie"},
    {EMFILE, "trop de fichiers ouverts"},
    {ENFILE, "trop de fichiers ouverts"},
    {EBUSY, "fichier occupé"},
    {ETXTBSY, "fichier occupé"},
    {EXDEV, "déplacement impossible d'un disque à l'autre"},
};

/// The French text of a Qt error text that stands for a system error, else empty.
QString FromQtText(const QString& qtText) {
    // Recognises only the texts Qt builds from these errno values: an error string equal to
    // qt_error_string(ENOSPC) gives "disque plein", and any other string gives empty.
    for (const ErrorText& e : kErrorTexts)
        if (qt_error_string(e.error) == qtText) return QString::fromUtf8(e.text);
    return {};
}

/// The reason a save file could not be opened on path.
QString OpenForWriteReason(const QString& path, const QSaveFile& file, int error) {
    // Causes are tried from the most specific: a folder, then an existing file this process may
    // not write (access sets errno), then the errno open left, then Qt's text, then a generic
    // reason.
    const QFileInfo info(path);
    if (info.isDir()) return SystemErrorText(EISDIR);
    if (info.exists() && ::access(QFile::encodeName(path).constData(), W_OK) != 0)
        return SystemErrorText(errno);
    if (error != 0) return SystemErrorText(error);
    const QString known = FromQtText(file.errorString());
    return known.isEmpty() ? QStringLiteral("création du fichier impossible") : known;
}

/// Flushes, syncs and commits; an empty text when the file is in place, else the reason.
QString Finish(QSaveFile& file) {
    // Cleared so that a failure with no errno of its own is not blamed on a stale value.
    errno = 0;
    if (!file.flush() || file.error() != QFileDevice::NoError) return DeviceErrorText(file);
    // EINVAL means the handle cannot be synced, which is not treated as a failure.
    if (::fsync(file.handle()) != 0 && errno != EINVAL) return SystemErrorText(errno);
    errno = 0;
    // commit replaces the old file; errno was cleared just before, so a value after a failed
    // commit comes from it.
    if (file.commit()) return {};
    if (errno != 0) return SystemErrorText(errno);
    return QStringLiteral("le fichier n'a pas pu être remplacé");
}

}  // namespace

// An unknown number keeps its value: 9999 gives "erreur système 9999".
QString SystemErrorText(int error) {
    for (const ErrorText& e : kErrorTexts)
        if (e.error == error) return QString::fromUtf8(e.text);
    return QStringLiteral("erreur système %1").arg(error);
}

QString MemoryShortText() {
    return SystemErrorText(ENOMEM);
}

bool OpenRegularFile(QFile& file, const QString& path, QString& reason) {
    // Non-blocking, so that opening a pipe without a writer returns at once.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        reason = SystemErrorText(errno);
        return false;
    }
    struct stat st {};
    // When fstat itself fails, st stays zeroed, S_ISDIR is false and the reason is the
    // device-or-pipe text.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        reason = S_ISDIR(st.st_mode)
                     ? SystemErrorText(EISDIR)
                     : QStringLiteral("ce n'est pas un fichier ordinaire (périphérique ou tube)");
        ::close(fd);
        return false;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // If QFile cannot adopt the descriptor, it is closed here; once adopted, AutoCloseHandle makes
    // file close it.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        reason = SystemErrorText(errno);
        ::close(fd);
        return false;
    }
    return true;
}

// Megabytes of 2^20 bytes: size rounds up and the limit down, so 300 MiB plus one byte against 256
// MiB reads "301 Mo, 256 Mo au plus".
QString TooLargeText(qint64 size, qint64 maxBytes) {
    return QStringLiteral("fichier trop gros (%1 Mo, %2 Mo au plus)")
        .arg((size + (1 << 20) - 1) >> 20)
        .arg(maxBytes >> 20);
}

bool ReadWholeFile(const QString& path, QByteArray& bytes, QString& reason, qint64 maxBytes) {
    QFile file;
    if (!OpenRegularFile(file, path, reason)) return false;
    // The size is taken once from the open file; a file that grows afterwards is read only up to
    // this size.
    const qint64 size = file.size();
    if (size > maxBytes) {
        reason = TooLargeText(size, maxBytes);
        return false;
    }
    // resize may throw std::bad_alloc for a large file; it is caught below and reported as a
    // memory shortage.
    try {
        bytes.resize(size);
        qint64 done = 0;
        while (done < size) {
            errno = 0;
            const qint64 got = file.read(bytes.data() + done, size - done);
            if (got < 0) {
                // A failed read that leaves errno at zero is reported as an input-output error.
                reason = errno != 0 ? SystemErrorText(errno) : SystemErrorText(EIO);
                bytes.clear();
                return false;
            }
            if (got == 0) break;  // the file shrank meanwhile
            done += got;
        }
        // Drops the unread tail when the file shrank.
        bytes.truncate(done);
    } catch (const std::bad_alloc&) {
        // Assigning an empty array releases whatever part was allocated.
        bytes = QByteArray();
        reason = MemoryShortText();
        return false;
    }
    return true;
}

bool WriteAtomically(const QString& path, const std::function<QString(QIODevice&)>& write,
                     QString& reason) {
    QSaveFile file(path);
    errno = 0;
    // Cleared so that OpenForWriteReason gets the value this open set, or zero.
    if (!file.open(QIODevice::WriteOnly)) {
        reason = OpenForWriteReason(path, file, errno);
        return false;
    }
    try {
        reason = write(file);
    } catch (const std::bad_alloc&) {
        reason = MemoryShortText();
    }
    // A device error says more than the writer's own account of it.
    if (file.error() != QFileDevice::NoError) reason = DeviceErrorText(file);
    // Flushing, syncing and committing run only when neither the writer nor the device reported a
    // failure.
    if (reason.isEmpty()) reason = Finish(file);
    if (reason.isEmpty()) return true;
    // Discarding the unfinished write leaves the file at path as it was.
    file.cancelWriting();
    return false;
}

bool WriteFileAtomically(const QString& path, const QByteArray& bytes, QString* error) {
    QString reason;
    const bool ok = WriteAtomically(
        path,
        [&bytes](QIODevice& device) {
            errno = 0;
            // A short write is a failure; errno is cleared first so that DeviceErrorText reports
            // only this write's error.
            return device.write(bytes) == bytes.size() ? QString() : DeviceErrorText(device);
        },
        reason);
    if (!ok && error) *error = reason;
    return ok;
}

QString DeviceErrorText(const QIODevice& device) {
    // Saved before any other call, since building strings may change errno.
    const int error = errno;
    if (const QString known = FromQtText(device.errorString()); !known.isEmpty()) return known;
    return error != 0 ? SystemErrorText(error) : QStringLiteral("erreur d'écriture");
}

QString WriteFailureMessage(const QString& path, const QString& reason) {
    return QStringLiteral("Impossible d'écrire le fichier :\n%1\n%2").arg(path, reason);
}

QString ReadFailureMessage(const QString& path, const QString& reason) {
    QString text = QStringLiteral("Impossible de lire le fichier :\n%1").arg(path);
    // The reason gets its own line only when there is one.
    if (!reason.isEmpty()) text += u'\n' + reason;
    return text;
}
