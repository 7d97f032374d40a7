// pdfinfo run on a file.
#include "PdfInfo.h"

#include <QProcess>
#include <QRegularExpression>

// Runs pdfinfo on the path and returns its standard output; a start failure, a run past 30 seconds
// or a non-zero exit code all give an empty string.
QString PdfInfo(const QString& path) {
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {path});
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Takes the line "Page size: 595 x 842 pts" as QSizeF(595, 842); with no such line the size is
// invalid.
QSizeF PdfPageSize(const QString& path) {
    const auto m = QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+) pts"))
                       .match(PdfInfo(path));
    return m.hasMatch() ? QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()) : QSizeF();
}
