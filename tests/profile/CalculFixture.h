// Surveyed points, a profile with its file and an axis table for the computation tests.
#pragma once

#include "app/AppContext.h"
#include "app/ScriptedUserInterface.h"
#include "geometry/Geometrie.h"
#include "profile/Cprof.h"
#include "profile/ParametresProfil.h"
#include "profile/TableCalcul.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <cmath>
#include <initializer_list>
#include <string>

/// A surveyed point: number, X, Y, Z and the text after the number ("code1|code2|...").
struct PointLeve {
    const char* nom;
    double x, y, z;
    const char* codes = "1";
};

/// Checks that every checked row lies between the margins under the plane in force, and
/// the row before each change under the next plane too; "" when they do.
inline std::string OutOfBand(const cProf& prof, const ParametresProfil& p, double y7) {
    const double bottom = y7 + p.MargeBasse * 25, top = (p.Page - p.MargeHaute) * 25;
    const auto fits = [&](const cLProf& row, double plane) {
        const double y = y7 + (row.Altitude - plane) / 0.2;
        return row.Type == tpBandePlani || (y >= bottom - 1e-6 && y <= top + 1e-6);
    };
    double plane = std::nan("");
    for (int i = 0; i < prof.Count(); ++i) {
        const cLProf& row = prof.Ligne(i);
        if (row.Type == tpPC) {
            if (i > 0 && !fits(prof.Ligne(i - 1), row.Altitude))
                return "change row " + prof.Ligne(i - 1).Nom.toStdString();
            plane = row.Altitude;
        } else if (!fits(row, plane)) {
            return "row " + row.Nom.toStdString();
        }
    }
    return {};
}

class CalculTest : public ::testing::Test {
protected:
    CalculTest() { prof.Fic = dir.path("ligne.P01"); }

    void Ajoute(std::initializer_list<PointLeve> points) {
        for (const PointLeve& p : points)
            store.Add(std::make_unique<gPoint>(
                p.x, p.y, p.z, QString::fromUtf8(p.nom) + u'|' + QString::fromUtf8(p.codes)));
    }
    /// Types the numbers in the entry row of the axis table, one after the other.
    void Axe(std::initializer_list<const char*> numbers) {
        for (const char* n : numbers)
            table.setData(table.index(table.LigneSaisie(), TableCalcul::colNo), n);
    }

    ScriptedUserInterface ui;
    ScopedContext context{ui};
    TempDir dir;
    gNodes store;
    cProf prof;
    TableCalcul table{prof, store};
};
