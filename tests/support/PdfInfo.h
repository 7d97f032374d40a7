// What pdfinfo reads in a PDF file.
#pragma once

#include <QSizeF>
#include <QString>

/// pdfinfo's report of the file; empty when it cannot read it.
QString PdfInfo(const QString& path);
/// The page size of the file, in points; empty when pdfinfo cannot read it.
QSizeF PdfPageSize(const QString& path);
