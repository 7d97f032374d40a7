// The point display settings of the application settings file, read and written through one
// table of keys.
#pragma once

#include "PointDisplay.h"

/// The settings of "Tarvenis.ini" (sections "POINT", "MAT", "ALT", "CODE1" to "CODE3",
/// "PBLOC"), a missing file or key giving the default; colours default to engine palette
/// entries. The switches are left as display holds them.
void ReadPointDisplay(PointDisplay& display);

/// The values the points bar changes, written back group by group.
enum class PointSettingsGroup { kHeights, kColours };

/// Writes the group's values of display (heights: the labels' pixel heights and the decimals
/// of the altitudes; colours: the points' and the labels') under the keys ReadPointDisplay
/// reads, keeping every other key of the file.
void WritePointDisplay(const PointDisplay& display, PointSettingsGroup group);
