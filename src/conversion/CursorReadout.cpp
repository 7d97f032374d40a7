// The cursor read-out text.
#include "conversion/CursorReadout.h"

#include "conversion/Conversion.h"

namespace GeoConversion {

// A null or switched-off conversion, or a failed or same-system conversion, falls back to the raw
// co-ordinates.
QString CursorReadout(CConversion* conversion, double x, double y) {
    double a = 0, b = 0;
    if (conversion && conversion->OnOff && conversion->ConvertPoint(x, y, a, b) == kConverted) {
        // Six decimals need both the WGS84 identifier and the destination name "WGS84".
        const bool geographic =
            conversion->DestinationId == kWgs84 && conversion->DestinationName == u"WGS84";
        const int decimals = geographic ? 6 : 3;
        return QStringLiteral("%1  %2   %3")
            .arg(conversion->DestinationName)
            .arg(a, 0, 'f', decimals)
            .arg(b, 0, 'f', decimals);
    }
    // x = 1234.5, y = 7 gives "1234.500   7.000".
    return QStringLiteral("%1   %2").arg(x, 0, 'f', 3).arg(y, 0, 'f', 3);
}

}  // namespace GeoConversion
