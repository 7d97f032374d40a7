// A fresh application context for topo tests: a scripted user and a private general folder.
#pragma once

#include "app/AppContext.h"
#include "app/ScriptedUserInterface.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <QByteArray>

class TopoTest : public ::testing::Test {
protected:
    TopoTest() { context.context().workspace.generalFolder = dir.path(); }

    /// Writes "Standard.CD<table>" of the general folder.
    void writeCodes(int table, const QByteArray& bytes) const {
        dir.write(QStringLiteral("Standard.CD%1").arg(table), bytes);
    }

    ScriptedUserInterface ui;
    ScopedContext context{ui};
    TempDir dir;
};
