// The coordinate conversion of the command line: the systems of "france.txt" beside the
// program, and systems named by the user.
#pragma once

#include "conversion/Conversion.h"
#include "platform/geoproj/GeoProj.h"

/// The library and its wrapper, loaded from the program folder's "france.txt".
struct CliConversion {
    geoproj::Library library;
    GeoConversion::CConversion conversion{&library};

    /// Loads the description file; false after telling the user why.
    bool Load();
    /// Chooses the two systems by name ("Lambert93", "CC46", "WGS84"...); false after
    /// telling the user of an unknown name.
    bool Select(const QString& source, const QString& destination);
};
