// Layers: the helpers other subsystems use to find, make current, count, delete and empty
// layers.
#pragma once

#include "drawing/CvecTable.h"

#include <QColor>

/// The layer of that name, created with that colour text, line type and weight when absent
/// (its colour value kept in 1019); made current and shown by the layer window. Null when
/// the engine refuses it.
lcHandle EnsureLayer(lcHandle drw, const QString& name, const QString& colour,
                     lcHandle lineType = nullptr, int lineWeight = 0);
/// The number of entities of the block on that layer or on none.
int CountOnLayer(lcHandle layer, lcHandle block);
/// Deletes the layer with its entities; false when the engine refuses.
bool DeleteLayer(lcHandle layer);
/// Erases every entity of the layer; false when the engine refuses.
bool EmptyLayer(lcHandle layer);
/// Colour text of a new layer: palette colour 7, drawn in the drawing's foreground colour.
inline const QString kForegroundColour = QStringLiteral("7");
/// The colour a layer shows: kForegroundColour is the drawing's foreground colour; invalid
/// when the text is no colour.
QColor LayerColour(lcHandle layer);
/// The drawing of the current document V, or null.
lcHandle CurrentDrawing();
