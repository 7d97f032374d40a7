// Reads a DXF file (ours or another program's) into a dxf::Document; hostile files are refused
// with a French message, never a crash. The file is read once: split into groups and checked
// (DxfGroups), then walked record by record, each record decoded from its groups: the header,
// the LTYPE and BLOCK_RECORD tables and the LAYOUT, DICTIONARY and IMAGEDEF objects here; the
// LAYER and STYLE tables, the blocks and every entity by the builder (DxfBuilder), with the
// record parsers of DxfRecord for hatches, attribute definitions, dimensions and images. An
// entity with a number that is not finite and sensible is left out, and any other record kind
// is counted as left out.
#pragma once

#include "platform/cadengine/dxf/DxfDoc.h"

#include <QByteArray>
#include <QMap>
#include <QString>

namespace dxf {

struct ReadReport {
    QString error;               ///< French message when the file could not be read
    QMap<QString, int> skipped;  ///< kind of entity left out -> count
    QMap<QString, int> dropped;  ///< detail of entities read without it -> count
    /// One French message about what was left out or changed; empty when nothing was.
    QString message() const;
};

/// false with report.error on failure; doc is filled only on success.
bool ReadDocument(const QByteArray& bytes, Document& doc, ReadReport& report);
bool ReadDocumentFile(const QString& path, Document& doc, ReadReport& report);

}  // namespace dxf
