// The clearances a conductor must keep, by kind of object, kept in section "GARDE" of the
// settings file. The defaults are examples only: the values come from the regulation the
// user works under.
#pragma once

#include <QString>

class SafetySettings;

/// What a clearance is measured to.
enum class GenreGarde : int {
    Sol = 0,     ///< the ground line
    Survol = 1,  ///< a point flown over (type 4)
    Route = 2,   ///< a road edge (type 21)
};

/// The key of the kind in section "GARDE" ("Sol", "Survol", "Route").
QString CleGarde(GenreGarde genre);

struct GardesRequises {
    double Sol = 6;     ///< m
    double Survol = 3;  ///< m
    double Route = 8;   ///< m

    /// The required clearance of that kind, m.
    double Requise(GenreGarde genre) const;
    /// The section of the settings file that holds them.
    static QString Section();
    /// Reads every key of the section; a missing, unreadable or refused key keeps its
    /// default, and settings tells which (a refusal forbids a verdict).
    static GardesRequises Lit(SafetySettings& settings);
};
