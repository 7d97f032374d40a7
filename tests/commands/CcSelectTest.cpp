// The command list of a document shown in a window: registered once, the engine's command
// events routed through the document to the command they name, and "Select" picking one
// entity of a kind with real clicks.
#include "CommandWindow.h"
#include "platform/cadengine/window/lcWindowApi.h"

using SelectTest = CommandWindow;

TEST_F(SelectTest, RegisteringAgainMakesNoSecondEngineCommand) {
    const lcHandle first = commands->FindById(kCmdSelect)->Handle;
    ASSERT_TRUE(first);
    EXPECT_EQ(commands->RegisterCommands(wnd), 6);
    EXPECT_EQ(commands->FindById(kCmdSelect)->Handle, first);
    EXPECT_EQ(commands->FindByHandle(nullptr), nullptr);
}

TEST_F(SelectTest, ALineIsAskedForUntilAPolylineIsPicked) {
    lcBlockAddText2(model(), "Poste", 0, 0, 0, 10, 1, 0, 0);
    const lcHandle pline = lcBlockAddPolyline(model(), 0, false, 0);
    lcPlineAddVer(pline, nullptr, 100, 0);
    lcPlineAddVer(pline, nullptr, 200, 0);
    lcEntUpdate(pline);
    ASSERT_TRUE(lcWndExeCommand(wnd, kCmdSelect, 1));
    EXPECT_EQ(prompt(), "Sélectionnez une ligne");
    EXPECT_EQ(lcPropGetInt(nullptr, LC_PROP_G_PICKING), 1);
    click(300, 300);  // nothing there: nothing happens
    EXPECT_EQ(prompt(), "Sélectionnez une ligne");
    click(3, 5);
    EXPECT_EQ(prompt(), "Ce n'est pas une ligne ou polyligne, Sélectionnez une ligne");
    EXPECT_NE(window()->running(), nullptr);
    click(150, 0);
    EXPECT_EQ(window()->running(), nullptr);
    EXPECT_EQ(entityOf(kCmdSelect), pline);
    EXPECT_TRUE(lcPropGetBool(pline, LC_PROP_ENT_SELECTED));
    EXPECT_EQ(lcPropGetInt(nullptr, LC_PROP_G_PICKING), 0);
}

TEST_F(SelectTest, TheRightButtonEndsWithoutAnEntity) {
    lcBlockAddLine(model(), 0, 0, 100, 0);
    ASSERT_TRUE(lcWndExeCommand(wnd, kCmdSelect, 3));
    EXPECT_EQ(prompt(), "Sélectionnez un Bloc");
    click(50, 0, Qt::RightButton);
    EXPECT_EQ(window()->running(), nullptr);
    EXPECT_EQ(entityOf(kCmdSelect), nullptr);
}
