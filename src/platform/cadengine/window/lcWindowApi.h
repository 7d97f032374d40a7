// The drawing windows of the CAD engine, their command line and property panes, and commands:
// the operations of the window library (voltrace_cadengine_window). A program that does not
// link that library has none of them; the core engine's operations are in lcApi.h.
#pragma once

#include "platform/cadengine/lcApi.h"
#include "platform/cadengine/lcCommands.h"

class QWidget;

/// A drawing window child of parent at (x, y) with that size; style is kept for callers. It
/// shows nothing until a drawing is given (lcDrwNew / lcDrwLoad with the window, or
/// lcWndSelectView). Raises LC_EVENT_ADDCOMMAND so that callers register their commands.
lcHandle lcCreateWindow(QWidget* parent, int style, int x, int y, int w, int h);
bool lcDeleteWindow(lcHandle hWnd);
/// The window's widget (for layouts and tests); null for a bad handle.
QWidget* lcWndGetWidget(lcHandle hWnd);
bool lcWndResize(lcHandle hWnd, int x, int y, int w, int h);
/// Shows a view (model view or paper layout) of a drawing; raises LC_EVENT_SELECTVIEW.
bool lcWndSelectView(lcHandle hWnd, lcHandle hView);
/// Repaints the window from its cached picture (the rubber bands and paint list included).
bool lcWndRedraw(lcHandle hWnd);
bool lcWndSetFocus(lcHandle hWnd);
/// Runs a command of the engine (403 zoom extents, 120 regenerate, 129 and 1003 redraw, the
/// drawing and editing commands) or a command registered with lcCreateCommand; mode goes to
/// the command. A running command is ended first.
bool lcWndExeCommand(lcHandle hWnd, int command, int mode);
/// Ends the running command, as Escape does.
bool lcWndStopCommand(lcHandle hWnd);
/// Drawing co-ordinates to window pixels, and back.
bool lcWndCoordFromDrw(lcHandle hWnd, double x, double y, int* xw, int* yw);
bool lcWndCoordToDrw(lcHandle hWnd, int xw, int yw, double* x, double* y);
/// Links the window to a command-line pane (lcCreateCmdwin) and a property pane.
bool lcWndSetCmdwin(lcHandle hWnd, lcHandle hCmdwin);
bool lcWndSetPropwin(lcHandle hWnd, lcHandle hPropwin);

/// The command-line pane: history, prompt and input line.
lcHandle lcCreateCmdwin(QWidget* parent, int x, int y, int w, int h);
bool lcCmdwinResize(lcHandle hCmdwin, int x, int y, int w, int h);
/// The property pane of the selected entities (layer, colour, line type, weight).
lcHandle lcCreatePropwin(QWidget* parent, int x, int y, int w, int h);
bool lcPropwinResize(lcHandle hPropwin, int x, int y, int w, int h);
/// Reads the selection of the linked window again.
bool lcPropwinUpdate(lcHandle hPropwin);
/// The widget of a command-line or property pane (for layouts); null for a bad handle.
QWidget* lcPaneGetWidget(lcHandle hPane);

/// A command of the caller, run by lcWndExeCommand(window, id, mode): it receives
/// LC_EVENT_CMDSTART, CMDMOUSEDOWN / UP / MOVE, CMDSTRING and CMDFINISH with its handle.
lcHandle lcCreateCommand(lcHandle hWnd, int id, const QString& name, bool selectsFirst);
/// Ends the command (LC_EVENT_CMDFINISH follows).
bool lcCmdExit(lcHandle hCmd);
/// Shows a prompt in the command line of the command's window.
bool lcCmdPrompt(lcHandle hCmd, const QString& text);
/// Repaints the command's window so that its rubber band is drawn again.
bool lcCmdRedraw(lcHandle hCmd);
bool lcCmdRegen(lcHandle hCmd);
/// Gives the keyboard to the command line pane of the command's window.
bool lcCmdSetFocus(lcHandle hCmd);
/// The entity under window pixel (xw, yw) within the pick box; -1, -1: under the cursor.
lcHandle lcCmdGetEntByPoint(lcHandle hCmd, int xw, int yw);
/// Draws the pick box centred on window pixel (xw, yw) with the next paint.
bool lcCmdDrawPickbox(lcHandle hCmd, int xw, int yw);
/// The command's points: cleared, set at an index (index == count appends), read.
bool lcCmdClearPoints(lcHandle hCmd);
bool lcCmdAddPoint(lcHandle hCmd, int index, double x, double y);
bool lcCmdGetPoint(lcHandle hCmd, int index, double* x, double* y);
