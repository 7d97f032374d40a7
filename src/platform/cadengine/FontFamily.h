// The font family a text style's font names: styles read from DXF files name font files
// ("arial.ttf", "txt", "romans.shx"), while drawing, measuring and SVG want family names.
#pragma once

#include <QString>

namespace lc {

/// "Arial" for an empty name and for the stroke fonts of CAD programs (".shx", or a bare
/// name the system does not know); the family of a known font file ("times.ttf": "Times New
/// Roman"); else the name without folder and ending.
QString FontFamily(const QString& font);

}  // namespace lc
