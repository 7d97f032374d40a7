// Raster images of image references, decoded through FreeImage and kept until their file
// changes.
#pragma once

#include <QImage>
#include <QString>

namespace render {

/// The decoded image of a raster file (32-bit ARGB, top row first); a null image when the
/// file is missing or FreeImage cannot read it. Decoded once per file version.
QImage LoadRasterImage(const QString& path);

/// Decodes raster file bytes through FreeImage; a null image when they are not a known format.
QImage DecodeRasterImage(const QByteArray& bytes);

}  // namespace render
