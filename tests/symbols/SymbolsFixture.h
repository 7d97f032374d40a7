// A fresh application context for symbol tests: a scripted user, a private general folder,
// and a small symbol library built in it.
#pragma once

#include "app/AppContext.h"
#include "app/ScriptedUserInterface.h"
#include "platform/cadengine/OwnedDrawing.h"
#include "support/TempDir.h"
#include "symbols/SymbolLibrary.h"

#include <gtest/gtest.h>

class SymbolsTest : public ::testing::Test {
protected:
    SymbolsTest() { context.context().workspace.generalFolder = dir.path(); }

    /// Writes a library to the general folder: base symbols "ARBRE" (a red line) and
    /// "POTEAU", composites "1500 Haie", "2500 Poteau", "999 Divers", "4000 Autre" and
    /// "Sans numero", a standard block "NORD" and a reference of "ARBRE" in the model space.
    void writeLibrary() {
        const OwnedDrawing drw;
        const lcHandle arbre = baseSymbol(drw, "ARBRE");
        lcPropPutStr(lcBlockAddLine(arbre, 0, 0, 1, 1), LC_PROP_ENT_COLOR, "red");
        lcBlockAddLine(baseSymbol(drw, "POTEAU"), 0.5, 0, 0.5, 1);
        const QString element = QString::number(lcPropGetInt(arbre, LC_PROP_OBJ_ID)) + "|1|1|0|0|0";
        for (const char* name :
             {"1500 Haie", "2500 Poteau", "999 Divers", "4000 Autre", "Sans numero"}) {
            const lcHandle c = lcDrwAddBlock(drw, name, 0, 0);
            lcPropPutInt(c, LC_PROP_BLOCK_KIND, LC_BLOCK_COMPOSITE);
            lcPropPutStr(c, LC_PROP_OBJ_DESC, element);
        }
        lcBlockAddLine(lcDrwAddBlock(drw, "NORD", 0, 0), 0, 0, 0, 1);
        const lcHandle model = lcPropGetHandle(FindView(drw), LC_PROP_VIEW_BLOCK);
        lcBlockAddBlockRef(model, arbre, 0.5, 0, 1, 0);
        ASSERT_TRUE(lcDrwSave(drw, SymbolLibrary::FileName()));
    }

    static lcHandle baseSymbol(lcHandle drw, const char* name) {
        const lcHandle b = lcDrwAddBlock(drw, name, 0.5, 0);
        lcPropPutInt(b, LC_PROP_BLOCK_KIND, LC_BLOCK_BASE);
        lcPropPutFloat(b, LC_PROP_BLOCK_XEXT, 0.5);
        lcPropPutFloat(b, LC_PROP_BLOCK_YEXT, 1);
        return b;
    }

    static QStringList names(const QList<cNamedObject>& list) {
        QStringList out;
        for (const cNamedObject& o : list) out << o.name;
        return out;
    }

    ScriptedUserInterface ui;
    ScopedContext context{ui};
    TempDir dir;
};
