// An engine drawing as a dxf::Document, through the public lc* operations only: every entity
// type, tables, blocks, paper layouts, and our round-trip items (IDs, keys, extended data).
#pragma once

#include "platform/cadengine/dxf/DxfDoc.h"
#include "platform/cadengine/lcApi.h"

namespace dxf {

/// The drawing's content; entity kinds with no DXF form are counted in skipped.
Document ExportDrawing(lcHandle hDrw, int* skipped = nullptr);

}  // namespace dxf
