// Composite symbols placed as groups of block references: placement from a definition text
// and the group entry ("SCO") that binds the members together.
#pragma once

#include "platform/cadengine/lcApi.h"

#include <QList>
#include <QString>

#include <functional>

/// The entity IDs listed by the group entry of an entity, in order.
QList<int> SymbolGroupIDs(lcHandle ent);
/// Binds the entities into one group: each gets integer 3009 = 4 and the group entry
/// listing the IDs of all of them, each followed by "|".
void MakeSymbolGroup(const QList<lcHandle>& members);
/// Removes the group entry from every member of the group of ent.
void DissolveSymbolGroup(lcHandle ent);
/// The extended data with the IDs of its group entry passed through newId: what a drawing
/// read from a DXF file needs, its entities having new IDs (registered with the engine).
QString RenumberSymbolGroup(const QString& xdata, const std::function<int(int)>& newId);

/// Scale factors of a composite placement: sx and sy scale the symbol's frame, lengthFactor
/// and heightFactor its length and height; z is the elevation of the references.
struct CompositeScale {
    double sx = 1, sy = 1, lengthFactor = 1, heightFactor = 1, z = 0;
};

/// Places the composite symbol of definition (elements "blockID|f2|f3|repeat|px|py" separated
/// by "\") as a chain of references in targetBlock from (x, y); the blocks come from srcDrw
/// and are copied into the target drawing when it lacks them. The new references form one
/// symbol group and are answered in placement order.
QList<lcHandle> PlaceComposite(lcHandle srcDrw, lcHandle targetBlock, const CompositeScale& scale,
                               double x, double y, const QString& definition);
