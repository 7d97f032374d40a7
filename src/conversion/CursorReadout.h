// The cursor co-ordinates a document shows in the status bar, converted to the display
// system when its conversion is on.
#pragma once

#include <QString>

namespace GeoConversion {

class CConversion;

/// With an active conversion whose display system differs from the drawing's and converts
/// the point: the display system's name, two blanks, the two converted co-ordinates three
/// blanks apart (6 decimals for WGS84, else 3). Otherwise x and y three blanks apart with 3
/// decimals.
QString CursorReadout(CConversion* conversion, double x, double y);

}  // namespace GeoConversion
