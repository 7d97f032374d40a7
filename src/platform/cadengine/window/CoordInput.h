// Points typed in the command line: "x,y" absolute, "@dx,dy" relative to the last point,
// "@d<a" at distance d and angle a in grads (counter-clockwise from the X axis).
#pragma once

#include <QPointF>
#include <QString>

#include <optional>

namespace lcw {

std::optional<QPointF> ParsePoint(const QString& text, QPointF last);

}  // namespace lcw
