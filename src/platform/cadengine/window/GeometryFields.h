// The geometry of an entity as the property pane shows it: by entity type, the numbered
// values with their captions and units.
#pragma once

#include "platform/cadengine/lcApi.h"

#include <QString>

#include <optional>
#include <span>

namespace lcw {

struct GeometryField {
    enum Unit { Length, Angle, Text };
    const char* caption;
    int prop;
    Unit unit;  ///< angles are shown in grads, kept in radians
};

/// The fields of an entity type (none for a type the pane does not edit).
std::span<const GeometryField> GeometryFieldsOf(int entityType);
/// The field's value of the entity as the pane shows it.
QString ShowField(lcHandle entity, const GeometryField& field);
/// Writes a value typed for the field; false when it is not one.
bool PutField(lcHandle entity, const GeometryField& field, const QString& text);

}  // namespace lcw
