// Entities drawn in a plane other than the drawing's: a 2D entity whose extrusion direction
// (groups 210, 220, 230) is not (0, 0, 1) gives its co-ordinates in its object co-ordinate
// system. They are carried to world co-ordinates by the arbitrary axis algorithm of the DXF
// reference and projected on the XY plane; what the projection cannot show as drawn (a
// circle seen aslant becomes an ellipse and stays exact; a text, a block or an arc of a
// polyline seen aslant or from below does not) is said.
#pragma once

#include "platform/cadengine/dxf/DxfDoc.h"

#include <QString>

#include <optional>

namespace dxf {

/// The axes of an object co-ordinate system, in world co-ordinates (unit vectors).
struct ObjectAxes {
    Vec3 x, y, z;

    /// A point given in the object co-ordinates, in world co-ordinates.
    Vec3 toWorld(const Vec3& p) const;
    /// Whether the plane is the drawing's (nothing to carry).
    bool drawingPlane() const;
};

/// The object co-ordinate system of an extrusion direction by the arbitrary axis algorithm;
/// none when the direction is null or not finite.
std::optional<ObjectAxes> AxesOf(const Vec3& extrusion);

/// Carries a 2D entity (circle, arc, polyline without its own z, text, attribute definition,
/// block reference, hatch, solid) from its object co-ordinates to world XY; other kinds are
/// in world co-ordinates already and stay. Answers what is not drawn exactly as in the file
/// (French, for the reading report), empty when everything is.
QString PlaceFlat(Geometry& geometry, const ObjectAxes& axes);

/// The same for an attribute's text.
QString PlaceFlat(Text& text, const ObjectAxes& axes);

}  // namespace dxf
