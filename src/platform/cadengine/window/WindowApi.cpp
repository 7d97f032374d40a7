// The lc* operations of drawing windows, their panes and the caller's commands.
#include "platform/cadengine/Engine.h"
#include "platform/cadengine/HostObject.h"
#include "platform/cadengine/window/CommandLine.h"
#include "platform/cadengine/window/DrawingWindow.h"
#include "platform/cadengine/window/PropertyPane.h"
#include "platform/cadengine/window/SystemCommand.h"
#include "platform/cadengine/window/lcWindowApi.h"

#include <QLineEdit>

using namespace lcw;

namespace {

DrawingWindow* Window(lcHandle hWnd) {
    // Each call clears the last error first. A handle that is not a drawing window records
    // LC_ERR_BAD_HANDLE, so a null result always comes with an error.
    lc::ClearError();
    DrawingWindow* w = DrawingWindow::of(hWnd);
    if (!w) lc::Fail(LC_ERR_BAD_HANDLE, lc::Str(1, "Handle invalide"));
    return w;
}

SystemCommand* Command(lcHandle hCmd) {
    lc::ClearError();
    // Same rule as Window: clear the error, then record LC_ERR_BAD_HANDLE when the handle is no
    // SystemCommand.
    SystemCommand* c = SystemCommand::of(hCmd);
    if (!c) lc::Fail(LC_ERR_BAD_HANDLE, lc::Str(1, "Handle invalide"));
    return c;
}

/// The command's window while that command runs there.
DrawingWindow* RunningWindow(lcHandle hCmd) {
    SystemCommand* c = Command(hCmd);
    if (!c) return nullptr;
    // The result is null both when the handle is bad (error recorded) and when another command or
    // none runs in its window (no error recorded). lcCmdExit then returns false.
    CommandRun* run = c->window().running();
    return run && run->id() == c->id() ? &c->window() : nullptr;
}

bool Place(QWidget* w, int x, int y, int width, int height) {
    // A null widget or a negative width or height is refused. x and y may take any value, so a
    // pane can sit partly off its parent.
    if (!w || width < 0 || height < 0) return false;
    w->setGeometry(x, y, width, height);
    return true;
}

template <class Pane>
lcHandle CreatePane(QWidget* parent, int x, int y, int w, int h) {
    auto* pane = new Pane(parent);
    // Place's answer is ignored, so a negative size leaves the pane at its default geometry. These
    // makers never clear or set the engine error.
    Place(pane, x, y, w, h);
    pane->show();
    return pane->handle();
}

}  // namespace

lcHandle lcCreateWindow(QWidget* parent, int, int x, int y, int w, int h) {
    auto* win = new DrawingWindow(parent);
    // Width and height are raised to at least 1. LC_EVENT_ADDCOMMAND is raised before the handle
    // is returned, so its handlers can call lcCreateCommand for this window.
    Place(win, x, y, std::max(w, 1), std::max(h, 1));
    win->show();
    lcEvent ev;
    ev.id = LC_EVENT_ADDCOMMAND;
    ev.hWnd = win->windowHandle();
    lcRaiseEvent(ev);
    return win->windowHandle();
}

bool lcDeleteWindow(lcHandle hWnd) {
    DrawingWindow* w = Window(hWnd);
    // Deleting a null pointer does nothing, and the result is then false, with the error already
    // recorded.
    delete w;
    return w != nullptr;
}

QWidget* lcWndGetWidget(lcHandle hWnd) {
    return Window(hWnd);
}

bool lcWndResize(lcHandle hWnd, int x, int y, int w, int h) {
    return Place(Window(hWnd), x, y, w, h);
}

bool lcWndSelectView(lcHandle hWnd, lcHandle hView) {
    DrawingWindow* w = Window(hWnd);
    // When the window refuses the view, lc::Fail records LC_ERR_BAD_HANDLE and its result becomes
    // the answer.
    return w &&
           (w->selectView(hView) || lc::Fail(LC_ERR_BAD_HANDLE, lc::Str(1, "Handle invalide")));
}

