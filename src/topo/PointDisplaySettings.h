// Reading the point display settings from the application settings file.
#pragma once

#include "PointDisplay.h"

/// The settings of "Tarvenis.ini" (sections "POINT", "MAT", "ALT", "CODE1" to "CODE3",
/// "PBLOC"), a missing file or key giving the default; colours default to engine palette
/// entries. The switches are left as display holds them.
void ReadPointDisplay(PointDisplay& display);
