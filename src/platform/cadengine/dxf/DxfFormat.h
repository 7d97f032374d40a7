// Plugs the DXF reader and writer into the engine (lcRegisterFileFormat ".DXF"). The
// application calls RegisterDxfFormat once after lcInitialize; ".DWG" stays unregistered, so the
// engine answers it with the formats that work.
#pragma once

#include <QString>

#include <functional>

/// Registers ".DXF"; answers whether the engine took it.
bool RegisterDxfFormat();

/// Rewrites the entity IDs an entity's extended data holds once a DXF import has given the
/// entities new IDs: newId maps an ID of the file to the drawing's; answers the new text.
using XDataIdRenumber = QString (*)(const QString& xdata, const std::function<int(int)>& newId);
/// The application registers the rewriting its own extended data needs; none by default.
void SetXDataIdRenumber(XDataIdRenumber renumber);
