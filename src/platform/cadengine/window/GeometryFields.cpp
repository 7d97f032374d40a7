// The geometry fields of lines, circles, arcs, texts and points.
#include "platform/cadengine/window/GeometryFields.h"

#include <cmath>
#include <numbers>

namespace lcw {

namespace {

// A turn is 400 grads, so one radian is 200/π grads.
constexpr double kGradsPerRadian = 200 / std::numbers::pi;

using F = GeometryField;
// Each table lists caption, property number and unit for one entity type; angle entries are
// converted on the way in and out.
constexpr F kLine[] = {{"X début", LC_PROP_LINE_X0, F::Length},
                       {"Y début", LC_PROP_LINE_Y0, F::Length},
                       {"X fin", LC_PROP_LINE_X1, F::Length},
                       {"Y fin", LC_PROP_LINE_Y1, F::Length}};
constexpr F kCircle[] = {{"X centre", LC_PROP_CIRCLE_X, F::Length},
                         {"Y centre", LC_PROP_CIRCLE_Y, F::Length},
                         {"Rayon", LC_PROP_CIRCLE_R, F::Length}};
constexpr F kArc[] = {{"X centre", LC_PROP_ARC_X, F::Length},
                      {"Y centre", LC_PROP_ARC_Y, F::Length},
                      {"Rayon", LC_PROP_ARC_R, F::Length},
                      {"Angle de départ (gr)", LC_PROP_ARC_ANG0, F::Angle},
                      {"Angle de l'arc (gr)", LC_PROP_ARC_ANGARC, F::Angle}};
constexpr F kText[] = {{"X", LC_PROP_TEXT_X, F::Length},
                       {"Y", LC_PROP_TEXT_Y, F::Length},
                       {"Hauteur", LC_PROP_TEXT_H, F::Length},
                       {"Texte", LC_PROP_TEXT_STR, F::Text}};
constexpr F kPoint[] = {{"X", LC_PROP_POINT_X, F::Length}, {"Y", LC_PROP_POINT_Y, F::Length}};

}  // namespace

// Types without a table give an empty span, so the pane shows no geometry for them.
std::span<const GeometryField> GeometryFieldsOf(int entityType) {
    switch (entityType) {
        case LC_ENT_LINE:
            return kLine;
        case LC_ENT_CIRCLE:
            return kCircle;
        case LC_ENT_ARC:
            return kArc;
        case LC_ENT_TEXT:
            return kText;
        case LC_ENT_POINT:
            return kPoint;
        default:
            return {};
    }
}

// Angles are shown in grads to 4 decimals and lengths to 3, so an arc start of π/2 radians shows
// as 100.0000. The shown text is rounded, so writing it back can change the stored value slightly.
QString ShowField(lcHandle entity, const GeometryField& field) {
    switch (field.unit) {
        case F::Text:
            return lcPropGetStr(entity, field.prop);
        case F::Angle:
            return QString::number(lcPropGetFloat(entity, field.prop) * kGradsPerRadian, 'f', 4);
        default:
            return QString::number(lcPropGetFloat(entity, field.prop), 'f', 3);
    }
}

// Text is written as typed, untrimmed. Numbers are trimmed and must parse and be finite. Angles go
// back from grads to radians: typing 100 stores π/2.
bool PutField(lcHandle entity, const GeometryField& field, const QString& text) {
    if (field.unit == F::Text) return lcPropPutStr(entity, field.prop, text);
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v)) return false;
    return lcPropPutFloat(entity, field.prop, field.unit == F::Angle ? v / kGradsPerRadian : v);
}

}  // namespace lcw