bool lcWndRedraw(lcHandle hWnd) {
    DrawingWindow* w = Window(hWnd);
    if (w) w->update();
    return w != nullptr;
}

bool lcWndSetFocus(lcHandle hWnd) {
    DrawingWindow* w = Window(hWnd);
    if (w) w->setFocus();
    return w != nullptr;
}

bool lcWndExeCommand(lcHandle hWnd, int command, int mode) {
    DrawingWindow* w = Window(hWnd);
    // execute refuses a number that is neither a view, aid, clipboard, undo or redo command nor a
    // known run, or any run while no view is selected. Either case records LC_ERR_BAD_ARG.
    return w && (w->execute(command, mode) ||
                 lc::Fail(LC_ERR_BAD_ARG, lc::Str(6, "Valeur hors limites")));
}

bool lcWndStopCommand(lcHandle hWnd) {
    DrawingWindow* w = Window(hWnd);
    // Cancels the running command; with none running, endCommand does nothing, but the call still
    // succeeds.
    if (w) w->endCommand(true);
    return w != nullptr;
}

bool lcWndCoordFromDrw(lcHandle hWnd, double x, double y, int* xw, int* yw) {
    DrawingWindow* w = Window(hWnd);
    if (!w) return false;
    // Example: size 800×600, centre (0,0), scale 2; drawing point (10,5) gives (400+20, 300−10) =
    // (420, 290). The result is rounded to the nearest whole pixel, and a null output pointer is
    // skipped.
    const QPointF p = w->map().toPixel(QPointF(x, y));
    if (xw) *xw = int(std::lround(p.x()));
    if (yw) *yw = int(std::lround(p.y()));
    return true;
}

bool lcWndCoordToDrw(lcHandle hWnd, int xw, int yw, double* x, double* y) {
    DrawingWindow* w = Window(hWnd);
    if (!w) return false;
    // The inverse map, without rounding. With the map above, pixel (420,290) gives back (10,5).
    const QPointF p = w->map().toWorld(QPointF(xw, yw));
    if (x) *x = p.x();
    if (y) *y = p.y();
    return true;
}

bool lcWndSetCmdwin(lcHandle hWnd, lcHandle hCmdwin) {
    DrawingWindow* w = Window(hWnd);
    // Both handles must resolve, but only a bad window handle records an error. setCommandLine
    // also hands the window to the line, linking them both ways.
    CommandLine* c = CommandLine::of(hCmdwin);
    if (w && c) w->setCommandLine(c);
    return w && c;
}

bool lcWndSetPropwin(lcHandle hWnd, lcHandle hPropwin) {
    DrawingWindow* w = Window(hWnd);
    PropertyPane* p = PropertyPane::of(hPropwin);
    if (w && p) w->setPropertyPane(p);
    return w && p;
}

lcHandle lcCreateCmdwin(QWidget* parent, int x, int y, int w, int h) {
    return CreatePane<CommandLine>(parent, x, y, w, h);
}

bool lcCmdwinResize(lcHandle hCmdwin, int x, int y, int w, int h) {
    // Unlike the window calls, pane resizes neither clear nor set the engine error.
    return Place(CommandLine::of(hCmdwin), x, y, w, h);
}

lcHandle lcCreatePropwin(QWidget* parent, int x, int y, int w, int h) {
    return CreatePane<PropertyPane>(parent, x, y, w, h);
}

bool lcPropwinResize(lcHandle hPropwin, int x, int y, int w, int h) {
    return Place(PropertyPane::of(hPropwin), x, y, w, h);
}

bool lcPropwinUpdate(lcHandle hPropwin) {
    PropertyPane* p = PropertyPane::of(hPropwin);
    if (p) p->refresh();
    return p != nullptr;
}

QWidget* lcPaneGetWidget(lcHandle hPane) {
    // Kind::Cmdwin is asked for any pane, the property pane included.
    return lc::HostOf<QWidget>(hPane, lc::Kind::Cmdwin);
}

