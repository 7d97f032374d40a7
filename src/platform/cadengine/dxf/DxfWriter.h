// Writes a dxf::Document as an R2000 DXF file (Windows-1252, "\U+XXXX" escapes) through
// dxflib's group writer, with every handle, owner and table other programs check.
#pragma once

#include "platform/cadengine/dxf/DxfDoc.h"

#include <QByteArray>
#include <QString>

namespace dxf {

/// Our application name: the APPID of our extended data.
inline const QString kAppName = QStringLiteral("VOLTRACE");

/// The file's bytes.
QByteArray WriteDocument(const Document& doc);
/// Writes the file atomically; false with a French message in error on failure.
bool WriteDocumentFile(const Document& doc, const QString& path, QString* error);

}  // namespace dxf
