// Drawing-object helpers shared by the subsystems: blocks and text styles found or made,
// block lists, entity counts and the model view.
#pragma once

#include "platform/cadengine/lcApi.h"

#include <QList>
#include <QString>

/// A drawing object by name, as lists of objects carry it.
struct cNamedObject {
    QString name;
    lcHandle handle = nullptr;
};

/// The block of that name, or a new one with that base point; null when the engine refuses.
lcHandle EnsureBlock(lcHandle drw, const QString& name, double x, double y);
/// The text style of that name, or a new one of that font; made current.
lcHandle EnsureTextStyle(lcHandle drw, const QString& name, const QString& fontName);
/// Appends the blocks a user may pick (neither the model space, a paper block nor an internal
/// block): filter LC_BLOCK_COMPOSITE or LC_BLOCK_BASE the symbols of that kind, any other
/// value the other blocks.
void ListBlocks(lcHandle drw, QList<cNamedObject>& list, int filter);
/// The number of entities over all blocks of the drawing.
int CountEntities(lcHandle drw);
/// The model view of the drawing, or null.
lcHandle FindView(lcHandle drw);
