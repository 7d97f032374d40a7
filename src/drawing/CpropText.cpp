// Texts: characteristic points and the transformation that turns and scales them with
// their direction.
#include "drawing/Cprop.h"

#include <array>
#include <cmath>
#include <numbers>

namespace {
constexpr std::array<cPointProps, 3> kText{{{LC_PROP_TEXT_X, LC_PROP_TEXT_Y, 0},
                                            {LC_PROP_TEXT_XMIN, LC_PROP_TEXT_YMIN, 0},
                                            {LC_PROP_TEXT_XMAX, LC_PROP_TEXT_YMAX, 0}}};
constexpr std::array<cPointProps, 1> kWText{{{LC_PROP_TEXTW_X, LC_PROP_TEXTW_Y, 0}}};
constexpr std::array<cPointProps, 1> kMText{{{LC_PROP_MTEXT_X, LC_PROP_MTEXT_Y, LC_PROP_ENT_Z}}};

/// The text's insertion point p and its direction point p + (cos a, sin a) pass through f.
/// On return p is the new insertion point, angle the direction from it to the new direction
/// point (0 to 2 pi) and scale the distance between them. False when f keeps p.
bool TransformDirected(const PointFunction& f, cEntPoint& p, double& angle, double& scale) {
    double nx = p.x, ny = p.y, nz = p.z;
    if (!f(p.x, p.y, p.z, nx, ny, nz)) return false;
    const double x1 = p.x + std::cos(angle), y1 = p.y + std::sin(angle);
    double ex = x1, ey = y1, ez = p.z;
    f(x1, y1, p.z, ex, ey, ez);
    angle = std::atan2(ey - ny, ex - nx);
    if (angle < 0) angle += 2 * std::numbers::pi;
    scale = std::hypot(ex - nx, ey - ny);
    p.x = nx, p.y = ny, p.z = nz;
    return true;
}

/// Transforms a text wrapper's point 0 with its angle property; with heightProp, the height
/// follows the scale of the direction.
void TransformText(cEnt& text, const PointFunction& f, int angleProp, int heightProp) {
    cEntPoint p;
    if (text.GetPoint(0, p) == -1) return;
    const lcHandle h = text.EngineHandle();
    double angle = lcPropGetFloat(h, angleProp), scale = 1;
    if (!TransformDirected(f, p, angle, scale)) return;
    text.SetPoint(0, p);
    lcPropPutFloat(h, angleProp, angle);
    if (heightProp) lcPropPutFloat(h, heightProp, lcPropGetFloat(h, heightProp) * scale);
    lcEntUpdate(h);
}
}  // namespace

std::span<const cPointProps> cText::PointTable() const {
    return kText;
}
std::span<const cPointProps> cWText::PointTable() const {
    return kWText;
}
std::span<const cPointProps> cMText::PointTable() const {
    return kMText;
}

void cText::TransformPoints(const PointFunction& f) {
    TransformText(*this, f, LC_PROP_TEXT_ANGLE, 0);
}

void cWText::TransformPoints(const PointFunction& f) {
    TransformText(*this, f, LC_PROP_TEXTW_ANGLE, LC_PROP_TEXTW_H);
}

void cMText::TransformPoints(const PointFunction& f) {
    TransformText(*this, f, LC_PROP_MTEXT_ANGLE, LC_PROP_MTEXT_H);
}

void cWText::CopyBaseFrom(lcHandle src) {
    cEnt::CopyBaseFrom(src);
    if (!Ok() || !src) return;
    lcPropPutHandle(m_h, LC_PROP_TEXTW_STYLE, lcPropGetHandle(src, LC_PROP_TEXTW_STYLE));
    lcPropPutFloat(m_h, LC_PROP_TEXTW_H, lcPropGetFloat(src, LC_PROP_TEXTW_H));
}
