// The command list of a document shown in a window: registered once, the engine's command
// events routed through the document to the command they name, and "Select" picking one
// entity of a kind with real clicks.
#include "commands/CcSelect.h"

#include "app/AppContext.h"
#include "app/ScriptedUserInterface.h"
#include "drawing/Cvec.h"
#include "platform/cadengine/window/CommandLine.h"
#include "platform/cadengine/window/DrawingWindow.h"

#include <gtest/gtest.h>
#include <QTest>

namespace {

class SelectTest : public ::testing::Test {
protected:
    SelectTest() {
        lcWndSetCmdwin(wnd, cmdwin);
        doc.AttachWindow(wnd);
        EXPECT_TRUE(doc.New(QString()));
        doc.Activate();
        lcViewSetRect(lcPropGetHandle(wnd, LC_PROP_WND_VIEW), 0, 0, 800, 600);
        auto list = std::make_unique<cLCmd>();
        list->BuildCommands();
        commands = list.get();
        doc.SetCommands(std::move(list));
        EXPECT_EQ(commands->RegisterCommands(wnd), 1);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window()));
    }
    ~SelectTest() override {
        lcDeleteWindow(wnd);
        delete lcw::CommandLine::of(cmdwin);
        for (int id = 1; id < LC_EVENT_COUNT; ++id) lcOnEvent(id, {});
    }
    lcw::DrawingWindow* window() const { return lcw::DrawingWindow::of(wnd); }
    lcHandle model() const { return lcPropGetHandle(doc.Drawing(), LC_PROP_DRW_BLOCK); }
    void click(double x, double y, Qt::MouseButton button = Qt::LeftButton) {
        int xw = 0, yw = 0;
        lcWndCoordFromDrw(wnd, x, y, &xw, &yw);
        QTest::mouseMove(window(), QPoint(xw, yw));
        QTest::mouseClick(window(), button, {}, QPoint(xw, yw));
    }
    QString prompt() const { return lcw::CommandLine::of(cmdwin)->prompt(); }
    lcHandle picked() {
        return lcPropGetHandle(commands->FindById(kCmdSelect)->Handle, LC_PROP_CMD_ENT);
    }

    ScriptedUserInterface ui;
    ScopedContext context{ui};
    cV doc;
    lcHandle wnd = lcCreateWindow(nullptr, 263, 0, 0, 800, 600);
    lcHandle cmdwin = lcCreateCmdwin(nullptr, 0, 0, 400, 120);
    cLCmd* commands = nullptr;
};

}  // namespace

TEST_F(SelectTest, RegisteringAgainMakesNoSecondEngineCommand) {
    const lcHandle first = commands->FindById(kCmdSelect)->Handle;
    ASSERT_TRUE(first);
    EXPECT_EQ(commands->RegisterCommands(wnd), 1);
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
    EXPECT_EQ(prompt(), "Selectionnez une ligne");
    EXPECT_EQ(lcPropGetInt(nullptr, LC_PROP_G_PICKING), 1);
    click(300, 300);  // nothing there: nothing happens
    EXPECT_EQ(prompt(), "Selectionnez une ligne");
    click(3, 5);
    EXPECT_EQ(prompt(), "Ce n'est pas une ligne ou polyligne, Sélectionnez une ligne");
    EXPECT_NE(window()->running(), nullptr);
    click(150, 0);
    EXPECT_EQ(window()->running(), nullptr);
    EXPECT_EQ(picked(), pline);
    EXPECT_TRUE(lcPropGetBool(pline, LC_PROP_ENT_SELECTED));
    EXPECT_EQ(lcPropGetInt(nullptr, LC_PROP_G_PICKING), 0);
}

TEST_F(SelectTest, TheRightButtonEndsWithoutAnEntity) {
    lcBlockAddLine(model(), 0, 0, 100, 0);
    ASSERT_TRUE(lcWndExeCommand(wnd, kCmdSelect, 3));
    EXPECT_EQ(prompt(), "Selectionnez un Bloc");
    click(50, 0, Qt::RightButton);
    EXPECT_EQ(window()->running(), nullptr);
    EXPECT_EQ(picked(), nullptr);
}
