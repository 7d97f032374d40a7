// Surveyed points, a profile with its file and an axis table for the computation tests.
#pragma once

#include "app/AppContext.h"
#include "app/ScriptedUserInterface.h"
#include "geometry/Geometrie.h"
#include "profile/Cprof.h"
#include "profile/TableCalcul.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <initializer_list>

/// A surveyed point: number, X, Y, Z and the text after the number ("code1|code2|...").
struct PointLeve {
    const char* nom;
    double x, y, z;
    const char* codes = "1";
};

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
