// The application's dialogs read the system's "Label|*.x" filters.
#include "gui/QtUserInterface.h"

#include <gtest/gtest.h>

// Pipe-separated label and pattern pairs become "label (pattern)" joined by ";;". A label that
// already shows its pattern is not repeated, Qt filters pass through unchanged, and empty stays
// empty.
TEST(QtFileFilter, TurnsPipePairsIntoQtFilters) {
    const struct {
        const char* in;
        const char* want;
    } cases[] = {
        {"Profils TARVENIS (*.0*)|*.0*", "Profils TARVENIS (*.0*)"},
        {"Points|*.pts|Tous|*.*", "Points (*.pts);;Tous (*.*)"},
        {"Dessins (*.lcd);;DXF (*.dxf)", "Dessins (*.lcd);;DXF (*.dxf)"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(QtFileFilter(c.in), QString::fromUtf8(c.want)) << c.in;
}
