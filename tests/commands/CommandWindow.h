// A document shown in a real drawing window with its command line and the system's command
// list registered, for tests that drive the commands with clicks and typed lines.
#pragma once

#include "commands/Cccommand.h"

#include "app/AppContext.h"
#include "app/ScriptedUserInterface.h"
#include "drawing/Cvec.h"
#include "platform/cadengine/window/CommandLine.h"
#include "platform/cadengine/window/DrawingWindow.h"
#include "platform/cadengine/window/lcWindowApi.h"

#include <gtest/gtest.h>
#include <QLineEdit>
#include <QTest>

class CommandWindow : public ::testing::Test {
protected:
    CommandWindow() {
        lcWndSetCmdwin(wnd, cmdwin);
        doc.AttachWindow(wnd);
        EXPECT_TRUE(doc.New(QString()));
        doc.Activate();
        lcViewSetRect(lcPropGetHandle(wnd, LC_PROP_WND_VIEW), 0, 0, 800, 600);
        auto list = std::make_unique<cLCmd>();
        list->BuildCommands();
        commands = list.get();
        doc.SetCommands(std::move(list));
        commands->RegisterCommands(wnd);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window()));
    }
    ~CommandWindow() override {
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
    /// Types the line in the command line and presses Enter.
    void type(const QString& line) {
        lcw::CommandLine::of(cmdwin)->input()->setText(line);
        QTest::keyClick(lcw::CommandLine::of(cmdwin)->input(), Qt::Key_Return);
    }
    QString prompt() const { return lcw::CommandLine::of(cmdwin)->prompt(); }
    /// The value of the command of that identifier.
    lcHandle entityOf(int id) {
        return lcPropGetHandle(commands->FindById(id)->Handle, LC_PROP_CMD_ENT);
    }
    double valueOf(int id, int prop) {
        return lcPropGetFloat(commands->FindById(id)->Handle, prop);
    }

    ScriptedUserInterface ui;
    ScopedContext context{ui};
    cV doc;
    lcHandle wnd = lcCreateWindow(nullptr, 263, 0, 0, 800, 600);
    lcHandle cmdwin = lcCreateCmdwin(nullptr, 0, 0, 400, 120);
    cLCmd* commands = nullptr;
};
