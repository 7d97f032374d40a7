// A dxf::Document put into an engine drawing through the public lc* operations: tables,
// blocks, paper layouts and every entity; what the engine cannot hold is counted.
#pragma once

#include "platform/cadengine/dxf/DxfDoc.h"
#include "platform/cadengine/dxf/DxfFormat.h"
#include "platform/cadengine/lcApi.h"

#include <QMap>

namespace dxf {

/// Fills a new drawing (as lcDrwNew leaves it). skipped gets the kinds left out and their count;
/// renumber (when given) rewrites the IDs the entities' extended data hold.
void ImportDocument(const Document& doc, lcHandle hDrw, QMap<QString, int>& skipped,
                    XDataIdRenumber renumber = nullptr);

}  // namespace dxf
