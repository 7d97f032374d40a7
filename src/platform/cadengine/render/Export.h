// Exports of a view: PDF (vector, at real size), SVG and PNG at a given resolution. A paper
// layout gives a page of its paper size (its size in drawing units over its units per
// millimetre of paper); the model view gives an A4 page, turned to the drawing's shape, with
// the extents of the model space fitted on it.
#pragma once

#include "platform/cadengine/lcApi.h"

#include <QRectF>
#include <QSizeF>
#include <QString>

namespace render {

/// The resolutions an export is asked for, in pixels per inch.
inline constexpr int kMinDpi = 10;
inline constexpr int kMaxDpi = 2400;

struct ExportSettings {
    int dpi = 150;  ///< PNG pixels per inch
};

/// The page of a view: the area of the drawing it shows and the paper size.
struct ExportPage {
    QRectF world;
    QSizeF millimetres;
};
ExportPage PageOfView(lcHandle view);

/// Each writes the file atomically; on failure the previous file is left intact and error
/// (when given) holds the French message for the user.
bool ExportPdf(lcHandle view, const QString& path, const ExportSettings& settings,
               QString* error = nullptr);
bool ExportSvg(lcHandle view, const QString& path, const ExportSettings& settings,
               QString* error = nullptr);
bool ExportPng(lcHandle view, const QString& path, const ExportSettings& settings,
               QString* error = nullptr);

}  // namespace render
