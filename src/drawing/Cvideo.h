// Start-up and shutdown of the CAD engine.
#pragma once

#include <QString>

/// Starts the engine for the program in programFolder (with a trailing separator): the
/// folder, hatch and line type files, line weights shown and undo recorded, the DXF format,
/// then the French strings of "Languages/french.lng" (a box names the file when it is missing).
/// False, after the box "Impossible de charger LITECAD.DLL", when the engine does not start.
bool StartEngine(const QString& programFolder);
/// Stops the engine; drawings still open are deleted with it.
void StopEngine();
