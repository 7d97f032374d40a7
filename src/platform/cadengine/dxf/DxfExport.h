// An engine drawing as a dxf::Document, through the public lc* operations only: every entity
// type, tables, blocks, paper layouts, and our round-trip items (IDs, keys, extended data).
#pragma once

#include "platform/cadengine/dxf/DxfDoc.h"
#include "platform/cadengine/lcApi.h"

namespace dxf {

/// The drawing's content; entity kinds with no DXF form are counted in skipped.
Document ExportDrawing(lcHandle hDrw, int* skipped = nullptr);

/// Our round-trip item names.
namespace own {
inline const QString kId = QStringLiteral("ID");
inline const QString kKey = QStringLiteral("KEY");
inline const QString kXData = QStringLiteral("XDATA");
inline const QString kKind = QStringLiteral("KIND");  ///< engine type when DXF has no own form
/// On a block that only shows one of our entities to other programs (dimension, triangulation).
inline const QString kShows = QStringLiteral("SHOWS");
}  // namespace own

}  // namespace dxf
