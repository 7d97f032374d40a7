// Reads a DXF file (ours or another program's) into a dxf::Document; hostile files are refused
// with a French message, never a crash. Two parsers share the work, record by record:
// - dxflib decodes the LAYER and STYLE tables, BLOCK/ENDBLK, and the entities POINT, LINE,
//   XLINE, RAY, CIRCLE, ARC, ELLIPSE, POLYLINE with its VERTEX, LWPOLYLINE, TEXT, MTEXT (its
//   numbers; we gather the text), INSERT with its ATTRIB, LEADER, 3DFACE, SOLID and TRACE;
// - our record parsers (DxfRecord) decode the header, LTYPE and BLOCK_RECORD tables, HATCH,
//   ATTDEF, DIMENSION, IMAGE, the LAYOUT, DICTIONARY and IMAGEDEF objects, every entity's base
//   properties and our extended data; any other record is counted as left out.
// The file is split into groups and checked by us first, so dxflib only sees sane records.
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
