// The store's handlers of its document's engine events: the points painted at each repaint,
// the number of the point under the mouse, snapping to points and the point dialog on a
// double click.
#pragma once

#include <QString>

#include <functional>

class cTopo;
class gPoint;
struct lcEvent;

/// What the handlers ask of the application.
struct PointHookActions {
    /// Shows a text in the point panel of the status bar (empty clears it).
    std::function<void(const QString&)> showStatus;
    /// Opens the point dialog on a point, to edit it.
    std::function<void(gPoint*)> editPoint;
};

/// Owner key of the store's hooks in its document's hook list.
inline constexpr int kPointHooksOwner = 2;

/// Registers the handlers on the store's document (nothing without one).
void RegisterPointHooks(cTopo& store, PointHookActions actions);

/// The handlers, each answering the engine as the registration does; they act only on the
/// window of the current document.
int PaintPointsHook(cTopo& store, lcEvent& ev);
int ShowPointUnderMouse(cTopo& store, const PointHookActions& actions, lcEvent& ev);
int SnapToPoint(cTopo& store, const PointHookActions& actions, lcEvent& ev);
int EditPointUnderMouse(cTopo& store, const PointHookActions& actions, lcEvent& ev);
