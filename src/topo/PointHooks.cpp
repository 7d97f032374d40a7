// The store's handlers of its document's engine events.
#include "PointHooks.h"

#include "Ctopo.h"
#include "PointPainting.h"
#include "app/AppContext.h"
#include "drawing/Cvec.h"

#include <QPainter>

namespace {

/// The event comes from the window of the current document, which is the store's.
bool OnCurrentWindow(const cTopo& store, const lcEvent& ev) {
    // With no current document nothing is handled; a document whose window differs from the
    // event's is also left alone.
    const cV* current = App().V;
    return current && store.Document == current && current->Window() == ev.hWnd;
}

bool SnapSwitch(lcHandle wnd) {
    // The snap switch is read from the view of the window the event came from.
    return lcPropGetBool(lcPropGetHandle(wnd, LC_PROP_WND_VIEW), LC_PROP_VIEW_OSNAP);
}

gPoint* PointAt(const cTopo& store, const lcEvent& ev) {
    // The nearest visible point within the window's pick tolerance; null when none is that close.
    return store.NearestVisible(ev.x, ev.y, lcPropGetFloat(ev.hWnd, LC_PROP_WND_PICKTOL));
}

}  // namespace

int PaintPointsHook(cTopo& store, lcEvent& ev) {
    // Returns 0 (not handled) without a painter or a document; save and restore keep the pen and
    // font set by PaintPoints out of the engine's own painting.
    if (!ev.painter || !store.Document) return 0;
    ev.painter->save();
    const lcHandle drw = store.Document->Drawing();
    // Colours are contrasted at every repaint against the drawing's current background, so
    // changing the background takes effect on the next paint.
    const PointDisplay display = Contrasted(store.Display, lcPropGetInt(drw, LC_PROP_DRW_COLORBACK),
                                            lcPropGetInt(drw, LC_PROP_DRW_COLORFORE));
    PaintPoints(store, display, *ev.painter, ev.rect, ev.toWindow);
    ev.painter->restore();
    return 1;
}

int ShowPointUnderMouse(cTopo& store, const PointHookActions& actions, lcEvent& ev) {
    if (!OnCurrentWindow(store, ev)) return 0;
    // The panel is cleared first, so leaving a point removes its number even though 0 is then
    // returned.
    actions.showStatus({});
    const gPoint* point = PointAt(store, ev);
    if (!point) return 0;
    const QString prefix =
        SnapSwitch(ev.hWnd) ? QStringLiteral("xPOINT : ") : QStringLiteral("POINT : ");
    actions.showStatus(prefix + point->Name());
    return 1;
}

int SnapToPoint(cTopo& store, const PointHookActions& actions, lcEvent& ev) {
    if (!OnCurrentWindow(store, ev)) return 0;
    actions.showStatus({});
    // With snapping off the event's coordinates stay as they were; with a point in reach they are
    // replaced by its exact X and Y.
    if (!SnapSwitch(ev.hWnd)) return 0;
    const gPoint* point = PointAt(store, ev);
    if (!point) return 0;
    actions.showStatus(QStringLiteral("xPOINT : ") + point->Name());
    ev.x = point->X();
    ev.y = point->Y();
    return 1;
}

int EditPointUnderMouse(cTopo& store, const PointHookActions& actions, lcEvent& ev) {
    if (!OnCurrentWindow(store, ev)) return 0;
    gPoint* point = PointAt(store, ev);
    if (!point) return 0;
    actions.editPoint(point);
    return 1;
}

void RegisterPointHooks(cTopo& store, PointHookActions actions) {
    if (!store.Document) return;
    cHooks& hooks = store.Document->Hooks();
    // Every handler captures the store's address, so the store must outlive the hooks added under
    // kPointHooksOwner; actions is copied into each lambda.
    cTopo* s = &store;
    hooks.Add(kPointHooksOwner, LC_EVENT_PAINT, nullptr,
              [s](lcEvent& ev) { return PaintPointsHook(*s, ev); });
    hooks.Add(kPointHooksOwner, LC_EVENT_MOUSEMOVE, nullptr,
              [s, actions](lcEvent& ev) { return ShowPointUnderMouse(*s, actions, ev); });
    hooks.Add(kPointHooksOwner, LC_EVENT_MOUSESNAP, nullptr,
              [s, actions](lcEvent& ev) { return SnapToPoint(*s, actions, ev); });
    hooks.Add(kPointHooksOwner, LC_EVENT_MOUSEDBLCLK, nullptr,
              [s, actions](lcEvent& ev) { return EditPointUnderMouse(*s, actions, ev); });
}
