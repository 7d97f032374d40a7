// Start-up and shutdown of the engine.
#include "drawing/Cglobal.h"

#include "app/AppContext.h"
#include "app/ScriptedUserInterface.h"
#include "platform/cadengine/lcApi.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <QDir>

TEST(EngineStartUp, SetsTheSupportFilesAndNamesAMissingStringFile) {
    ScriptedUserInterface ui;
    ScopedContext context(ui);
    TempDir dir;
    // The folder ends with a slash, and each support file path is this folder followed by a file
    // name.
    const QString folder = dir.path() + "/";
    {
        // The inner scope shuts the engine down before it is started a second time.
        cGlobal engine(folder);
        EXPECT_TRUE(engine.Started());
        EXPECT_EQ(lcPropGetStr(nullptr, LC_PROP_G_APPDIR), folder);
        EXPECT_EQ(lcPropGetStr(nullptr, LC_PROP_G_HATCHFILE), folder + "hatches.pat");
        EXPECT_EQ(lcPropGetStr(nullptr, LC_PROP_G_LINETYPEFILE), folder + "topo.lin");
        EXPECT_TRUE(lcPropGetBool(nullptr, LC_PROP_G_LWEIGHTSHOW));
        EXPECT_TRUE(lcPropGetBool(nullptr, LC_PROP_G_UNDO));
        // The only complaint is the missing string file, named by its full path.
        EXPECT_EQ(ui.messages(), QStringList{folder + "Languages/french.lng inconnu"});
    }
    ui.clear();
    QDir().mkpath(dir.path("Languages"));
    // String file lines take the form id=text, so after this file exists, lcStr(9001) reads
    // "Bonjour".
    dir.write("Languages/french.lng", "9001=Bonjour\n");
    cGlobal engine(folder);
    EXPECT_TRUE(ui.messages().isEmpty());
    EXPECT_EQ(lcStr(9001), "Bonjour");
}

TEST(EngineStartUp, ShutdownDeletesTheDrawingsLeft) {
    ScriptedUserInterface ui;
    ScopedContext context(ui);
    lcHandle drw = nullptr;
    {
        // A folder that does not exist still lets the engine start.
        cGlobal engine(QStringLiteral("/nonexistent/"));
        drw = lcCreateDrawing();
        ASSERT_TRUE(lcDrwNew(drw, QString()));
    }
    // The drawing created while the engine ran was deleted at shutdown, so lcDrwNew refuses it.
    EXPECT_FALSE(lcDrwNew(drw, QString()));
}

TEST(EngineStartUp, TheProgramFolderHoldsEverySupportFile) {
    ScriptedUserInterface ui;
    ScopedContext context(ui);
    // The build's program folder holds all the support files, so no message is shown.
    cGlobal engine(QStringLiteral(VOLTRACE_BIN_DIR "/"));
    EXPECT_TRUE(ui.messages().isEmpty());
}
