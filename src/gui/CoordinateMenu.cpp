// The coordinate systems menu and the cursor read-out.
#include "gui/CoordinateMenu.h"

#include "app/Tools.h"
#include "conversion/Conversion.h"

#include <QActionGroup>

using namespace GeoConversion;

namespace {

/// Fills a list with the systems, checking the one of id; each choice calls choose with the
/// chosen identifier.
template <typename Choose>
void FillList(QMenu* menu, const QList<SystemEntry>& systems, int id, Choose choose) {
    // The group is exclusive, so checking one system unchecks the others. It is parented to the
    // menu and deleted with it.
    auto* group = new QActionGroup(menu);
    for (const SystemEntry& entry : systems) {
        QAction* action = menu->addAction(entry.text);
        action->setCheckable(true);
        action->setChecked(entry.id == id);
        group->addAction(action);
        // Each lambda captures its own entry's id by value. The menu is the connection's context,
        // so the connection ends with the menu.
        QObject::connect(action, &QAction::triggered, menu,
                         [choose, id = entry.id] { choose(id); });
    }
}

}  // namespace

// The lambdas hold the conversion by reference, so the conversion must outlive this menu.
CoordinateMenu::CoordinateMenu(CConversion& conversion, QWidget* parent)
    : QMenu(parent),
      m_sources(addMenu(QStringLiteral("Système de coordonnées Origine"))),
      m_destinations(addMenu(QStringLiteral("Système de coordonnées Destination"))) {
    QList<SystemEntry> systems;
    conversion.ListSystems(systems);
    // Both setters update the id and the name together, so the name always follows the chosen id.
    const auto source = [&conversion](int id) {
        conversion.SourceId = id;
        conversion.SourceName = conversion.SystemName(id);
    };
    const auto destination = [&conversion](int id) {
        conversion.DestinationId = id;
        conversion.DestinationName = conversion.SystemName(id);
    };
    FillList(m_sources, systems, conversion.SourceId, source);
    FillList(m_destinations, systems, conversion.DestinationId, destination);
    // With systems present, only the source is re-applied with its current id, which refreshes
    // SourceName. The destination name is left as it is.
    if (systems.isEmpty())
        conversion.OnOff = 0;
    else
        source(conversion.SourceId);
    addSeparator();
    // OK and Annuler only switch OnOff. A choice in either submenu takes effect at once anyway.
    connect(addAction(QStringLiteral("OK")), &QAction::triggered, this,
            [&conversion] { conversion.OnOff = 1; });
    connect(addAction(QStringLiteral("Annuler")), &QAction::triggered, this,
            [&conversion] { conversion.OnOff = 0; });
}

QString CursorText(CConversion* conversion, double x, double y) {
    double a = 0, b = 0;
    // The conversion is used only when it is non-null, switched on, has distinct source and
    // destination, and ConvertPoint returns kConverted. Any other case gives the raw coordinates.
    if (conversion && conversion->OnOff && conversion->SourceId != conversion->DestinationId &&
        conversion->ConvertPoint(x, y, a, b) == kConverted) {
        const int decimals = conversion->DestinationId == kWgs84 ? 6 : 3;
        return conversion->DestinationName + QStringLiteral("  ") +
               FormatNumber(decimals, false, a) + QStringLiteral("   ") +
               FormatNumber(decimals, false, b);
    }
    return FormatNumber(3, false, x) + QStringLiteral("   ") + FormatNumber(3, false, y);
}