lcHandle lcCreateCommand(lcHandle hWnd, int id, const QString& name, bool selectsFirst) {
    DrawingWindow* w = Window(hWnd);
    if (!w) return nullptr;
    // The handle is read before the command is moved into the window, which owns it from then on.
    // If two commands share an id, execute's loop keeps the last one added.
    auto cmd = std::make_unique<SystemCommand>(*w, id, name, selectsFirst);
    const lcHandle h = cmd->handle();
    w->addSystemCommand(std::move(cmd));
    return h;
}

bool lcCmdExit(lcHandle hCmd) {
    DrawingWindow* w = RunningWindow(hCmd);
    // Ends the run without cancelling it, and only when this command is the one running.
    if (w) w->endCommand(false);
    return w != nullptr;
}

bool lcCmdPrompt(lcHandle hCmd, const QString& text) {
    SystemCommand* c = Command(hCmd);
    // The prompt reaches the window's command line whether or not this command is running.
    if (c) c->window().prompt(text);
    return c != nullptr;
}

bool lcCmdRedraw(lcHandle hCmd) {
    SystemCommand* c = Command(hCmd);
    if (c) c->window().update();
    return c != nullptr;
}

bool lcCmdRegen(lcHandle hCmd) {
    SystemCommand* c = Command(hCmd);
    if (c) c->window().regenerate();
    return c != nullptr;
}

bool lcCmdSetFocus(lcHandle hCmd) {
    SystemCommand* c = Command(hCmd);
    if (!c) return false;
    // With no command line attached there is nothing to focus, yet the call still succeeds.
    if (CommandLine* line = c->window().commandLine()) line->input()->setFocus();
    return true;
}

lcHandle lcCmdGetEntByPoint(lcHandle hCmd, int xw, int yw) {
    SystemCommand* c = Command(hCmd);
    if (!c) return nullptr;
    DrawingWindow& w = c->window();
    // (−1,−1) means the current cursor pixel. The search uses the block the command's
    // LC_PROP_CMD_BLOCK names and the window's pick tolerance.
    const QPointF px = xw == -1 && yw == -1 ? w.cursorPixel() : QPointF(xw, yw);
    const QPointF p = w.map().toWorld(px);
    const lcHandle block = lcPropGetHandle(hCmd, LC_PROP_CMD_BLOCK);
    return lcBlockGetEntByPoint(block, p.x(), p.y(), w.pickTolerance());
}

bool lcCmdDrawPickbox(lcHandle hCmd, int xw, int yw) {
    SystemCommand* c = Command(hCmd);
    if (c) c->window().setPickboxAt(QPointF(xw, yw));
    return c != nullptr;
}

bool lcCmdClearPoints(lcHandle hCmd) {
    SystemCommand* c = Command(hCmd);
    if (c) c->points.clear();
    return c != nullptr;
}

bool lcCmdAddPoint(lcHandle hCmd, int index, double x, double y) {
    SystemCommand* c = Command(hCmd);
    // The index may equal the count, which appends. Example: with 2 points, index 2 appends, index
    // 1 replaces, and index 3 records LC_ERR_BAD_ARG.
    if (!c || index < 0 || index > c->points.size())
        return c && lc::Fail(LC_ERR_BAD_ARG, lc::Str(6, "Valeur hors limites"));
    if (index == c->points.size())
        c->points.append(QPointF(x, y));
    else
        c->points[index] = QPointF(x, y);
    return true;
}

bool lcCmdGetPoint(lcHandle hCmd, int index, double* x, double* y) {
    SystemCommand* c = Command(hCmd);
    // Only existing points can be read: index must be below the count, and a null output pointer
    // is skipped.
    if (!c || index < 0 || index >= c->points.size())
        return c && lc::Fail(LC_ERR_BAD_ARG, lc::Str(6, "Valeur hors limites"));
    if (x) *x = c->points[index].x();
    if (y) *y = c->points[index].y();
    return true;
}
