// The store's handlers of its document's engine events.
#include "PointHooks.h"

#include "Ctopo.h"
#include "PointPainting.h"
#include "app/AppContext.h"
#include "drawing/CentXData.h"
#include "drawing/Cvec.h"
#include "drawing/CvecObjects.h"

#include <QPainter>

namespace {

/// The event comes from the window of the current document, which is the store's.
bool OnCurrentWindow(const cTopo& store, const lcEvent& ev) {
    const cV* current = App().V;
    return current && store.Document == current && current->Window() == ev.hWnd;
}

bool SnapSwitch(lcHandle wnd) {
    return lcPropGetBool(lcPropGetHandle(wnd, LC_PROP_WND_VIEW), LC_PROP_VIEW_OSNAP);
}

gPoint* PointAt(const cTopo& store, const lcEvent& ev) {
    return store.NearestVisible(ev.x, ev.y, lcPropGetFloat(ev.hWnd, LC_PROP_WND_PICKTOL));
}

}  // namespace

int PaintPointsHook(cTopo& store, lcEvent& ev) {
    if (!ev.painter || !store.Document) return 0;
    ev.painter->save();
    const lcHandle drw = store.Document->Drawing();
    const PointDisplay display = Contrasted(store.Display, lcPropGetInt(drw, LC_PROP_DRW_COLORBACK),
                                            lcPropGetInt(drw, LC_PROP_DRW_COLORFORE));
    PaintPoints(store, display, *ev.painter, ev.rect, ev.toWindow);
    ev.painter->restore();
    return 1;
}

int ShowPointUnderMouse(cTopo& store, const PointHookActions& actions, lcEvent& ev) {
    if (!OnCurrentWindow(store, ev)) return 0;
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

int FollowPointLabels(cTopo& store, lcEvent& ev) {
    const lcHandle point = ev.hEntity;
    if (!store.Document || store.Document != App().V || !point ||
        lcPropGetHandle(point, LC_PROP_ENT_DRW) != store.Document->Drawing() ||
        lcPropGetInt(point, LC_PROP_ENT_TYPE) != LC_ENT_POINT)
        return 1;
    const cXData data(lcPropGetStr(point, LC_PROP_ENT_XDATA));
    if (!data.Has(QStringLiteral("TOP"))) return 1;
    lcEntUpdate(point);
    const lcHandle drw = store.Document->Drawing();
    const lcHandle model = lcPropGetHandle(FindView(drw), LC_PROP_VIEW_BLOCK);
    for (const char* key : {"MAT", "ALT", "C1", "C2", "C3"}) {
        const int id = data.Get(QString::fromLatin1(key)).toInt();
        const lcHandle text = id ? lcDrwGetEntByID(drw, id) : nullptr;
        if (!text || lcPropGetHandle(text, LC_PROP_ENT_BLOCK) != model ||
            lcPropGetInt(text, LC_PROP_ENT_TYPE) != LC_ENT_TEXTWIN)
            continue;
        lcPropPutFloat(text, LC_PROP_TEXTW_X, lcPropGetFloat(point, LC_PROP_POINT_X));
        lcPropPutFloat(text, LC_PROP_TEXTW_Y, lcPropGetFloat(point, LC_PROP_POINT_Y));
        lcPropPutBool(text, LC_PROP_ENT_LOCKED, lcPropGetBool(point, LC_PROP_ENT_LOCKED));
        lcEntUpdate(text);
    }
    return 1;
}

void RegisterPointHooks(cTopo& store, PointHookActions actions) {
    if (!store.Document) return;
    cHooks& hooks = store.Document->Hooks();
    cTopo* s = &store;
    hooks.Add(kPointHooksOwner, LC_EVENT_PAINT, nullptr,
              [s](lcEvent& ev) { return PaintPointsHook(*s, ev); });
    hooks.Add(kPointHooksOwner, LC_EVENT_MOUSEMOVE, nullptr,
              [s, actions](lcEvent& ev) { return ShowPointUnderMouse(*s, actions, ev); });
    hooks.Add(kPointHooksOwner, LC_EVENT_MOUSESNAP, nullptr,
              [s, actions](lcEvent& ev) { return SnapToPoint(*s, actions, ev); });
    hooks.Add(kPointHooksOwner, LC_EVENT_MOUSEDBLCLK, nullptr,
              [s, actions](lcEvent& ev) { return EditPointUnderMouse(*s, actions, ev); });
    hooks.Add(kPointHooksOwner, LC_EVENT_ENTPROP, nullptr,
              [s](lcEvent& ev) { return FollowPointLabels(*s, ev); });
}
