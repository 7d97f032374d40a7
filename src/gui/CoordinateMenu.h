// The coordinate systems menu of the cursor read-out: the drawing's system ("Origine") and the
// system shown ("Destination") chosen among the systems of the document's conversion, with
// "OK" switching the conversion on and "Annuler" off; and the read-out text itself.
#pragma once

#include <QMenu>

namespace GeoConversion {
class CConversion;
}

class CoordinateMenu : public QMenu {
    Q_OBJECT
public:
    /// The menu over a document's conversion, the source choice applied at once. When the
    /// conversion lists no system, it is switched off.
    explicit CoordinateMenu(GeoConversion::CConversion& conversion, QWidget* parent = nullptr);
    QMenu* Sources() const { return m_sources; }
    QMenu* Destinations() const { return m_destinations; }

private:
    QMenu* m_sources;
    QMenu* m_destinations;
};

/// The cursor read-out of (x, y): through an active conversion to another system, the shown
/// system's name, two blanks and the converted coordinates (6 decimals for WGS84, else 3);
/// otherwise x and y with 3 decimals; three blanks between the coordinates.
QString CursorText(GeoConversion::CConversion* conversion, double x, double y);
