// Plugs the DXF reader and writer into the engine (lcRegisterFileFormat ".DXF"). The
// application calls RegisterDxfFormat once after lcInitialize; ".DWG" stays unregistered, so the
// engine answers it with the formats that work.
#pragma once

/// Registers ".DXF"; answers whether the engine took it.
bool RegisterDxfFormat();
