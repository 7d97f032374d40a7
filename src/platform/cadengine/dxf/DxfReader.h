// Reads a DXF file (ours or another program's) into a dxf::Document: dxflib parses the
// ordinary entities and tables, our record parsers the rest; hostile files are refused with a
// French message, never a crash.
#pragma once

#include "platform/cadengine/dxf/DxfDoc.h"

#include <QByteArray>
#include <QMap>
#include <QString>

namespace dxf {

struct ReadReport {
    QString error;               ///< French message when the file could not be read
    QMap<QString, int> skipped;  ///< kind of entity left out -> count
    /// One French message about what was left out; empty when nothing was.
    QString message() const;
};

/// false with report.error on failure; doc is filled only on success.
bool ReadDocument(const QByteArray& bytes, Document& doc, ReadReport& report);
bool ReadDocumentFile(const QString& path, Document& doc, ReadReport& report);

}  // namespace dxf
