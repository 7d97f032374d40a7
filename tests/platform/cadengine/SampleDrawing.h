// A drawing holding one entity of every type the engine makes, with base properties that
// differ from the defaults, for round-trip and command-line tests.
#pragma once

#include "platform/cadengine/OwnedDrawing.h"

/// Fills the drawing; answers the number of entities added to the model space.
int BuildSampleDrawing(lcHandle hDrw);

/// Saves the sample drawing as path (".LCD"); answers path.
QString SaveSampleDrawing(const QString& path);

/// Adds blocks "<prefix>0" (one line) to "<prefix><levels>", each inserting the one before it
/// fanOut times side by side, and one reference to the last in the model space:
/// fanOut^levels lines once expanded.
void AddNestedBlocks(lcHandle hDrw, const QString& prefix, int levels, int fanOut);

/// A started engine and one drawing, deleted at the end.
class EngineDrawing {
public:
    lcHandle drw() const { return m_drw; }
    lcHandle model() const { return lcDrwGetFirstObject(m_drw, LC_OBJ_BLOCK); }

private:
    const bool m_started = lcInitialize();
    const OwnedDrawing m_drw;
};
